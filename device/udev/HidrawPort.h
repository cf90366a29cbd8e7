#pragma once
// Where a hidraw node's device is plugged in, found through udev without
// opening the node: the same for a receiver in boot-loader and in normal mode
// on one socket, so that the receiver that comes back after a re-enumeration is
// matched to the one that left.

#include <optional>
#include <string>
#include <string_view>

namespace updater {

// The port from what udev knows of a HID device. A device on USB is named by
// its USB device's sysfs name, the last part of `usbDeviceSysPath`
// ("/sys/devices/.../usb1/1-1/1-1.2" -> "1-1.2": bus 1, port 1, then port 2
// of a hub). A device with no USB parent (uhid) is named by its HID_PHYS,
// without the interface part that differs between its interfaces
// ("usb-0000:00:14.0-1.2/input0" -> "usb-0000:00:14.0-1.2"). Empty when
// neither says anything.
std::string hidPort(std::optional<std::string_view> usbDeviceSysPath, std::optional<std::string_view> hidPhys);

// The port of the HID device behind the hidraw node `devnode`
// ("/dev/hidraw3"); empty when udev does not know it.
std::string hidrawPort(const std::string& devnode);

}  // namespace updater
