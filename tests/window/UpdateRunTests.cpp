// "Update": the run, its progress, its result, and what happens around it.

#include "WindowTestSupport.h"
#include "protocol/BootLoader.h"
#include "protocol/IspPacket.h"
#include "ui/CloseSignals.h"
#include "update/ProgressShown.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QTimer>

#include "ui/UpdaterApplication.h"

#include <gtest/gtest.h>

#include <csignal>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<Picture>;

constexpr std::uint32_t kImageLength = 18708;
// The built-in image's ContinueData packets: 48 bytes go with UpdateApplication, 56 with each of these.
constexpr int kContinuePackets = 334;

int receiverOpens(FlowHarness& harness) {
    const auto path = harness.bus.receiverPath();
    const auto& requests = harness.bus.openRequests();
    return static_cast<int>(std::count(requests.begin(), requests.end(), path.value_or("")));
}

int requestsWithCommand(FlowHarness& harness, IspCommand command) {
    const auto& requests = harness.bus.bootLoader().requests();
    return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                          [&](const sim::RequestRecord& r) { return r.command == code(command); }));
}

// Posts `call` so that it runs where the run lets the window handle events.
void duringRun(WindowFlow& form, std::function<void()> call) {
    QMetaObject::invokeMethod(&form, std::move(call), Qt::QueuedConnection);
}

TEST(UpdateRunTest, GoodRunShowsSuccessThenReplugGuide) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();

    form.onUpdateClicked();
    FlowFixture::settle();

    // Progress: 1 at once, then at most one position each 50 ms of the run
    // (update/CoalescedProgress.h), not one a packet, in order; programming
    // from 16 in proportion to the bytes taken up to 539, the last bytes
    // always told, then one more after the disconnection.
    ASSERT_FALSE(harness.positions.empty());
    EXPECT_EQ(harness.positions.front(), 1);
    EXPECT_TRUE(std::is_sorted(harness.positions.begin(), harness.positions.end()));
    EXPECT_LT(harness.positions.size(), static_cast<std::size_t>(kContinuePackets));
    ASSERT_EQ(programmingBarPosition(kImageLength, kImageLength), kProgressHeldAt);
    ASSERT_GE(harness.positions.size(), 2u);
    EXPECT_EQ(harness.positions[harness.positions.size() - 2], kProgressHeldAt);
    EXPECT_EQ(harness.positions.back(), kProgressHeldAt + 1);
    EXPECT_LT(*std::max_element(harness.positions.begin(), harness.positions.end()), 550);
    // The connect's wait, in slices between which the window handles its
    // events, and in no real time.
    EXPECT_EQ(harness.clock.slept(), 100ms);
    for (const auto slice : harness.clock.sleeps()) {
        EXPECT_LE(slice, kWaitSlice);
    }

    sim::SimulatedBootLoader& bootLoader = harness.bus.bootLoader();
    EXPECT_TRUE(bootLoader.imageComplete());
    EXPECT_EQ(bootLoader.writtenLength(), kImageLength);
    EXPECT_EQ(bootLoader.writtenSum(), standInFirmwareChecksum());
    EXPECT_EQ(bootLoader.runApplicationCount(), 1);

    // Result wait: the updating screen goes on; the handle is "invalid".
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_TRUE(form.resultPending());
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_FALSE(!harness.progressShown());
    EXPECT_TRUE(!harness.updateOffered());
    EXPECT_TRUE(form.animationTimer().enabled());
    EXPECT_EQ(form.screenAnimation().firstFrame, Picture::Updating1);
    harness.animationEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Updating1});
    EXPECT_TRUE(form.resultTimer().enabled());

    // The receiver re-enumerates in normal mode; its notices change nothing.
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.notices->send(DeviceNotice::RemovalHid);
    harness.notices->send(DeviceNotice::ArrivalHid);
    FlowHarness::processEvents();
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_EQ(harness.bus.openHandleCount(), 0);

    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Success});
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::SuccessCaption});
    EXPECT_TRUE(harness.progressShown()) << "the bar stands full on the success screen";
    EXPECT_EQ(harness.progressPosition(), kProgressMaximum);
    EXPECT_EQ(harness.detailLine(), "");
    EXPECT_FALSE(form.resultPending());
    EXPECT_FALSE(form.animationTimer().enabled());
    EXPECT_TRUE(form.presenceTimer().enabled());
    // The result stands for the pause, kept by a timer: nothing sleeps.
    EXPECT_EQ(harness.clock.slept(), 100ms);
    EXPECT_TRUE(form.pausingOnResult());
    EXPECT_EQ(harness.pauseEngine().interval(), kResultPause);
    EXPECT_EQ(harness.bus.openHandleCount(), 0);

    harness.pauseEngine().tick();
    EXPECT_FALSE(form.resultTimer().enabled()) << "stopped as the pause ends";
    harness.presenceEngine().tick();
    EXPECT_FALSE(form.presenceTimer().enabled());
    EXPECT_EQ(harness.shownScreens(), Names{Picture::ReplugGuide1});
    EXPECT_FALSE(harness.progressShown());
    EXPECT_EQ(form.animationTimer().interval(), 200ms);
}

