#pragma once
// The one place where the device backend is chosen.

#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "host/Host.h"

#include <functional>
#include <memory>
#include <string>

namespace updater {

struct DeviceBackend {
    std::unique_ptr<HidBus> bus;
    // Registers for device notices; called once by the window at start-up.
    std::function<std::unique_ptr<DeviceNoticeSource>()> registerNotices;
    // The socket of the receiver emulator when it stands in for the real bus
    // (the programs say so wherever they show receivers); empty otherwise.
    std::string emulatorSocket;
};

// The real HID bus (hidapi over hidraw, notices from udev), or, when the
// environment variable RECEIVER_UPDATER_EMULATOR names a socket, the receiver
// emulator behind that socket; then no real device is touched. Device errors
// go to `log`, which must outlive the backend.
DeviceBackend selectDeviceBackend(Log& log);

// True when selectDeviceBackend would choose the real HID bus (no emulator
// named), which carries real receivers.
bool usesRealHidBus();

}  // namespace updater
