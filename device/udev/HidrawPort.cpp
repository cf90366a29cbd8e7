#include "HidrawPort.h"

#include <libudev.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

namespace updater {

namespace {

struct UdevUnref {
    void operator()(udev* context) const { udev_unref(context); }
};
struct DeviceUnref {
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

std::optional<std::string_view> optionalText(const char* text) {
    return text != nullptr ? std::optional<std::string_view>(text) : std::nullopt;
}

// "input" followed by one or more digits.
bool isInterfacePart(std::string_view part) {
    constexpr std::string_view kInput = "input";
    return part.size() > kInput.size() && part.substr(0, kInput.size()) == kInput &&
           std::all_of(part.begin() + static_cast<std::ptrdiff_t>(kInput.size()), part.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string hidPort(std::optional<std::string_view> usbDeviceSysPath, std::optional<std::string_view> hidPhys) {
    if (usbDeviceSysPath) {
        std::string_view path = *usbDeviceSysPath;
        while (!path.empty() && path.back() == '/') {
            path.remove_suffix(1);
        }
        const std::size_t slash = path.rfind('/');
        const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!name.empty()) {
            return std::string(name);
        }
    }
    if (hidPhys) {
        std::string_view phys = *hidPhys;
        const std::size_t slash = phys.rfind('/');
        if (slash != std::string_view::npos && isInterfacePart(phys.substr(slash + 1))) {
            phys = phys.substr(0, slash);
        }
        return std::string(phys);
    }
    return {};
}

std::string hidrawPort(const std::string& devnode) {
    // The node's device number is had without any right on the node itself.
    struct stat node {};
    if (::stat(devnode.c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) {
        return {};
    }
    const std::unique_ptr<udev, UdevUnref> context(udev_new());
    if (!context) {
        return {};
    }
    const std::unique_ptr<udev_device, DeviceUnref> hidraw(
        udev_device_new_from_devnum(context.get(), 'c', node.st_rdev));
    if (!hidraw) {
        return {};
    }
    // Parents belong to the device they were found from.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "hid", nullptr);
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "usb", "usb_device");
    return hidPort(usb != nullptr ? optionalText(udev_device_get_syspath(usb)) : std::nullopt,
                   hid != nullptr ? optionalText(udev_device_get_property_value(hid, "HID_PHYS")) : std::nullopt);
}

}  // namespace updater