// What the user sees after a verified run, by the clock: the updating screen
// for the result delay, the result for the pause, then the screen of what is
// plugged in. "Update" pressed while the result stands is not held for later.
TEST(UpdateRunTest, TheResultComesAfterItsDelayAndStandsForItsPause) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    form.onUpdateClicked();
    FlowFixture::settle();
    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::BootLoader);  // back in boot-loader mode: the update failed

    harness.advance(kResultDelay - 1ms);
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_EQ(form.animationTimer().interval(), kUpdatingFrameInterval);
    harness.advance(1ms);
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});

    const std::size_t requestsBefore = harness.bus.bootLoader().requests().size();
    form.onUpdateClicked();
    FlowFixture::settle();
    harness.advance(kResultPause - 1ms);
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
    harness.advance(1ms);
    EXPECT_FALSE(form.pausingOnResult());
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Ready});
    EXPECT_TRUE(harness.updateOffered());
    EXPECT_EQ(harness.bus.bootLoader().requests().size(), requestsBefore) << "the press in the pause was dropped";
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
}

// ---- every way a run can fail ----

struct FailureCase {
    const char* name;
    sim::Settings settings;
    std::function<void(FlowHarness&)> arrange;  // before "Update"
    int positionLeft;                           // after the run (0: never moved)
    Names presenceScreens;                      // after the presence re-check, before any animation tick
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailureTest : public testing::TestWithParam<FailureCase> {};

// A run that started no application is judged at once: nothing is awaited.
TEST_P(FailureTest, EndsOnTheFailureScreen) {
    const FailureCase& row = GetParam();
    FlowHarness harness(row.settings);
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    if (row.arrange) {
        row.arrange(harness);
    }
    WindowFlow& form = harness.build();
    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_FALSE(form.updateSucceeded());
    EXPECT_FALSE(form.resultPending());
    EXPECT_EQ(harness.progressPosition(), row.positionLeft);
    // A boot loader whose application was not verified is never told to start it.
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 0);
    EXPECT_FALSE(form.resultTimer().enabled());
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::FailureCaption});
    EXPECT_NE(harness.detailLine(), "");
    EXPECT_TRUE(!harness.progressShown());

    harness.pauseEngine().tick();

    harness.presenceEngine().tick();
    EXPECT_EQ(harness.shownScreens(), row.presenceScreens);
    EXPECT_EQ(harness.detailLine(), "");
    if (row.presenceScreens == Names{Picture::Ready}) {
        // Still in boot-loader mode: "Update" can simply be pressed again.
        EXPECT_TRUE(harness.updateOffered());
    }
    EXPECT_LE(harness.bus.openHandleCount(), 1);
}

sim::Settings version(std::uint8_t value) {
    sim::Settings settings;
    settings.version = value;
    return settings;
}

void armNoAnswer(FlowHarness& harness, std::uint32_t request) {
    harness.bus.bootLoader().arm({sim::Fault::NoAnswer, request});
}

