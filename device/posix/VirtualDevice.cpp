/*
 * Decides from an open descriptor whether the kernel placed its device in sysfs's virtual tree
 * under a USB HID name. fstat gives the device number, the number's entry under dev/char is
 * resolved to a device path, and two plain string tests judge that path. A failure at any step
 * counts as not virtual.
 */
#include "device/VirtualDevice.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <system_error>

namespace updater {

bool isVirtualSysfsDevice(std::string_view devicePath, std::string_view sysfsRoot) {
    // Trailing slashes go first, so "/sys" and "/sys/" both give "/sys/devices/virtual/".
    std::string prefix(sysfsRoot);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    prefix += "/devices/virtual/";
    // A resolved path only: ".." could climb out of the virtual tree again.
    return devicePath.starts_with(prefix) && devicePath.find("/..") == std::string_view::npos &&
           devicePath.size() > prefix.size();
}

bool isUsbHidSysfsDevice(std::string_view devicePath) {
    const std::size_t slash = devicePath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? devicePath : devicePath.substr(slash + 1);
    return name.starts_with(kUsbHidDevicePrefix);
}

std::optional<std::string> sysfsDeviceOfCharDevice(dev_t device, const std::filesystem::path& sysfsRoot) {
    const std::string number = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::error_code error;
    // canonical follows the links and fails on a missing entry, which the error argument turns
    // into nullopt below.
    const std::filesystem::path resolved =
        std::filesystem::canonical(sysfsRoot / "dev" / "char" / number / "device", error);
    if (error) {
        return std::nullopt;
    }
    return resolved.string();
}

bool isVirtualCharDevice(int fd, const std::filesystem::path& sysfsRoot) {
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISCHR(opened.st_mode)) {
        return false;
    }
    const std::optional<std::string> device = sysfsDeviceOfCharDevice(opened.st_rdev, sysfsRoot);
    return device && isVirtualSysfsDevice(*device, sysfsRoot.string()) && isUsbHidSysfsDevice(*device);
}

}  // namespace updater
