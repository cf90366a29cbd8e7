// The receiver service both front ends call: one judgement of the return
// for the window's single look and the command line's wait, the result that
// carries where and why a run failed, and the wait's bounds.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "FakeRunHost.h"
#include "StandInFirmware.h"
#include "protocol/IspPacket.h"
#include "update/ReceiverService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace updater {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

struct ServiceRig {
    explicit ServiceRig(sim::Settings settings = {})
        : simulated(std::make_shared<sim::SimulatedBootLoader>(settings)), bus(simulated) {}

    RunResult update(std::uint16_t checksumOffset = 0) {
        return service.update(
            {standInFirmwareLines(), static_cast<std::uint16_t>(standInFirmwareChecksum() + checksumOffset)}, {}, host);
    }

    FakeClock clock{0, 1};
    std::shared_ptr<sim::SimulatedBootLoader> simulated;
    FakeHidBus bus;
    RecordingLog log;
    FakeRunHost host;
    ReceiverService service{bus, clock, log};
};

// What is on the bus when the return is judged, and the verdict both the
// window's one look and the command line's wait reach from it.
struct ReturnCase {
    const char* name;
    bool portKnown;                     // the updated receiver's port was known
    std::optional<ReceiverMode> ours;   // the updated receiver, back under a new path
    std::optional<ReceiverMode> other;  // another receiver, on a port of its own, plugged in after the run
    Verdict verdict;
};

void PrintTo(const ReturnCase& row, std::ostream* out) { *out << row.name; }

class ReturnJudgement : public testing::TestWithParam<ReturnCase> {};

TEST_P(ReturnJudgement, IsOneRuleForTheOneLookAndForTheWait) {
    const ReturnCase& row = GetParam();
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "the command line's wait" : "the window's look");
        ServiceRig rig;
        const std::string updated = rig.bus.plugReceiver(ReceiverMode::BootLoader);
        if (!row.portKnown) {
            rig.bus.find(updated)->port.clear();
        }
        const RunResult run = rig.update();
        ASSERT_TRUE(run.returnPending) << rig.log.text();
        EXPECT_EQ(run.step, RunStep::Start);

        rig.bus.unplugReceiver();
        if (row.ours) {
            rig.bus.plugReceiver(*row.ours);
            if (!row.portKnown) {
                rig.bus.find(*rig.bus.receiverPath())->port.clear();
            }
        }
        if (row.other) {
            rig.bus.plug(listedReceiver("fake/other-receiver", "usb-3", *row.other), 0);
        }
        const RunResult judged =
            waiting ? rig.service.awaitReturn(rig.host, {.limit = 2000ms}) : rig.service.judgeReturnNow(5000ms);
        EXPECT_EQ(judged.verdict, row.verdict) << rig.log.text();
        EXPECT_EQ(judged.step, RunStep::Return);
        EXPECT_FALSE(judged.returnPending);
        // Judging opens nothing, whatever is plugged in.
        EXPECT_EQ(rig.bus.openHandleCount(), 0);
        // Judged once: asked again, the verdict stands.
        EXPECT_EQ(rig.service.judgeReturnNow(5000ms).verdict, row.verdict);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Returns, ReturnJudgement,
    testing::Values(
        ReturnCase{"OnItsPort", true, ReceiverMode::Normal, std::nullopt, Verdict::Updated},
        ReturnCase{"OnItsPortBesideABootLoader", true, ReceiverMode::Normal, ReceiverMode::BootLoader,
                   Verdict::Updated},
        ReturnCase{"NoPortKnownTheOneNewReceiver", false, ReceiverMode::Normal, std::nullopt, Verdict::Updated},
        ReturnCase{"NoPortKnownTwoNewReceivers", false, ReceiverMode::Normal, ReceiverMode::Normal,
                   Verdict::NotMatched},
        ReturnCase{"AnotherReceiverInNormalMode", true, std::nullopt, ReceiverMode::Normal, Verdict::NotBack},
        ReturnCase{"BackInItsBootLoader", true, ReceiverMode::BootLoader, std::nullopt, Verdict::BackInBootLoader},
        ReturnCase{"NotBack", true, std::nullopt, std::nullopt, Verdict::NotBack}),
    [](const testing::TestParamInfo<ReturnCase>& row) { return std::string(row.param.name); });

TEST(ReceiverService, TheWaitEndsAtItsLimitOnTheClockAndAtAStop) {
    ServiceRig rig;
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    ASSERT_TRUE(rig.update().returnPending);
    rig.bus.unplugReceiver();  // and it never comes back
    const std::uint32_t began = rig.clock.now();
    const RunResult notBack = rig.service.awaitReturn(rig.host, {.limit = 3000ms});
    EXPECT_EQ(notBack.verdict, Verdict::NotBack);
    EXPECT_GE(rig.clock.now() - began, 3000u);
    EXPECT_LE(rig.clock.now() - began, 3000u + kReturnRecheck.count() + 10);
    EXPECT_THAT(notBack.words().english(), HasSubstr("within 3 s"));

    ServiceRig stopped;
    stopped.bus.plugReceiver(ReceiverMode::BootLoader);
    ASSERT_TRUE(stopped.update().returnPending);
    stopped.bus.unplugReceiver();
    stopped.host.onWait = [&](std::chrono::milliseconds) { stopped.host.stopAsked = true; };
    const RunResult interrupted = stopped.service.awaitReturn(stopped.host, {.limit = 10000ms});
    EXPECT_EQ(interrupted.verdict, Verdict::Interrupted);
    EXPECT_EQ(stopped.host.waits.size(), 1u);
    EXPECT_THAT(interrupted.words().english(), HasSubstr("its firmware was verified and started"));
}

