// Start-up and shutdown: the caption, the order of construction, the close,
// and the leftover firmware file.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace updater::test {
namespace {

namespace fs = std::filesystem;

TEST(StartupTest, CaptionIsTheExecutableNameWithoutItsExtension) {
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
            harness.emulatorSocket = "/run/user/1000/receiver-emulator.sock";
        }
        const UpdaterWindow& form = harness.build();
        EXPECT_EQ(form.windowTitle().contains(QStringLiteral("receiver emulator, no real receiver")), emulated)
            << form.windowTitle().toStdString();
        EXPECT_EQ(form.accessibleName(), form.windowTitle());
    }
}

TEST(StartupTest, RegistersForNoticesBeforeTheFirstProbe) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.link.connected = true;
    harness.target.bootLoaderVersion = 7;
    int enumerationsAtRegistration = -1;
    harness.bus.onEnumerate([&](int) {
        if (enumerationsAtRegistration < 0) enumerationsAtRegistration = harness.notices->registered ? 1 : 0;
    });
    UpdaterWindow& form = harness.build();
    EXPECT_EQ(enumerationsAtRegistration, 1);
    EXPECT_FALSE(harness.link.connected);
    EXPECT_EQ(harness.target.bootLoaderVersion, 0);
    EXPECT_TRUE(form.progressBar->isHidden());
    EXPECT_FALSE(form.windowTitle().isEmpty());
    EXPECT_TRUE(form.noticesRegistered());
}

TEST(StartupTest, ClosingOnTheReadyScreenSendsNothing) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    form.show();
    ASSERT_EQ(harness.bus.openHandleCount(), 1);

    EXPECT_TRUE(form.close());
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_TRUE(harness.link.deviceHandle.isEmpty());
    EXPECT_TRUE(harness.notices->withdrawn);

    // No notice reaches the window after the close.
    harness.bus.unplugReceiver();
    harness.notices->send(DeviceNotice::RemovalHid);
    WindowHarness::processEvents();
    EXPECT_FALSE(form.animationTimer.enabled());
}

class LeftoverFileTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("window-leftover-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "start");
        fs::create_directories(root_ / "later");
    }
    void TearDown() override { fs::remove_all(root_); }

    static void touch(const fs::path& file) { std::ofstream(file) << ":00000001FF\n"; }

    fs::path root_;
    const std::string name_{kLeftoverFirmwareFileName};
};

TEST_F(LeftoverFileTest, RemovedFromTheStartDirectoryOnly) {
    CurrentDirectory restore;
    touch(root_ / "start" / name_);
    touch(root_ / "later" / name_);
    touch(root_ / "start" / (name_ + ".bak"));
    fs::current_path(root_ / "start");
    WindowHarness harness;
    UpdaterWindow& form = harness.build();
    fs::current_path(root_ / "later");  // a later change of directory does not count

    form.close();
    EXPECT_FALSE(fs::exists(root_ / "start" / name_));
    EXPECT_TRUE(fs::exists(root_ / "later" / name_));
    EXPECT_TRUE(fs::exists(root_ / "start" / (name_ + ".bak")));
}

TEST_F(LeftoverFileTest, OnlyAFileOrALinkOfThatNameIsRemoved) {
    CurrentDirectory restore;
    // A link goes, not what it points at; a folder of that name stays.
    touch(root_ / "later" / "target");
    fs::create_symlink(root_ / "later" / "target", root_ / "start" / name_);
    removeLeftoverFirmwareFile(root_ / "start");
    EXPECT_FALSE(fs::is_symlink(root_ / "start" / name_));
    EXPECT_TRUE(fs::exists(root_ / "later" / "target"));

    fs::create_directory(root_ / "start" / name_);
    removeLeftoverFirmwareFile(root_ / "start");
    EXPECT_TRUE(fs::is_directory(root_ / "start" / name_));

    // Nothing there at all: passed over without a fault.
    fs::remove(root_ / "start" / name_);
    EXPECT_NO_THROW(removeLeftoverFirmwareFile(root_ / "start"));
}

TEST_F(LeftoverFileTest, UnreadableStartDirectoryRemovesNothingLater) {
    CurrentDirectory restore;
    fs::create_directories(root_ / "gone");
    fs::current_path(root_ / "gone");
    fs::remove(root_ / "gone");  // the current directory no longer exists
    WindowHarness harness;
    UpdaterWindow& form = harness.build();
    EXPECT_TRUE(form.workingDirectory().empty());
    touch(root_ / "later" / name_);
    fs::current_path(root_ / "later");
    form.close();
    EXPECT_TRUE(fs::exists(root_ / "later" / name_));
}

}  // namespace
}  // namespace updater::test
