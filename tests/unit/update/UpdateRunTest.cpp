// The whole update run over the fake bus and the simulated boot loader: what
// each outcome writes, starts and leaves behind, and the verdict afterwards.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "StandInVariants.h"
#include "image/BuiltInFirmware.h"
#include "protocol/IspPacket.h"
#include "update/UpdateRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace updater {
namespace {

using testing::HasSubstr;

// Records what a run tells its host, in the order it was told. The vectors keep one entry per
// call, so an empty verifiedBeforeTheStart means the run never reported a verified programming,
// which the tests of failing runs compare against.
struct CountingObserver final : UpdateRunObserver {
    void receiverOpened() override { ++opened; }
    void connected(const TargetInfo& target) override { connectedTo.push_back(target.deviceId); }
    void programmingVerified() override {
        // The count is stored before onVerified runs, so a hook that unplugs the receiver or asks
        // for a stop cannot change what is recorded for this call.
        verifiedBeforeTheStart.push_back(startsSent());
        // An empty std::function throws when called, and most tests set no hook.
        if (onVerified) {
            onVerified();
        }
    }
    // Lets a test act between the verification and the start of the application: the run waits
    // inside programmingVerified until this returns.
    std::function<void()> onVerified;
    int opened = 0;
    // At each call: how many RunApplication requests the receiver had by then.
    std::vector<int> verifiedBeforeTheStart;
    // Returns 0 until a test connects it to the simulator. A recorded 0 therefore says something
    // about the order of the start only where startsSent has been replaced by the simulator's own
    // count.
    std::function<int()> startsSent = [] { return 0; };
    std::vector<std::uint32_t> connectedTo;
};

// Everything one run needs, built afresh for each case so that no request, log line or progress
// position carries over. Member order matters: bus is constructed from simulated, and run comes
// last so that it is destroyed first, before the link, bus, clock and other objects it was given.
struct RunRig {
    explicit RunRig(sim::Settings settings = {})
        : simulated(std::make_shared<sim::SimulatedBootLoader>(settings)), bus(simulated) {}

    UpdateRun& make(FirmwareSource firmware = {standInFirmwareLines(), standInFirmwareChecksum()}) {
        run.emplace(UpdateRecords{link, target, *image}, UpdateServices{bus, clock, pump, progress, log}, firmware);
        return *run;
    }
    // Counts what reached the simulated boot loader, not what the run tried to send: a request
    // whose write failed on a pulled receiver is not expected here.
    int requestsOf(IspCommand command) const {
        return static_cast<int>(std::count_if(simulated->requests().begin(), simulated->requests().end(),
                                              [&](const sim::RequestRecord& r) { return r.command == code(command); }));
    }