// Requests of a run with a version-38 boot loader: 1-5 connect (sync, sync,
// GetVersion, GetDeviceId, ReadConfig), 6 sync, 7 UpdateApplication,
// 8 onwards ContinueData.
INSTANTIATE_TEST_SUITE_P(
    Paths, FailureTest,
    testing::Values(FailureCase{"ConnectNoSynchronisation",
                                {},
                                [](FlowHarness& h) {
                                    armNoAnswer(h, 1);
                                    armNoAnswer(h, 2);
                                },
                                3,
                                {Picture::Ready}},
                    FailureCase{"ConnectVersionRejected", version(39), nullptr, 5, {Picture::Ready}},
                    // Request 20 is the 13th ContinueData: 48 bytes and 12 chunks of 56 were taken.
                    FailureCase{"ProgrammingTimesOut",
                                {},
                                [](FlowHarness& h) { armNoAnswer(h, 20); },
                                programmingBarPosition(48 + 12 * 56, kImageLength),
                                {Picture::Ready}},
                    FailureCase{"ChecksumDiffers",
                                {},
                                [](FlowHarness& h) { h.expectedChecksum = 0x1234; },
                                kProgressHeldAt + 1,
                                {Picture::Ready}}),
    [](const auto& row) { return std::string(row.param.name); });

// The receiver gone before the press: no exchange, the failure screen at
// once, and no "Update" to press again meanwhile.
TEST(UpdateRunTest, ReceiverPulledBeforeClickMakesNoExchange) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    harness.bus.unplugReceiver();  // its removal notice has not been handled yet

    form.onUpdateClicked();
    FlowFixture::settle();
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());
    EXPECT_TRUE(harness.positions.empty());
    EXPECT_TRUE(!harness.progressShown());
    EXPECT_FALSE(harness.updateOffered());
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::FailureCaption});
    EXPECT_FALSE(form.animationTimer().enabled());
    EXPECT_FALSE(form.resultTimer().enabled());

    const std::size_t opensBefore = harness.bus.openRequests().size();
    form.onUpdateClicked();  // a press that comes anyway does nothing
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.openRequests().size(), opensBefore) << "no second run";
    harness.pauseEngine().tick();
    harness.presenceEngine().tick();
    harness.animationEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::PlugInGuide1});
}

struct VerdictCase {
    const char* name;
    std::optional<ReceiverMode> atResult;  // what is plugged when the result timer ticks
    Names result;
    Names presence;
    // What a screen reader is told at the result, and at the re-check.
    Picture resultAnnounced;
    Picture presenceAnnounced;
};

void PrintTo(const VerdictCase& row, std::ostream* out) { *out << row.name; }

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, SuccessNeedsTheReceiverBackInNormalMode) {
    const VerdictCase& row = GetParam();
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    form.onUpdateClicked();
    FlowFixture::settle();
    ASSERT_TRUE(form.updateSucceeded());

    harness.bus.unplugReceiver();
    if (row.atResult) {
        harness.bus.plugReceiver(*row.atResult);
    }
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), row.result);
    EXPECT_EQ(harness.announced().back(), row.resultAnnounced);
    const bool stillInBootLoader = row.atResult == ReceiverMode::BootLoader;
    // A boot-loader receiver found by the result timer stays held until the presence re-check.
    EXPECT_EQ(harness.bus.openHandleCount(), stillInBootLoader ? 1 : 0);

    harness.pauseEngine().tick();

    harness.presenceEngine().tick();
    EXPECT_EQ(harness.shownScreens(), row.presence);
    EXPECT_EQ(harness.announced().back(), row.presenceAnnounced);
}

INSTANTIATE_TEST_SUITE_P(
    Receivers, VerdictTest,
    testing::Values(VerdictCase{"BackInNormalMode",
                                ReceiverMode::Normal,
                                {Picture::Success},
                                {Picture::ReplugGuide1},
                                Picture::Success,
                                Picture::ReplugGuide1},
                    VerdictCase{"StillInBootLoader",
                                ReceiverMode::BootLoader,
                                {Picture::Failure},
                                {Picture::Ready},
                                Picture::Failure,
                                Picture::Ready},
                    // The plug-in guide's first frame comes with the animation's next tick.
                    VerdictCase{
                        "NotBackYet", std::nullopt, {Picture::Failure}, {}, Picture::Failure, Picture::PlugInGuide1}),
    [](const auto& row) { return std::string(row.param.name); });

// A second receiver on a port of its own, plugged in after the run: only
// the receiver updated decides the verdict, whatever the other one shows.
struct SecondReceiverCase {
    const char* name;
    ReceiverMode other;
    std::optional<ReceiverMode> oursAtResult;
    Picture result;
};

void PrintTo(const SecondReceiverCase& row, std::ostream* out) { *out << row.name; }

class SecondReceiverTest : public testing::TestWithParam<SecondReceiverCase> {};

