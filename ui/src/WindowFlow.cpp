#include "ui/WindowFlow.h"

#include "translations/VerdictText.h"
#include "ui/FlowTexts.h"
#include "ui/NoticeWatch.h"
#include "update/ProgressShown.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace updater {

namespace {

constexpr std::int32_t kPlugInGuideFrames = 4;
constexpr std::int32_t kUpdatingFrames = 4;
constexpr std::int32_t kReplugGuideFrames = 2;

// Held once, at its last place: each handler looks afresh at what is present,
// so a notice or tick that came again says nothing new, and a peer that sends
// notices without end cannot make the queue grow.
template <typename Event>
void holdOnce(std::vector<Event>& queue, Event event) {
    std::erase(queue, event);
    queue.push_back(event);
}

// The run's host on the receiver's side: its positions told to the window's
// side, the steps before and after the image as the run sets them, the image
// itself in proportion to the bytes the boot loader has taken (the run's own
// positions count packets); an answer awaited past the quiet moment told once
// for each second left, and once more when the wait is over; its open told;
// the stop asked, and watched, through the worker's pump.
class WindowRunHost final : public RunHost {
public:
    WindowRunHost(ReceiverWorker& worker, MessagePump& pump, WindowView& view, std::function<void()> opened,
                  std::function<void(std::optional<std::int64_t>)> tellWait)
        : worker_(worker), pump_(pump), view_(view), opened_(std::move(opened)), tellWait_(std::move(tellWait)) {}
    bool stopRequested() const override { return pump_.stopRequested(); }
    StopEvent stopEvent() const override { return pump_.stopEvent(); }
    // The worker's: nothing on the receiver thread; in place, in the tests
    // that act inside a run, the window's events.
    void handleEvents() override { pump_.processMessages(); }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        const std::optional<std::int64_t> left = answerWaitSecondsLeft(waited, limit);
        if (left != toldWait_) {
            toldWait_ = left;
            tellWait_(left);
        }
    }
    void position(int position) override {
        position_ = position;
        if (total_ == 0) {
            tell(std::min(position, kProgressProgrammingFirst));  // before the first bytes are taken
        } else if (acknowledged_ >= total_ && position > positionAtLastBytes_) {
            tell(programmingBarPosition(acknowledged_, total_) + (position - positionAtLastBytes_));
        }
    }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        acknowledged_ = acknowledged;
        total_ = total;
        positionAtLastBytes_ = position_;
        tell(programmingBarPosition(acknowledged, total));
    }
    void opened() override { opened_(); }

private:
    void tell(int shown) {
        if (shown == told_) {
            return;
        }
        told_ = shown;
        worker_.report([&view = view_, shown] { view.setProgress(shown); });
    }

    ReceiverWorker& worker_;
    MessagePump& pump_;
    WindowView& view_;
    std::function<void()> opened_;
    std::function<void(std::optional<std::int64_t>)> tellWait_;
    std::optional<std::int64_t> toldWait_;
    int position_ = 0;
    int told_ = 0;
    std::uint32_t acknowledged_ = 0;
    std::uint32_t total_ = 0;
    int positionAtLastBytes_ = 0;
};

}  // namespace

WindowTimer WindowFlow::makeTimer(std::chrono::milliseconds interval, void (WindowFlow::*handler)()) {
    std::function<void()> onTick = [this, handler] { (this->*handler)(); };
    auto engine = services_.makeTimer ? services_.makeTimer(*this, std::move(onTick))
                                      : makeQtTimerEngine(*this, std::move(onTick));
    return WindowTimer(std::move(engine), interval);
}

WindowFlow::WindowFlow(WindowView& view, WindowServices services)
    : view_(view),
      services_(std::move(services)),
      desk_(services_.bus, services_.clock, services_.log, services_.history, nullptr, services_.udevRuleDirectories),
      animationTimer_(makeTimer(kUpdatingFrameInterval, &WindowFlow::showNextFrame)),
      presenceTimer_(makeTimer(kPresenceRecheckDelay, &WindowFlow::onPresenceRecheck)),
      resultTimer_(makeTimer(kResultDelay, &WindowFlow::onResultDue)),
      pauseTimer_(makeTimer(kResultPause, &WindowFlow::onPauseOver)),
      startDirectory_(StartDirectory::openCurrent()),
      firmware_(services_.firmware),
      offeredFiles_(services_.offeredFiles),
      worker_(services_.makeWorker ? services_.makeWorker(*this) : std::make_unique<ReceiverThread>(*this)) {
    if (services_.registerNotices) {
        notices_ = services_.registerNotices();
    }
    if (notices_) {
        noticeNotifier_ = watchNotices(*notices_, [this] { onNoticesReady(); });
    }
    if (services_.firmwareFile) {
        firmwareFile_ = services_.firmwareFile;
        offeredFiles_.push_back(offeredFile(firmwareFile_->file));
        firmware_ = firmwareSourceOf(*firmwareFile_, services_.deviceIds);
    }
    view_.showScreen(std::nullopt);
    look(LookFor::Screen);
}

