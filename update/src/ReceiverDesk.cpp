#include "update/ReceiverDesk.h"

#include "protocol/IspLink.h"
#include "update/ReceiverSession.h"
#include "update/RunHistory.h"
#include "update/UpdateRun.h"

namespace updater {

namespace {

// Hands the run's waits to the pump of the run under way: the run keeps one
// pump for its life, its host gives one for each run.
class RelayPump final : public MessagePump {
public:
    void processMessages() override {
        if (target != nullptr) {
            target->processMessages();
        }
    }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        if (target != nullptr) {
            target->answerAwaited(waited, limit);
        }
    }
    MessagePump* target = nullptr;
};

// Keeps the position the run reads back, and tells every one to the host's
// bar of the run under way.
class RelayProgress final : public ProgressBar {
public:
    int position() const override { return position_; }
    void setPosition(int position) override {
        position_ = position;
        if (target != nullptr) {
            target->setPosition(position);
        }
    }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        acknowledgedBytes = acknowledged;
        totalBytes = total;
        if (target != nullptr) {
            target->bytesAcknowledged(acknowledged, total);
        }
    }
    ProgressBar* target = nullptr;
    // The last bytes told, for the run's words.
    std::uint32_t acknowledgedBytes = 0;
    std::uint32_t totalBytes = 0;

private:
    int position_ = 0;
};

class CallbackObserver final : public UpdateRunObserver {
public:
    explicit CallbackObserver(const std::function<void()>& opened) : opened_(opened) {}
    void receiverOpened() override {
        if (opened_) {
            opened_();
        }
    }

private:
    const std::function<void()>& opened_;
};

}  // namespace

struct ReceiverDesk::Parts {
    Parts(HidBus& hidBus, Clock& clock, Log& runLog, std::vector<std::filesystem::path> ruleDirectories,
          RunHistory* history)
        : bus(hidBus),
          log(runLog),
          udevRuleDirectories(std::move(ruleDirectories)),
          image(std::make_unique<FirmwareImage>()),
          updateRun({link, target, *image}, {bus, clock, pump, progress, log}, {}) {
        // The run records itself, its verdict on the return included.
        updateRun.setHistory(history);
    }

    HidBus& bus;
    Log& log;
    std::vector<std::filesystem::path> udevRuleDirectories;
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image;
    RelayPump pump;
    RelayProgress progress;
    UpdateRun updateRun;
    UpdateOutcome lastOutcome = UpdateOutcome::NoReceiver;
    // The receiver in boot-loader mode a look found, while it is shown present.
    std::unique_ptr<HidHandle> held;
};

ReceiverDesk::ReceiverDesk(HidBus& bus, Clock& clock, Log& log, std::vector<std::filesystem::path> udevRuleDirectories,
                           RunHistory* history)
    : parts_(std::make_unique<Parts>(bus, clock, log, std::move(udevRuleDirectories), history)) {}

ReceiverDesk::~ReceiverDesk() = default;

ReceiverPresence ReceiverDesk::look(bool holdBootLoader) {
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

RunReport ReceiverDesk::run(const FirmwareSource& firmware, MessagePump& pump, ProgressBar& progress,
                            const std::function<void()>& receiverOpened) {
    Parts& parts = *parts_;
    // The run works on a freshly opened handle, never on the one a look held.
    parts.held.reset();
    parts.pump.target = &pump;
    parts.progress.target = &progress;
    parts.progress.acknowledgedBytes = 0;
    parts.progress.totalBytes = 0;
    parts.updateRun.setFirmware(firmware);
    CallbackObserver observer(receiverOpened);
    RunReport report;
    try {
        parts.lastOutcome = parts.updateRun.run(observer);
    } catch (const std::exception& error) {
        // The run has left the receiver in boot-loader mode, its application
        // not started: a failure like any other.
        report.error = error.what();
        parts.lastOutcome = UpdateOutcome::ProgrammingFailed;
    } catch (...) {
        report.error = "an unknown error";
        parts.lastOutcome = UpdateOutcome::ProgrammingFailed;
    }
    if (!report.error.empty()) {
        parts.log.write(LogArea::Update, "the run ended on an error: " + report.error);
    }
    parts.pump.target = nullptr;
    parts.progress.target = nullptr;
    report.verdict = verdictOfRun(parts.lastOutcome);
    report.verified = parts.lastOutcome == UpdateOutcome::Verified;
    if (report.verdict == Verdict::NoAccess) {
        report.refusedAccess = accessAdviceFor(parts.updateRun.openedPath(), parts.udevRuleDirectories);
    }
    report.accessProblem = parts.updateRun.accessProblem();
    report.deviceId = parts.target.deviceId;
    VerdictContext& context = report.context;
    context.verified = report.verified;
    context.acknowledged = parts.progress.acknowledgedBytes;
    context.total = parts.progress.totalBytes;
    context.exchange = FailedExchange{parts.link.currentCommand, parts.link.lastError};
    context.expectedChecksum = firmware.expectedChecksum;
    context.deviceId = parts.target.deviceId;
    context.deviceIds = firmware.deviceIds;
    context.node = parts.updateRun.openedPath();
    context.unexpected = report.error;
    return report;
}

Verdict ReceiverDesk::judgeReturn() { return parts_->updateRun.verdictOnReturn(parts_->lastOutcome); }

void ReceiverDesk::letGo() {
    parts_->updateRun.disconnect();
    parts_->link.deviceHandle.reset();
    parts_->held.reset();
}

}  // namespace updater