TEST_P(SecondReceiverTest, OnlyTheReceiverUpdatedDecidesTheVerdict) {
    const SecondReceiverCase& row = GetParam();
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    form.onUpdateClicked();
    FlowFixture::settle();
    ASSERT_TRUE(form.updateSucceeded());

    FakeInterface other;
    other.path = "fake/other-receiver";
    other.port = "usb-3";
    other.attributes = row.other == ReceiverMode::BootLoader
                           ? HidAttributes{static_cast<std::uint16_t>(kBootLoaderVendorId),
                                           static_cast<std::uint16_t>(kBootLoaderProductId), 0x0100}
                           : HidAttributes{static_cast<std::uint16_t>(kNormalModeVendorId),
                                           static_cast<std::uint16_t>(kNormalModeProductId), 0x0100};
    harness.bus.plug(other, 0);  // first in enumeration order
    harness.bus.unplugReceiver();
    if (row.oursAtResult) {
        harness.bus.plugReceiver(*row.oursAtResult);
    }
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{row.result});
    // Judged at the result timer's tick, a full result delay after the run, as before.
    EXPECT_EQ(harness.resultEngine().interval(), kResultDelay);
}

INSTANTIATE_TEST_SUITE_P(Receivers, SecondReceiverTest,
                         testing::Values(SecondReceiverCase{"AnotherInNormalModeOursNotBack", ReceiverMode::Normal,
                                                            std::nullopt, Picture::Failure},
                                         SecondReceiverCase{"OursBackAnotherInBootLoaderMode", ReceiverMode::BootLoader,
                                                            ReceiverMode::Normal, Picture::Success},
                                         SecondReceiverCase{"OursBackInBootLoaderModeAnotherInNormalMode",
                                                            ReceiverMode::Normal, ReceiverMode::BootLoader,
                                                            Picture::Failure}),
                         [](const auto& row) { return std::string(row.param.name); });

// A run that makes no exchange shows no progress bar, neither an earlier
// run's last position nor any other, through its result wait.
struct NoExchangeCase {
    const char* name;
    std::function<void(FakeInterface&)> arrange;
};

void PrintTo(const NoExchangeCase& row, std::ostream* out) { *out << row.name; }

class NoExchangeTest : public testing::TestWithParam<NoExchangeCase> {};

TEST_P(NoExchangeTest, ShowsNoProgressBar) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    form.onUpdateClicked();  // a good run leaves its last position in the bar
    FlowFixture::settle();
    const int lastPosition = harness.progressPosition();
    ASSERT_GT(lastPosition, 0);
    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();
    harness.pauseEngine().tick();
    harness.presenceEngine().tick();
    const std::string path = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    GetParam().arrange(*harness.bus.find(path));
    harness.notices->send(DeviceNotice::ArrivalHid);
    FlowHarness::processEvents();
    ASSERT_EQ(harness.shownScreens(), Names{Picture::Ready});
    const std::size_t requestsBefore = harness.bus.bootLoader().requests().size();
    bool barShownMidRun = false;
    duringRun(form, [&] { barShownMidRun = harness.progressShown(); });

    form.onUpdateClicked();
    FlowFixture::settle();
    FlowHarness::processEvents();

    EXPECT_EQ(harness.bus.bootLoader().requests().size(), requestsBefore) << "no exchange";
    EXPECT_FALSE(form.updateSucceeded());
    EXPECT_FALSE(barShownMidRun);
    EXPECT_TRUE(!harness.progressShown());
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
    EXPECT_TRUE(!harness.progressShown());
}

INSTANTIATE_TEST_SUITE_P(Runs, NoExchangeTest,
                         testing::Values(NoExchangeCase{"ReceiverBusy",
                                                        [](FakeInterface& receiver) {
                                                            receiver.claimStatus = ClaimStatus::Busy;
                                                        }},
                                         NoExchangeCase{"StandInRefusedBeforeTheConnect",
                                                        [](FakeInterface& receiver) { receiver.isVirtual = false; }}),
                         [](const auto& row) { return std::string(row.param.name); });

// Another product on the same chip, in its boot loader: told why nothing
// was written, and the failure screen.
TEST(WrongDeviceIdTest, SaysThisIsNotTheReceiverTheFirmwareIsFor) {
    FlowHarness harness({.deviceId = 0x00B21234});
    harness.deviceIds = std::vector<std::uint32_t>{0x00A31601, 0x00A31602};
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();

    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_FALSE(form.updateSucceeded());
    EXPECT_EQ(harness.simulated->runApplicationCount(), 0);
    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_EQ(harness.prompts->shown[0].kind, PromptKind::Warning);
    EXPECT_EQ(harness.prompts->shown[0].text,
              "Nothing was written: this is not the receiver this firmware is for "
              "(device ID 00b21234, expected 00a31601, 00a31602).");
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
}