    FakeClock clock{0, 1};
    std::shared_ptr<sim::SimulatedBootLoader> simulated;
    FakeHidBus bus;
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    FakeMessagePump pump;
    FakeProgressBar progress;
    RecordingLog log;
    CountingObserver observer;
    // Empty until make() is called, because the firmware differs from test to test.
    std::optional<UpdateRun> run;
};

TEST(UpdateRun, WritesTheStandInByteForByteVerifiesItAndStartsIt) {
    // The same image has to arrive unchanged with both boot-loader versions, each on a rig of its
    // own.
    for (const std::uint8_t version : {std::uint8_t{34}, std::uint8_t{38}}) {
        SCOPED_TRACE(version);
        RunRig rig({.version = version});
        rig.bus.plugReceiver(ReceiverMode::BootLoader);
        // Left over from an earlier run: the run opens afresh and counts from 1.
        rig.link.sequenceNumber = 40;
        // Replaces the default that returns 0 by the simulator's real count. Only with this does
        // the {0} expected below prove that the verification was reported before RunApplication
        // went out.
        rig.observer.startsSent = [&rig] { return rig.simulated->runApplicationCount(); };

        UpdateRun& run = rig.make();
        EXPECT_EQ(run.run(rig.observer), UpdateOutcome::Verified);

        EXPECT_EQ(rig.observer.opened, 1);
        // Told once, before the start: a host that stops runs holds its stop from there.
        EXPECT_EQ(rig.observer.verifiedBeforeTheStart, std::vector<int>{0});
        EXPECT_TRUE(run.applicationStartSent());
        EXPECT_EQ(rig.simulated->startAddress(), 0u);
        EXPECT_EQ(rig.simulated->declaredLength(), 18708u);
        EXPECT_TRUE(rig.simulated->imageComplete());
        // Compares the bytes the simulator stored with those the run loaded into the rig's image,
        // so a shifted or swapped packet shows up even where the sum of the bytes would stay the
        // same.
        EXPECT_TRUE(std::ranges::equal(rig.simulated->writtenImage(), imageBytes(*rig.image)));
        EXPECT_EQ(rig.simulated->writtenSum(), standInFirmwareChecksum());
        EXPECT_EQ(rig.simulated->runApplicationCount(), 1);
        EXPECT_TRUE(rig.link.deviceHandle.isReleased());
        EXPECT_FALSE(rig.link.connected);
        EXPECT_EQ(rig.bus.openHandleCount(), 0);
        // The 18708 bytes travel as one UpdateApplication packet followed by 334 ContinueData
        // packets, 335 in all.
        EXPECT_EQ(rig.requestsOf(IspCommand::ContinueData), 334);
        const auto& positions = rig.progress.history();
        EXPECT_EQ(positions.front(), kProgressReceiverOpen);
        EXPECT_LT(positions.size(), 334U) << "the host is not told of every exchange";
        // A complete run ends at 18 + 334 + 1 = 353. The position thus grows with the number of
        // data packets, although fewer than 334 updates are shown on the way.
        EXPECT_EQ(rig.progress.position(), 18 + 334 + 1);
        // The last report has acknowledged bytes equal to the total. The whole image was
        // confirmed, not merely sent.
        EXPECT_EQ(rig.progress.acknowledged().back(), (std::pair<std::uint32_t, std::uint32_t>{18708, 18708}));
        for (const sim::RequestRecord& request : rig.simulated->requests()) {
            EXPECT_NE(commandName(request.command).substr(0, 2), "0x") << commandName(request.command) << " was sent";
        }
    }
}

// What each way of failing leaves: never a started application, and the log
// says why.
struct FailureCase {
    // Also the suffix of the generated test name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    bool plugged;
    sim::Settings settings;
    std::uint16_t checksumOffset;  // added to the expected checksum
    UpdateOutcome outcome;
    // False only when nothing could be opened. A receiver that is opened and then rejected during
    // the connect has already been announced through receiverOpened.
    bool observerCalled;
    const char* logged;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages;
// without it the row would appear as a dump of its bytes.
void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class UpdateRunFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(UpdateRunFailure, NeverStartsTheApplication) {
    const FailureCase& row = GetParam();
    RunRig rig(row.settings);
    if (row.plugged) {
        rig.bus.plugReceiver(ReceiverMode::BootLoader);
    }
    UpdateRun& run =
        rig.make({standInFirmwareLines(), static_cast<std::uint16_t>(standInFirmwareChecksum() + row.checksumOffset)});

    EXPECT_EQ(run.run(rig.observer), row.outcome);
    EXPECT_EQ(rig.observer.opened, row.observerCalled ? 1 : 0);
    // Programming must not be reported as verified on any of these paths, since a host takes that
    // call as the sign that the start is next.
    EXPECT_EQ(rig.observer.verifiedBeforeTheStart, std::vector<int>{});
    EXPECT_FALSE(run.applicationStartSent());
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_FALSE(rig.link.connected);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
    EXPECT_THAT(rig.log.text(), HasSubstr(row.logged));
}

// The rows fail at successively later stages: finding a receiver, connecting, and verifying after
// the data was written. Version 39 is refused where the first test shows 38 accepted.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, UpdateRunFailure,
    testing::Values(FailureCase{"NoReceiver", false, {}, 0, UpdateOutcome::NoReceiver, false, "no receiver"},
                    FailureCase{"VersionRejected", true, {.version = 39}, 0, UpdateOutcome::ConnectFailed, true,
                                "boot-loader version check failed"},
                    FailureCase{"ChecksumDiffers", true, {}, 1, UpdateOutcome::ProgrammingFailed, true,
                                "verification failed: the boot loader reports checksum 0xA34A, expected 0xA34B"}),
    [](const testing::TestParamInfo<FailureCase>& row) { return std::string(row.param.name); });

// A moment of a run: the write of the `occurrence`th request with `command`,
// or the wait for its answer.
struct Moment {
    const char* name;
    IspCommand command;
    // Counted from 1 over the requests with this command only, and separately for each opened
    // handle.
    int occurrence;
    // False acts just before the request is passed on, so the write itself meets the change. True
    // lets the write through and acts at the next wait for a read.
    bool inAnswerWait;
};

void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

// The receiver's own handle, with something done to the run at a moment:
// the receiver pulled out, or a stop asked.
class HandleWithAMoment final : public HidHandle {
public:
    HandleWithAMoment(std::unique_ptr<HidHandle> inner, Moment moment, std::function<void()> act)
        : inner_(std::move(inner)), moment_(moment), act_(std::move(act)) {}

    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        // The extra 1 skips the byte that precedes the packet in the report; kCommandOffset counts
        // from the start of the packet.
        const std::uint32_t command = readLe32(report.data() + 1 + kCommandOffset);
        // The short-circuit keeps seen_ unchanged for other commands. For the moment
        // {ContinueData, 167}, the first 166 matching writes only count up and the next one
        // triggers.
        if (command == code(moment_.command) && ++seen_ == moment_.occurrence) {
            if (!moment_.inAnswerWait) {
                // Must come before the forwarding below: a receiver pulled here is already gone
                // when the inner handle is asked to write.
                act_();
            }
            armed_ = moment_.inAnswerWait;
        }
        return inner_->startWrite(report);
    }
    bool waitWrite(std::chrono::milliseconds limit) override { return inner_->waitWrite(limit); }
    IoResult startRead(std::span<std::uint8_t> buffer) override { return inner_->startRead(buffer); }
    IoResult waitRead(std::chrono::milliseconds limit) override {
        if (armed_) {
            // Disarmed before acting, so later waits on the same handle do not repeat the action.
            armed_ = false;
            act_();
        }
        return inner_->waitRead(limit);
    }
    void cancelIo() override { inner_->cancelIo(); }

private:
    std::unique_ptr<HidHandle> inner_;
    Moment moment_;
    std::function<void()> act_;
    int seen_ = 0;
    bool armed_ = false;
};

