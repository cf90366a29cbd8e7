#pragma once
// What the updater window does, without its widgets: which screen stands,
// what is held back during a run and the result pause and handled after
// them, what the looks at the receivers lead to, the result of a run the
// moment it is known and why it failed, the prompts a run's verdict brings,
// the firmware file the user offers, and what is left behind at close. It drives a view (the window's widgets, or a
// test's record) and hands every look at a receiver and every run to a receiver worker, so that nothing of it waits on
// a receiver.

#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "host/Host.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareFile.h"
#include "pictures/Pictures.h"
#include "ui/LeftoverFile.h"
#include "ui/Prompts.h"
#include "ui/ReceiverWorker.h"
#include "ui/WindowTimer.h"
#include "update/FirmwareSource.h"
#include "update/ReceiverAccess.h"
#include "update/ReceiverDesk.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

class QSocketNotifier;

namespace updater {

class RunHistory;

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

// Where the flow stands. Presence screens (ready, re-plug and plug-in guide)
// are one stage: which of them stands is the last look's business.
enum class FlowStage {
    FirstLook,       // the first look has not answered yet: the backdrop alone
    Presence,        // a presence screen stands
    Updating,        // a run is under way
    AwaitingReturn,  // a verified run has started its application: its return is judged at the result timer
    Judging,         // the verdict is being judged and recorded on the receiver's side
    ShowingResult,   // the result stands for the pause
    Closed,          // shut down: nothing more is done
};

// The animated screens: the animation timer shows `firstFrame + frameIndex`.
struct ScreenAnimation {
    Picture firstFrame = Picture::PlugInGuide1;
    std::int32_t frameCount = 0;
    std::int32_t frameIndex = 0;
};

// What the flow asks of the window.
class WindowView {
public:
    virtual ~WindowView() = default;
    // The full-window picture over the backdrop; nullopt: the backdrop alone.
    virtual void showScreen(std::optional<Picture> screen) = 0;
    // The caption over the screen; nullopt: none.
    virtual void showCaption(std::optional<Picture> caption) = 0;
    // "Update" enabled, shown and given the focus (Enter or Space presses
    // it); or disabled and hidden.
    virtual void offerUpdate(bool offered) = 0;
    virtual void showProgress(bool shown) = 0;
    virtual void setProgress(int position) = 0;
    // The one line of words under the screen's picture (why a run failed,
    // an answer counted down); empty: none.
    virtual void showDetail(const QString& line) = 0;
    // Tells assistive technology that `screen` now stands, and `detail`
    // with it when there is one.
    virtual void announce(Picture screen, const QString& detail) = 0;
    virtual void prompt(PromptKind kind, const QString& text) = 0;
    // Paints what changed at once, not at the event loop's next turn.
    virtual void repaintNow() = 0;
    // Closes the window: a close that waited for the run's verdict.
    virtual void closeWindow() = 0;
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
    FirmwareSource firmware = {builtInFirmwareLines(),
                               kBuiltInFirmwareChecksum,
                               true,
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
    // Empty: the receiver work runs on a thread of its own (tests bring theirs).
    std::function<std::unique_ptr<ReceiverWorker>(QObject& window)> makeWorker = {};
};

class WindowFlow final : public QObject {
public:
    // Registers for device notices and makes the first look, whose answer
    // chooses the first screen.
    WindowFlow(WindowView& view, WindowServices services);
    ~WindowFlow() override;
    WindowFlow(const WindowFlow&) = delete;
    WindowFlow& operator=(const WindowFlow&) = delete;

    // What the user and the platform do.
    void onUpdateClicked();
    void onDeviceNotice(DeviceNotice notice);
    void onDeviceArrived();
    void onDeviceRemoved();
    // The timers' ticks.
    void showNextFrame();
    void onPresenceRecheck();
    void onResultDue();
    void onPauseOver();
    // The close box, Escape, or a signal: true when the window may close
    // now (it has shut down); false when the close waits for the run's
    // verdict to be judged and recorded, and is made then, the result shown
    // and its pause skipped.
    bool closeRequested();
    // Ends the conversation with the receiver, withdraws the notices and
    // moves away the leftover firmware file; once.
    void shutDown();

    // Firmware files the user gives. Takes the file at `file` for the runs
    // from now on when it passes every check and no run is under way, and
    // says so (name, length, start address, checksum); a file that fails is
    // named with its line and reason, and the firmware stays as it was.
    // True when taken.
    bool takeFirmwareFile(const std::filesystem::path& file);
    // Calls `then` once the first look has chosen the first screen (at once
    // when it has already); an empty `then` withdraws the last one given.
    void whenFirstScreenStands(std::function<void()> then);

    // Whether a file offered now would be looked at.
    bool takesFirmwareFiles() const { return stage_ == FlowStage::FirstLook || stage_ == FlowStage::Presence; }
    // Tells of the file given at start-up, if any.
    void confirmFirmwareFile();
    // The file whose image the next run writes; nullopt: the built-in image.
    const std::optional<CheckedFirmware>& firmwareFile() const { return firmwareFile_; }

