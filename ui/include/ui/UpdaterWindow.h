#pragma once
// The updater window: a view of the receiver's presence and of the update
// run. It shows the picture screens, animates them, watches device notices,
// starts the run when "Update" is clicked, holds back what must not interrupt
// a run, and shows the verdict.

#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "host/Host.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "pictures/Pictures.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "ui/Announcer.h"
#include "ui/LeftoverFile.h"
#include "ui/Prompts.h"
#include "ui/QtHost.h"
#include "ui/WindowTimer.h"
#include "update/ReceiverAccess.h"
#include "update/UpdateRun.h"

#include <QString>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QDragEnterEvent;
class QMimeData;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QProgressBar;
class QPushButton;
class QSocketNotifier;

namespace updater {

// How often the animation timer shows the next frame of the updating screens.
inline constexpr std::chrono::milliseconds kUpdatingFrameInterval{200};
// How long after a result the presence timer looks again for the receiver.
inline constexpr std::chrono::milliseconds kPresenceRecheckDelay{4000};
// How long after a run the result timer judges it: time for the receiver to
// start its application and come back in normal mode.
inline constexpr std::chrono::milliseconds kResultDelay{5000};
inline constexpr std::chrono::milliseconds kReplugGuideFrameInterval{200};
inline constexpr std::chrono::milliseconds kPlugInGuideFrameInterval{500};
// How long the result stays up before anything else is handled; the window
// still paints and answers the desktop meanwhile.
inline constexpr std::chrono::milliseconds kResultPause{4000};
inline constexpr int kProgressMaximum = 550;

// The animated screens: the animation timer shows `firstFrame + frameIndex`.
struct ScreenAnimation {
    Picture firstFrame = Picture::PlugInGuide1;
    std::int32_t frameCount = 0;
    std::int32_t frameIndex = 0;
};

// The records that live as long as the process, owned by whoever builds the
// window (main, or a test).
struct WindowRecords {
    IspLink& link;
    TargetInfo& target;
    FirmwareImage& image;
};

// Where the window reaches the platform; main chooses the real ones, tests
// bring fakes.
struct WindowServices {
    HidBus& bus;
    // Registers for device notices; the registration is withdrawn by
    // destroying what it returns.
    std::function<std::unique_ptr<DeviceNoticeSource>()> registerNotices;
    Clock& clock;
    Log& log;
    FirmwareSource firmware = {builtInFirmwareLines(), kBuiltInFirmwareChecksum, true,
                               {kBuiltInFirmwareDeviceIds.begin(), kBuiltInFirmwareDeviceIds.end()}};
    // Empty: every timer runs on a QTimer.
    TimerFactory makeTimer = {};
    // A checked file the user gave (--firmware, or the file dialog at
    // start-up): written instead of `firmware`, and never deleted.
    std::optional<CheckedFirmware> firmwareFile = {};
    // Every file the user offered before the window opened, taken or
    // refused: never deleted either.
    std::vector<OfferedFile> offeredFiles = {};
    // Empty: Qt's message boxes, belonging to the window.
    std::shared_ptr<Prompts> prompts = {};
    // The receiver emulator's socket when its receivers stand in for real
    // ones (the caption says so); empty for the real bus.
    std::string emulatorSocket = {};
    // Where an installed udev rule of ours is looked for, to tell a user the
    // receiver refuses what remains to do.
    std::vector<std::filesystem::path> udevRuleDirectories = updater::udevRuleDirectories();
    // Where each run is recorded (--history, --no-history); null: nowhere.
    RunHistory* history = nullptr;
};

// The caption for an executable path: its file name without the extension
// (only the part from the last dot on is removed).
QString executableCaption(const QString& executablePath);

// The window's caption: the executable's, marked when the receivers are the
// emulator's, so that an emulated update never passes for a real one.
QString windowCaption(const QString& executablePath, bool emulated);

class UpdaterWindow : public QWidget, private UpdateRunObserver {
    // First, so that the components below can be built from them.
    WindowRecords records_;
    WindowServices services_;
    // Before the button and the progress bar, which must lie above them.
    std::array<QLabel*, kPictures.size()> pictures_;

public:
    UpdaterWindow(WindowRecords records, WindowServices services, QWidget* parent = nullptr);
    ~UpdaterWindow() override;

    UpdaterWindow(const UpdaterWindow&) = delete;
    UpdaterWindow& operator=(const UpdaterWindow&) = delete;

    // Screens and animation.
    void hideScreens();
    void hideCaptions();
    void showNextFrame();