// A receiver whose answers take a little while (so that there are answer
// waits to be in), with `act` done at `moment`.
void plugWithAMoment(RunRig& rig, const Moment& moment, std::function<void()> act) {
    // The carrier needs the rig's clock for its latency to pass in simulated time. Without a delay
    // an answer could be there at once, and a moment set inside an answer wait might never come.
    rig.bus.carrier().clock = &rig.clock;
    rig.bus.carrier().answerLatency = std::chrono::milliseconds{20};
    FakeInterface* receiver = rig.bus.find(rig.bus.plugReceiver(ReceiverMode::BootLoader));
    // The capture copies the original factory before the assignment replaces it. Calling
    // receiver->makeHandle from inside the lambda instead would call the lambda itself without
    // end. The moment and the action are held by value, since the factory is used after this
    // function has returned.
    receiver->makeHandle = [inner = receiver->makeHandle, moment, act]() -> std::unique_ptr<HidHandle> {
        return std::make_unique<HandleWithAMoment>(inner(), moment, act);
    };
}

// From the connect to the start of the application (the built-in image:
// 334 data packets after the first).
const Moment kMoments[] = {
    {"FirstSynchronisation", IspCommand::SyncPacketNumber, 1, false},
    {"GetDeviceIdAnswer", IspCommand::GetDeviceId, 1, true},
    {"FirstDataPacket", IspCommand::UpdateApplication, 1, false},
    {"FirstDataAnswer", IspCommand::UpdateApplication, 1, true},
    {"MidImage", IspCommand::ContinueData, 167, false},
    {"MidImageAnswer", IspCommand::ContinueData, 167, true},
    {"LastDataAnswer", IspCommand::ContinueData, 334, true},
};

// Shares kMoments with StoppedRun, so a pulled receiver and a requested stop are tried at the same
// points of a run.
class PulledReceiver : public testing::TestWithParam<Moment> {};

TEST_P(PulledReceiver, FailsTheRunAtOnceAsUnpluggedWithoutStartingTheApplication) {
    RunRig rig;
    // Stays empty if the moment never came, for example because an occurrence is higher than the
    // number of packets sent. The ASSERT after the run catches that, and also guards the
    // dereference that follows.
    std::optional<std::uint32_t> pulledAt;
    plugWithAMoment(rig, GetParam(), [&] {
        rig.bus.unplugReceiver();
        pulledAt = rig.clock.now();
    });
    UpdateRun& run = rig.make();

    const UpdateOutcome outcome = run.run(rig.observer);
    ASSERT_TRUE(pulledAt.has_value());
    EXPECT_EQ(outcome, UpdateOutcome::Unplugged) << rig.log.text();
    // Measured on the fake clock from the pull itself, so the time the run spent before that
    // moment does not count against the limit.
    EXPECT_LE(rig.clock.now() - *pulledAt, 1000u) << "not the answer time-out";
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_FALSE(run.applicationStartSent());
    EXPECT_EQ(rig.observer.verifiedBeforeTheStart, std::vector<int>{});
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
    EXPECT_THAT(rig.log.text(), HasSubstr("failed: Unplugged"));
    // Nothing is plugged in at this point, yet the verdict has to name the unplugging rather than
    // say only that the receiver is not back.
    EXPECT_EQ(run.verdictOnReturn(outcome), Verdict::Unplugged);
}

INSTANTIATE_TEST_SUITE_P(Moments, PulledReceiver, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& row) { return std::string(row.param.name); });

