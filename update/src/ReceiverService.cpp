#include "update/ReceiverService.h"

#include "protocol/IspLink.h"
#include "update/ReceiverSession.h"
#include "update/RunHistory.h"
#include "update/UpdateRun.h"

#include <algorithm>
#include <functional>

namespace updater {

namespace {

ReceiverIdentity identityOf(const TargetInfo& target) {
    return {target.bootLoaderVersion, target.deviceId, target.config0, target.config1};
}

// The front end's host of the run under way, as the run's pump, bar and
// observer: the run keeps these for its life, its host comes with each run.
class HostRelay final : public MessagePump, public ProgressBar, public UpdateRunObserver {
public:
    // `opened` is called once the receiver is open, before the host hears of it.
    void begin(RunHost& host, std::function<void()> opened = {}) {
        host_ = &host;
        opened_ = std::move(opened);
        acknowledged_ = 0;
        total_ = 0;
        verified_ = false;
    }
    void end() {
        host_ = nullptr;
        opened_ = nullptr;
    }

    void processMessages() override {
        if (host_ != nullptr) {
            host_->handleEvents();
        }
    }
    bool stopRequested() const override { return host_ != nullptr && host_->stopRequested(); }
    StopEvent stopEvent() const override { return host_ != nullptr ? host_->stopEvent() : StopEvent{}; }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        if (host_ != nullptr) {
            host_->answerAwaited(waited, limit);
        }
    }

    int position() const override { return position_; }
    void setPosition(int position) override {
        position_ = position;
        if (host_ != nullptr) {
            host_->position(position);
        }
    }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        acknowledged_ = acknowledged;
        total_ = total;
        if (host_ != nullptr) {
            host_->bytesAcknowledged(acknowledged, total);
        }
    }

    void receiverOpened() override {
        if (opened_) {
            opened_();
        }
        if (host_ != nullptr) {
            host_->opened();
        }
    }
    void connected(const TargetInfo& target) override {
        if (host_ != nullptr) {
            host_->connected(identityOf(target));
        }
    }
    void programmingVerified() override {
        verified_ = true;
        if (host_ != nullptr) {
            host_->verified();
        }
    }

    std::uint32_t acknowledged() const { return acknowledged_; }
    std::uint32_t total() const { return total_; }
    bool verified() const { return verified_; }

private:
    RunHost* host_ = nullptr;
    std::function<void()> opened_;
    int position_ = 0;
    std::uint32_t acknowledged_ = 0;
    std::uint32_t total_ = 0;
    bool verified_ = false;
};

// Passes every line on, and keeps the last one the protocol or the image
// loader wrote: what failed and where, for the result's English detail.
class ProblemLog final : public Log {
public:
    explicit ProblemLog(Log& log) : log_(log) {}
    void write(LogArea area, std::string_view message) override {
        if (area == LogArea::Protocol || area == LogArea::Image) {
            lastProblem_ = message;
        }
        log_.write(area, message);
    }
    void forget() { lastProblem_.clear(); }
    const std::string& lastProblem() const { return lastProblem_; }

private:
    Log& log_;
    std::string lastProblem_;
};

}  // namespace

VerdictContext RunResult::context() const {
    VerdictContext context;
    context.verified = verified;
    context.awaitingReturn = stoppedAwaitingReturn;
    context.startSent = startSent;
    context.watching = passedOverUntilUnplugged;
    context.acknowledged = acknowledged;
    context.total = total;
    context.exchange = failure;
    context.expectedChecksum = expectedChecksum;
    context.deviceId = identity.deviceId;
    context.deviceIds = deviceIds;
    context.node = path;
    context.detail = detail;
    context.unexpected = unexpected;
    context.returnWait = returnWait;
    return context;
}

struct ReceiverService::Parts {
    Parts(HidBus& hidBus, Clock& hostClock, Log& hostLog, RunHistory* runHistory, PortlessReturns* shared,
          std::vector<std::filesystem::path> ruleDirectories)
        : bus(hidBus),
          clock(hostClock),
          log(hostLog),
          history(runHistory),
          portless(shared != nullptr ? *shared : ownPortless),
          udevRuleDirectories(std::move(ruleDirectories)),
          image(std::make_unique<FirmwareImage>()),
          run({link, target, *image}, {bus, clock, relay, relay, log}, {}) {}

    // The return's verdict from what the last look found: the one rule both
    // the single look and the wait follow. The record is finished with it.
    RunResult judged(ReturnState state, std::chrono::milliseconds waited);
    // One look at the bus for the awaited receiver: Pending when the bus
    // cannot be listed.
    ReturnState lookAtReturn();
    void finish(RunResult result);
    void leavePortless() {
        if (inPortless) {
            portless.leave();
            inPortless = false;
        }
    }