WindowFlow::~WindowFlow() {
    noticeNotifier_.reset();
    notices_.reset();
    worker_.reset();
}

// ---- Screens and animation ----

void WindowFlow::showNextFrame() {
    if (pausingOnResult()) {
        return;  // the result stands still; a missed frame is not made up for
    }
    const auto frame =
        static_cast<std::size_t>(animation_.firstFrame) + static_cast<std::size_t>(animation_.frameIndex);
    if (frame < kPictures.size()) {
        view_.showScreen(static_cast<Picture>(frame));
    }
    animation_.frameIndex += 1;
    if (animation_.frameIndex >= animation_.frameCount) {
        animation_.frameIndex = 0;
    }
}

void WindowFlow::offerUpdate(bool offered) {
    updateOffered_ = offered;
    view_.offerUpdate(offered);
}

void WindowFlow::selectAnimation(Picture firstFrame, std::int32_t frameCount) {
    animation_ = {firstFrame, frameCount, 0};
}

void WindowFlow::announceScreen(Picture screen) {
    if (announcedScreen_ == screen) {
        return;  // a notice that changes nothing on the screen says nothing
    }
    announcedScreen_ = screen;
    view_.announce(screen, {});
}

// ---- Presence ----

void WindowFlow::look(LookFor purpose) {
    if (stage_ == FlowStage::Closed) {
        return;  // a closed window holds no receiver
    }
    const std::uint64_t epoch = lookEpoch_;
    // A look for absence keeps nothing open: the screen stays as it is
    // whatever it finds, so nothing is shown present.
    const bool hold = purpose != LookFor::Absence;
    worker_->start([this, &worker = *worker_, purpose, epoch, hold](MessagePump&) {
        ReceiverPresence presence = desk_.look(hold);
        worker.report([this, purpose, epoch, presence = std::move(presence)] { looked(purpose, epoch, presence); });
    });
}

void WindowFlow::looked(LookFor purpose, std::uint64_t epoch, const ReceiverPresence& presence) {
    if (epoch != lookEpoch_ || stage_ == FlowStage::Closed) {
        return;  // a run or a result came in between: what it found is out of date
    }
    if (purpose == LookFor::Absence) {
        if (presence.kind == ReceiverPresence::Kind::Nothing) {
            nothingPresent(presence.refusingOpen);
        }
        return;
    }
    if (purpose == LookFor::Recheck) {
        animationTimer_.setEnabled(false);
        view_.showScreen(std::nullopt);
        view_.showProgress(false);
        view_.showDetail({});
    }
    const bool first = stage_ == FlowStage::FirstLook;
    stage_ = FlowStage::Presence;
    switch (presence.kind) {
    case ReceiverPresence::Kind::BootLoader: bootLoaderPresent(); break;
    case ReceiverPresence::Kind::NormalMode: normalModePresent(presence.refusingOpen); break;
    case ReceiverPresence::Kind::Nothing: nothingPresent(presence.refusingOpen); break;
    }
    if (first && onFirstScreen_) {
        std::exchange(onFirstScreen_, {})();
    }
}

void WindowFlow::whenFirstScreenStands(std::function<void()> then) {
    if (stage_ != FlowStage::FirstLook) {
        if (then) {
            then();
        }
        return;
    }
    onFirstScreen_ = std::move(then);
}

void WindowFlow::bootLoaderPresent() {
    bootLoaderShown_ = true;
    animationTimer_.setEnabled(false);
    view_.showScreen(Picture::Ready);
    offerUpdate(true);
    view_.showCaption(Picture::ReadyCaption);
    announceScreen(Picture::Ready);
}