// Every way a window's run fails says why under the failure screen, in the
// command line's words for that verdict, with what the run knew.
struct ReasonCase {
    const char* name;
    sim::Settings settings;
    std::function<void(FlowHarness&)> arrange;  // before the flow is built
    std::function<void(FlowHarness&)> beforeClick;
    // Before the result timer's tick, for a verified run; null: judged at once.
    std::function<void(FlowHarness&)> beforeVerdict;
    const char* saysAmongOthers;
};

void PrintTo(const ReasonCase& row, std::ostream* out) { *out << row.name; }

class ReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(ReasonTest, TheFailureScreenSaysWhy) {
    const ReasonCase& row = GetParam();
    FlowHarness harness(row.settings);
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    if (row.arrange) {
        row.arrange(harness);
    }
    WindowFlow& form = harness.build();
    if (row.beforeClick) {
        row.beforeClick(harness);
    }
    form.onUpdateClicked();
    FlowFixture::settle();
    EXPECT_EQ(form.resultPending(), row.beforeVerdict != nullptr);
    if (row.beforeVerdict) {
        EXPECT_EQ(harness.detailLine(), "") << "no reason before the verdict";
        row.beforeVerdict(harness);
        harness.resultEngine().tick();
    }

    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
    EXPECT_NE(harness.detailLine().find(row.saysAmongOthers), std::string::npos) << harness.detailLine();
    EXPECT_NE(harness.announcedDetails().back().find(row.saysAmongOthers), std::string::npos);
    harness.pauseEngine().tick();
    harness.presenceEngine().tick();
    EXPECT_EQ(harness.detailLine(), "") << "the reason goes with its result";
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, ReasonTest,
    testing::Values(
        ReasonCase{
            "NoReceiver", {}, nullptr, [](FlowHarness& h) { h.bus.unplugReceiver(); }, nullptr, "no longer there"},
        ReasonCase{"Busy",
                   {},
                   nullptr,
                   [](FlowHarness& h) { h.bus.find(*h.bus.receiverPath())->claimStatus = ClaimStatus::Busy; },
                   nullptr,
                   "another"},
        ReasonCase{"ConnectFailed", version(39), nullptr, nullptr, nullptr, "boot loader"},
        ReasonCase{"ProgrammingTimesOut",
                   {},
                   nullptr,
                   [](FlowHarness& h) { armNoAnswer(h, 20); },
                   nullptr,
                   "no answer came within the time-out"},
        ReasonCase{
            "ChecksumDiffers", {}, [](FlowHarness& h) { h.expectedChecksum = 0x1234; }, nullptr, nullptr, "0x1234"},
        ReasonCase{"WrongDeviceId",
                   {.deviceId = 0x00B21234},
                   [](FlowHarness& h) { h.deviceIds = std::vector<std::uint32_t>{0x00A31601}; },
                   nullptr,
                   nullptr,
                   "00b21234"},
        ReasonCase{
            "NotBack", {}, nullptr, nullptr, [](FlowHarness& h) { h.bus.unplugReceiver(); }, "did not come back"},
        ReasonCase{"BackInBootLoader",
                   {},
                   nullptr,
                   nullptr,
                   [](FlowHarness& h) {
                       h.bus.unplugReceiver();
                       h.bus.plugReceiver(ReceiverMode::BootLoader);
                   },
                   "boot-loader mode"}),
    [](const auto& row) { return std::string(row.param.name); });

// A receiver that stops answering: past the quiet moment the line under the
// picture counts the time-out down, second by second, then says why the run
// failed.
TEST(AnswerWaitTest, TheLineCountsTheTimeOutDown) {
    FlowHarness harness;
    harness.runReceiverWorkInPlace(
        "looks at the line at every point where the run lets the window handle its "
        "events, so that it sees every second of the count-down");
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    armNoAnswer(harness, 20);  // a ContinueData: 20 s for its answer
    WindowFlow& form = harness.build();
    std::vector<std::string> lines;
    std::function<void()> watch = [&] {
        if (!form.runInProgress()) return;
        if (lines.empty() || lines.back() != harness.detailLine()) lines.push_back(harness.detailLine());
        duringRun(form, watch);
    };
    duringRun(form, watch);

    form.onUpdateClicked();
    FlowFixture::settle();

    std::vector<std::string> expected{""};
    for (int left = 18; left >= 0; --left) {
        expected.push_back("Waiting for an answer, time-out in " + std::to_string(left) + " s");
    }
    EXPECT_EQ(lines, expected);
    EXPECT_NE(harness.detailLine().find("no answer came within the time-out"), std::string::npos);
}

