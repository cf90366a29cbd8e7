#include "ReceiverUpdate.h"

#include "CliText.h"
#include "host/SystemClock.h"
#include "update/ReceiverAccess.h"
#include "update/ReturnMatch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

namespace updater::cli {

namespace {

// Without device notices the return is looked for this often.
constexpr std::chrono::milliseconds kReturnRecheckWithoutNotices{100};

// Lets nothing of the host run: tells the answer waits to the output, and
// asks the run to stop once the user has asked the runs to stop. The run
// itself lets the start of the application after a verified programming go
// to its end (its write is bounded by kWriteWait), so that what it did is known.
class ReceiverPump final : public MessagePump {
public:
    ReceiverPump(const StopState& stop, AnswerWaitWatch& waits) : stop_(stop), waits_(waits) {}
    void processMessages() override {}
    bool stopRequested() const override { return stop_.runsStopped(); }
    StopEvent stopEvent() const override { return StopEvent::readableDescriptor(stop_.wakeDescriptor()); }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        waits_.tell(waited, limit);
    }

private:
    const StopState& stop_;
    AnswerWaitWatch& waits_;
};

class ReceiverObserver final : public UpdateRunObserver {
public:
    ReceiverObserver(Output& output, const ReceiverName& receiver, bool& verified)
        : output_(output), receiver_(receiver), verified_(verified) {}
    void receiverOpened() override {}
    void connected(const TargetInfo& target) override { output_.connected(receiver_, target); }
    void programmingVerified() override { verified_ = true; }

private:
    Output& output_;
    const ReceiverName& receiver_;
    bool& verified_;
};

std::string mayHaveStartedAfterStop() {
    return text(CliText::tr("interrupted after programming was verified; the application may have started: check it "
                            "with receiver-updater-cli list"));
}

// What stopped the connect or the programming, in the user's words, with
// the command it stopped at: the exchange's failure, or, when every exchange
// went through, what the last answer said that cannot be taken (the sums
// differ, a version or device ID that is none). The log's own English line,
// with the step and the packet number, goes beside it into --json.
std::string runFailureText(const IspLink& link, Reason verdict, std::uint16_t expectedChecksum) {
    if (link.lastError == IspError::Ok && verdict == Reason::ProgrammingFailed) {
        return text(CliText::tr("the boot loader reports another checksum than the image's, 0x%1")
                        .arg(QString::number(expectedChecksum, 16).toUpper().rightJustified(4, u'0')));
    }
    QString failure;
    switch (link.lastError) {
    case IspError::Ok: failure = CliText::tr("the answer holds no value this program can take"); break;
    case IspError::ShortAnswer: failure = CliText::tr("the answer was shorter than a whole packet"); break;
    case IspError::EchoMismatch:
        failure = CliText::tr("the answer echoed another checksum than the request's");
        break;
    case IspError::Timeout: failure = CliText::tr("no answer came within the time-out"); break;
    case IspError::WriteRefused: failure = CliText::tr("the request could not be written"); break;
    case IspError::WriteUnfinished: failure = CliText::tr("the request's write did not finish in time"); break;
    case IspError::ReadFailed: failure = CliText::tr("the answer could not be read"); break;
    case IspError::NoDevice: failure = CliText::tr("no receiver was open to send to"); break;
    default: break;  // a failure with a verdict of its own (a stop, a pulled receiver) is worded there
    }
    if (failure.isEmpty()) {
        failure = qs(std::string(errorName(link.lastError)));
    }
    //: A command of the boot loader (GetVersion, ContinueData, ...), then what went wrong in its exchange.
    return text(CliText::tr("%1: %2").arg(qs(std::string(commandName(link.currentCommand))), failure));
}

}  // namespace

void AnswerWaitWatch::tell(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
    if (waited < lastWaited_) {
        told_ = false;  // a new wait
    }
    lastWaited_ = waited;
    if (waited < kQuietBeforeTellingAWait) {
        return;
    }
    const std::chrono::milliseconds remaining = std::max(limit - waited, std::chrono::milliseconds{0});
    const std::int64_t secondsLeft = (remaining.count() + 999) / 1000;
    const bool first = !told_;
    if (!first && secondsLeft == toldSecondsLeft_) {
        return;
    }
    told_ = true;
    toldSecondsLeft_ = secondsLeft;
    output_.awaitingAnswer(receiver_, waited, remaining, first);
}

