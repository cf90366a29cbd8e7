// "Update": the run, its progress, its result, and what happens around it.

#include "WindowTestSupport.h"

#include <QMetaObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

constexpr std::uint32_t kImageLength = 18708;
// Data packets after UpdateApplication: ceil((18708 - 48) / 56).
constexpr int kContinuePackets = 334;

int receiverOpens(WindowHarness& harness) {
    const auto path = harness.bus.receiverPath();
    const auto& requests = harness.bus.openRequests();
    return static_cast<int>(std::count(requests.begin(), requests.end(), path.value_or("")));
}

int requestsWithCommand(WindowHarness& harness, IspCommand command) {
    const auto& requests = harness.bus.bootLoader().requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const sim::RequestRecord& r) { return r.command == code(command); }));
}

// Posts `call` so that it runs where the run lets the window handle events.
void duringRun(TForm1& form, std::function<void()> call) {
    QMetaObject::invokeMethod(&form, std::move(call), Qt::QueuedConnection);
}

TEST(UpdateRunTest, GoodRunShowsSuccessThenReplugGuide) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();

    form.Button3Click();

    // Progress: 1, the connect's 2..14, 15, programming from 16 one a packet,
    // then one more after the disconnection.
    std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 11, 13, 14, 15, 16, 17, 18};
    for (int packet = 1; packet <= kContinuePackets; ++packet) {
        expected.push_back(18 + packet);
    }
    expected.push_back(18 + kContinuePackets + 1);
    EXPECT_EQ(harness.positions, expected);
    EXPECT_LT(*std::max_element(harness.positions.begin(), harness.positions.end()), 550);
    EXPECT_EQ(harness.clock.sleeps().front(), 100ms);  // the connect's wait, in no real time

    sim::SimulatedBootLoader& bootLoader = harness.bus.bootLoader();
    EXPECT_TRUE(bootLoader.imageComplete());
    EXPECT_EQ(bootLoader.writtenLength(), kImageLength);
    EXPECT_EQ(bootLoader.writtenSum(), kBuiltInFirmwareChecksum);
    EXPECT_EQ(bootLoader.runApplicationCount(), 1);

    // Result wait: the updating screen goes on; the handle is "invalid".
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_TRUE(form.resultPending());
    EXPECT_TRUE(harness.link.deviceHandle.isInvalid());
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    EXPECT_FALSE(form.ProgressBar1->isHidden());
    EXPECT_TRUE(form.Button3->isHidden());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_EQ(form.screenAnimation().firstImageNumber, 7);
    harness.engine(1).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image7"});
    EXPECT_TRUE(form.Timer3.enabled());

    // The receiver re-enumerates in normal mode; its notices change nothing.
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.notices->send(DeviceNotice::RemovalHid);
    harness.notices->send(DeviceNotice::ArrivalHid);
    WindowHarness::processEvents();
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    EXPECT_TRUE(harness.link.deviceHandle.isInvalid());

    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image11"});
    EXPECT_EQ(harness.shownOverlays(), Names{"Image16"});
    EXPECT_TRUE(form.ProgressBar1->isHidden());
    EXPECT_FALSE(form.resultPending());
    EXPECT_FALSE(form.Timer1.enabled());
    EXPECT_FALSE(form.Timer3.enabled());
    EXPECT_TRUE(form.Timer2.enabled());
    EXPECT_EQ(harness.clock.sleeps().back(), 4000ms);
    EXPECT_EQ(harness.bus.openHandleCount(), 0);

    harness.engine(2).tick();
    EXPECT_FALSE(form.Timer2.enabled());
    EXPECT_EQ(harness.shownScreens(), Names{"Image18"});
    EXPECT_EQ(form.Timer1.interval(), 200ms);
}

// ---- every way a run can fail ----

