#pragma once
// Whether a HID interface lies on a virtual device (made by software, such as
// a uhid device) or on hardware, as Linux's sysfs tells.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace updater {

inline constexpr std::string_view kSysfsRoot = "/sys";

// True when `devicePath`, a resolved sysfs device path, lies under
// <sysfsRoot>/devices/virtual/: the kernel's place for devices that no bus
// carries (uhid's among them). A USB device lies under its controller's bus.
bool isVirtualSysfsDevice(std::string_view devicePath, std::string_view sysfsRoot = kSysfsRoot);

// How the kernel names a HID device on the USB bus in sysfs: its bus, vendor
// and product, then an instance ("0003:0416:A316.0007"). A uhid device names
// the bus its maker gave it; Bluetooth LE HID devices are uhid devices too,
// real hardware on bus 0005.
inline constexpr std::string_view kUsbHidDevicePrefix = "0003:";

// True when the last part of `devicePath` names a HID device on the USB bus.
bool isUsbHidSysfsDevice(std::string_view devicePath);

// The resolved sysfs device behind the character device number `device`
// (<sysfsRoot>/dev/char/MAJ:MIN/device: for a hidraw node, its HID device,
// "<sysfsRoot>/devices/.../0003:0416:A316.0007"); nullopt when sysfs does not
// know it.
std::optional<std::string> sysfsDeviceOfCharDevice(
    dev_t device, const std::filesystem::path& sysfsRoot = std::filesystem::path(kSysfsRoot));

// Whether the open descriptor `fd` is a character device that lies on a
// virtual HID device on the USB bus (as a receiver is): a Bluetooth device
// made through uhid lies under the virtual tree too, but is hardware. Decided by the device number of what is open,
// never by a node's name: a node named like another, or a link, cannot pass for it. False for anything else (a regular
// file, an unknown device, a failed fstat).
bool isVirtualCharDevice(int fd, const std::filesystem::path& sysfsRoot = std::filesystem::path(kSysfsRoot));

}  // namespace updater