    HidBus& bus;
    Clock& clock;
    ProblemLog log;
    RunHistory* history;
    PortlessReturns ownPortless;
    PortlessReturns& portless;
    std::vector<std::filesystem::path> udevRuleDirectories;
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image;
    HostRelay relay;
    UpdateRun run;
    // The record of the run under way, until its verdict is written.
    std::optional<RunRecord> record;
    // The last run's result; for a verified one, until its return is judged.
    RunResult last;
    bool returnPending = false;
    std::optional<ReturnWatch> watch;
    bool inPortless = false;
    // The receiver in boot-loader mode a look found, while it is shown present.
    std::unique_ptr<HidHandle> held;
};

void ReceiverService::Parts::finish(RunResult result) {
    if (record) {
        record->finish(result.verdict);
        record.reset();
    }
    returnPending = false;
    leavePortless();
    last = std::move(result);
}

ReturnState ReceiverService::Parts::lookAtReturn() {
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present || !watch) {
        return ReturnState::Pending;
    }
    const int others = watch->awaited().port.empty() ? portless.others() : 0;
    return watch->look(*present, others);
}

RunResult ReceiverService::Parts::judged(ReturnState state, std::chrono::milliseconds waited) {
    switch (state) {
    case ReturnState::Back: break;
    case ReturnState::Pending:
        log.write(LogArea::Update, "the receiver updated did not come back in normal mode");
        break;
    case ReturnState::Unconfirmed:
        log.write(LogArea::Update, "a receiver came back, but it cannot be told whether it is the one updated");
        break;
    case ReturnState::BackInBootLoader:
        log.write(LogArea::Update, "the receiver came back in boot-loader mode: the application did not start");
        break;
    }
    RunResult result = last;
    result.returnPending = false;
    result.verdict = verdictOfReturn(state);
    result.step = RunStep::Return;
    result.returnWait = waited;
    finish(result);
    return last;
}

ReceiverService::ReceiverService(HidBus& bus, Clock& clock, Log& log, RunHistory* history, PortlessReturns* portless,
                                 std::vector<std::filesystem::path> udevRuleDirectories)
    : parts_(std::make_unique<Parts>(bus, clock, log, history, portless, std::move(udevRuleDirectories))) {}

ReceiverService::~ReceiverService() {
    // A run whose return was never judged leaves no one else to count it.
    parts_->leavePortless();
}

ReceiverPresence ReceiverService::look(bool holdBootLoader) {
    parts_->held.reset();
    PresenceLook look = lookForReceivers(parts_->bus);
    ReceiverPresence presence;
    switch (look.presence) {
    case Presence::BootLoader:
        presence.kind = ReceiverPresence::Kind::BootLoader;
        if (holdBootLoader) {
            parts_->held = std::move(look.bootLoader);
        }
        return presence;
    case Presence::NormalMode: presence.kind = ReceiverPresence::Kind::NormalMode; break;
    case Presence::Nothing: break;
    }
    for (std::string& path : look.unopened) {
        presence.refusingOpen.push_back(accessAdviceFor(std::move(path), parts_->udevRuleDirectories));
    }
    return presence;
}

std::optional<Listing> ReceiverService::list(RunHost& host) {
    Parts& parts = *parts_;
    parts.held.reset();
    const std::optional<std::vector<HidInterfaceInfo>> present = parts.bus.describe();
    if (!present) {
        return std::nullopt;
    }
    Listing listing;
    std::string refused;
    for (const HidInterfaceInfo& info : *present) {
        ListedReceiver listed{info.path, info.port, ListedMode::BootLoader, Identification::Ok, std::nullopt, {}};
        if (isBootLoaderInterface(info)) {
            host.identifying(info.path, info.port);
            parts.relay.begin(host);
            const IdentifiedBootLoader identified =
                identifyListedBootLoader(parts.bus, info, parts.clock, parts.relay, parts.log);
            parts.relay.end();
            listed.access = identified.status;
            listed.problem = identified.detail;
            if (identified.status == Identification::Ok) {
                listed.identity = identityOf(identified.target);
            }
        } else if (isNormalModeInterface(info)) {
            // Nothing to read in normal mode, and nothing opens it: its
            // node's rights stand in no one's way.
            listed.mode = ListedMode::Normal;
        } else {
            continue;
        }
        if (listed.access == Identification::NoAccess) {
            listing.verdicts.push_back(Verdict::NoAccess);
            refused += (refused.empty() ? "" : ", ") + listed.path;
        } else if (listed.access == Identification::Busy) {
            listing.verdicts.push_back(Verdict::Busy);
        }
        listing.receivers.push_back(std::move(listed));
    }
    if (!refused.empty()) {
        listing.access = accessAdviceFor(refused, parts.udevRuleDirectories);
    }
    return listing;
}

