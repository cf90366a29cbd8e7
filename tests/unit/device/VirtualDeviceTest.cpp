// Where sysfs places a hidraw node's device: under devices/virtual (uhid) or
// on a bus (USB), which decides whether the demonstration image may go to it.

#include "device/VirtualDevice.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

TEST(VirtualDevice, OnlyAHidDeviceOnTheUsbBusIsOne) {
    const struct {
        const char* path;
        bool onUsb;
    } rows[] = {
        {"/sys/devices/virtual/misc/uhid/0003:0416:A316.0001", true},
        {"/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:0416:A316.0002", true},
        {"/sys/devices/virtual/misc/uhid/0005:0416:A316.0003", false},  // Bluetooth LE through uhid
        {"/sys/devices/virtual/misc/uhid/0018:0416:A316.0004", false},  // I2C
        {"/sys/devices/virtual/misc/uhid/0003", false},
        {"/sys/devices/virtual/0003:x/uhid", false},
        {"", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isUsbHidSysfsDevice(row.path), row.onUsb) << row.path;
    }
}

// A sysfs tree as the kernel lays it out: /sys/dev/char/MAJ:MIN is a link to
// a hidraw class device, whose "device" link leads to its HID device. The
// descriptors examined are of /dev/null, a character device every system has,
// opened through a link named like a hidraw node.
class HidrawTree : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("sysfs-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "dev" / "char");
        fs::create_directories(root_ / "class" / "hidraw");
        nodes_ = root_ / "nodes";
        fs::create_directories(nodes_);
        struct stat null {};
        ASSERT_EQ(::stat("/dev/null", &null), 0);
        nullNumber_ = std::to_string(major(null.st_rdev)) + ":" + std::to_string(minor(null.st_rdev));
    }
    void TearDown() override { fs::remove_all(root_); }

    // Places the hidraw class device `node` under the HID device `device`,
    // under the character device number `number`.
    void place(const std::string& node, const std::string& device, const std::string& number) {
        const fs::path classDevice = root_ / device / "hidraw" / node;
        fs::create_directories(classDevice);
        fs::create_directory_symlink("../..", classDevice / "device");
        fs::create_directory_symlink(classDevice, root_ / "class" / "hidraw" / node);
        fs::create_directory_symlink(classDevice, root_ / "dev" / "char" / number);
    }

    // Whether the file at `path`, opened, is taken as a virtual device.
    bool openedIsVirtual(const fs::path& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_GE(fd, 0) << path;
        const bool result = isVirtualCharDevice(fd, root_);
        ::close(fd);
        return result;
    }

    fs::path root_;
    fs::path nodes_;
    std::string nullNumber_;
};

TEST_F(HidrawTree, TheOpenedDevicesNumberDecidesNotTheNodesName) {
    // The node is named hidraw0, whose class entry lies on a uhid device; what
    // it opens is device number MAJ:MIN, a receiver on USB: not virtual.
    place("hidraw0", "devices/virtual/misc/uhid/0003:0416:A316.0001", "240:0");
    place("hidraw5", "devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0/0003:0416:A316.0002", nullNumber_);
    fs::create_symlink("/dev/null", nodes_ / "hidraw0");
    EXPECT_FALSE(openedIsVirtual(nodes_ / "hidraw0"));
    EXPECT_EQ(sysfsDeviceOfCharDevice(makedev(240, 0), root_),
              (root_ / "devices/virtual/misc/uhid/0003:0416:A316.0001").string());
}

TEST_F(HidrawTree, ADescriptorOfAVirtualDeviceIsVirtualAndNothingElseIs) {
    fs::create_symlink("/dev/null", nodes_ / "hidraw7");
    EXPECT_FALSE(openedIsVirtual(nodes_ / "hidraw7")) << "a number sysfs does not know";

    place("hidraw7", "devices/virtual/misc/uhid/0003:0416:A316.0003", nullNumber_);
    EXPECT_TRUE(openedIsVirtual(nodes_ / "hidraw7"));

    // Real hardware on Bluetooth, made through uhid: never offered the stand-in.
    fs::remove(root_ / "dev" / "char" / nullNumber_);
    place("hidraw8", "devices/virtual/misc/uhid/0005:0416:A316.0004", nullNumber_);
    EXPECT_FALSE(openedIsVirtual(nodes_ / "hidraw7"));

    // A regular file is no device, whatever its name.
    std::ofstream(nodes_ / "hidraw9") << "";
    EXPECT_FALSE(openedIsVirtual(nodes_ / "hidraw9"));
    EXPECT_FALSE(isVirtualCharDevice(-1, root_));
}

}  // namespace
}  // namespace updater
