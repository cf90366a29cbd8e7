#include "ReceiverUpdate.h"

#include "CliText.h"
#include "host/NumberText.h"
#include "host/SystemClock.h"
#include "translations/VerdictText.h"
#include "update/ProgressShown.h"
#include "update/ReceiverAccess.h"

#include <algorithm>
#include <cstdint>

namespace updater::cli {

namespace {

// Without device notices the return is looked for this often.
constexpr std::chrono::milliseconds kReturnRecheckWithoutNotices{100};

// What the run tells the command line and asks of it: the stop once the user
// has asked the runs to stop, the answer waits and the bytes taken to the
// output, and, while the return is awaited, a wait on the device notices
// (or a short one without them) and the stop's wake-up together. The run
// itself lets the start of the application after a verified programming go
// to its end (its write is bounded by the exchange's write wait), so that
// what it did is known.
class ReceiverHost final : public RunHost {
public:
    ReceiverHost(UpdateContext& context, const ReceiverName& receiver, DeviceNoticeSource* notices)
        : context_(context), receiver_(receiver), notices_(notices), waits_(context.output, receiver) {}
    bool stopRequested() const override { return context_.stop.runsStopped(); }
    // The event set once the runs are to stop, as the receiver's wait watches it.
    StopEvent stopEvent() const override { return stopEventOf(context_.stop.wake()); }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        waits_.tell(waited, limit);
    }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        context_.output.progress(receiver_, acknowledged, total);
    }
    void connected(const ReceiverIdentity& identity) override { context_.output.connected(receiver_, identity); }
    bool awaitBusChange(std::chrono::milliseconds atMost) override {
        const Waitable noticeReady = noticeWaitable(notices_);
        const Waitable waits[2] = {noticeReady, context_.stop.wake()};
        const auto timeout = !noticeReady.isNothing() ? atMost : std::min(atMost, kReturnRecheckWithoutNotices);
        if (waitForAny(waits, timeout)[0] && notices_ != nullptr) {
            notices_->drain();
        }
        return true;
    }

private:
    UpdateContext& context_;
    const ReceiverName& receiver_;
    DeviceNoticeSource* notices_;
    AnswerWaitWatch waits_;
};

}  // namespace

Verdict verdictOf(const RunResult& result) {
    switch (result.verdict) {
    // What was refused is said in the user's words (the system's own
    // reason, strerror's, comes in the locale's language where the C
    // library has it); the access check's English line goes beside it.
    case Reason::NoAccess:
        return {result.verdict, text(result.access ? accessAdviceText(*result.access) : verdictText(result.words())),
                result.refused};
    case Reason::Busy:
    case Reason::NoReceiver: return {result.verdict, text(verdictText(result.words())), result.refused};
    case Reason::ProgrammingFailed:
    case Reason::ConnectFailed:
        return {result.verdict, text(verdictText(result.words())), result.unexpected.empty() ? result.detail : ""};
    default: break;
    }
    return {result.verdict, text(verdictText(result.words()))};
}

void AnswerWaitWatch::tell(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
    if (waited < lastWaited_) {
        told_ = false;  // a new wait
    }
    lastWaited_ = waited;
    const std::optional<std::int64_t> secondsLeft = answerWaitSecondsLeft(waited, limit);
    if (!secondsLeft) {
        return;
    }
    const bool first = !told_;
    if (!first && *secondsLeft == toldSecondsLeft_) {
        return;
    }
    told_ = true;
    toldSecondsLeft_ = *secondsLeft;
    output_.awaitingAnswer(receiver_, waited, answerWaitRemaining(waited, limit), first);
}

ReceiverUpdate::ReceiverUpdate(UpdateContext& context, ReceiverName receiver)
    : context_(context), receiver_(std::move(receiver)) {
    thread_ = context_.startThread ? context_.startThread([this] { run(); }) : std::thread([this] { run(); });
}

// Destroying a std::thread that is still joinable would terminate the process. This can block for
// the rest of the update, the wait for the return included.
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
        // Outside the run (which ends its own errors as failures): what
        // happened is not known, and nothing says the application started.
        RunResult result;
        result.verdict = Reason::ProgrammingFailed;
        result.unexpected = error.what();
        verdict_ = verdictOf(result);
    }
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
    SystemClock clock;
    ReceiverLog log(output, receiver_, context_.verbose);
    ReceiverService service(context_.bus, clock, log, context_.history, &context_.portless);
    ReceiverHost host(context_, receiver_, notices.get());
    RunResult result =
        service.update(context_.firmware, receiver_.path, host, context_.dryRun ? RunMode::DryRun : RunMode::Write);
    if (result.verdict == Reason::WouldUpdate) {
        // What would be written where: the image, and the receiver as it identified itself.
        const QString image =
            context_.firmware.name.empty() ? CliText::tr("the built-in image") : qs(context_.firmware.name);
        return {Reason::WouldUpdate,
                joined(text(CliText::tr("would write %1 (checksum 0x%2) to the receiver with device ID %3")
                                .arg(image, qs(hexDigits(context_.firmware.expectedChecksum, 4)),
                                     qs(deviceIdText(result.identity.deviceId)))),
                       text(verdictText(result.words())))};
    }
    if (result.returnPending) {
        output.verified(receiver_, result.expectedChecksum);
        result = service.awaitReturn(host, {context_.returnWait, context_.watching});
    }
    return verdictOf(result);
}

}  // namespace updater::cli