// A plain TEST beside the parameterised ones of the same name: it runs once, while those run under
// the Moments/ prefix. It covers the gap kMoments leaves, between the verification and the start
// request.
TEST(PulledReceiver, AfterTheVerificationTheStartFindsItGoneAndTheRunSaysSoAtOnce) {
    RunRig rig;
    std::optional<std::uint32_t> pulledAt;
    // Pulling from inside the callback puts the loss exactly there: the programming is already
    // verified, and RunApplication, the next step, has no receiver to go to.
    rig.observer.onVerified = [&] {
        rig.bus.unplugReceiver();
        pulledAt = rig.clock.now();
    };
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();

    const UpdateOutcome outcome = run.run(rig.observer);
    ASSERT_TRUE(pulledAt.has_value());
    EXPECT_EQ(outcome, UpdateOutcome::Unplugged);
    EXPECT_LE(rig.clock.now() - *pulledAt, 1000u);
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_FALSE(run.applicationStartSent());
    // A different message from the "failed: Unplugged" of a pull during programming, so the log
    // shows that the image itself had been written and verified.
    EXPECT_THAT(rig.log.text(), HasSubstr("unplugged before its application was started"));
    EXPECT_EQ(run.verdictOnReturn(outcome), Verdict::Unplugged);
}

class StoppedRun : public testing::TestWithParam<Moment> {};

TEST_P(StoppedRun, EndsAtItsNextWaitOrRequestWithNothingMoreWrittenAndNothingStarted) {
    RunRig rig;
    std::optional<std::size_t> requestsAtTheStop;
    std::optional<std::uint32_t> stoppedAt;
    plugWithAMoment(rig, GetParam(), [&] {
        rig.pump.stopAsked = true;
        // Taken inside the action, before a write at this moment is forwarded, so the count leaves
        // out the request in hand. If the simulator had N requests, that one may still become N +
        // 1, and no more may follow.
        requestsAtTheStop = rig.simulated->requests().size();
        stoppedAt = rig.clock.now();
    });
    UpdateRun& run = rig.make();

    const UpdateOutcome outcome = run.run(rig.observer);
    ASSERT_TRUE(requestsAtTheStop.has_value());
    // The action only raises a flag on the pump; the run has to notice it by itself, which is why
    // the test allows it to finish the request under way.
    EXPECT_EQ(outcome, UpdateOutcome::Stopped) << rig.log.text();
    // The request being written as the stop came is the last one.
    EXPECT_LE(rig.simulated->requests().size(), *requestsAtTheStop + 1);
    EXPECT_LE(rig.clock.now() - *stoppedAt, 1000u);
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_FALSE(rig.link.connected);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
    // A stopped run needs no look at the bus for its verdict: the outcome alone decides it.
    EXPECT_EQ(verdictOfRun(outcome), Verdict::Interrupted);
}

INSTANTIATE_TEST_SUITE_P(Moments, StoppedRun, testing::ValuesIn(kMoments),
                         [](const testing::TestParamInfo<Moment>& row) { return std::string(row.param.name); });

TEST(StoppedRun, AStopAfterTheVerificationLetsTheStartGoToItsEnd) {
    RunRig rig;
    // The flag goes up while the run is inside programmingVerified, with RunApplication still
    // unsent. The run must not heed it from there on, so the outcome stays Verified and the start
    // is counted once.
    rig.observer.onVerified = [&] { rig.pump.stopAsked = true; };
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();

    EXPECT_EQ(run.run(rig.observer), UpdateOutcome::Verified);
    EXPECT_EQ(rig.simulated->runApplicationCount(), 1);
    EXPECT_TRUE(run.applicationStartSent());
}

TEST(UpdateRun, AnImageThatDoesNotLoadIsNeverWrittenAndFailsAtFourteen) {
    // A good data record, then one whose checksum is off.
    static constexpr std::string_view kBroken[] = {":0400000001020304F2", ":0400040001020304F3", ":00000001FF"};
    RunRig rig;
    rig.bus.plugReceiver(ReceiverMode::BootLoader);

    EXPECT_EQ(rig.make({kBroken, 0}).run(rig.observer), UpdateOutcome::ImageRejected);
    EXPECT_EQ(rig.progress.history().back(), kProgressImagePrepared + 1);
    // The highest position is checked as well as the last one, so that a bar which advanced into
    // programming and then fell back would also fail.
    EXPECT_EQ(rig.progress.highest(), kProgressImagePrepared + 1) << "no programming position";
    EXPECT_EQ(rig.requestsOf(IspCommand::UpdateApplication), 0);
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_THAT(rig.log.text(), HasSubstr("firmware image:2: record checksum 0xF3, expected 0xEE"));
}

