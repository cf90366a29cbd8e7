#pragma once
// One HID device created from user space through /dev/uhid: to the kernel (and
// so to hidraw, hidapi and udev) it is as real as a plugged-in one. It lives as
// long as this object: the destructor tells the kernel to remove it.

#include "UniqueFd.h"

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
    std::vector<std::uint8_t> data;  // the output report as the kernel hands it over
};

class UhidDevice {
public:
    // Creates the device; throws std::system_error when /dev/uhid cannot be
    // opened or refuses the creation. `uniq` makes the device findable in sysfs;
    // `phys` is its HID_PHYS, where udev takes a port from for a device with
    // no USB parent.
    UhidDevice(const Identity& identity, std::string uniq, const std::string& phys);
    ~UhidDevice();
    UhidDevice(const UhidDevice&) = delete;
    UhidDevice& operator=(const UhidDevice&) = delete;

    // Readable when the kernel has an event for the device.
    int fileDescriptor() const { return fd_.get(); }
    const Identity& identity() const { return identity_; }
    const std::string& uniq() const { return uniq_; }

    // Takes one waiting event (the descriptor is non-blocking); nullopt when
    // none is waiting. Report requests of the kernel are refused here.
    std::optional<DeviceEvent> readEvent();

    // Hands the kernel one input report (as many bytes as given).
    void sendInput(std::span<const std::uint8_t> report);

    // The device's hidraw node (/dev/hidrawN), once the kernel has made it;
    // waits for it at most `waitMs`.
    std::optional<std::string> hidrawPath(int waitMs) const;

private:
    void writeEvent(const void* event, std::size_t size);

    UniqueFd fd_;
    Identity identity_;
    std::string uniq_;
};

}  // namespace updater::uhid
