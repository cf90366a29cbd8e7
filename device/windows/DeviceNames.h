#pragma once
// What the names Windows gives HID devices say, read without any Windows
// header: the IDs in a hardware ID or an interface path, whether an instance
// is a USB device, and device paths compared and keyed without regard to
// case (SetupDi gives them in lower case, device notices in upper case).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace updater {

struct UsbIds {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    bool operator==(const UsbIds&) const = default;
};

// The IDs of a HID device on USB from one of its hardware IDs
// ("HID\VID_0416&PID_A316&REV_0100&MI_00"), or from an interface path
// ("\\?\hid#vid_0416&pid_a316&mi_00#..."), in either case. nullopt for a
// HID device on another bus, whose names have another form (Bluetooth's
// "HID\{00001124-...}_VID&0002046d_PID&b01a", I2C's "HID\VEN_...&DEV_..."),
// and for anything else.
std::optional<UsbIds> usbIdsOfHardwareId(std::string_view hardwareId);
std::optional<UsbIds> usbIdsOfInterfacePath(std::string_view path);

// The strings of a REG_MULTI_SZ value as UTF-8, the list ending at the first
// empty string or at the end of the value, whichever comes first.
std::vector<std::string> multiStrings(std::string_view value);

// Whether a device instance ID names a USB device itself ("USB\VID_0416&PID_A316\5&...")
// rather than one interface of a composite device ("USB\VID_0C12&PID_1CF6&MI_00\6&...")
// or a device on another bus: its location is the port it is plugged into.
bool isUsbDeviceInstance(std::string_view instanceId);

// A device path folded to one case (device paths are ASCII: instance IDs
// and GUIDs), so that the same interface named by SetupDi and by a notice
// compares equal.
std::string foldedDevicePath(std::string_view path);
bool sameDevicePath(std::string_view one, std::string_view other);

// The name of the kernel object whose existence is a receiver's claim among
// all the sessions of the machine: "Global\receiver-updater.claim." and the
// folded path, each "\" as "/" (a backslash would name a namespace), or a
// digest of it where the path would make the name too long.
std::string claimObjectName(std::string_view devicePath);

}  // namespace updater
