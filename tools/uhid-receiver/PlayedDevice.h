#pragma once
// One receiver (or unrelated device) as the tool plays it to the kernel,
// whatever carries it: a uhid device (a HID device with no USB under it) or a
// USB HID gadget on a software device controller (the whole USB stack under
// it). The device lives as long as the object.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace updater::uhid {

struct Identity {
    std::uint16_t bus = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::string name;
};

// What the kernel tells the device, reduced to what a receiver reacts to.
struct DeviceEvent {
    enum class Kind { Output, Other };
    Kind kind = Kind::Other;
    std::vector<std::uint8_t> data;  // the output report as the device receives it
};

// The device as the host side sees it: its hidraw node and the port udev
// gives it (the USB device's name, such as "1-1", or the HID_PHYS without its
// "/inputN" part for a device with no USB under it).
struct HostNode {
    std::string path;
    std::string port;
};

class PlayedDevice {
public:
    virtual ~PlayedDevice() = default;
    PlayedDevice() = default;
    PlayedDevice(const PlayedDevice&) = delete;
    PlayedDevice& operator=(const PlayedDevice&) = delete;

    // The descriptor to poll, and for what (POLLOUT while answers wait for
    // the device to take them).
    virtual int fileDescriptor() const = 0;
    virtual short pollEvents() const = 0;

    // Takes one waiting event (the descriptor is non-blocking), after handing
    // on answers that waited; nullopt when none is waiting.
    virtual std::optional<DeviceEvent> readEvent() = 0;

    // Sends one input report: the report's bytes, no report ID. Answers the
    // device cannot take yet wait, in order, for readEvent.
    virtual void sendInput(std::span<const std::uint8_t> report) = 0;

    // The host side's hidraw node and port, once the kernel has made it;
    // waits for it at most `waitMs`.
    virtual std::optional<HostNode> hostNode(int waitMs) const = 0;
};

}  // namespace updater::uhid