std::string noAccessMessage(const AccessAdvice& advice) {
    std::string message;
    if (advice.installedRule) {
        message = text(CliText::tr("the receiver cannot be opened (%1). The udev rule that lets users open "
                                   "receivers is installed (%2): logged in at the computer's seat, unplug the "
                                   "receiver and plug it in again.")
                           .arg(qs(advice.refused), qs(advice.installedRule->string())));
    } else {
        message = text(CliText::tr("the receiver cannot be opened (%1). To let your user open receivers without "
                                   "root, install the udev rule with these commands, then unplug the receiver and "
                                   "plug it in again:")
                           .arg(qs(advice.refused))) +
                  "\n" + advice.installCommands;
    }
    return message + "\n" +
           text(CliText::tr("Without a seat (over ssh, say), the rule lets in the members of the group %1: add "
                            "your user with this command, then log in again:")
                    .arg(qs(advice.group))) +
           "\n" + advice.groupCommand;
}

ReceiverUpdate::ReceiverUpdate(UpdateContext& context, ReceiverName receiver)
    : context_(context), receiver_(std::move(receiver)), record_(context.history) {
    thread_ = context_.startThread ? context_.startThread([this] { run(); }) : std::thread([this] { run(); });
}

ReceiverUpdate::~ReceiverUpdate() { join(); }

void ReceiverUpdate::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

void ReceiverUpdate::run() {
    try {
        verdict_ = update();
    } catch (const std::exception& error) {
        verdict_ = {Reason::ProgrammingFailed,
                    verified_ ? text(CliText::tr("the update ended unexpectedly (%1) after programming was verified; "
                                                 "the application may have started: check it with "
                                                 "receiver-updater-cli list")
                                         .arg(QString::fromUtf8(error.what())))
                              : text(CliText::tr("the update ended unexpectedly (%1); the receiver stays in "
                                                 "boot-loader mode, ready for another try")
                                         .arg(QString::fromUtf8(error.what())))};
    }
    record_.finish(verdict_.reason);
    context_.output.result(receiver_, verdict_);
    finished_ = true;
    if (context_.finishedDescriptor >= 0) {
        const std::uint64_t one = 1;
        // An eventfd write of 8 bytes does not fail short; a failure leaves
        // only the main loop's wake-up late, not the verdict.
        static_cast<void>(::write(context_.finishedDescriptor, &one, sizeof one));
    }
}

Verdict ReceiverUpdate::update() {
    Output& output = context_.output;
    output.found(receiver_);
    // Registered before the application starts, so that the return is not missed.
    std::unique_ptr<DeviceNoticeSource> notices = context_.registerNotices ? context_.registerNotices() : nullptr;
    const std::optional<std::vector<std::string>> normalPathsBefore = normalModePathsPresent(context_.bus);

    IspLink link;
    TargetInfo target;
    const auto image = std::make_unique<FirmwareImage>();
    SystemClock clock;
    AnswerWaitWatch waits(output, receiver_);
    ReceiverPump pump(context_.stop, waits);
    ReceiverProgress progress(output, receiver_);
    ReceiverLog log(output, receiver_, context_.verbose);
    ReceiverObserver observer(output, receiver_, verified_);
    UpdateRun run(UpdateRecords{link, target, *image}, UpdateServices{context_.bus, clock, pump, progress, log},
                  context_.firmware);
    run.setReceiverPath(receiver_.path);
    run.setRecord(&record_);

    const bool portless = receiver_.port.empty();
    if (portless) {
        context_.portless.enter();
    }
    struct LeavePortless {
        PortlessReturns* returns;
        ~LeavePortless() {
            if (returns != nullptr) {
                returns->leave();
            }
        }
    } leavePortless{portless ? &context_.portless : nullptr};

    const UpdateOutcome outcome = run.run(observer);

    const std::string stays = text(CliText::tr("the application was not started: the receiver stays in boot-loader "
                                               "mode, ready for another try"));
    if (outcome != UpdateOutcome::Verified) {
        const Reason verdict = verdictOfRun(outcome);
        switch (verdict) {
        case Reason::Interrupted:
            return {verdict, text(CliText::tr("interrupted; the application was not started: the receiver stays in "
                                              "boot-loader mode, ready for another try"))};
        case Reason::Unplugged:
            return {verdict,
                    verified_ ? text(CliText::tr("the receiver was unplugged after its firmware was verified, before "
                                                 "its application was started: plug it in again and check it with "
                                                 "receiver-updater-cli list"))
                              : text(CliText::tr("the receiver was unplugged; the application was not started: plug "
                                                 "it in again and start the update again"))};
        case Reason::ProgrammingFailed:
        case Reason::ConnectFailed: {
            // Where programming stopped, as the chunk does in the log: the
            // bytes the boot loader had taken by then.
            const bool stoppedInTheImage = progress.total() != 0 && progress.acknowledged() < progress.total();
            const std::string failed =
                verdict == Reason::ConnectFailed ? text(CliText::tr("the boot loader did not answer as it should"))
                : stoppedInTheImage
                    ? text(CliText::tr("programming failed after %1 of %2 bytes")
                               .arg(shownNumber(progress.acknowledged()), shownNumber(progress.total())))
                    : text(CliText::tr("programming failed"));
            return {verdict,
                    joined(withDetail(failed, runFailureText(link, verdict, context_.firmware.expectedChecksum)),
                           stays),
                    log.lastProblem()};
        }
        case Reason::BadFirmware:
            return {verdict, withDetail(text(CliText::tr("the image did not load; nothing was written")), log.lastProblem())};
        case Reason::StandInRefused:
            return {verdict,
                    text(CliText::tr("nothing was written: the built-in image is demonstration data and is never "
                                     "written to a real receiver; give the receiver's firmware with --firmware "
                                     "FILE.hex"))};
        case Reason::WrongDeviceId:
            return {verdict, text(CliText::tr("not the receiver this firmware is for: device ID %1, expected %2; "
                                              "nothing was written")
                                      .arg(qs(deviceIdText(target.deviceId)),
                                           qs(deviceIdsText(context_.firmware.deviceIds))))};
        // What was refused is said in the user's words (the system's own
        // reason, strerror's, comes in the locale's language where the C
        // library has it); the access check's English line goes beside it.
        case Reason::NoAccess:
            return {verdict, noAccessMessage(accessAdviceFor(run.accessProblem())), run.accessProblem()};
        case Reason::Busy:
            return {verdict,
                    text(CliText::tr("%1; another program (the window, or another receiver-updater-cli) "
                                     "is updating this receiver: wait for it to finish")
                             .arg(CliText::tr("%1 is in use by another process").arg(qs(receiver_.path)))),
                    run.accessProblem()};
        default:
            return {Reason::NoReceiver, text(CliText::tr("the receiver is no longer there in boot-loader mode")),
                    run.accessProblem()};
        }
    }
    output.verified(receiver_, context_.firmware.expectedChecksum);
    return awaitReturn(notices.get(), normalPathsBefore, run.applicationStartSent());
}

