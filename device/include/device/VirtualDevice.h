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

// The resolved sysfs device behind the character device number `device`
// (<sysfsRoot>/dev/char/MAJ:MIN/device: for a hidraw node, its HID device,
// "<sysfsRoot>/devices/.../0003:0416:A316.0007"); nullopt when sysfs does not
// know it.
std::optional<std::string> sysfsDeviceOfCharDevice(dev_t device,
                                                   const std::filesystem::path& sysfsRoot = std::filesystem::path(kSysfsRoot));

// Whether the open descriptor `fd` is a character device that lies on a
// virtual device. Decided by the device number of what is open, never by a
// node's name: a node named like another, or a link, cannot pass for it.
// False for anything else (a regular file, an unknown device, a failed fstat).
bool isVirtualCharDevice(int fd, const std::filesystem::path& sysfsRoot = std::filesystem::path(kSysfsRoot));

}  // namespace updater