// Two receivers without a port awaited at once: neither can be told from
// the other, from the open on, before either application starts.
TEST(ReceiverService, ReceiversWithoutAPortAwaitedTogetherAreNotMatched) {
    PortlessReturns portless;
    ServiceRig first;
    ServiceRig second;
    ReceiverService firstService(first.bus, first.clock, first.log, nullptr, &portless);
    ReceiverService secondService(second.bus, second.clock, second.log, nullptr, &portless);
    for (ServiceRig* rig : {&first, &second}) {
        rig->bus.find(rig->bus.plugReceiver(ReceiverMode::BootLoader))->port.clear();
    }
    const FirmwareSource firmware{standInFirmwareLines(), standInFirmwareChecksum()};
    ASSERT_TRUE(firstService.update(firmware, {}, first.host).returnPending);
    ASSERT_TRUE(secondService.update(firmware, {}, second.host).returnPending);
    first.bus.unplugReceiver();
    first.bus.find(first.bus.plugReceiver(ReceiverMode::Normal))->port.clear();
    EXPECT_EQ(firstService.judgeReturnNow(5000ms).verdict, Verdict::NotMatched);
    // The first judged: the second is the only one awaited now.
    second.bus.unplugReceiver();
    second.bus.find(second.bus.plugReceiver(ReceiverMode::Normal))->port.clear();
    EXPECT_EQ(secondService.judgeReturnNow(5000ms).verdict, Verdict::Updated);
}

// A failed run says where it stopped, at which command, after how many
// bytes, and what the exchange's log line said, in English and in words.
TEST(ReceiverService, AFailedRunCarriesItsStepCommandBytesAndDetail) {
    struct Row {
        const char* name;
        std::vector<sim::ArmedFault> faults;
        std::uint16_t checksumOffset;
        Verdict verdict;
        RunStep step;
        const char* says;
    };
    const Row rows[] = {
        {"the connect's answers echo another checksum",
         {{sim::Fault::WrongEcho, 1}, {sim::Fault::WrongEcho, 2}},
         0,
         Verdict::ConnectFailed,
         RunStep::Identify,
         "the boot loader did not answer as it should (GetVersion: the answer echoed another checksum than the "
         "request's)"},
        {"the sums differ",
         {},
         1,
         Verdict::ProgrammingFailed,
         RunStep::Verify,
         "programming failed (the boot loader reports another checksum than the image's"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ServiceRig rig;
        for (const sim::ArmedFault& fault : row.faults) {
            rig.simulated->arm(fault);
        }
        rig.bus.plugReceiver(ReceiverMode::BootLoader);
        const RunResult result = rig.update(row.checksumOffset);
        EXPECT_EQ(result.verdict, row.verdict) << rig.log.text();
        EXPECT_EQ(result.step, row.step);
        EXPECT_FALSE(result.returnPending);
        EXPECT_FALSE(result.startSent);
        EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_FALSE(result.detail.empty());
        EXPECT_THAT(rig.log.text(), HasSubstr(result.detail));
        EXPECT_THAT(result.words().english(), HasSubstr(row.says));
        EXPECT_THAT(result.words().english(), HasSubstr("the receiver stays in boot-loader mode"));
    }
}

TEST(ReceiverService, AListingIdentifiesEachBootLoaderAndTakesItsExitStatusFromTheVerdicts) {
    ServiceRig rig({.deviceId = 0x00A31601});
    rig.bus.plugReceiver(ReceiverMode::BootLoader);
    rig.bus.plug(listedReceiver("fake/normal", "usb-2", ReceiverMode::Normal));
    struct Host final : RunHost {
        void identifying(const std::string& path, const std::string&) override { paths.push_back(path); }
        std::vector<std::string> paths;
    } host;
    const std::optional<Listing> listing = rig.service.list(host);
    ASSERT_TRUE(listing.has_value());
    ASSERT_EQ(listing->receivers.size(), 2u);
    EXPECT_EQ(listing->receivers[0].mode, ListedMode::BootLoader);
    ASSERT_TRUE(listing->receivers[0].identity.has_value());
    EXPECT_EQ(listing->receivers[0].identity->deviceId, 0x00A31601u);
    EXPECT_EQ(listing->receivers[1].mode, ListedMode::Normal);
    EXPECT_EQ(host.paths, std::vector<std::string>{listing->receivers[0].path});
    EXPECT_TRUE(listing->verdicts.empty());
    EXPECT_EQ(combinedExitStatus(listing->verdicts, false), kExitUpdated);
    // Nothing changed on it: identified, not started.
    EXPECT_EQ(rig.simulated->runApplicationCount(), 0);
    EXPECT_EQ(rig.bus.openHandleCount(), 0);

    rig.bus.failEnumerations(1);
    EXPECT_FALSE(rig.service.list(host).has_value());
}

// The one line both front ends give of an image: its numbers as every
// other place writes them.
TEST(FirmwareSummary, SaysTheLengthTheStartAndTheChecksumInLowerCaseHex) {
    const FirmwareCheckResult builtIn = checkBuiltInFirmware();
    ASSERT_TRUE(builtIn.firmware) << builtIn.error;
    CheckedFirmware firmware = *builtIn.firmware;
    firmware.summary.length = 18708;
    firmware.summary.startAddress = 0x4000;
    firmware.expectedChecksum = 0xA34A;
    EXPECT_EQ(firmwareSummary(firmware).english(), "18708 bytes from address 0x00004000, checksum 0xa34a");
}

}  // namespace
}  // namespace updater