// ---- what arrives while a run is in progress ----

// A peer that sends notices without end while the image is written: each
// kind is held once, not once a notice, so nothing piles up.
TEST(RunHoldTest, RepeatedNoticesAreHeldOnceEach) {
#ifdef Q_OS_WIN
    // Qt learns of a set event on a wait thread of its own and posts it: under
    // wine the fake's run of the stand-in ends before a notice sent during it
    // reaches the loop, so that none is held mid-run to count.
    GTEST_SKIP() << "the notices' event is delivered after the fake run has ended";
#endif
    FlowHarness harness;
    harness.runReceiverWorkInPlace(
        "takes the notices at the points where the run lets the window handle its events: on a thread of its "
        "own a fast run could end before the window has seen them");
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    constexpr int kRounds = 500;
    std::size_t heldMidRun = 0;
    std::function<void()> look = [&] {
        if (!form.runInProgress()) return;
        if (harness.notices->waiting.empty()) {
            heldMidRun = form.heldEventCount();
        } else {
            duringRun(form, look);
        }
    };
    duringRun(form, [&] {
        for (int i = 0; i < kRounds; ++i) {
            harness.notices->send(DeviceNotice::ArrivalHid);
            harness.notices->send(DeviceNotice::RemovalHid);
        }
        duringRun(form, look);
    });

    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_EQ(heldMidRun, 2U);
    EXPECT_TRUE(form.updateSucceeded());
}

TEST(RunHoldTest, PresenceNoticesWaitUntilTheRunHasEnded) {
    FlowHarness harness;
    harness.runReceiverWorkInPlace(
        "looks at the held notices at the points where the run lets the window handle its events: on a thread "
        "of its own a fast run could end before the window has taken them");
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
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

    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_TRUE(heldMidRun);
    // The run kept its one handle: no notice closed or reopened it.
    EXPECT_EQ(receiverOpens(harness), opensBefore + 1);
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    // Handled afterwards, in the result wait: nothing changes.
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_TRUE(!harness.updateOffered());
    EXPECT_TRUE(form.animationTimer().enabled());
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
}

TEST(RunHoldTest, TimerTicksAndClicksDuringARunShowNoResult) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    bool ranMidRun = false;
    duringRun(form, [&] {
        ranMidRun = form.runInProgress();
        form.onResultDue();
        form.onPresenceRecheck();
        form.onUpdateClicked();  // a second run must not start inside this one
        FlowFixture::settle();
    });

    form.onUpdateClicked();
    FlowFixture::settle();

    ASSERT_TRUE(ranMidRun);
    EXPECT_EQ(requestsWithCommand(harness, IspCommand::UpdateApplication), 1);
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    // No result yet: it comes with the result timer's own tick, a full interval after the run.
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_TRUE(form.resultPending());
    EXPECT_TRUE(harness.resultEngine().running());
    EXPECT_FALSE(harness.presenceEngine().running());
    EXPECT_FALSE(form.pausingOnResult()) << "no result pause yet";

    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Success});
}

// The ways a user asks the window to close: the close box (or the window
// manager's close request, Alt+F4), and Escape.
struct CloseRequestCase {
    const char* name;
    std::function<void(UpdaterWindow&)> request;
};

void PrintTo(const CloseRequestCase& row, std::ostream* out) { *out << row.name; }

class CloseRequestTest : public testing::TestWithParam<CloseRequestCase> {};

