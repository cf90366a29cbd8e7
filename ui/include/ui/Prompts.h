#pragma once
// What the window says to the user in message boxes, and the file dialog it
// asks through: behind an interface, so that tests replace them and no box
// ever waits for a click in a test.

#include <QCoreApplication>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

class QWidget;

namespace updater {

enum class PromptKind { Information, Warning };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A message that stands beside the window; returns at once.
    virtual void show(PromptKind kind, const QString& text) = 0;
    // A message the user reads before anything else happens; returns once it is closed.
    virtual void explain(const QString& text) = 0;
    // Asks for a firmware file (*.hex); nullopt when the user cancels.
    virtual std::optional<std::filesystem::path> chooseFirmwareFile() = 0;
    // Whether a message from show() still stands: a file dropped meanwhile
    // would stack its box on it.
    virtual bool showing() const { return false; }
};

// The title of every box, distinct from the window's caption; shown
// translated (context "Prompts").
inline constexpr const char* kPromptTitle = QT_TRANSLATE_NOOP("Prompts", "receiver-updater: firmware");

// Qt's message boxes and file dialog. Boxes from show() belong to `parent`
// (set once the window exists) and close with it.
class QtPrompts final : public Prompts {
public:
    void setParent(QWidget* parent) { parent_ = parent; }
    void show(PromptKind kind, const QString& text) override;
    void explain(const QString& text) override;
    std::optional<std::filesystem::path> chooseFirmwareFile() override;
    bool showing() const override { return *standing_ > 0; }

private:
    QWidget* parent_ = nullptr;
    // Boxes from show() not yet closed; shared with them, which may outlive this.
    std::shared_ptr<int> standing_ = std::make_shared<int>(0);
};

}  // namespace updater
