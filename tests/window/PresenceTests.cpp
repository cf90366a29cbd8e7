// Which receiver is plugged in, and what the window tells the user then.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<Picture>;

// Each outcome stands for a whole set of checks in expectOutcome. Ready means a receiver's handle
// is held and the animation is stopped. Both guides mean no handle is held and the animation is
// running.
enum class Outcome { Ready, ReplugGuide, PlugInGuide };

// A second device with the normal-mode IDs (the fake bus has one receiver).
FakeInterface normalModeStandIn() {
    FakeInterface interface;
    // ReplugGuideKeepsRunningWhenBootLoaderIsPresentButUnheld unplugs the device by this literal
    // path, so the two strings must stay the same.
    interface.path = "other/normal";
    interface.attributes = {0x0C12, 0x1CF6, 1};
    return interface;
}

// What each outcome leaves, checked before the first animation tick.
void expectOutcome(FlowHarness& harness, Outcome outcome, const Names& screensStanding, int frameIndex = 0) {
    WindowFlow& form = harness.flow();
    EXPECT_EQ(harness.shownScreens(), screensStanding);
    switch (outcome) {
    case Outcome::Ready:
        EXPECT_EQ(harness.shownCaptions(), Names{Picture::ReadyCaption});
        EXPECT_TRUE(harness.updateOffered());
        EXPECT_FALSE(!harness.updateOffered());
        EXPECT_FALSE(form.animationTimer().enabled());
        EXPECT_EQ(harness.bus.openHandleCount(), 1);
        break;
    case Outcome::ReplugGuide:
    case Outcome::PlugInGuide: {
        const bool replug = outcome == Outcome::ReplugGuide;
        EXPECT_EQ(harness.shownCaptions(), Names{});
        EXPECT_FALSE(harness.updateOffered());
        EXPECT_TRUE(!harness.updateOffered());
        EXPECT_TRUE(form.animationTimer().enabled());
        EXPECT_EQ(form.animationTimer().interval(), replug ? 200ms : 500ms);
        EXPECT_EQ(form.screenAnimation().firstFrame, replug ? Picture::ReplugGuide1 : Picture::PlugInGuide1);
        EXPECT_EQ(form.screenAnimation().frameCount, replug ? 2 : 4);
        EXPECT_EQ(form.screenAnimation().frameIndex, frameIndex);
        EXPECT_EQ(harness.bus.openHandleCount(), 0);
        break;
    }
    }
}

