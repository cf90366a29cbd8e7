#include "ui/WindowFlow.h"

#include "translations/Translations.h"
#include "ui/NoticeWatch.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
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

QString refusedOpenText(const AccessAdvice& advice) {
    const QString node = QString::fromStdString(advice.refused);
    const QString remedy =
        advice.installedRule
            ? QCoreApplication::translate("UpdaterWindow",
                                          "The receiver at %1 is plugged in, but this user may not open it. The "
                                          "udev rule that lets users open receivers is installed (%2): if you are "
                                          "logged in at this computer's seat, unplug the receiver and plug it in "
                                          "again.")
                  .arg(node, QString::fromStdString(advice.installedRule->string()))
            : QCoreApplication::translate("UpdaterWindow", "The receiver at %1 is plugged in, but this user may not open it. To let your user "
                             "open receivers without root, run these commands in a terminal, then unplug the "
                             "receiver and plug it in again:\n\n%2")
                  .arg(node, QString::fromStdString(advice.installCommands));
    return remedy + QStringLiteral("\n\n") +
           QCoreApplication::translate("UpdaterWindow",
                                       "Without a seat (a remote session, say), the rule lets in the members of the "
                                       "group %1: add your user with this command in a terminal, then log in "
                                       "again:\n\n%2")
               .arg(QString::fromStdString(advice.group), QString::fromStdString(advice.groupCommand));
}

