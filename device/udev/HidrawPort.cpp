/*
 * Turns what udev records about hidraw nodes into vendor and product IDs and a port name. hidPort,
 * hidIds and isOnUsbBus work on plain text and make no udev call; describeHidrawNodes and
 * hidrawPort fetch the text from udev. Both reach the port through portOfHidraw, so a node gets
 * the same name whether it is listed or asked for by path. No state is kept: each of the two makes
 * its own udev context and releases it on return.
 */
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

// A null from libudev means "no such value"; building a string_view from it would be undefined.
// The view borrows the text, so the device must outlive it.
std::optional<std::string_view> optionalText(const char* text) {
    return text != nullptr ? std::optional<std::string_view>(text) : std::nullopt;
}

// "input" followed by one or more digits.
bool isInterfacePart(std::string_view part) {
    constexpr std::string_view kInput = "input";
    // The strict size test refuses a bare "input", which all_of would accept because its range is
    // empty.
    return part.size() > kInput.size() && part.substr(0, kInput.size()) == kInput &&
           std::all_of(part.begin() + static_cast<std::ptrdiff_t>(kInput.size()), part.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string hidPort(std::optional<std::string_view> usbDeviceSysPath, std::optional<std::string_view> hidPhys) {
    if (usbDeviceSysPath) {
        std::string_view path = *usbDeviceSysPath;
        // Without this, "/1-1.2/" would give an empty last part. A path of slashes alone ends up
        // empty and falls through to HID_PHYS.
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
        // Another last part is kept: "a/b" stays "a/b", while "a/input0" becomes "a".
        if (slash != std::string_view::npos && isInterfacePart(phys.substr(slash + 1))) {
            phys = phys.substr(0, slash);
        }
        return std::string(phys);
    }
    return {};
}

namespace {

// A field of HID_ID: hex digits, 16 bits of value in at most 8 of them.
std::optional<std::uint16_t> hidIdField(std::string_view digits) {
    // Eight hex digits fill 32 bits exactly, so the sum below cannot overflow before its range is
    // tested.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    // "00010000" is refused here; the cast alone would turn it into 0.
    if (value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

}  // namespace

std::optional<std::pair<std::uint16_t, std::uint16_t>> hidIds(std::string_view hidId) {
    // bus:vendor:product, each in hex; the IDs 16 bits wide in 8 digits.
    const std::size_t first = hidId.find(':');
    const std::size_t second = first == std::string_view::npos ? first : hidId.find(':', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    // In "0003:00000416:0000A316" the colons are at 4 and 13, so the vendor is the 8 characters
    // from 5 and the product starts at 14. A third colon would fall into the product and be
    // refused as a non-digit.
    const auto vendor = hidIdField(hidId.substr(first + 1, second - first - 1));
    const auto product = hidIdField(hidId.substr(second + 1));
    if (!vendor || !product) {
        return std::nullopt;
    }
    return std::pair{*vendor, *product};
}

bool isOnUsbBus(std::string_view hidId) {
    // hidIds has already proved that a colon exists. The bus is compared as a number, so "3"
    // matches like "0003"; an unreadable bus is nullopt, which equals no value.
    return hidIds(hidId) && hidIdField(hidId.substr(0, hidId.find(':'))) == kUsbHidBus;
}

namespace {

struct EnumerateUnref {
    void operator()(udev_enumerate* enumeration) const { udev_enumerate_unref(enumeration); }
};

// The port from a hidraw device's parents.
std::string portOfHidraw(udev_device* hidraw) {
    // Parents belong to the device they were found from.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    // Asking for "usb_device" passes over the nearer USB interface, whose sysfs name ("1-1.2:1.0")
    // differs between the interfaces of one device.
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hidraw, "usb", "usb_device");
    return hidPort(usb != nullptr ? optionalText(udev_device_get_syspath(usb)) : std::nullopt,
                   hid != nullptr ? optionalText(udev_device_get_property_value(hid, "HID_PHYS")) : std::nullopt);
}

}  // namespace

// An empty list means that udev answered and no node qualified; nullopt means that the question
// itself failed.
std::optional<std::vector<HidInterfaceInfo>> describeHidrawNodes() {
    const std::unique_ptr<udev, UdevUnref> context(udev_new());
    if (!context) {
        return std::nullopt;
    }
    const std::unique_ptr<udev_enumerate, EnumerateUnref> enumeration(udev_enumerate_new(context.get()));
    if (!enumeration || udev_enumerate_add_match_subsystem(enumeration.get(), "hidraw") < 0 ||
        udev_enumerate_scan_devices(enumeration.get()) < 0) {
        return std::nullopt;
    }
    std::vector<HidInterfaceInfo> interfaces;
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration.get())) {
        const char* sysPath = udev_list_entry_get_name(entry);
        if (sysPath == nullptr) {
            continue;
        }
        // The texts read below are borrowed from this device and its parent, and end with this
        // pass of the loop.
        const std::unique_ptr<udev_device, DeviceUnref> hidraw(udev_device_new_from_syspath(context.get(), sysPath));
        if (!hidraw) {
            continue;  // gone since the scan
        }
        const char* node = udev_device_get_devnode(hidraw.get());
        udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw.get(), "hid", nullptr);
        const char* hidId = hid != nullptr ? udev_device_get_property_value(hid, "HID_ID") : nullptr;
        const auto ids = hidId != nullptr ? hidIds(hidId) : std::nullopt;
        // A receiver is a USB device: a Bluetooth HID device with its IDs is
        // another product.
        if (node == nullptr || !ids || !isOnUsbBus(hidId)) {
            continue;
        }
        const dev_t number = udev_device_get_devnum(hidraw.get());
        // udev gives device number 0 when it has none, hence the nullopt.
        interfaces.push_back({node, ids->first, ids->second, portOfHidraw(hidraw.get()),
                              number != 0 ? std::optional<std::uint64_t>(number) : std::nullopt});
    }
    return interfaces;
}

std::string hidrawPort(const std::string& devnode) {
    // The node's device number is had without any right on the node itself.
    struct stat node {};
    // st_rdev identifies a device only for device nodes. stat follows symbolic links, so a link to
    // a node works too.
    if (::stat(devnode.c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) {
        return {};
    }
    const std::unique_ptr<udev, UdevUnref> context(udev_new());
    if (!context) {
        return {};
    }
    // Character and block devices are numbered separately, so the number needs its 'c' to name one
    // device.
    const std::unique_ptr<udev_device, DeviceUnref> hidraw(
        udev_device_new_from_devnum(context.get(), 'c', node.st_rdev));
    if (!hidraw) {
        return {};
    }
    return portOfHidraw(hidraw.get());
}

}  // namespace updater