TEST(UpdateRun, AnExceptionInTheMiddleEndsTheRunWithoutStartingTheApplication) {
    RunRig rig;
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();
    rig.pump.onProcess = [&] {
        // Throws at a pump pass made when exactly three ContinueData requests have arrived, well
        // inside the 334 of the image, with the receiver open and connected.
        if (rig.requestsOf(IspCommand::ContinueData) == 3) {
            throw std::runtime_error("out of memory in a handler");
        }
    };

    // The exception must reach the caller unchanged. The checks after it show that the handle is
    // released and the link marked disconnected on this way out too, and not only on a normal
    // return.
    EXPECT_THROW(run.run(rig.observer), std::runtime_error);
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_FALSE(rig.link.connected);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
}

TEST(UpdateRun, WorksOnTheReceiverItIsGivenAndOnlyOnAReceiverInBootLoaderMode) {
    // A device ID chosen by the test, so that the value handed to connected() can be traced back
    // to this receiver.
    RunRig rig({.deviceId = 0x00A31601});
    const std::string unrelated = rig.bus.plugUnrelated();
    const std::string receiver = rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();

    // Names the unrelated device while a usable receiver is plugged in. The run must report
    // NoReceiver and must not fall back to the one it could have found by itself.
    run.setReceiverPath(unrelated);
    EXPECT_EQ(run.run(rig.observer), UpdateOutcome::NoReceiver);
    EXPECT_EQ(rig.observer.opened, 0);
    EXPECT_TRUE(rig.simulated->requests().empty());

    // The same UpdateRun is run again after its failure. The observer is shared by both runs, so
    // the single entry in connectedTo also shows that the first one connected to nothing.
    run.setReceiverPath(receiver);
    EXPECT_EQ(run.run(rig.observer), UpdateOutcome::Verified);
    EXPECT_EQ(run.openedPath(), receiver);
    EXPECT_EQ(rig.observer.connectedTo, std::vector<std::uint32_t>{0x00A31601});
    EXPECT_EQ(rig.simulated->runApplicationCount(), 1);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
}

TEST(UpdateRun, AReceiverThatRefusesTheOpenIsReportedAsSuchNotAsAbsent) {
    // The receiver can be chosen in two ways, by a given path or by the run's own search, and a
    // refused open has to be reported alike for both.
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named by path" : "the first found");
        RunRig rig;
        const std::string receiver = rig.bus.plugReceiver(ReceiverMode::BootLoader);
        rig.bus.find(receiver)->opens = false;
        UpdateRun& run = rig.make();
        if (named) {
            run.setReceiverPath(receiver);
        }

        EXPECT_EQ(run.run(rig.observer), UpdateOutcome::NoAccess);
        // The path is known even though the open failed, so that a host can say which device
        // refused.
        EXPECT_EQ(run.openedPath(), receiver);
        EXPECT_THAT(run.accessProblem(), HasSubstr(receiver));
        EXPECT_EQ(rig.observer.opened, 0);
        EXPECT_TRUE(rig.simulated->requests().empty());
    }
}

TEST(UpdateRun, HoldsTheReceiverForTheWholeRunAndWritesNothingToOneHeldElsewhere) {
    struct Row {
        const char* name;
        ClaimStatus status;
        UpdateOutcome outcome;
    };
    const std::vector<Row> rows = {
        {"held by another process", ClaimStatus::Busy, UpdateOutcome::ReceiverBusy},
        {"refused to this user", ClaimStatus::NoAccess, UpdateOutcome::NoAccess},
        {"gone meanwhile", ClaimStatus::Gone, UpdateOutcome::NoReceiver},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RunRig rig;
        const std::string receiver = rig.bus.plugReceiver(ReceiverMode::BootLoader);
        // Set on the plugged interface before the run, so the run finds the receiver on the bus
        // and is turned away only when it claims it.
        rig.bus.find(receiver)->claimStatus = row.status;
        rig.bus.find(receiver)->claimDetail = receiver + ": why";
        UpdateRun& run = rig.make();

        EXPECT_EQ(run.run(rig.observer), row.outcome);
        EXPECT_TRUE(rig.simulated->requests().empty());
        EXPECT_EQ(rig.bus.openHandleCount(), 0);
        // A receiver that is gone counts as absent and not as refused, so no access problem is
        // expected for that row.
        if (row.status != ClaimStatus::Gone) {
            EXPECT_EQ(run.accessProblem(), receiver + ": why");
        }
    }

    RunRig rig;
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();
    // Keeps the highest claim count seen at any pump pass. The expected 1 means that a claim was
    // held while the run was pumping and that two at once were never seen.
    int heldDuringRun = 0;
    rig.pump.onProcess = [&] { heldDuringRun = std::max(heldDuringRun, rig.bus.heldClaimCount()); };
    EXPECT_EQ(run.run(rig.observer), UpdateOutcome::Verified);
    EXPECT_EQ(heldDuringRun, 1);
    EXPECT_EQ(rig.bus.heldClaimCount(), 0) << "let go with the disconnect";
}

