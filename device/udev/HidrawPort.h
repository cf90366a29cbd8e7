#pragma once
// Where a hidraw node's device is plugged in, found through udev without
// opening the node: the same for a receiver in boot-loader and in normal mode
// on one socket, so that the receiver that comes back after a re-enumeration is
// matched to the one that left.

#include "device/HidBus.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

// The port from what udev knows of a HID device. A device on USB is named by
// its USB device's sysfs name, the last part of `usbDeviceSysPath`
// ("/sys/devices/.../usb1/1-1/1-1.2" -> "1-1.2": bus 1, port 1, then port 2
// of a hub). A device with no USB parent (uhid) is named by its HID_PHYS,
// without the interface part that differs between its interfaces
// ("usb-0000:00:14.0-1.2/input0" -> "usb-0000:00:14.0-1.2"). Empty when
// neither says anything.
std::string hidPort(std::optional<std::string_view> usbDeviceSysPath, std::optional<std::string_view> hidPhys);

// The vendor and product ID in a HID device's HID_ID property
// ("0003:00000416:0000A316"); nullopt when it does not hold them.
std::optional<std::pair<std::uint16_t, std::uint16_t>> hidIds(std::string_view hidId);

// The bus field of HID_ID for USB (BUS_USB in <linux/input.h>).
inline constexpr std::uint16_t kUsbHidBus = 0x0003;

// True when a HID device's HID_ID holds IDs (as hidIds reads them) and names
// the USB bus: a receiver is a USB device, and another bus (Bluetooth, I2C)
// carries some other product, whatever IDs it reports.
bool isOnUsbBus(std::string_view hidId);

// The hidraw nodes present on the USB bus, with IDs and port, from udev alone, in udev's
// order. A device removed in the middle of the listing is left out: what
// udev cannot read of it is taken as its absence, never dereferenced.
// nullopt when udev cannot be asked.
std::optional<std::vector<HidInterfaceInfo>> describeHidrawNodes();

// The port of the HID device behind the hidraw node `devnode`
// ("/dev/hidraw3"); empty when udev does not know it.
std::string hidrawPort(const std::string& devnode);

}  // namespace updater
