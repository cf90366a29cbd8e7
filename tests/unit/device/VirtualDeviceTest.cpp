// Where sysfs places a hidraw node's device: under devices/virtual (uhid) or
// on a bus (USB), which decides whether the demonstration image may go to it.

#include "device/VirtualDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace updater {
namespace {

namespace fs = std::filesystem;

TEST(VirtualDevice, OnlyDevicesUnderTheVirtualTreeAreVirtual) {
    const struct {
        const char* path;
        bool isVirtual;
    } rows[] = {
        {"/sys/devices/virtual/misc/uhid/0003:0416:A316.0001", true},
        {"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:0416:A316.0002", false},
        {"/sys/devices/platform/vhci_hcd.0/usb3/3-1/3-1:1.0/0003:0416:A316.0003", false},  // USB/IP: a USB bus
        {"/sys/devices/virtual", false},
        {"/sys/devices/virtual/", false},
        {"/sys/devices/virtual/../pci0000:00/usb1/1-2/0003:0416:A316.0004", false},
        {"/sys/devices/virtualx/misc/uhid/0003:0416:A316.0005", false},
        {"/other/devices/virtual/misc/uhid/0003:0416:A316.0006", false},
        {"devices/virtual/misc/uhid/0003:0416:A316.0007", false},
        {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isVirtualSysfsDevice(row.path), row.isVirtual) << row.path;
    }
    EXPECT_TRUE(isVirtualSysfsDevice("/tmp/sys/devices/virtual/misc/uhid/x", "/tmp/sys/"));
}

// A sysfs tree as the kernel lays it out: /sys/class/hidraw/<node>/device is a
// link into /sys/devices.
class HidrawTree : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("sysfs-" + std::to_string(getpid()));
        fs::remove_all(root_);
        place("hidraw0", "devices/virtual/misc/uhid/0003:0416:A316.0001");
        place("hidraw1", "devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:0416:A316.0002");
    }
    void TearDown() override { fs::remove_all(root_); }

    void place(const std::string& node, const std::string& device) {
        fs::create_directories(root_ / device / "hidraw" / node);
        fs::create_directories(root_ / "class" / "hidraw");
        fs::create_directory_symlink(root_ / device / "hidraw" / node, root_ / "class" / "hidraw" / node);
        fs::create_directory_symlink("../..", root_ / device / "hidraw" / node / "device");
    }

    bool virtualNode(const std::string& node) {
        const auto device = sysfsDeviceOfHidraw(node, root_);
        return device && isVirtualSysfsDevice(*device, root_.string());
    }

    fs::path root_;
};

TEST_F(HidrawTree, TheNodesDeviceDecides) {
    EXPECT_EQ(sysfsDeviceOfHidraw("/dev/hidraw0", root_), (root_ / "devices/virtual/misc/uhid/0003:0416:A316.0001").string());
    EXPECT_TRUE(virtualNode("/dev/hidraw0"));
    EXPECT_FALSE(virtualNode("/dev/hidraw1"));
    // Unknown nodes and paths that are no hidraw node are not virtual.
    EXPECT_EQ(sysfsDeviceOfHidraw("/dev/hidraw9", root_), std::nullopt);
    EXPECT_FALSE(virtualNode("/dev/hidraw9"));
    EXPECT_EQ(sysfsDeviceOfHidraw("/dev/usb/hiddev0", root_), std::nullopt);
    EXPECT_EQ(sysfsDeviceOfHidraw("", root_), std::nullopt);
}

}  // namespace
}  // namespace updater
