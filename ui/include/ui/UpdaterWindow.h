#pragma once
// The updater window: the view of a WindowFlow. It holds the pictures, the
// "Update" button, the progress bar and the announcer, where the pictures
// leave room for them; it takes drops, keys and the close box and hands them
// to the flow, and shows what the flow tells it.

#include "pictures/Pictures.h"
#include "ui/Prompts.h"
#include "ui/WindowFlow.h"

#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QDragEnterEvent;
class QMimeData;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace updater {

class Announcer;

// How long the window waits for its first screen before it shows without it;
// a look at the receivers takes milliseconds.
inline constexpr std::chrono::milliseconds kFirstScreenWait{1000};

// The caption for an executable path: its file name without the extension
// (only the part from the last dot on is removed).
QString executableCaption(const QString& executablePath);

// The window's caption: the executable's, marked when the receivers are the
// emulator's, so that an emulated update never passes for a real one.
QString windowCaption(const QString& executablePath, bool emulated);

// The .hex file a drop would bring, or nullopt when it brings anything else.
std::optional<std::filesystem::path> droppedFirmwareFile(const QMimeData* data);

class UpdaterWindow final : public QWidget, private WindowView {
public:
    explicit UpdaterWindow(WindowServices services, QWidget* parent = nullptr);
    ~UpdaterWindow() override;

    UpdaterWindow(const UpdaterWindow&) = delete;
    UpdaterWindow& operator=(const UpdaterWindow&) = delete;

    // What the window does; the window only shows it.
    WindowFlow& flow() { return *flow_; }

    // Shows the window once its first screen stands, so that it opens on
    // that screen (and assistive technology reads it with the window, not as
    // a change): at most kFirstScreenWait after this call, whatever the
    // first look is still waiting for; then calls `thenShown`. Returns at once.
    void showWithItsFirstScreen(std::function<void()> thenShown = {});

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as the close box does.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::array<QLabel*, kPictures.size()> makePictures();
    QLabel* picture(Picture which) const { return pictures_.at(static_cast<std::size_t>(which)); }
    void showOnly(PictureKind kind, std::optional<Picture> shown);
    bool takesDrops() const;

    // WindowView
    void showScreen(std::optional<Picture> screen) override;
    void showCaption(std::optional<Picture> caption) override;
    void offerUpdate(bool offered) override;
    void showProgress(bool shown) override;
    void setProgress(int position) override;
    void showDetail(const QString& line) override;
    void announce(Picture screen, const QString& detail) override;
    void prompt(PromptKind kind, const QString& text) override;
    void repaintNow() override;
    void closeWindow() override;

    // Before the button and the progress bar, which must lie above them.
    std::array<QLabel*, kPictures.size()> pictures_;
    Announcer* announcer_;
    QPushButton* updateButton_;
    QProgressBar* progressBar_;
    QLabel* detailLine_;
    std::shared_ptr<Prompts> prompts_;
    bool shownOnce_ = false;
    // Last: it shows its first screen as it is made.
    std::unique_ptr<WindowFlow> flow_;
};

}  // namespace updater