// The close waits for the verdict: the run to its end, then the return, and
// the result stands as the window goes, without the pause.
TEST_P(CloseRequestTest, DuringARunWaitsForTheVerdict) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& window = harness.build();
    WindowFlow& form = window.flow();
    window.show();
    bool deferredMidRun = false;
    duringRun(form, [&] {
        GetParam().request(window);
        deferredMidRun =
            form.closeDeferred() && window.isVisible() && harness.notices->registered && !harness.notices->withdrawn;
    });

    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_TRUE(deferredMidRun);
    // Programming went to its end and was verified; the return is still to judge.
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_TRUE(harness.bus.bootLoader().imageComplete());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(form.resultTimer().enabled());

    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Success}) << "the verdict stood as the window went";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(harness.notices->withdrawn);
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_FALSE(form.pauseTimer().enabled()) << "the pause was skipped";
}

// Ctrl-C in the terminal, the terminal closed, and a plain kill: signals
// exist on POSIX alone (Windows' console requests have host.ConsoleStop's
// tests).
#ifdef SIGHUP
// As main() takes them: the signals blocked, read on the window's thread and
// answered by closing every window.
CloseSignals& closeSignals() {
    static CloseSignals closing;
    static const bool watching = [] {
        closing.watch([] { QApplication::closeAllWindows(); });
        return true;
    }();
    static_cast<void>(watching);
    return closing;
}

// A signal sent to the window's thread, delivered by the next round of events.
std::function<void(UpdaterWindow&)> signalled(int number) {
    return [number](UpdaterWindow&) {
        ASSERT_TRUE(closeSignals().blocked());
        ::raise(number);
        FlowHarness::processEvents();
    };
}
#endif

INSTANTIATE_TEST_SUITE_P(
    Requests, CloseRequestTest,
    testing::Values(CloseRequestCase{"CloseBox", [](UpdaterWindow& form) { EXPECT_FALSE(form.close()); }},
                    CloseRequestCase{"EscapeKey",
                                     [](UpdaterWindow& form) {
                                         // Sent where the keyboard focus is, or would be once active.
                                         QWidget* focus = form.focusWidget() != nullptr ? form.focusWidget() : &form;
                                         QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                                         QCoreApplication::sendEvent(focus, &escape);
                                     }}),
    [](const auto& row) { return std::string(row.param.name); });
#ifdef SIGHUP
INSTANTIATE_TEST_SUITE_P(Signals, CloseRequestTest,
                         testing::Values(CloseRequestCase{"SIGINT", signalled(SIGINT)},
                                         CloseRequestCase{"SIGHUP", signalled(SIGHUP)},
                                         CloseRequestCase{"SIGTERM", signalled(SIGTERM)}),
                         [](const auto& row) { return std::string(row.param.name); });
#endif

// Runs `call` once, at the first point where the window handles events
// after the receiver got `requests` requests: with answers that take time,
// that is inside the wait for the last one's answer. Lives as long as the run.
class WhenAwaiting {
public:
    WhenAwaiting(FlowFixture& harness, std::size_t requests, std::function<void()> call)
        : harness_(harness), requests_(requests), call_(std::move(call)) {
        duringRun(harness_.flow(), [this] { look(); });
    }

private:
    void look() {
        if (harness_.simulated->requests().size() >= requests_) {
            call_();
        } else {
            duringRun(harness_.flow(), [this] { look(); });
        }
    }

    FlowFixture& harness_;
    std::size_t requests_;
    std::function<void()> call_;
};

TEST(RunHoldTest, ACloseANoticeAndAClickDuringAnAnswerWaitAreHeldLikeAnyOther) {
    FlowHarness harness;
    harness.runReceiverWorkInPlace(
        "acts inside one answer wait, at a point where the run lets the window handle "
        "its events");
    harness.bus.carrier().clock = &harness.clock;
    harness.bus.carrier().answerLatency = 30ms;  // each answer is awaited over a few slices
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    bool heldMidWait = false;
    // The fourth request is GetDeviceId: its answer is being awaited.
    const WhenAwaiting atGetDeviceId(harness, 4, [&] {
        harness.notices->send(DeviceNotice::RemovalHid);
        EXPECT_FALSE(form.closeRequested());
        form.onUpdateClicked();
        FlowFixture::settle();
        FlowHarness::processEvents();  // the notice arrives while the answer is still awaited
        heldMidWait = form.runInProgress() && form.closeDeferred() && !harness.windowClosed() &&
                      harness.bus.openHandleCount() == 1 && harness.notices->waiting.empty();
    });

    form.onUpdateClicked();
    FlowFixture::settle();

    EXPECT_TRUE(heldMidWait);
    EXPECT_EQ(requestsWithCommand(harness, IspCommand::UpdateApplication), 1) << "one run only";
    EXPECT_TRUE(form.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    EXPECT_FALSE(harness.windowClosed()) << "the close waits for the verdict";
    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();
    EXPECT_TRUE(harness.windowClosed()) << "the close came once the verdict was in";
}

// While the result stands, notices wait for the pause to end; a close does
// not: the verdict is in and recorded, so the window goes at once.
TEST(RunHoldTest, DuringTheResultPauseNoticesWaitAndACloseIsMadeAtOnce) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& window = harness.build();
    WindowFlow& form = window.flow();
    window.show();
    form.onUpdateClicked();
    FlowFixture::settle();
    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.advance(kResultDelay);
    ASSERT_TRUE(form.pausingOnResult());

    harness.bus.unplugReceiver();  // pulled out while the result stands
    harness.notices->send(DeviceNotice::RemovalHid);
    harness.advance(kResultPause - 1ms);
    FlowHarness::processEvents();
    EXPECT_TRUE(harness.notices->waiting.empty()) << "the notice was taken";
    EXPECT_EQ(form.heldEventCount(), 1U) << "and held for after the pause";
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Success});

    EXPECT_TRUE(window.close()) << "the close box, while the result stands";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(harness.notices->withdrawn);
}