QString takenText(const CheckedFirmware& firmware) {
    // One arg() for all four: a "%2" in the file's name stays as it is.
    return QCoreApplication::translate("UpdaterWindow",
                                       "The next update writes this firmware file:\n\n%1\n\n%2 bytes from address "
                                       "0x%3, checksum 0x%4.")
        .arg(QString::fromStdString(firmware.name()), QLocale().toString(firmware.summary.length),
             QString::number(firmware.summary.startAddress, 16).toUpper().rightJustified(8, QLatin1Char('0')),
             QString::number(firmware.expectedChecksum, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// The run's positions, told to the window's side one by one.
class ReportedProgress final : public ProgressBar {
public:
    ReportedProgress(ReceiverWorker& worker, WindowView& view) : worker_(worker), view_(view) {}
    int position() const override { return position_; }
    void setPosition(int position) override {
        position_ = position;
        worker_.report([&view = view_, position] { view.setProgress(position); });
    }

private:
    ReceiverWorker& worker_;
    WindowView& view_;
    int position_ = 0;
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
      desk_(services_.bus, services_.clock, services_.log, services_.udevRuleDirectories, services_.history),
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
        firmware_ = firmwareSourceOf(*firmwareFile_);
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
    if (pausing_) {
        return;  // the result stands still; a missed frame is not made up for
    }
    const auto frame = static_cast<std::size_t>(animation_.firstFrame) + static_cast<std::size_t>(animation_.frameIndex);
    if (frame < kPictures.size()) {
        view_.showScreen(static_cast<Picture>(frame));
    }
    animation_.frameIndex += 1;
    if (animation_.frameIndex >= animation_.frameCount) {
        animation_.frameIndex = 0;
    }
}

void WindowFlow::selectAnimation(Picture firstFrame, std::int32_t frameCount) {
    animation_ = {firstFrame, frameCount, 0};
}

void WindowFlow::announceScreen(Picture screen) {
    if (announcedScreen_ == screen) {
        return;  // a notice that changes nothing on the screen says nothing
    }
    announcedScreen_ = screen;
    view_.announce(screen);
}

// ---- Presence ----

void WindowFlow::look(LookFor purpose) {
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
    if (epoch != lookEpoch_ || closed_) {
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
    }
    switch (presence.kind) {
    case ReceiverPresence::Kind::BootLoader: bootLoaderPresent(); break;
    case ReceiverPresence::Kind::NormalMode: normalModePresent(); break;
    case ReceiverPresence::Kind::Nothing: nothingPresent(presence.refusingOpen); break;
    }
    if (!std::exchange(firstScreenStands_, true) && onFirstScreen_) {
        std::exchange(onFirstScreen_, {})();
    }
}

void WindowFlow::whenFirstScreenStands(std::function<void()> then) {
    if (firstScreenStands_) {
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
    view_.offerUpdate(true);
    view_.showCaption(Picture::ReadyCaption);
    announceScreen(Picture::Ready);
}

void WindowFlow::normalModePresent() {
    animationTimer_.setEnabled(false);
    selectAnimation(Picture::ReplugGuide1, kReplugGuideFrames);
    animationTimer_.setInterval(kReplugGuideFrameInterval);
    animationTimer_.setEnabled(true);
    view_.offerUpdate(false);
    view_.showCaption(std::nullopt);
    view_.showScreen(Picture::ReplugGuide1);
    announceScreen(Picture::ReplugGuide1);
}

// Neither stops the animation nor changes the screen: whatever stands stays
// until the first tick shows the plug-in guide.
void WindowFlow::nothingPresent(const std::vector<AccessAdvice>& refusingOpen) {
    selectAnimation(Picture::PlugInGuide1, kPlugInGuideFrames);
    animationTimer_.setInterval(kPlugInGuideFrameInterval);
    animationTimer_.setEnabled(true);
    view_.offerUpdate(false);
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
            view_.prompt(PromptKind::Warning, refusedOpenText(advice));
            return;
        }
    }
}

void WindowFlow::onDeviceArrived() {
    if (holdBack(HeldEvent::Arrival)) {
        return;
    }
    if (bootLoaderShown_ || runToJudge_) {
        return;
    }
    look(LookFor::Screen);
}

void WindowFlow::onDeviceRemoved() {
    if (holdBack(HeldEvent::Removal)) {
        return;
    }
    if (resultPending_) {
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
    if (runInProgress_) {
        holdOnce(held_, event);
        return true;
    }
    if (pausing_) {
        holdOnce(heldInPause_, event);
        return true;
    }
    return false;
}

void WindowFlow::onUpdateClicked() {
    if (runInProgress_ || closed_) {
        return;  // a run never starts inside a run
    }
    if (pausing_) {
        clickHeldInPause_ = true;  // the result stands first, as the user's input waited for it
        return;
    }
    runInProgress_ = true;
    ++lookEpoch_;
    // A new run replaces the result that an earlier run may still have
    // pending: its result timer starts afresh when this run ends.
    presenceTimer_.setEnabled(false);
    resultTimer_.setEnabled(false);
    resultPending_ = false;
    bootLoaderShown_ = false;
    runToJudge_ = false;
    view_.showCaption(Picture::UpdatingCaption);
    view_.showProgress(false);
    announceScreen(Picture::Updating1);

    worker_->start([this, &worker = *worker_, firmware = firmware_](MessagePump& pump) {
        ReportedProgress progress(worker, view_);
        const std::function<void()> opened = [this, &worker] { worker.report([this] { receiverOpened(); }); };
        RunReport report = desk_.run(firmware, pump, progress, opened);
        // Where a record of the run is made: once it has ended, on the receiver's side.
        worker.report([this, report = std::move(report)] { runEnded(report); });
    });
}

void WindowFlow::receiverOpened() {
    // Shown only now that the run has set its first position: a run that
    // makes no exchange (no receiver, no access, busy, the stand-in refused
    // before the connect) never shows an earlier run's last one.
    view_.showProgress(true);
    view_.offerUpdate(false);
    selectAnimation(Picture::Updating1, kUpdatingFrames);
    animationTimer_.setEnabled(true);
}

void WindowFlow::promptOn(const RunReport& report) {
    switch (report.verdict) {
    case Verdict::StandInRefused:
        view_.prompt(PromptKind::Warning,
                     QCoreApplication::translate(
                         "UpdaterWindow",
                         "Nothing was written: this is the demonstration image, which is never written to a real "
                         "receiver. Drop the receiver's firmware file (.hex) on the window, or start "
                         "receiver-updater with --firmware FILE.hex."));
        return;
    case Verdict::WrongDeviceId:
        view_.prompt(PromptKind::Warning,
                     QCoreApplication::translate("UpdaterWindow",
                                                 "Nothing was written: this is not the receiver this firmware is "
                                                 "for (device ID %1, expected %2).")
                         .arg(QString::fromStdString(deviceIdText(report.deviceId)),
                              QString::fromStdString(deviceIdsText(firmware_.deviceIds))));
        return;
    case Verdict::NoAccess:
        if (report.refusedAccess) {
            toldRefusingOpen_.insert(report.refusedAccess->refused);
            view_.prompt(PromptKind::Warning, refusedOpenText(*report.refusedAccess));
        }
        return;
    case Verdict::Busy:
        view_.prompt(PromptKind::Warning,
                     QCoreApplication::translate("UpdaterWindow", "Nothing was written: another program is updating this receiver (%1). Wait until it has "
                          "finished, then press Update again.")
                         .arg(QString::fromStdString(report.accessProblem)));
        return;
    default: return;  // the failure screen says it
    }
}

void WindowFlow::runEnded(const RunReport& report) {
    lastRun_ = report;
    resultPending_ = true;
    // Every run is judged, one that found no receiver too: its failure
    // screen follows as any other's.
    runToJudge_ = true;
    promptOn(report);
    view_.repaintNow();
    resultTimer_.setEnabled(true);
    runInProgress_ = false;
    // Ticks held during a run belong to an earlier run's result, which this
    // run has replaced: its own result comes with the result timer's next tick.
    handleHeld(held_, TicksHeld::Spent);
    if (!report.error.empty()) {
        // Told as any error that escapes a handler on the window's thread
        // (ui/UpdaterApplication.h), now that the failure is in hand.
        throw std::runtime_error(report.error);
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
    if (closeRequested_ && !runInProgress_ && !pausing_) {
        view_.closeWindow();
    }
}

void WindowFlow::onResultDue() {
    if (holdBack(HeldEvent::ResultTick)) {
        return;
    }
    if (!runToJudge_) {
        // No run since the last result: there is nothing to judge.
        view_.showProgress(false);
        view_.repaintNow();
        pauseOnResult();
        return;
    }
    resultPending_ = false;
    runToJudge_ = false;
    // From here on what comes waits for the result and its pause.
    pausing_ = true;
    ++lookEpoch_;
    worker_->start([this, &worker = *worker_](MessagePump&) {
        const Verdict verdict = desk_.judgeReturn();
        ReceiverPresence presence = desk_.look(true);
        worker.report([this, verdict, presence = std::move(presence)] { resultJudged(verdict, presence); });
    });
}

void WindowFlow::resultJudged(Verdict verdict, const ReceiverPresence& presence) {
    if (closed_) {
        return;
    }
    // A receiver still in boot-loader mode stays held: the next removal looks again.
    bootLoaderShown_ = presence.kind == ReceiverPresence::Kind::BootLoader;
    const bool succeeded = screenOf(verdict) == VerdictScreen::Success;
    animationTimer_.setEnabled(false);
    view_.showScreen(succeeded ? Picture::Success : Picture::Failure);
    presenceTimer_.setEnabled(true);
    view_.showCaption(succeeded ? Picture::SuccessCaption : Picture::FailureCaption);
    announceScreen(succeeded ? Picture::Success : Picture::Failure);
    view_.showProgress(false);
    view_.repaintNow();
    pauseOnResult();
}

// The result stays up for kResultPause. The window keeps painting and
// answering the desktop; device notices and ticks wait and are handled
// afterwards in the order they came, and a close waits too.
void WindowFlow::pauseOnResult() {
    pausing_ = true;
    pauseTimer_.setEnabled(true);
}

void WindowFlow::onPauseOver() {
    pauseTimer_.setEnabled(false);
    if (!pausing_) {
        return;
    }
    pausing_ = false;
    resultTimer_.setEnabled(false);
    handleHeld(heldInPause_, TicksHeld::PresenceStillDue);
    if (std::exchange(clickHeldInPause_, false) && !closeRequested_) {
        onUpdateClicked();
    }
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
    auto scratch = std::make_unique<FirmwareImage>();
    NullMessagePump noEvents;
    FirmwareCheckResult checked = checkFirmwareFile(error ? file : absolute, *scratch, noEvents);
    if (!checked.firmware) {
        services_.log.write(LogArea::Image, checked.error);
        view_.prompt(PromptKind::Warning,
                     QCoreApplication::translate("UpdaterWindow",
                                                 "This file cannot be written; the firmware stays as it was.\n\n%1")
                         .arg(firmwareRefusalText(checked)));
        return false;
    }
    firmwareFile_ = std::move(checked.firmware);
    firmware_ = firmwareSourceOf(*firmwareFile_);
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
    if (runInProgress_ || pausing_) {
        // Programming is never cut short by the close box, nor the result
        // pause: the window closes once they have ended.
        closeRequested_ = true;
        return false;
    }
    shutDown();
    return true;
}

void WindowFlow::shutDown() {
    if (closed_) {
        return;
    }
    closed_ = true;
    noticeNotifier_.reset();
    notices_.reset();
    worker_->start([this](MessagePump&) { desk_.letGo(); });
    const LeftoverVerdict leftover = removeLeftoverFirmwareFile(startDirectory_, offeredFiles_);
    if (leftover != LeftoverVerdict::Absent) {
        services_.log.write(LogArea::Image,
                            std::string(kLeftoverFirmwareFileName) + " in the start directory: " +
                                std::string(describe(leftover)));
    }
    // A closed window takes no more ticks: none may reopen the receiver.
    animationTimer_.setEnabled(false);
    presenceTimer_.setEnabled(false);
    resultTimer_.setEnabled(false);
    pauseTimer_.setEnabled(false);
}

}  // namespace updater
