/*
 * Picks the device side the program runs on: the receiver emulator when an environment variable
 * names its socket, real HID devices otherwise. Bus and notice source are set together, so
 * listings and notices come from the same side.
 */
#include "device/Backend.h"

#include "EmulatorBus.h"
#include "HidapiBus.h"
#include "HidrawPort.h"
#include "UdevNoticeSource.h"

#include <cstdlib>

namespace updater {

namespace {

constexpr const char* kEmulatorVariable = "RECEIVER_UPDATER_EMULATOR";

}  // namespace

// An empty value counts as unset, as in selectDeviceBackend(); the two tests must stay alike.
bool usesRealHidBus() {
    const char* socketPath = std::getenv(kEmulatorVariable);
    return socketPath == nullptr || *socketPath == '\0';
}

DeviceBackend selectDeviceBackend(Log& log) {
    const char* socketPath = std::getenv(kEmulatorVariable);
    if (socketPath != nullptr && *socketPath != '\0') {
        std::string path(socketPath);
        DeviceBackend backend;
        backend.emulatorSocket = path;
        backend.bus = std::make_unique<EmulatorBus>(path);
        // Captures the path by value: the function outlives this call's locals.
        backend.registerNotices = [path]() -> std::unique_ptr<DeviceNoticeSource> {
            return std::make_unique<EmulatorNoticeSource>(path);
        };
        return backend;
    }
    DeviceBackend backend;
    backend.bus = std::make_unique<HidapiBus>(log, hidrawPort, describeHidrawNodes);
    backend.registerNotices = []() -> std::unique_ptr<DeviceNoticeSource> {
        return std::make_unique<UdevNoticeSource>();
    };
    return backend;
}

}  // namespace updater