// The demonstration image and where it may go.
struct StandInCase {
    const char* name;
    bool receiverIsVirtual;
    bool sourceSaysStandIn;  // what the caller's check said of the lines
    bool linesAreStandIn;
    UpdateOutcome outcome;
    int requestsExpected;    // -1: a whole run's
};

void PrintTo(const StandInCase& row, std::ostream* out) { *out << row.name; }

class StandInRule : public testing::TestWithParam<StandInCase> {};

TEST_P(StandInRule, TheStandInIsNeverWrittenToARealReceiver) {
    const StandInCase& row = GetParam();
    // Another image: one 16-byte data record.
    static constexpr std::string_view kOtherImage[] = {":10000000000102030405060708090A0B0C0D0E0F78", ":00000001FF"};
    // The sum of the data bytes: 0 + 1 + ... + 15 = 120 = 0x78. The record's own checksum byte
    // happens to be the same: 0x10 + 0x78 = 0x88, and 0x100 - 0x88 = 0x78.
    constexpr std::uint16_t kOtherSum = 0x78;
    RunRig rig;
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    // Has to follow the plugging, because the path is looked up on the bus and dereferenced.
    rig.bus.find(*rig.bus.receiverPath())->isVirtual = row.receiverIsVirtual;
    const FirmwareSource source =
        row.linesAreStandIn ? FirmwareSource{standInFirmwareLines(), standInFirmwareChecksum(), row.sourceSaysStandIn}
                            : FirmwareSource{kOtherImage, kOtherSum, row.sourceSaysStandIn};

    EXPECT_EQ(rig.make(source).run(rig.observer), row.outcome);
    EXPECT_EQ(rig.requestsOf(IspCommand::UpdateApplication), row.outcome == UpdateOutcome::Verified ? 1 : 0);
    if (row.requestsExpected >= 0) {
        EXPECT_EQ(rig.simulated->requests().size(), static_cast<std::size_t>(row.requestsExpected));
    }
    EXPECT_EQ(rig.simulated->runApplicationCount(), row.outcome == UpdateOutcome::Verified ? 1 : 0);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_FALSE(rig.link.connected);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
    if (row.outcome == UpdateOutcome::StandInRefused) {
        EXPECT_THAT(rig.log.text(), HasSubstr("demonstration image"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, StandInRule,
    testing::Values(
        // Refused before the connect's first packet: nothing at all is sent.
        StandInCase{"StandInToARealReceiver", false, true, true, UpdateOutcome::StandInRefused, 0},
        StandInCase{"StandInToAVirtualReceiver", true, true, true, UpdateOutcome::Verified, -1},
        StandInCase{"OtherImageToARealReceiver", false, false, false, UpdateOutcome::Verified, -1},
        // An unchecked source counts as the stand-in.
        StandInCase{"UncheckedImageToARealReceiver", false, true, false, UpdateOutcome::StandInRefused, 0},
        // Lines said to be another image that hold the stand-in: found once
        // they are loaded, before any of the image is sent.
        StandInCase{"StandInPassedAsAnotherImage", false, false, true, UpdateOutcome::StandInRefused, -1}),
    [](const testing::TestParamInfo<StandInCase>& row) { return std::string(row.param.name); });

// Copies of the stand-in passed as another image are refused before anything
// of them is written to a real receiver; unrelated images are written.
TEST(StandInRule, NoCopyOfTheStandInIsWrittenToARealReceiver) {
    const auto runWith = [](const std::vector<std::string>& lines, std::uint16_t sum) {
        RunRig rig;
        rig.bus.plugReceiver(ReceiverMode::BootLoader);
        rig.bus.find(*rig.bus.receiverPath())->isVirtual = false;
        // Kept in a named local because the source refers to these views, and they in turn point
        // into lines; both must last until the run is over.
        const auto views = test::views(lines);
        const UpdateOutcome outcome = rig.make(FirmwareSource{views, sum, /*standIn=*/false}).run(rig.observer);
        EXPECT_EQ(rig.requestsOf(IspCommand::UpdateApplication), outcome == UpdateOutcome::Verified ? 1 : 0);
        return outcome;
    };
    // Computes the checksum that belongs to the lines, so that an unrelated image can pass
    // verification and a refused copy is not turned away for a wrong sum. Gives 0 if the lines do
    // not pass the check.
    const auto sumOf = [](const std::vector<std::string>& lines) {
        auto image = test::makeImage();
        test::CountingPump pump;
        const auto views = test::views(lines);
        const auto summary = checkFirmwareImage(views, *image, pump);
        return summary ? summary->sum : std::uint16_t{0};
    };
    for (const test::ImageVariant& copy : test::standInVariants()) {
        EXPECT_EQ(runWith(copy.lines, sumOf(copy.lines)), UpdateOutcome::StandInRefused) << copy.name;
    }
    for (const test::ImageVariant& other : test::unrelatedImages()) {
        EXPECT_EQ(runWith(other.lines, sumOf(other.lines)), UpdateOutcome::Verified) << other.name;
    }
}

// The verdict once the receiver had time to come back: the receiver the run
// updated, on its port, whatever else is plugged in.
struct VerdictCase {
    const char* name;
    std::optional<ReceiverMode> ours;   // the updated receiver, back under a new path on its port
    std::optional<ReceiverMode> other;  // another receiver, on a port of its own
    // Chooses the outcome handed to verdictOnReturn; the run made by the test is itself verified
    // in every row.
    bool verified;
    Verdict verdict;
};

void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.name; }

class UpdateVerdict : public testing::TestWithParam<VerdictCase> {};

// Differs from the updated receiver in path and port, while its IDs are those of a genuine
// receiver in the given mode. Only the port and path can tell the two apart.
FakeInterface otherReceiver(ReceiverMode mode) {
    FakeInterface other;
    other.path = "fake/other-receiver";
    other.port = "usb-3";
    other.attributes = mode == ReceiverMode::BootLoader
                           ? HidAttributes{static_cast<std::uint16_t>(kBootLoaderVendorId),
                                           static_cast<std::uint16_t>(kBootLoaderProductId), 0x0100}
                           : HidAttributes{static_cast<std::uint16_t>(kNormalModeVendorId),
                                           static_cast<std::uint16_t>(kNormalModeProductId), 0x0100};
    return other;
}

TEST_P(UpdateVerdict, NeedsTheReceiverUpdatedBackInNormalModeAndAVerifiedProgramming) {
    const VerdictCase& row = GetParam();
    RunRig rig;
    const std::string updated = rig.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdateRun& run = rig.make();
    ASSERT_EQ(run.run(rig.observer), UpdateOutcome::Verified);
    // An ASSERT, since the next lines dereference the optional. The path and port noted by the run
    // are what a returning receiver is matched against.
    ASSERT_TRUE(run.awaitedReturn().has_value());
    EXPECT_EQ(run.awaitedReturn()->bootLoaderPath, updated);
    EXPECT_EQ(run.awaitedReturn()->port, kFakeReceiverPort);

    // Models the restart: the updated receiver leaves the bus and, if the row says so, comes back
    // on the same port under a new path. Matching by path alone would therefore miss it.
    rig.bus.unplugReceiver();
    if (row.ours) {
        rig.bus.plugReceiver(*row.ours);
    }
    if (row.other) {
        rig.bus.plug(otherReceiver(*row.other), 0);
    }
    EXPECT_EQ(run.verdictOnReturn(row.verified ? UpdateOutcome::Verified : UpdateOutcome::ProgrammingFailed),
              row.verdict);
    // Judging opens nothing, whatever is plugged in.
    EXPECT_EQ(rig.link.deviceHandle.get(), nullptr);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);
}

// With NotBackAnotherInNormalMode the bus does show a receiver in normal mode, but on port usb-3
// and not on the port the run noted, so the verdict stays NotBack. In the last row the other
// receiver's boot-loader mode must not spoil the Updated verdict either.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, UpdateVerdict,
    testing::Values(
        VerdictCase{"BackAndVerified", ReceiverMode::Normal, std::nullopt, true, Verdict::Updated},
        VerdictCase{"BackButNotVerified", ReceiverMode::Normal, std::nullopt, false, Verdict::ProgrammingFailed},
        VerdictCase{"BackInBootLoaderMode", ReceiverMode::BootLoader, std::nullopt, true, Verdict::BackInBootLoader},
        VerdictCase{"NotBackYet", std::nullopt, std::nullopt, true, Verdict::NotBack},
        VerdictCase{"NotBackAnotherInNormalMode", std::nullopt, ReceiverMode::Normal, true, Verdict::NotBack},
        VerdictCase{"BackAnotherInBootLoaderMode", ReceiverMode::Normal, ReceiverMode::BootLoader, true, Verdict::Updated}),
    [](const testing::TestParamInfo<VerdictCase>& row) { return std::string(row.param.name); });