    // What stands, for the view's tests and the fault campaign.
    FlowStage stage() const { return stage_; }
    const ScreenAnimation& screenAnimation() const { return animation_; }
    // A run has ended and its result is not shown yet.
    bool resultPending() const { return stage_ == FlowStage::AwaitingReturn || stage_ == FlowStage::Judging; }
    // Whether the last run's programming was verified (its verdict comes with the result).
    bool updateSucceeded() const { return lastRun_.verified; }
    bool runInProgress() const { return stage_ == FlowStage::Updating; }
    bool closeDeferred() const { return closeRequested_; }
    // Notices and ticks held back until the run or the result pause has ended.
    std::size_t heldEventCount() const { return held_.size() + heldInPause_.size(); }
    bool pausingOnResult() const { return stage_ == FlowStage::Judging || stage_ == FlowStage::ShowingResult; }
    bool noticesRegistered() const { return notices_ != nullptr; }
    const StartDirectory& startDirectory() const { return startDirectory_; }
    const WindowTimer& animationTimer() const { return animationTimer_; }
    const WindowTimer& presenceTimer() const { return presenceTimer_; }
    const WindowTimer& resultTimer() const { return resultTimer_; }
    const WindowTimer& pauseTimer() const { return pauseTimer_; }

private:
    // What arrives during an update run or the result pause and waits until it has ended.
    enum class HeldEvent { Arrival, Removal, PresenceTick, ResultTick };
    // What a held re-probe tick still means when it is handled.
    enum class TicksHeld { Spent, PresenceStillDue };
    // What a look at the receivers is for.
    enum class LookFor {
        Screen,   // the screen of whatever is present
        Recheck,  // the same, after the result screen: it stops its animation and goes first
        Absence,  // whether nothing is left: only then the plug-in guide
    };

    WindowTimer makeTimer(std::chrono::milliseconds interval, void (WindowFlow::*handler)());
    void look(LookFor purpose);
    void looked(LookFor purpose, std::uint64_t epoch, const ReceiverPresence& presence);
    void bootLoaderPresent();
    void normalModePresent(const std::vector<AccessAdvice>& refusingOpen);
    void nothingPresent(const std::vector<AccessAdvice>& refusingOpen);
    // Tells the user, once for each receiver, of one that is plugged in but
    // that this user may not open.
    void tellOfReceiversThatRefuseOpen(const std::vector<AccessAdvice>& refusingOpen);
    void selectAnimation(Picture firstFrame, std::int32_t frameCount);
    void offerUpdate(bool offered);
    // Tells assistive technology that `screen` now stands, unless it was
    // the last screen told.
    void announceScreen(Picture screen);
    bool holdBack(HeldEvent event);
    void handleHeld(std::vector<HeldEvent>& queue, TicksHeld ticks);
    void receiverOpened();
    void answerWaitTold(std::optional<std::int64_t> secondsLeft);
    void runEnded(const RunReport& report);
    void promptOn(const RunReport& report);
    void judge();
    void resultJudged(Verdict verdict, const ReceiverPresence& presence);
    void onNoticesReady();

    WindowView& view_;
    WindowServices services_;
    ReceiverDesk desk_;
    WindowTimer animationTimer_;
    WindowTimer presenceTimer_;
    WindowTimer resultTimer_;
    WindowTimer pauseTimer_;
    ScreenAnimation animation_;
    std::optional<Picture> announcedScreen_;
    FlowStage stage_ = FlowStage::FirstLook;
    // The last look found a receiver in boot-loader mode (the ready screen,
    // or a result over a receiver still in that mode): arrivals change
    // nothing, and any removal looks again.
    bool bootLoaderShown_ = false;
    // "Update" stands (the ready screen): a press is taken only then.
    bool updateOffered_ = false;
    // A close waits for the verdict of the run under way.
    bool closeRequested_ = false;
    std::function<void()> onFirstScreen_;
    // Looks asked for before the last run or result began are stale when they come.
    std::uint64_t lookEpoch_ = 0;
    RunReport lastRun_;
    std::vector<HeldEvent> held_;         // during a run
    std::vector<HeldEvent> heldInPause_;  // during the result pause
    StartDirectory startDirectory_;
    std::unique_ptr<DeviceNoticeSource> notices_;
    std::unique_ptr<QSocketNotifier> noticeNotifier_;
    std::optional<CheckedFirmware> firmwareFile_;
    FirmwareSource firmware_;
    // Every file the user offered, taken or refused: never deleted on close.
    std::vector<OfferedFile> offeredFiles_;
    // Receivers the user was told cannot be opened, while they stay plugged in.
    std::set<std::string> toldRefusingOpen_;
    // Last, so that it is destroyed first: the jobs under way end before
    // the desk and the flow they use.
    std::unique_ptr<ReceiverWorker> worker_;
};

}  // namespace updater