// A receiver in boot-loader mode that this user may not open, beside one in
// normal mode, is told of too: the re-plug guide alone would send the user
// round again.
void WindowFlow::normalModePresent(const std::vector<AccessAdvice>& refusingOpen) {
    animationTimer_.setEnabled(false);
    selectAnimation(Picture::ReplugGuide1, kReplugGuideFrames);
    animationTimer_.setInterval(kReplugGuideFrameInterval);
    animationTimer_.setEnabled(true);
    offerUpdate(false);
    view_.showCaption(std::nullopt);
    view_.showScreen(Picture::ReplugGuide1);
    announceScreen(Picture::ReplugGuide1);
    tellOfReceiversThatRefuseOpen(refusingOpen);
}

// Neither stops the animation nor changes the screen: whatever stands stays
// until the first tick shows the plug-in guide.
void WindowFlow::nothingPresent(const std::vector<AccessAdvice>& refusingOpen) {
    selectAnimation(Picture::PlugInGuide1, kPlugInGuideFrames);
    animationTimer_.setInterval(kPlugInGuideFrameInterval);
    animationTimer_.setEnabled(true);
    offerUpdate(false);
    view_.showCaption(std::nullopt);
    announceScreen(Picture::PlugInGuide1);
    tellOfReceiversThatRefuseOpen(refusingOpen);
}

void WindowFlow::tellOfReceiversThatRefuseOpen(const std::vector<AccessAdvice>& refusingOpen) {
    std::erase_if(toldRefusingOpen_, [&](const std::string& path) {
        return std::ranges::none_of(refusingOpen, [&](const AccessAdvice& advice) { return advice.refused == path; });
    });
    for (const AccessAdvice& advice : refusingOpen) {
        if (toldRefusingOpen_.insert(advice.refused).second) {
            view_.prompt(PromptKind::Warning, accessAdviceText(advice));
            return;
        }
    }
}

void WindowFlow::onDeviceArrived() {
    if (holdBack(HeldEvent::Arrival)) {
        return;
    }
    if (bootLoaderShown_ || resultPending()) {
        return;
    }
    look(LookFor::Screen);
}

void WindowFlow::onDeviceRemoved() {
    if (holdBack(HeldEvent::Removal)) {
        return;
    }
    if (resultPending()) {
        return;  // the receiver's own re-enumeration after a run is the result timer's business
    }
    if (bootLoaderShown_) {
        bootLoaderShown_ = false;
        look(LookFor::Screen);
        return;
    }
    look(LookFor::Absence);
}

void WindowFlow::onPresenceRecheck() {
    if (holdBack(HeldEvent::PresenceTick)) {
        return;
    }
    presenceTimer_.setEnabled(false);
    bootLoaderShown_ = false;
    look(LookFor::Recheck);
}

void WindowFlow::onDeviceNotice(DeviceNotice notice) {
    switch (notice) {
    case DeviceNotice::ArrivalHid: onDeviceArrived(); break;
    case DeviceNotice::ArrivalOther: break;
    case DeviceNotice::RemovalHid:
    case DeviceNotice::RemovalOther: onDeviceRemoved(); break;
    }
}

void WindowFlow::onNoticesReady() {
    if (!notices_) {
        return;
    }
    for (DeviceNotice notice : notices_->drain()) {
        onDeviceNotice(notice);
    }
}

// ---- The update run ----

bool WindowFlow::holdBack(HeldEvent event) {
    if (stage_ == FlowStage::Updating) {
        holdOnce(held_, event);
        return true;
    }
    if (pausingOnResult()) {
        holdOnce(heldInPause_, event);
        return true;
    }
    return false;
}

void WindowFlow::onUpdateClicked() {
    if (stage_ != FlowStage::Presence || !updateOffered_) {
        // Only the ready screen offers "Update": a press that comes during a
        // run, its result or the pause is not held for later.
        return;
    }
    stage_ = FlowStage::Updating;
    ++lookEpoch_;
    presenceTimer_.setEnabled(false);
    resultTimer_.setEnabled(false);
    bootLoaderShown_ = false;
    offerUpdate(false);
    view_.showCaption(Picture::UpdatingCaption);
    view_.showProgress(false);
    view_.showDetail({});
    announceScreen(Picture::Updating1);

    worker_->start([this, &worker = *worker_, firmware = firmware_](MessagePump& pump) {
        WindowRunHost host(
            worker, pump, view_, [this, &worker] { worker.report([this] { receiverOpened(); }); },
            [this, &worker](std::optional<std::int64_t> secondsLeft) {
                worker.report([this, secondsLeft] { answerWaitTold(secondsLeft); });
            });
        RunResult report = desk_.update(firmware, {}, host);
        // Where a record of the run is made: once it has ended, on the receiver's side.
        worker.report([this, report = std::move(report)] { runEnded(report); });
    });
}