RunResult ReceiverService::update(const FirmwareSource& firmware, const std::string& path, RunHost& host,
                                  RunMode mode) {
    Parts& parts = *parts_;
    // The run works on a freshly opened handle, never on the one a look held.
    parts.held.reset();
    parts.leavePortless();
    parts.watch.reset();
    parts.returnPending = false;
    // A dry run is no update: the history does not hear of it.
    parts.record.emplace(mode == RunMode::DryRun ? nullptr : parts.history);
    parts.run.setRecord(&*parts.record);
    parts.run.setDryRun(mode == RunMode::DryRun);
    parts.run.setFirmware(firmware);
    parts.run.setReceiverPath(path);
    parts.log.forget();
    // Counted from the open, before anything is written: a receiver whose
    // port is not known must be counted before its application starts, or
    // another's return could be taken for its own.
    parts.relay.begin(host, [&parts] {
        if (parts.run.openedPort().empty()) {
            parts.portless.enter();
            parts.inPortless = true;
        }
    });

    RunResult result;
    result.expectedChecksum = firmware.expectedChecksum;
    result.deviceIds = firmware.deviceIds;
    UpdateOutcome outcome = UpdateOutcome::ProgrammingFailed;
    try {
        outcome = parts.run.run(parts.relay);
    } catch (const std::exception& error) {
        // The run has left the receiver in boot-loader mode, its application
        // not started: a failure like any other.
        result.unexpected = error.what();
    } catch (...) {
        result.unexpected = "an unknown error";
    }
    parts.relay.end();
    if (!result.unexpected.empty()) {
        parts.log.write(LogArea::Update, "the run ended on an error: " + result.unexpected);
    }

    result.verdict = verdictOfRun(outcome);
    result.step = parts.run.step();
    result.verified = parts.relay.verified();
    result.startSent = parts.run.applicationStartSent();
    result.path = parts.run.openedPath();
    result.port = parts.run.openedPort();
    result.refused = parts.run.accessProblem();
    result.identity = identityOf(parts.target);
    result.acknowledged = parts.relay.acknowledged();
    result.total = parts.relay.total();
    if (result.verdict == Verdict::ConnectFailed || result.verdict == Verdict::ProgrammingFailed) {
        result.failure = FailedExchange{parts.link.currentCommand, parts.link.lastError};
    }
    result.detail = parts.log.lastProblem();
    if (result.verdict == Verdict::NoAccess) {
        result.access = accessAdviceFor(result.path, parts.udevRuleDirectories);
    }

    if (outcome != UpdateOutcome::Verified || !result.unexpected.empty()) {
        parts.finish(std::move(result));
        return parts.last;
    }
    // Verified and started: its verdict comes with its return, looked for
    // where it was opened.
    if (const std::optional<AwaitedReturn>& awaited = parts.run.awaitedReturn()) {
        parts.watch.emplace(*awaited);
    }
    parts.returnPending = true;
    result.returnPending = true;
    parts.last = std::move(result);
    return parts.last;
}

RunResult ReceiverService::judgeReturnNow(std::chrono::milliseconds waited) {
    Parts& parts = *parts_;
    if (!parts.returnPending) {
        return parts.last;
    }
    return parts.judged(parts.lookAtReturn(), waited);
}

RunResult ReceiverService::awaitReturn(RunHost& host, const ReturnWaitOptions& options) {
    Parts& parts = *parts_;
    if (!parts.returnPending) {
        return parts.last;
    }
    parts.last.passedOverUntilUnplugged = options.passedOverUntilUnplugged;
    const std::uint32_t began = parts.clock.tickCount();
    for (;;) {
        const std::chrono::milliseconds waited{static_cast<std::uint32_t>(parts.clock.tickCount() - began)};
        if (host.stopRequested()) {
            // A stop that came while RunApplication was on its way waited
            // for its write: started when that write was taken.
            RunResult result = parts.last;
            result.returnPending = false;
            result.verdict = Verdict::Interrupted;
            result.step = RunStep::Return;
            result.stoppedAwaitingReturn = true;
            result.returnWait = waited;
            parts.finish(std::move(result));
            return parts.last;
        }
        const ReturnState state = parts.lookAtReturn();
        if (state != ReturnState::Pending || waited >= options.limit) {
            return parts.judged(state, options.limit);
        }
        const std::chrono::milliseconds remaining = options.limit - waited;
        if (!host.awaitBusChange(remaining)) {
            parts.clock.sleep(std::min(remaining, kReturnRecheck));
        }
    }
}

void ReceiverService::letGo() {
    parts_->run.disconnect();
    parts_->link.deviceHandle.reset();
    parts_->held.reset();
}

}  // namespace updater
