// The names Windows gives HID devices, read without Windows: the IDs of a
// device on USB from its hardware IDs and interface paths (a device on
// another bus is no receiver, whatever IDs it reports), which instance is a
// USB device whose location is a port, and device paths keyed without
// regard to case, as SetupDi and the notices spell them differently.

#include "DeviceNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace updater {
namespace {

using namespace std::string_literals;

struct NameCase {
    const char* name;
    std::optional<UsbIds> ids;
};

class HardwareIds : public testing::TestWithParam<NameCase> {};

TEST_P(HardwareIds, TellTheUsbIdsOfAUsbHidDeviceAlone) {
    EXPECT_EQ(usbIdsOfHardwareId(GetParam().name), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, HardwareIds,
    testing::Values(NameCase{"HID\\VID_0416&PID_A316&REV_0100&MI_00", UsbIds{0x0416, 0xA316}},
                    NameCase{"HID\\VID_0416&PID_A316", UsbIds{0x0416, 0xA316}},
                    NameCase{"hid\\vid_0c12&pid_1cf6&mi_01&col02", UsbIds{0x0C12, 0x1CF6}},
                    // Bluetooth and I2C HID devices name their IDs otherwise.
                    NameCase{"HID\\{00001124-0000-1000-8000-00805f9b34fb}_VID&00020416_PID&a316", std::nullopt},
                    NameCase{"HID\\VEN_0416&DEV_A316&Col01", std::nullopt},
                    NameCase{"USB\\VID_0416&PID_A316", std::nullopt}, NameCase{"HID\\VID_0416&PID_A3160", std::nullopt},
                    NameCase{"HID\\VID_04G6&PID_A316", std::nullopt}, NameCase{"HID\\VID_0416", std::nullopt},
                    NameCase{"", std::nullopt}));

class InterfacePaths : public testing::TestWithParam<NameCase> {};

TEST_P(InterfacePaths, TellTheUsbIdsInEitherCase) { EXPECT_EQ(usbIdsOfInterfacePath(GetParam().name), GetParam().ids); }

INSTANTIATE_TEST_SUITE_P(
    Forms, InterfacePaths,
    testing::Values(
        NameCase{"\\\\?\\hid#vid_0416&pid_a316&mi_00#0&0000&0&0#{4d1e55b2-f16f-11cf-88cb-001111000030}",
                 UsbIds{0x0416, 0xA316}},
        NameCase{"\\\\?\\HID#VID_0416&PID_A316&MI_00#0&0000&0&0#{4D1E55B2-F16F-11CF-88CB-001111000030}",
                 UsbIds{0x0416, 0xA316}},
        NameCase{"\\\\?\\hid#vid_0416&pid_a316#7&1f2e3d4c&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}",
                 UsbIds{0x0416, 0xA316}},
        // wine's spurious interface: listed with its IDs, which are no receiver's.
        NameCase{"\\\\?\\hid#vid_0000&pid_0000#0&0000&0&0#{4d1e55b2-f16f-11cf-88cb-001111000030}", UsbIds{0, 0}},
        NameCase{"\\\\?\\hid#{00001124-0000-1000-8000-00805f9b34fb}_vid&00020416_pid&a316#8&1&0#{4d1e55b2}",
                 std::nullopt},
        NameCase{"\\\\?\\usb#vid_0416&pid_a316#5&1&0&2#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", std::nullopt}));

TEST(MultiStrings, EndAtTheFirstEmptyStringOrTheEndOfTheValue) {
    EXPECT_EQ(multiStrings("HID\\VID_0416&PID_A316&REV_0100\0HID\\VID_0416&PID_A316\0\0"s),
              (std::vector<std::string>{"HID\\VID_0416&PID_A316&REV_0100", "HID\\VID_0416&PID_A316"}));
    EXPECT_EQ(multiStrings("one\0\0two\0\0"s), std::vector<std::string>{"one"});
    EXPECT_EQ(multiStrings("unended"s), std::vector<std::string>{"unended"});
    EXPECT_TRUE(multiStrings(""s).empty());
    EXPECT_TRUE(multiStrings("\0"s).empty());
}

TEST(DeviceInstances, OnlyAUsbDeviceItselfHasAPort) {
    EXPECT_TRUE(isUsbDeviceInstance("USB\\VID_0416&PID_A316\\5&2D3C7B8A&0&2"));
    EXPECT_TRUE(isUsbDeviceInstance("usb\\vid_0c12&pid_1cf6\\6&1&0&1"));
    // One interface of a composite device: its parent is the device.
    EXPECT_FALSE(isUsbDeviceInstance("USB\\VID_0C12&PID_1CF6&MI_00\\7&3A1B&0&0000"));
    EXPECT_FALSE(isUsbDeviceInstance("USB\\ROOT_HUB30\\4&1F2E&0&0"));
    EXPECT_FALSE(isUsbDeviceInstance("HID\\VID_0416&PID_A316&MI_00\\8&1&0&0000"));
    // wine's HID devices hang from its own bus: no USB port is known there.
    EXPECT_FALSE(isUsbDeviceInstance("WINEBUS\\VID_0416&PID_A316&MI_00\\0&0000&0&0"));
    EXPECT_FALSE(isUsbDeviceInstance(""));
}

TEST(DevicePaths, AreTheSameWhateverTheCaseAndKeyOneClaim) {
    const std::string listed = "\\\\?\\hid#vid_0416&pid_a316&mi_00#0&0000&0&0#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    const std::string noticed = "\\\\?\\HID#VID_0416&PID_A316&MI_00#0&0000&0&0#{4D1E55B2-F16F-11CF-88CB-001111000030}";
    const std::string other = "\\\\?\\hid#vid_0416&pid_a316&mi_00#0&0000&0&1#{4d1e55b2-f16f-11cf-88cb-001111000030}";
    EXPECT_TRUE(sameDevicePath(listed, noticed));
    EXPECT_FALSE(sameDevicePath(listed, other));
    EXPECT_FALSE(sameDevicePath(listed, listed.substr(0, listed.size() - 1)));
    EXPECT_EQ(foldedDevicePath(noticed), listed);

    EXPECT_EQ(claimObjectName(listed), claimObjectName(noticed));
    EXPECT_NE(claimObjectName(listed), claimObjectName(other));
    const std::string name = claimObjectName(listed);
    const std::string prefix = "Global\\";
    ASSERT_EQ(name.rfind(prefix, 0), 0U) << name;
    // A backslash after the namespace would name another namespace.
    EXPECT_EQ(name.find('\\', prefix.size()), std::string::npos) << name;
}

TEST(DevicePaths, TooLongForAnObjectNameAreKeyedByADigest) {
    const std::string longPath = "\\\\?\\hid#" + std::string(300, 'a');
    const std::string otherLongPath = "\\\\?\\hid#" + std::string(299, 'a') + "b";
    EXPECT_LE(claimObjectName(longPath).size(), 250U);
    EXPECT_NE(claimObjectName(longPath), claimObjectName(otherLongPath));
    EXPECT_EQ(claimObjectName(longPath), claimObjectName("\\\\?\\HID#" + std::string(300, 'A')));
}

}  // namespace
}  // namespace updater