struct FailureCase {
    const char* name;
    sim::Settings settings;
    std::function<void(WindowHarness&)> arrange;  // before "Update"
    std::function<void(WindowHarness&)> afterRun;  // during the result wait
    int positionLeft;                             // after the run (0: never moved)
    bool barShownDuringWait;
    Names presenceScreens;  // after Timer2, before any animation tick
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, EndsOnTheFailureScreen) {
    const FailureCase& row = GetParam();
    WindowHarness harness(row.settings);
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    if (row.arrange) {
        row.arrange(harness);
    }
    TForm1& form = harness.build();
    form.Button3Click();

    EXPECT_FALSE(form.updateSucceeded());
    EXPECT_TRUE(form.resultPending());
    EXPECT_EQ(form.ProgressBar1->value(), row.positionLeft);
    EXPECT_EQ(form.ProgressBar1->isHidden(), !row.barShownDuringWait);
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    // A boot loader whose application was not verified is never told to start it.
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 0);
    EXPECT_TRUE(form.Timer3.enabled());
    if (row.afterRun) {
        row.afterRun(harness);
    }

    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image12"});
    EXPECT_EQ(harness.shownOverlays(), Names{"Image17"});
    EXPECT_TRUE(form.ProgressBar1->isHidden());

    harness.engine(2).tick();
    EXPECT_EQ(harness.shownScreens(), row.presenceScreens);
    if (row.presenceScreens == Names{"Image6"}) {
        // Still in boot-loader mode: "Update" can simply be pressed again.
        EXPECT_TRUE(form.Button3->isEnabled());
        EXPECT_FALSE(form.Button3->isHidden());
    }
    EXPECT_LE(harness.bus.openHandleCount(), 1);
}

sim::Settings version(std::uint8_t value) {
    sim::Settings settings;
    settings.version = value;
    return settings;
}

void armNoAnswer(WindowHarness& harness, std::uint32_t request) {
    harness.bus.bootLoader().arm({sim::Fault::NoAnswer, request});
}