// Another product on the same chip answers with the boot loader's USB IDs;
// only the device ID it reports tells it apart, and it is told apart before
// anything that changes its boot loader (an old one's flash size included).
TEST(UpdateRun, WritesOnlyToABootLoaderWhoseDeviceIdTheFirmwareIsFor) {
    constexpr std::uint32_t kReported = 0x00A31699;
    struct Row {
        const char* name;
        // Empty means that the firmware names no device and each ID is accepted; otherwise one
        // match anywhere in the list is enough.
        std::vector<std::uint32_t> deviceIds;
        UpdateOutcome outcome;
    };
    const Row rows[] = {
        {"none named: any", {}, UpdateOutcome::Verified},
        {"one of those named", {0x00A31601, kReported}, UpdateOutcome::Verified},
        {"not one of those named", {0x00A31601, 0x00A31602}, UpdateOutcome::WrongDeviceId},
    };
    for (const Row& row : rows) {
        for (const std::uint8_t version : {std::uint8_t{34}, std::uint8_t{38}}) {
            SCOPED_TRACE(std::string(row.name) + ", version " + std::to_string(version));
            RunRig rig({.version = version, .deviceId = kReported});
            rig.bus.plugReceiver(ReceiverMode::BootLoader);
            FirmwareSource firmware{builtInFirmwareLines(), kBuiltInFirmwareChecksum};
            firmware.deviceIds = row.deviceIds;
            UpdateRun& run = rig.make(firmware);

            EXPECT_EQ(run.run(rig.observer), row.outcome);
            const bool written = row.outcome == UpdateOutcome::Verified;
            // One ReadConfig is expected even when the device is refused.
            EXPECT_EQ(rig.requestsOf(IspCommand::ReadConfig), 1);
            // Sent only to an accepted device whose version is below kVersionWithDataChecksum. For
            // a wrong device ID the count must be 0 with either version.
            EXPECT_EQ(rig.requestsOf(IspCommand::SetFlashSize), written && version < kVersionWithDataChecksum ? 1 : 0);
            EXPECT_EQ(rig.requestsOf(IspCommand::UpdateApplication), written ? 1 : 0);
            EXPECT_EQ(rig.simulated->runApplicationCount(), written ? 1 : 0);
            EXPECT_EQ(rig.bus.openHandleCount(), 0);
            if (!written) {
                EXPECT_EQ(verdictOfRun(row.outcome), Verdict::WrongDeviceId);
                // The log gives the reported ID and then the accepted ones in the order of the
                // list, in lower-case hex with eight digits.
                EXPECT_THAT(rig.log.text(), HasSubstr("device ID 0x00a31699, and the firmware is for 0x00a31601, "
                                                      "0x00a31602"));
            }
        }
    }
}

