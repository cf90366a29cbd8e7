// Start-up and shutdown: the caption, the order of construction and the close.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace updater::test {
namespace {

namespace fs = std::filesystem;

TEST(StartupTest, CaptionIsTheExecutableNameWithoutItsExtension) {
    // In the last row the only dot belongs to a folder, so cutting the whole path at its last dot
    // would lose the name.
    const struct {
        const char* path;
        const char* caption;
    } rows[] = {
        {"/usr/bin/receiver-updater", "receiver-updater"},
        {"/opt/tools/receiver-updater.exe", "receiver-updater"},
        {"/opt/v1.2/updater.tar.gz", "updater.tar"},  // only the last dot on; dots in folders do not count
        {"/opt/v1.2/updater", "updater"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(executableCaption(row.path).toStdString(), row.caption) << row.path;
    }
}

TEST(StartupTest, TheCaptionSaysWhenTheReceiversAreTheEmulatorsAndTheScreenReaderHearsIt) {
    EXPECT_EQ(windowCaption("/usr/bin/receiver-updater", false).toStdString(), "receiver-updater");
    for (const bool emulated : {false, true}) {
        WindowHarness harness;
        if (emulated) {
            // Set before build(), because the title and the accessible name are read straight
            // after it.
            harness.emulatorSocket = "/run/user/1000/receiver-emulator.sock";
        }
        const UpdaterWindow& form = harness.build();
        // Checked in both directions: the words must be there with an emulator and must be absent
        // without one.
        EXPECT_EQ(form.windowTitle().contains(QStringLiteral("receiver emulator, no real receiver")), emulated)
            << form.windowTitle().toStdString();
        EXPECT_EQ(form.accessibleName(), form.windowTitle());
    }
}

TEST(StartupTest, RegistersForNoticesBeforeTheFirstProbe) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    int enumerationsAtRegistration = -1;
    harness.bus.onEnumerate([&](int) {
        if (enumerationsAtRegistration < 0) enumerationsAtRegistration = harness.notices->registered ? 1 : 0;
    });
    WindowFlow& form = harness.build();
    EXPECT_EQ(enumerationsAtRegistration, 1);
    EXPECT_FALSE(harness.progressShown());
    EXPECT_TRUE(form.noticesRegistered());
}

TEST(StartupTest, ClosingOnTheReadyScreenSendsNothing) {
    FlowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    WindowFlow& form = harness.build();
    ASSERT_EQ(harness.bus.openHandleCount(), 1);

    EXPECT_TRUE(form.closeRequested());
    FlowFixture::settle();  // the receiver is let go on its own thread
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_TRUE(harness.notices->withdrawn);

    // No notice reaches the window after the close.
    harness.bus.unplugReceiver();
    harness.notices->send(DeviceNotice::RemovalHid);
    FlowHarness::processEvents();
    EXPECT_FALSE(form.animationTimer().enabled());
}

}  // namespace
}  // namespace updater::test
