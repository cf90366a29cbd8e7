#pragma once
// One HID device created from user space through /dev/uhid: to the kernel (and
// so to hidraw, hidapi and udev) it is as real as a plugged-in one. It lives as
// long as this object: the destructor tells the kernel to remove it.

#include "PlayedDevice.h"
#include "UniqueFd.h"

#include <optional>
#include <span>
#include <string>

namespace updater::uhid {

class UhidDevice final : public PlayedDevice {
public:
    // Creates the device; throws std::system_error when /dev/uhid cannot be
    // opened or refuses the creation. `uniq` makes the device findable in sysfs;
    // `phys` is its HID_PHYS, where udev takes a port from for a device with
    // no USB parent.
    UhidDevice(const Identity& identity, std::string uniq, const std::string& phys);
    ~UhidDevice() override;

    // Readable when the kernel has an event for the device.
    int fileDescriptor() const override { return fd_.get(); }
    // uhid takes every event at once: nothing waits.
    short pollEvents() const override;
    const Identity& identity() const { return identity_; }
    const std::string& uniq() const { return uniq_; }

    // Takes one waiting event (the descriptor is non-blocking); nullopt when
    // none is waiting. Report requests of the kernel are refused here.
    std::optional<DeviceEvent> readEvent() override;

    // Hands the kernel one input report (as many bytes as given).
    void sendInput(std::span<const std::uint8_t> report) override;

    // The device's hidraw node (/dev/hidrawN) and the port of its HID_PHYS.
    std::optional<HostNode> hostNode(int waitMs) const override;

private:
    void writeEvent(const void* event, std::size_t size);

    UniqueFd fd_;
    Identity identity_;
    std::string uniq_;
    std::string phys_;
};

}  // namespace updater::uhid