// Requests of a run with a version-38 boot loader: 1-5 connect (sync, sync,
// GetVersion, GetDeviceId, ReadConfig), 6 sync, 7 UpdateApplication,
// 8 onwards ContinueData.
INSTANTIATE_TEST_SUITE_P(
    Paths, FailureTest,
    testing::Values(
        FailureCase{"ConnectNoSynchronisation", {},
                    [](WindowHarness& h) { armNoAnswer(h, 1); armNoAnswer(h, 2); }, nullptr, 3, true, {"Image6"}},
        FailureCase{"ConnectVersionRejected", version(39), nullptr, nullptr, 5, true, {"Image6"}},
        FailureCase{"ProgrammingTimesOut", {}, [](WindowHarness& h) { armNoAnswer(h, 20); }, nullptr,
                    18 + 13 + 1, true, {"Image6"}},
        FailureCase{"ChecksumDiffers", {}, [](WindowHarness& h) { h.expectedChecksum = 0x1234; }, nullptr,
                    18 + kContinuePackets + 1, true, {"Image6"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(UpdateRunTest, ReceiverPulledBeforeClickMakesNoExchange) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    harness.bus.unplugReceiver();  // its removal notice has not been handled yet

    form.Button3Click();
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());
    EXPECT_TRUE(harness.positions.empty());
    EXPECT_TRUE(form.ProgressBar1->isHidden());
    EXPECT_TRUE(form.Button3->isEnabled());
    EXPECT_FALSE(form.Button3->isHidden());
    EXPECT_EQ(harness.shownScreens(), Names{"Image6"});
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    EXPECT_FALSE(form.Timer1.enabled());

    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image12"});
    harness.engine(2).tick();
    harness.engine(1).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image2"});
}

struct VerdictCase {
    const char* name;
    std::optional<ReceiverMode> atResult;  // what is plugged when Timer3 ticks
    Names result;
    Names presence;
};

void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.name; }

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, SuccessNeedsTheReceiverBackInNormalMode) {
    const VerdictCase& row = GetParam();
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    form.Button3Click();
    ASSERT_TRUE(form.updateSucceeded());

    harness.bus.unplugReceiver();
    if (row.atResult) {
        harness.bus.plugReceiver(*row.atResult);
    }
    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), row.result);
    const bool stillInBootLoader = row.atResult == ReceiverMode::BootLoader;
    // A boot-loader receiver found by the result timer stays held until Timer2.
    EXPECT_EQ(harness.bus.openHandleCount(), stillInBootLoader ? 1 : 0);
    EXPECT_EQ(harness.link.deviceHandle.isNull(), !stillInBootLoader);

    harness.engine(2).tick();
    EXPECT_EQ(harness.shownScreens(), row.presence);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, VerdictTest,
    testing::Values(VerdictCase{"BackInNormalMode", ReceiverMode::Normal, {"Image11"}, {"Image18"}},
                    VerdictCase{"StillInBootLoader", ReceiverMode::BootLoader, {"Image12"}, {"Image6"}},
                    VerdictCase{"NotBackYet", std::nullopt, {"Image12"}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- what arrives while a run is in progress ----

TEST(RunHoldTest, PresenceNoticesWaitUntilTheRunHasEnded) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    const int opensBefore = receiverOpens(harness);
    // Handled at the first point where the run lets the window take events.
    harness.notices->send(DeviceNotice::RemovalOther);
    harness.notices->send(DeviceNotice::ArrivalHid);
    harness.notices->send(DeviceNotice::RemovalHid);
    // Looks again at every event point of the run until the notices are taken.
    bool heldMidRun = false;
    std::function<void()> look = [&] {
        if (!form.runInProgress()) return;
        if (harness.notices->waiting.empty()) {
            heldMidRun = true;
        } else {
            duringRun(form, look);
        }
    };
    duringRun(form, look);

    form.Button3Click();

    EXPECT_TRUE(heldMidRun);
    // The run kept its one handle: no notice closed or reopened it.
    EXPECT_EQ(receiverOpens(harness), opensBefore + 1);
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    // Handled afterwards, in the result wait: nothing changes.
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    EXPECT_TRUE(form.Button3->isHidden());
    EXPECT_TRUE(form.Timer1.enabled());
    EXPECT_TRUE(harness.link.deviceHandle.isInvalid());
}

TEST(RunHoldTest, TimerTicksAndClicksDuringARunShowNoResult) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    bool ranMidRun = false;
    duringRun(form, [&] {
        ranMidRun = form.runInProgress();
        form.Timer3Timer();
        form.Timer2Timer();
        form.Button3Click();  // a second run must not start inside this one
    });

    form.Button3Click();

    ASSERT_TRUE(ranMidRun);
    EXPECT_EQ(requestsWithCommand(harness, IspCommand::UpdateApplication), 1);
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    // No result yet: it comes with Timer3's own tick, a full interval after the run.
    EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    EXPECT_TRUE(form.resultPending());
    EXPECT_TRUE(harness.engine(3).running());
    EXPECT_FALSE(harness.engine(2).running());
    EXPECT_EQ(std::count(harness.clock.sleeps().begin(), harness.clock.sleeps().end(), 4000ms), 0);

    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image11"});
}

TEST(RunHoldTest, SecondRunAfterAReceiverlessRunGetsItsOwnResultWait) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    harness.bus.unplugReceiver();
    form.Button3Click();  // finds nothing; "Update" stays enabled, Timer3 counts
    const int startsAfterFirst = harness.engine(3).starts();
    harness.bus.plugReceiver(ReceiverMode::BootLoader);

    form.Button3Click();
    EXPECT_TRUE(form.updateSucceeded());
    // Timer3 was started afresh: the earlier run's tick cannot judge this run
    // before the receiver has had its time to come back.
    EXPECT_EQ(harness.engine(3).starts(), startsAfterFirst + 1);
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.engine(3).tick();
    EXPECT_EQ(harness.shownScreens(), Names{"Image11"});
}

TEST(RunHoldTest, CloseDuringARunWaitsForTheRunToEnd) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    form.show();
    bool deferredMidRun = false;
    duringRun(form, [&] {
        EXPECT_FALSE(form.close());
        deferredMidRun = form.closeDeferred() && form.isVisible() && harness.notices->registered &&
                         !harness.notices->withdrawn;
    });

    form.Button3Click();

    EXPECT_TRUE(deferredMidRun);
    // Programming went to its end and was verified; then the window closed.
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_TRUE(harness.bus.bootLoader().imageComplete());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(harness.notices->withdrawn);
    EXPECT_TRUE(harness.link.deviceHandle.isNull());
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_FALSE(form.Timer3.enabled());
}

}  // namespace
}  // namespace updater::test
