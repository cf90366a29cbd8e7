/*
 * Works on sysfs paths to tell a software device from hardware: one function resolves a hidraw
 * node to its device directory, the other tests whether such a resolved path lies in the virtual
 * tree.
 */
#include "device/VirtualDevice.h"

#include <system_error>

namespace updater {

bool isVirtualSysfsDevice(std::string_view devicePath, std::string_view sysfsRoot) {
    // Trailing slashes go first, so "/sys/" and "/sys" both give "/sys/devices/virtual/".
    std::string prefix(sysfsRoot);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    prefix += "/devices/virtual/";
    // A resolved path only: ".." could climb out of the virtual tree again.
    return devicePath.starts_with(prefix) && devicePath.find("/..") == std::string_view::npos &&
           devicePath.size() > prefix.size();
}

std::optional<std::string> sysfsDeviceOfHidraw(std::string_view node, const std::filesystem::path& sysfsRoot) {
    const std::string name = std::filesystem::path(node).filename().string();
    if (!name.starts_with("hidraw")) {
        return std::nullopt;
    }
    std::error_code error;
    // canonical follows the symbolic links and fails if the entry is absent, which ends as
    // nullopt.
    const std::filesystem::path device =
        std::filesystem::canonical(sysfsRoot / "class" / "hidraw" / name / "device", error);
    if (error) {
        return std::nullopt;
    }
    return device.string();
}

}  // namespace updater