// A receiver whose handle throws on one write, as an allocation failure deep
// in a backend would.
class ThrowingHandle final : public HidHandle {
public:
    ThrowingHandle(std::unique_ptr<HidHandle> inner, int throwingWrite)
        : inner_(std::move(inner)), throwingWrite_(throwingWrite) {}
    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        if (++writes_ == throwingWrite_) {
            throw std::runtime_error("no memory left for the report");
        }
        return inner_->startWrite(report);
    }
    bool waitWrite(std::chrono::milliseconds limit) override { return inner_->waitWrite(limit); }
    IoResult startRead(std::span<std::uint8_t> buffer) override { return inner_->startRead(buffer); }
    IoResult waitRead(std::chrono::milliseconds limit) override { return inner_->waitRead(limit); }
    void cancelIo() override { inner_->cancelIo(); }

private:
    std::unique_ptr<HidHandle> inner_;
    int throwingWrite_;
    int writes_ = 0;
};

TEST(UpdateRunTest, AnExceptionInTheMiddleEndsTheRunAsAFailureWithoutStartingTheApplication) {
    FlowHarness harness;
    FakeInterface receiver;
    receiver.path = "fake/throwing-receiver";
    receiver.attributes = {static_cast<std::uint16_t>(kBootLoaderVendorId),
                           static_cast<std::uint16_t>(kBootLoaderProductId), 0x0100};
    receiver.makeHandle = [&harness] {
        return std::make_unique<ThrowingHandle>(std::make_unique<FakeHidHandle>(harness.simulated), 20);
    };
    harness.bus.plug(receiver);
    harness.runReceiverWorkInPlace(
        "the error is thrown again on the window's thread when the run's end is told: in place, out of the click");
    WindowFlow& form = harness.build();

    // Caught on the receiver's side, and told on the window's once the failure is in hand.
    EXPECT_THROW(form.onUpdateClicked(), std::runtime_error);

    EXPECT_FALSE(form.runInProgress());
    EXPECT_FALSE(form.updateSucceeded());
    EXPECT_GT(harness.simulated->requests().size(), 10u) << "the exception came in the middle of programming";
    EXPECT_EQ(harness.simulated->runApplicationCount(), 0);
    // Nothing was started, so nothing is awaited: the failure stands at once.
    EXPECT_FALSE(form.resultTimer().enabled());
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Failure});
}

TEST(UpdateRunTest, AnExceptionThatEscapesAHandlerIsShownAndTheWindowGoesOn) {
    auto* application = dynamic_cast<UpdaterApplication*>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    QStringList reported;
    application->setExceptionReporter([&](const QString& what) { reported.push_back(what); });
    const int before = application->escapedExceptions();

    QTimer::singleShot(0, [] { throw std::runtime_error("a handler failed"); });
    FlowHarness::processEvents();

    EXPECT_EQ(application->escapedExceptions(), before + 1);
    EXPECT_EQ(reported, QStringList{QStringLiteral("a handler failed")});
    EXPECT_TRUE(escapedExceptionText(QStringLiteral("x")).contains(QStringLiteral("boot-loader mode")));
}

}  // namespace
}  // namespace updater::test
