#pragma once
// Whether a HID interface lies on a virtual device (made by software, such as
// a uhid device) or on hardware, as Linux's sysfs tells.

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

// The resolved sysfs device of a hidraw node ("/dev/hidraw3" →
// "<sysfsRoot>/devices/.../0003:0416:A316.0007"); nullopt when it cannot be
// found, which callers take as "not virtual".
std::optional<std::string> sysfsDeviceOfHidraw(std::string_view node,
                                               const std::filesystem::path& sysfsRoot = std::filesystem::path(kSysfsRoot));

}  // namespace updater