// Without a port the updated receiver can only be recognised as a normal-mode one that was not
// there before. That needs the listing made at the open; if it failed, the run cannot tell a
// newcomer from an old neighbour and must answer NotMatched instead of guessing.
TEST(UpdateRun, AReceiverWithoutAPortIsNotMatchedWhenTheBusCouldNotBeListedAsItWasOpened) {
    for (const bool listedAtOpen : {true, false}) {
        SCOPED_TRACE(listedAtOpen);
        RunRig rig;
        // Plugged in all along, in normal mode: never the receiver updated.
        rig.bus.plug(otherReceiver(ReceiverMode::Normal));
        const std::string updated = rig.bus.plugReceiver(ReceiverMode::BootLoader);
        rig.bus.find(updated)->port.clear();
        UpdateRun& run = rig.make();
        // The listing after the open, that says which normal-mode receivers were there before.
        rig.bus.onEnumerate([&](int earlierCalls) {
            // Only the listing with one call before it fails. The earlier one has to work, since
            // the run finds its receiver through it.
            if (!listedAtOpen && earlierCalls == 1) {
                rig.bus.failEnumerations(1);
            }
        });
        ASSERT_EQ(run.run(rig.observer), UpdateOutcome::Verified);
        // Takes the hook off before the verdict, so that the judging sees an undisturbed bus.
        rig.bus.onEnumerate({});
        rig.bus.unplugReceiver();  // and it never comes back
        // The neighbour in normal mode is the only receiver left. If it was listed at the open it
        // is known not to be the updated one, hence NotBack; if not, it might be, hence
        // NotMatched.
        EXPECT_EQ(run.verdictOnReturn(UpdateOutcome::Verified), listedAtOpen ? Verdict::NotBack : Verdict::NotMatched);
    }
}

// The receiver is already in normal mode, so the run has nothing to open and notes no receiver to
// wait for. Even with Verified passed in by hand, the one plugged in must not be taken for an
// updated receiver.
TEST(UpdateRun, WithoutAReceiverUpdatedThereIsNoneToComeBack) {
    RunRig rig;
    rig.bus.plugReceiver(ReceiverMode::Normal);
    UpdateRun& run = rig.make();
    EXPECT_EQ(run.run(rig.observer), UpdateOutcome::NoReceiver);
    EXPECT_FALSE(run.awaitedReturn().has_value());
    EXPECT_EQ(run.verdictOnReturn(UpdateOutcome::Verified), Verdict::NotBack);
}

}  // namespace
}  // namespace updater