// One row describes what is plugged in before the window is built and what the first probe must
// make of it.
struct StartCase {
    const char* name;
    bool bootLoader;
    bool normalMode;
    Outcome outcome;
    // Empty for the plug-in guide, whose first picture waits for a tick; the re-plug guide puts
    // its first picture up at once.
    Names screens;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure
// messages; without it the struct would appear as raw bytes.
void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class StartPresenceTest : public testing::TestWithParam<StartCase> {};

TEST_P(StartPresenceTest, FirstProbeChoosesTheScreen) {
    const StartCase& row = GetParam();
    FlowHarness harness;
    harness.bus.plugUnrelated();
    if (row.normalMode) {
        harness.bus.plug(normalModeStandIn());
    }
    if (row.bootLoader) {
        harness.bus.plugReceiver(ReceiverMode::BootLoader);
    }
    harness.build();
    expectOutcome(harness, row.outcome, row.screens);
    // Only the held boot-loader receiver is open; normal mode is never opened.
    EXPECT_EQ(harness.bus.openHandleCount(), row.bootLoader ? 1 : 0);
}

// The last argument turns the row's name into part of the test's name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Receivers, StartPresenceTest,
    testing::Values(StartCase{"BootLoaderOnly", true, false, Outcome::Ready, {Picture::Ready}},
                    StartCase{"BothReceiversBootLoaderWins", true, true, Outcome::Ready, {Picture::Ready}},
                    StartCase{"NormalModeOnly", false, true, Outcome::ReplugGuide, {Picture::ReplugGuide1}},
                    StartCase{"NeitherOnlyTheBackdrop", false, false, Outcome::PlugInGuide, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- notices in each presence state ----

enum class Start { Ready, ReplugGuide, PlugInGuide };
// What happens on the bus and which notice goes with it. ArrivalOnly sends a notice with no change
// on the bus, and UnplugUnrelated sends a removal that is not a HID one.
enum class Change { PlugBootLoader, PlugNormalMode, UnplugReceiver, UnplugUnrelated, ArrivalOnly };

struct NoticeCase {
    const char* name;
    Start start;
    Change change;
    Outcome outcome;
    Names screens;       // standing right after the notice
    bool reopened;       // the boot-loader receiver's handle was closed and opened again
    int frameIndex = 0;  // 1: the guide ran on from its first tick, untouched
};

void PrintTo(const NoticeCase& row, std::ostream* out) { *out << row.name; }

class NoticeTest : public testing::TestWithParam<NoticeCase> {};

TEST_P(NoticeTest, NoticeLeadsToTheRightScreen) {
    const NoticeCase& row = GetParam();
    FlowHarness harness;
    const std::string unrelated = harness.bus.plugUnrelated();
    if (row.start == Start::Ready) harness.bus.plugReceiver(ReceiverMode::BootLoader);
    if (row.start == Start::ReplugGuide) harness.bus.plugReceiver(ReceiverMode::Normal);
    WindowFlow& form = harness.build();
    harness.animationEngine().tick();  // a guide shows its first frame

    switch (row.change) {
    case Change::PlugBootLoader:
        harness.bus.plugReceiver(ReceiverMode::BootLoader);
        harness.notices->send(DeviceNotice::ArrivalHid);
        break;
    case Change::PlugNormalMode:
        harness.bus.plugReceiver(ReceiverMode::Normal);
        harness.notices->send(DeviceNotice::ArrivalHid);
        break;
    case Change::UnplugReceiver:
        harness.bus.unplugReceiver();
        harness.notices->send(DeviceNotice::RemovalHid);
        break;
    case Change::UnplugUnrelated:
        harness.bus.unplug(unrelated);
        harness.notices->send(DeviceNotice::RemovalOther);
        break;
    case Change::ArrivalOnly: harness.notices->send(DeviceNotice::ArrivalHid); break;
    }
    const int opensBefore = static_cast<int>(harness.bus.openRequests().size());
    FlowHarness::processEvents();

    expectOutcome(harness, row.outcome, row.screens, row.frameIndex);
    if (row.start == Start::Ready && row.outcome == Outcome::Ready) {
        // Reopening means a new probe: the bus is asked to open interfaces again.
        EXPECT_EQ(static_cast<int>(harness.bus.openRequests().size()) > opensBefore, row.reopened);
        EXPECT_EQ(harness.bus.openHandleCount(), 1);
    }
    EXPECT_LE(harness.bus.openHandleCount(), 1);
    (void)form;
}

INSTANTIATE_TEST_SUITE_P(
    States, NoticeTest,
    testing::Values(
        NoticeCase{"PlugInGuideNormalModeArrives",
                   Start::PlugInGuide,
                   Change::PlugNormalMode,
                   Outcome::ReplugGuide,
                   {Picture::ReplugGuide1},
                   false},
        NoticeCase{"PlugInGuideBootLoaderArrives",
                   Start::PlugInGuide,
                   Change::PlugBootLoader,
                   Outcome::Ready,
                   {Picture::Ready},
                   false},
        NoticeCase{"ReplugGuideBootLoaderArrives",
                   Start::ReplugGuide,
                   Change::PlugBootLoader,
                   Outcome::Ready,
                   {Picture::Ready},
                   false},
        NoticeCase{"ReadyArrivalIgnored", Start::Ready, Change::ArrivalOnly, Outcome::Ready, {Picture::Ready}, false},
        NoticeCase{"ReadyUnrelatedRemovalReopens",
                   Start::Ready,
                   Change::UnplugUnrelated,
                   Outcome::Ready,
                   {Picture::Ready},
                   true},
        // The ready screen stands until the first 500 ms tick shows the plug-in guide.
        NoticeCase{
            "ReadyReceiverPulled", Start::Ready, Change::UnplugReceiver, Outcome::PlugInGuide, {Picture::Ready}, false},
        NoticeCase{"ReplugGuideReceiverPulled",
                   Start::ReplugGuide,
                   Change::UnplugReceiver,
                   Outcome::PlugInGuide,
                   {Picture::ReplugGuide1},
                   false},
        NoticeCase{"ReplugGuideUnrelatedRemovalIgnored",
                   Start::ReplugGuide,
                   Change::UnplugUnrelated,
                   Outcome::ReplugGuide,
                   {Picture::ReplugGuide1},
                   false,
                   1},
        // With neither receiver left, NothingPresent applies again from frame 0.
        NoticeCase{"PlugInGuideUnrelatedRemovalRestartsGuide",
                   Start::PlugInGuide,
                   Change::UnplugUnrelated,
                   Outcome::PlugInGuide,
                   {Picture::PlugInGuide1},
                   false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(PresenceTest, ReadyReceiverPulledThenTickShowsPlugInGuide) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.build();
    harness.bus.unplugReceiver();
    harness.flow().onDeviceNotice(DeviceNotice::RemovalHid);
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    harness.animationEngine().tick();
    EXPECT_EQ(harness.shownScreens(), Names{Picture::PlugInGuide1});
}

TEST(PresenceTest, ReplugGuideKeepsRunningWhenBootLoaderIsPresentButUnheld) {
    // deviceHandle is 0 on the re-plug guide; a removal that leaves a
    // boot-loader receiver behind (found, closed) changes nothing.
    FlowHarness harness;
    harness.bus.plug(normalModeStandIn());
    WindowFlow& form = harness.build();
    harness.bus.unplug("other/normal");
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    form.onDeviceRemoved();
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_EQ(form.screenAnimation().firstFrame, Picture::ReplugGuide1);
    EXPECT_EQ(form.animationTimer().interval(), 200ms);
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
}

// Beside a receiver in normal mode, one in boot-loader mode that this user
// may not open is told of too: the re-plug guide alone would send the user
// round again.
TEST(PresenceTest, AReceiverThatRefusesTheOpenBesideANormalModeOneIsToldToo) {
    FlowHarness harness;
    harness.bus.plug(normalModeStandIn());
    const std::string receiver = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.bus.find(receiver)->opens = false;
    harness.build();

    EXPECT_EQ(harness.shownScreens(), Names{Picture::ReplugGuide1});
    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_NE(harness.prompts->shown[0].text.find(receiver), std::string::npos);
}

TEST(PresenceTest, AReceiverThatRefusesTheOpenIsToldOnceWithTheCommandsThatLetTheUserIn) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the udev rule's advice is Linux's: Windows lets every user open a receiver";
#endif
    FlowHarness harness;
    const std::string receiver = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.bus.find(receiver)->opens = false;
    WindowFlow& form = harness.build();

    ASSERT_EQ(harness.prompts->shown.size(), 1u);
    EXPECT_EQ(harness.prompts->shown[0].kind, PromptKind::Warning);
    EXPECT_NE(harness.prompts->shown[0].text.find(receiver), std::string::npos);
    EXPECT_NE(harness.prompts->shown[0].text.find("udevadm control --reload-rules"), std::string::npos);
    EXPECT_NE(harness.prompts->shown[0].text.find("0003:0416:A316"), std::string::npos) << "the rule itself";
    EXPECT_NE(harness.prompts->shown[0].text.find("plugdev"), std::string::npos) << "the group, for remote sessions";

    // Further probes of the same receiver say nothing more ...
    form.onDeviceNotice(DeviceNotice::ArrivalHid);
    FlowFixture::settle();
    harness.animationEngine().tick();
    form.onDeviceNotice(DeviceNotice::RemovalOther);
    FlowFixture::settle();
    EXPECT_EQ(harness.prompts->shown.size(), 1u);
    // ... until it is plugged in again, under a new path.
    const std::string again = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.bus.find(again)->opens = false;
    form.onDeviceNotice(DeviceNotice::ArrivalHid);
    FlowFixture::settle();
    ASSERT_EQ(harness.prompts->shown.size(), 2u);
    EXPECT_NE(harness.prompts->shown[1].text.find(again), std::string::npos);
}

TEST(PresenceTest, WithTheRuleInstalledTheAdviceIsTheReplugAndTheGroupNotASecondCopy) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the udev rule's advice is Linux's: Windows lets every user open a receiver";
#endif
    const std::filesystem::path rules =
        std::filesystem::temp_directory_path() / ("window-rules-" + std::to_string(::getpid()));
    std::filesystem::create_directories(rules);
    std::ofstream(rules / "70-receiver-updater.rules") << "# the package's rule\n";
    FlowHarness harness;
    harness.udevRuleDirectories = {rules};
    const std::string receiver = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.bus.find(receiver)->opens = false;
    harness.build();
    std::filesystem::remove_all(rules);

    ASSERT_EQ(harness.prompts->shown.size(), 1u);
    const std::string& text = harness.prompts->shown[0].text;
    EXPECT_NE(text.find(receiver), std::string::npos) << text;
    EXPECT_NE(text.find((rules / "70-receiver-updater.rules").string()), std::string::npos) << text;
    EXPECT_NE(text.find("unplug the receiver and plug it in again"), std::string::npos) << text;
    EXPECT_EQ(text.find("/etc/udev"), std::string::npos) << text;
    EXPECT_EQ(text.find("udevadm"), std::string::npos) << text;
    EXPECT_NE(text.find("sudo usermod -aG plugdev \"$USER\""), std::string::npos) << "for a session without a seat";
}

TEST(PresenceTest, ProbesOpenNoDeviceButTheBootLoaderReceiverAndReadNormalModeFromTheListing) {
    FlowHarness harness;
    harness.bus.plugUnrelated();
    harness.bus.plugUnrelated();
    const std::string normal = harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.bus.find(normal)->opens = false;  // no right on its node: none is needed
    WindowFlow& form = harness.build();

    expectOutcome(harness, Outcome::ReplugGuide, {Picture::ReplugGuide1});
    EXPECT_TRUE(harness.prompts->shown.empty()) << "no access advice for a receiver that is never opened";
    form.onDeviceNotice(DeviceNotice::ArrivalHid);
    FlowFixture::settle();
    form.onDeviceNotice(DeviceNotice::RemovalOther);
    FlowFixture::settle();
    EXPECT_TRUE(harness.bus.openRequests().empty());

    const std::string bootLoader = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    form.onDeviceNotice(DeviceNotice::ArrivalHid);
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.openHandleCount(), 1);
    EXPECT_EQ(harness.bus.openRequests(), std::vector<std::string>{bootLoader});
}

TEST(PresenceTest, NoticeKindsReachTheirHandlers) {
    FlowHarness harness;
    WindowFlow& form = harness.build();  // plug-in guide
    harness.bus.plugReceiver(ReceiverMode::BootLoader);

    harness.notices->send(DeviceNotice::ArrivalOther);  // a storage volume: nothing
    FlowHarness::processEvents();
    EXPECT_EQ(harness.bus.openHandleCount(), 0);

    harness.notices->send(DeviceNotice::ArrivalHid);
    FlowHarness::processEvents();
    EXPECT_EQ(harness.bus.openHandleCount(), 1);

    // Any removal, of any kind, reopens the held receiver.
    const auto opens = harness.bus.openRequests().size();
    harness.notices->send(DeviceNotice::RemovalOther);
    FlowHarness::processEvents();
    EXPECT_GT(harness.bus.openRequests().size(), opens);
    EXPECT_EQ(harness.bus.openHandleCount(), 1);
    (void)form;
}

}  // namespace
}  // namespace updater::test