Verdict ReceiverUpdate::awaitReturn(DeviceNoticeSource* notices,
                                    const std::optional<std::vector<std::string>>& normalPathsBefore,
                                    bool startSent) {
    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point deadline = SteadyClock::now() + context_.returnWait;
    ReturnWatch watch(AwaitedReturn{receiver_.path, receiver_.port, normalPathsBefore});
    const int noticeDescriptor = notices != nullptr ? notices->fileDescriptor() : -1;
    for (;;) {
        if (context_.stop.runsStopped()) {
            // A stop that came while RunApplication was on its way waited
            // for its write: started when that write was taken.
            return {Reason::Interrupted,
                    startSent ? text(CliText::tr("interrupted while waiting for the receiver to come back; its "
                                                 "firmware was verified and started: check it with "
                                                 "receiver-updater-cli list"))
                              : mayHaveStartedAfterStop()};
        }
        if (const auto present = context_.bus.describe()) {
            const int others = receiver_.port.empty() ? context_.portless.others() : 0;
            const ReturnState state = watch.look(*present, others);
            switch (verdictOfReturn(state)) {
            case Reason::Updated: return {Reason::Updated, text(CliText::tr("back in normal mode"))};
            case Reason::BackInBootLoader:
                return {Reason::BackInBootLoader,
                        context_.watching
                            ? text(CliText::tr("came back in boot-loader mode: the application did not start; it is "
                                               "not updated again until it has been unplugged"))
                            : text(CliText::tr("came back in boot-loader mode: the application did not start"))};
            case Reason::NotMatched:
                return {Reason::NotMatched,
                        text(CliText::tr("verified and started, but the receiver that came back cannot be told from "
                                         "another (its port is not known): check it with receiver-updater-cli list"))};
            default: break;  // not back yet
            }
        }
        const auto remaining =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (remaining.count() <= 0) {
            return {Reason::NotBack,
                    text(CliText::tr("verified and started, but the receiver did not come back in normal mode within "
                                     "%1 s: unplug it, plug it in again and check it with receiver-updater-cli list")
                             .arg(context_.returnWait.count() / 1000))};
        }
        pollfd waits[2] = {{noticeDescriptor, POLLIN, 0}, {context_.stop.wakeDescriptor(), POLLIN, 0}};
        const auto timeout = noticeDescriptor >= 0 ? remaining : std::min(remaining, kReturnRecheckWithoutNotices);
        ::poll(waits, 2, static_cast<int>(timeout.count()));
        if (notices != nullptr && (waits[0].revents & POLLIN) != 0) {
            notices->drain();
        }
    }
}

}  // namespace updater::cli
