#pragma once
// One receiver played as a USB HID gadget: built through configfs on one of
// the software device controllers of dummy_hcd and bound to it, it is
// enumerated by the host side of the same kernel like a plugged-in receiver
// (USB enumeration, usbhid, a hidraw node under a USB device on its own bus
// and port). The answers go through the gadget's /dev/hidgN. The destructor
// unbinds the gadget (the host sees the receiver unplugged) and removes it.

#include "PlayedDevice.h"
#include "UniqueFd.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace updater::uhid {

// How the host's output reports reach the device: through an interrupt OUT
// endpoint, or, for a device that has none, as SET_REPORT on the control pipe.
enum class OutputPath { InterruptOut, ControlPipe };

class GadgetDevice final : public PlayedDevice {
public:
    // Builds the gadget `name` with the identity's IDs and the receiver's
    // report layout and binds it to `controller` (a device controller in
    // /sys/class/udc, such as dummy_udc.0); throws std::system_error, naming
    // the file, when configfs or the controller refuse.
    GadgetDevice(const Identity& identity, const std::string& name, const std::string& controller,
                 OutputPath outputPath);
    ~GadgetDevice() override;

    int fileDescriptor() const override { return hidg_.get(); }
    short pollEvents() const override;
    std::optional<DeviceEvent> readEvent() override;
    void sendInput(std::span<const std::uint8_t> report) override;
    // The hidraw node under the host controller paired with the device
    // controller, with this gadget's IDs; its port is the USB device's name.
    std::optional<HostNode> hostNode(int waitMs) const override;

private:
    void remove() noexcept;
    void flushAnswers();

    Identity identity_;
    std::filesystem::path gadget_;             // its directory in configfs
    std::string hostController_;               // the paired host controller's platform device, dummy_hcd.N
    std::vector<std::filesystem::path> made_;  // what was made in configfs, in order
    bool bound_ = false;
    UniqueFd hidg_;
    std::deque<std::vector<std::uint8_t>> waiting_;  // answers the endpoint has not taken yet
};

}  // namespace updater::uhid
