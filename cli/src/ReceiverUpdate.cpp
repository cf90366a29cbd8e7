#include "ReceiverUpdate.h"

#include "CliText.h"
#include "host/SystemClock.h"
#include "translations/VerdictText.h"
#include "update/ReceiverAccess.h"
#include "update/ReturnMatch.h"
#include "update/VerdictWords.h"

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
    // The event set once the runs are to stop, as the receiver's wait watches it.
    StopEvent stopEvent() const override { return stopEventOf(stop_.wake()); }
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

std::string wordsOf(Reason verdict, const VerdictContext& context) {
    return text(verdictText(verdictWords(verdict, context)));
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
    if (!advice.byUdevRule) {
        return text(CliText::tr("the receiver cannot be opened (%1). Windows lets every user open receivers: close "
                                "any other program that may be using the receiver, then unplug it and plug it in "
                                "again.")
                        .arg(qs(advice.refused)));
    }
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
        VerdictContext context;
        context.verified = verified_;
        context.unexpected = error.what();
        verdict_ = {Reason::ProgrammingFailed, wordsOf(Reason::ProgrammingFailed, context)};
    }
    record_.finish(verdict_.reason);
    context_.output.result(receiver_, verdict_);
    finished_ = true;
    if (context_.finished != nullptr) {
        context_.finished->set();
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

    if (outcome != UpdateOutcome::Verified) {
        const Reason verdict = verdictOfRun(outcome);
        VerdictContext context;
        context.verified = verified_;
        context.acknowledged = progress.acknowledged();
        context.total = progress.total();
        context.exchange = FailedExchange{link.currentCommand, link.lastError};
        context.expectedChecksum = context_.firmware.expectedChecksum;
        context.deviceId = target.deviceId;
        context.deviceIds = context_.firmware.deviceIds;
        context.node = receiver_.path;
        context.detail = log.lastProblem();
        switch (verdict) {
        // What was refused is said in the user's words (the system's own
        // reason, strerror's, comes in the locale's language where the C
        // library has it); the access check's English line goes beside it.
        case Reason::NoAccess:
            return {verdict, noAccessMessage(accessAdviceFor(run.accessProblem())), run.accessProblem()};
        case Reason::Busy:
        case Reason::NoReceiver: return {verdict, wordsOf(verdict, context), run.accessProblem()};
        case Reason::ProgrammingFailed:
        case Reason::ConnectFailed: return {verdict, wordsOf(verdict, context), log.lastProblem()};
        default: return {verdict, wordsOf(verdict, context)};
        }
    }
    output.verified(receiver_, context_.firmware.expectedChecksum);
    return awaitReturn(notices.get(), normalPathsBefore, run.applicationStartSent());
}

Verdict ReceiverUpdate::awaitReturn(DeviceNoticeSource* notices,
                                    const std::optional<std::vector<std::string>>& normalPathsBefore, bool startSent) {
    using SteadyClock = std::chrono::steady_clock;
    const SteadyClock::time_point deadline = SteadyClock::now() + context_.returnWait;
    ReturnWatch watch(AwaitedReturn{receiver_.path, receiver_.port, normalPathsBefore});
    const Waitable noticeReady = noticeWaitable(notices);
    for (;;) {
        VerdictContext context;
        context.verified = true;
        context.awaitingReturn = true;
        context.startSent = startSent;
        context.watching = context_.watching;
        context.returnWait = context_.returnWait;
        if (context_.stop.runsStopped()) {
            return {Reason::Interrupted, wordsOf(Reason::Interrupted, context)};
        }
        if (const auto present = context_.bus.describe()) {
            const int others = receiver_.port.empty() ? context_.portless.others() : 0;
            const Reason verdict = verdictOfReturn(watch.look(*present, others));
            if (verdict != Reason::NotBack) {
                return {verdict, wordsOf(verdict, context)};
            }
        }
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        if (remaining.count() <= 0) {
            return {Reason::NotBack, wordsOf(Reason::NotBack, context)};
        }
        const Waitable waits[2] = {noticeReady, context_.stop.wake()};
        const auto timeout = !noticeReady.isNothing() ? remaining : std::min(remaining, kReturnRecheckWithoutNotices);
        if (waitForAny(waits, timeout)[0] && notices != nullptr) {
            notices->drain();
        }
    }
}

}  // namespace updater::cli