    // Presence.
    void showPresence();
    void onDeviceArrived();
    void onDeviceRemoved();
    void onPresenceRecheck();
    // One device notice, as the notice source delivers it.
    void onDeviceNotice(DeviceNotice notice);

    // The update run and its result.
    void onUpdateClicked();
    void onResultDue();

    // Shutdown: runs once, when the window closes.
    void shutDown();

    // Firmware files the user gives. Takes the file at `file` for the runs
    // from now on when it passes every check and no run is under way, and
    // says so in a message box (name, length, start address, checksum); a
    // file that fails is named in a message box with its line and reason,
    // and the firmware stays as it was. True when taken.
    bool takeFirmwareFile(const std::filesystem::path& file);
    // Shows the box for the file given at start-up, if any.
    void confirmFirmwareFile();
    // The file whose image the next run writes; nullopt: the built-in image.
    const std::optional<CheckedFirmware>& firmwareFile() const { return firmwareFile_; }
    // The .hex file a drop would bring, or nullopt when it brings anything else.
    static std::optional<std::filesystem::path> droppedFirmwareFile(const QMimeData* data);

    const ScreenAnimation& screenAnimation() const { return animation_; }
    bool resultPending() const { return resultPending_; }
    // Whether the last run's programming was verified (its verdict comes with the result).
    bool updateSucceeded() const { return lastOutcome_ == UpdateOutcome::Verified; }
    bool runInProgress() const { return runInProgress_; }
    bool closeDeferred() const { return closeRequested_; }
    // Notices and ticks held back until the run or the result pause has ended.
    std::size_t heldEventCount() const { return held_.size() + heldInPause_.size(); }
    bool pausingOnResult() const { return pausing_; }
    bool noticesRegistered() const { return notices_ != nullptr; }
    const StartDirectory& startDirectory() const { return startDirectory_; }
    std::span<const OfferedFile> offeredFiles() const { return offeredFiles_; }

    QLabel* picture(Picture which) const { return pictures_.at(static_cast<std::size_t>(which)); }

    // Below the button and the progress bar, above the pictures.
    Announcer* announcer;
    QPushButton* updateButton;
    QProgressBar* progressBar;
    WindowTimer animationTimer;
    WindowTimer presenceTimer;
    WindowTimer resultTimer;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as the close box does.
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // What arrives during an update run and waits until the run has ended.
    enum class HeldEvent { Arrival, Removal, PresenceTick, ResultTick };

    std::array<QLabel*, kPictures.size()> makePictures();
    WindowTimer makeTimer(std::chrono::milliseconds interval, void (UpdaterWindow::*handler)());

    void bootLoaderPresent();
    void normalModePresent();
    void nothingPresent();
    // Tells the user, once for each receiver, of one that is plugged in but
    // that this user may not open.
    void tellOfReceiverThatRefusesOpen();
    void selectAnimation(Picture firstFrame, std::int32_t frameCount);
    // Tells assistive technology that `screen` now stands, unless it was
    // the last screen told.
    void announceScreen(Picture screen);
    // What a held re-probe tick still means when it is handled.
    enum class TicksHeld { Spent, PresenceStillDue };

    // Keeps `event` for later while a run or the result pause is under way.
    bool holdBack(HeldEvent event);
    // Handles what `queue` held, in order, then a deferred close.
    void handleHeld(std::vector<HeldEvent>& queue, TicksHeld ticks);
    void pauseOnResult();
    void runUpdate();
    void endRun();
    void onNoticesReady();
    void receiverOpened() override;

    QtMessagePump pump_;
    QtMessagePump paintOnlyPump_{QEventLoop::ExcludeUserInputEvents};
    QtProgressBar progress_;
    UpdateRun updateRun_;
    ScreenAnimation animation_;
    std::optional<Picture> announcedScreen_;
    bool resultPending_ = false;
    UpdateOutcome lastOutcome_ = UpdateOutcome::NoReceiver;
    bool runInProgress_ = false;
    bool closeRequested_ = false;
    bool closed_ = false;
    bool pausing_ = false;
    std::vector<HeldEvent> held_;       // during a run
    std::vector<HeldEvent> heldInPause_;  // during the result pause
    StartDirectory startDirectory_;
    std::unique_ptr<DeviceNoticeSource> notices_;
    std::unique_ptr<QSocketNotifier> noticeNotifier_;
    std::shared_ptr<Prompts> prompts_;
    std::optional<CheckedFirmware> firmwareFile_;
    // Every file the user offered, taken or refused: never deleted on close.
    std::vector<OfferedFile> offeredFiles_;
    // Receivers the user was told cannot be opened, while they stay plugged in.
    std::set<std::string> toldRefusingOpen_;
};

}  // namespace updater