void WindowFlow::receiverOpened() {
    // Shown only now that the run has set its first position: a run that
    // makes no exchange (no receiver, no access, busy, the stand-in refused
    // before the connect) never shows an earlier run's last one.
    view_.showProgress(true);
    selectAnimation(Picture::Updating1, kUpdatingFrames);
    animationTimer_.setEnabled(true);
}

void WindowFlow::answerWaitTold(std::optional<std::int64_t> secondsLeft) {
    if (stage_ != FlowStage::Updating) {
        return;  // told after the run had ended: what stands now says more
    }
    view_.showDetail(secondsLeft ? answerWaitText(*secondsLeft) : QString());
}

void WindowFlow::promptOn(const RunResult& report) {
    switch (report.verdict) {
    case Verdict::StandInRefused: view_.prompt(PromptKind::Warning, standInRefusedText()); return;
    case Verdict::WrongDeviceId:
        view_.prompt(PromptKind::Warning, wrongDeviceIdText(report.identity.deviceId, firmware_.deviceIds));
        return;
    case Verdict::NoAccess:
        if (report.access) {
            toldRefusingOpen_.insert(report.access->refused);
            view_.prompt(PromptKind::Warning, accessAdviceText(*report.access));
        }
        return;
    case Verdict::Busy: view_.prompt(PromptKind::Warning, busyText(report.refused)); return;
    default: return;  // the failure screen says it
    }
}

void WindowFlow::runEnded(const RunResult& report) {
    lastRun_ = report;
    view_.showDetail({});
    promptOn(report);
    if (report.verified) {
        // The application was started: the receiver has kResultDelay to come
        // back in normal mode before its return is judged.
        stage_ = FlowStage::AwaitingReturn;
        view_.repaintNow();
        resultTimer_.setEnabled(true);
    } else {
        // Nothing was started, so nothing is awaited: the verdict is the run's own.
        judge();
    }
    // Ticks held during a run belong to an earlier result, which this run
    // has replaced; the rest wait for the pause now, if there is one.
    handleHeld(held_, TicksHeld::Spent);
    if (!report.unexpected.empty()) {
        // Told as any error that escapes a handler on the window's thread
        // (ui/UpdaterApplication.h), now that the failure is in hand.
        throw std::runtime_error(report.unexpected);
    }
}

void WindowFlow::handleHeld(std::vector<HeldEvent>& queue, TicksHeld ticks) {
    std::vector<HeldEvent> held;
    held.swap(queue);
    for (HeldEvent event : held) {
        switch (event) {
        case HeldEvent::Arrival: onDeviceArrived(); break;
        case HeldEvent::Removal: onDeviceRemoved(); break;
        case HeldEvent::PresenceTick:
            if (ticks == TicksHeld::PresenceStillDue) {
                onPresenceRecheck();
            }
            break;
        case HeldEvent::ResultTick: break;  // a result timer that has stopped since: its tick is spent
        }
    }
}

void WindowFlow::onResultDue() {
    if (holdBack(HeldEvent::ResultTick)) {
        return;
    }
    resultTimer_.setEnabled(false);
    if (stage_ == FlowStage::AwaitingReturn) {
        judge();
    }
}

// The verdict is judged and recorded on the receiver's side; what comes
// meanwhile waits for the result and its pause.
void WindowFlow::judge() {
    stage_ = FlowStage::Judging;
    ++lookEpoch_;
    worker_->start([this, &worker = *worker_](MessagePump&) {
        const Verdict verdict = desk_.judgeReturnNow(kResultDelay).verdict;
        ReceiverPresence presence = desk_.look(true);
        worker.report([this, verdict, presence = std::move(presence)] { resultJudged(verdict, presence); });
    });
}

