// The port of a HID device from what udev says of it: the one key by which a
// receiver that re-enumerated is matched to the one that left.

#include "HidrawPort.h"

#include <gtest/gtest.h>

namespace updater {
namespace {

// A property udev does not have (nullopt) and one that is empty are separate cases, though both
// lead to the next source or to an empty port.
struct PortCase {
    const char* name;
    std::optional<std::string_view> usbDeviceSysPath;
    std::optional<std::string_view> hidPhys;
    std::string expected;
};

// Makes googletest print the row's name when a case fails.
void PrintTo(const PortCase& row, std::ostream* out) { *out << row.name; }

class HidPortFrom : public testing::TestWithParam<PortCase> {};

// The USB device's path wins when it gives a port; the HID phys string is the fallback.
TEST_P(HidPortFrom, UdevProperties) {
    EXPECT_EQ(hidPort(GetParam().usbDeviceSysPath, GetParam().hidPhys), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HidPortFrom,
    testing::Values(
        PortCase{"usbDeviceBehindAHub", "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1.2",
                 "usb-0000:00:14.0-1.2/input0", "1-1.2"},
        PortCase{"usbDeviceWithTrailingSlash", "/sys/devices/pci0000:00/0000:00:14.0/usb3/3-4/", std::nullopt, "3-4"},
        PortCase{"uhidInterfacePartDropped", std::nullopt, "usb-0000:00:14.0-1.2/input1", "usb-0000:00:14.0-1.2"},
        PortCase{"uhidTwoDigitInterface", std::nullopt, "bench/port-3/input12", "bench/port-3"},
        PortCase{"physWithoutInterfacePartKept", std::nullopt, "uhid-receiver-2", "uhid-receiver-2"},
        PortCase{"slashPartThatIsNoInterfaceKept", std::nullopt, "rig/inputs", "rig/inputs"},
        PortCase{"bareInputIsNoInterfacePart", std::nullopt, "rig/input", "rig/input"},
        PortCase{"emptyUsbPathFallsBackToPhys", "", "rig-1/input0", "rig-1"},
        PortCase{"nothingKnown", std::nullopt, std::nullopt, ""}, PortCase{"emptyPhys", std::nullopt, "", ""}),
    [](const testing::TestParamInfo<PortCase>& row) { return row.param.name; });

// A missing node and one that is no HID device both give the empty port instead of an error.
TEST(HidrawPort, ANodeThatIsNotThereHasNoPort) {
    EXPECT_EQ(hidrawPort("/dev/no-such-hidraw"), "");
    EXPECT_EQ(hidrawPort("/dev/null"), "") << "a character device that is not a HID device";
}

TEST(HidIds, ReadsVendorAndProductFromHidIdAndRefusesWhatDoesNotHoldThem) {
    using Ids = std::optional<std::pair<std::uint16_t, std::uint16_t>>;
    // The fields are bus, vendor and product in hexadecimal, in either case of letters. Each ID is
    // written with eight digits but must fit 16 bits: 00010416 is refused, not cut down to 0416.
    // An empty field, a missing one or a letter beyond F refuses the whole string.
    EXPECT_EQ(hidIds("0003:00000416:0000A316"), Ids({0x0416, 0xA316}));
    EXPECT_EQ(hidIds("0006:00000c12:00001cf6"), Ids({0x0C12, 0x1CF6}));
    for (const char* malformed : {"", "0003", "0003:00000416", "0003:00010416:0000A316", "0003:0000041G:0000A316",
                                  "0003::0000A316", "0003:00000416:"}) {
        EXPECT_EQ(hidIds(malformed), std::nullopt) << malformed;
    }
}

TEST(HidrawPort, AReceiverIsOnTheUsbBus) {
    const struct {
        const char* hidId;
        bool onUsb;
    } rows[] = {
        {"0003:00000416:0000A316", true},  {"00000003:00000416:0000A316", true},
        {"0005:00000416:0000A316", false},  // Bluetooth
        {"0018:00000416:0000A316", false},  // I2C
        {"0006:00000416:0000A316", false},  // virtual
        {"0103:00000416:0000A316", false}, {":00000416:0000A316", false},
        {"0003:00000416", false},          {"0003", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isOnUsbBus(row.hidId), row.onUsb) << row.hidId;
    }
}

}  // namespace
}  // namespace updater