void WindowFlow::resultJudged(Verdict verdict, const ReceiverPresence& presence) {
    if (stage_ == FlowStage::Closed) {
        return;
    }
    // A receiver still in boot-loader mode stays held: the next removal looks again.
    bootLoaderShown_ = presence.kind == ReceiverPresence::Kind::BootLoader;
    const bool succeeded = screenOf(verdict) == VerdictScreen::Success;
    VerdictContext context = lastRun_.context();
    if (lastRun_.verified) {
        context.returnWait = kResultDelay;  // how long the return was given
    }
    const QString reason = failureReasonText(verdict, context);
    animationTimer_.setEnabled(false);
    view_.showScreen(succeeded ? Picture::Success : Picture::Failure);
    presenceTimer_.setEnabled(true);
    view_.showCaption(succeeded ? Picture::SuccessCaption : Picture::FailureCaption);
    view_.showDetail(reason);
    // Told even when the same result screen stood before: the reason may differ.
    announcedScreen_ = succeeded ? Picture::Success : Picture::Failure;
    view_.announce(*announcedScreen_, failureAdviceText(verdict, context));
    if (succeeded) {
        view_.setProgress(kProgressMaximum);  // every step is done: the bar stands full
    } else {
        view_.showProgress(false);
    }
    view_.repaintNow();
    stage_ = FlowStage::ShowingResult;
    pauseTimer_.setEnabled(true);
    if (closeRequested_) {
        // The verdict is in and recorded: the close is made now, without the pause.
        view_.closeWindow();
    }
}

// The result stays up for kResultPause. The window keeps painting and
// answering the desktop; device notices and ticks wait and are handled
// afterwards in the order they came.
void WindowFlow::onPauseOver() {
    pauseTimer_.setEnabled(false);
    if (stage_ != FlowStage::ShowingResult) {
        return;
    }
    stage_ = FlowStage::Presence;
    resultTimer_.setEnabled(false);
    handleHeld(heldInPause_, TicksHeld::PresenceStillDue);
}

// ---- Firmware files the user gives ----

bool WindowFlow::takeFirmwareFile(const std::filesystem::path& file) {
    if (!takesFirmwareFiles()) {
        return false;  // the image of a run under way is never swapped
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // Offered, so never deleted, even when it is refused below.
    offeredFiles_.push_back(offeredFile(file));
    // Checked into an image of its own: the run's image belongs to the
    // receiver's side. A file of a whole flash checks in milliseconds.
    FirmwareCheckResult checked = checkFirmware(error ? file : absolute);
    if (!checked.firmware) {
        services_.log.write(LogArea::Image, checked.error);
        view_.prompt(PromptKind::Warning, firmwareRefusedText(checked));
        return false;
    }
    firmwareFile_ = std::move(checked.firmware);
    firmware_ = firmwareSourceOf(*firmwareFile_, services_.deviceIds);
    confirmFirmwareFile();
    return true;
}

void WindowFlow::confirmFirmwareFile() {
    if (firmwareFile_) {
        view_.prompt(PromptKind::Information, takenText(*firmwareFile_));
    }
}

// ---- Shutdown ----

bool WindowFlow::closeRequested() {
    switch (stage_) {
    case FlowStage::Updating:
    case FlowStage::AwaitingReturn:
    case FlowStage::Judging:
        // Programming is never cut short by a close, and a run that reached
        // its end is judged and recorded first: the window closes once its
        // verdict is in.
        closeRequested_ = true;
        return false;
    case FlowStage::FirstLook:
    case FlowStage::Presence:
    case FlowStage::ShowingResult:
    case FlowStage::Closed: break;
    }
    shutDown();
    return true;
}

void WindowFlow::shutDown() {
    if (stage_ == FlowStage::Closed) {
        return;
    }
    stage_ = FlowStage::Closed;
    noticeNotifier_.reset();
    notices_.reset();
    worker_->start([this](MessagePump&) { desk_.letGo(); });
    const LeftoverVerdict leftover = removeLeftoverFirmwareFile(startDirectory_, offeredFiles_);
    if (leftover != LeftoverVerdict::Absent) {
        services_.log.write(LogArea::Image, std::string(kLeftoverFirmwareFileName) +
                                                " in the start directory: " + std::string(describe(leftover)));
    }
    // A closed window takes no more ticks: none may reopen the receiver.
    animationTimer_.setEnabled(false);
    presenceTimer_.setEnabled(false);
    resultTimer_.setEnabled(false);
    pauseTimer_.setEnabled(false);
}

}  // namespace updater
