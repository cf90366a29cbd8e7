/*
 * Picks the HID bus and the maker of device notices when the program starts, from the platform and
 * one environment variable. A non-empty value selects the receiver emulator and is taken as its
 * socket path; otherwise the real bus is built. The result carries that path in emulatorSocket,
 * which the command line tests to tell an emulated run from a real one. Notices come through a
 * factory, so no source is opened until the caller invokes registerNotices.
 */
#include "device/Backend.h"

#ifdef _WIN32
#include "WindowsHidBus.h"
#include "WindowsNoticeSource.h"
#else
#include "EmulatorBus.h"
#include "HidapiBus.h"
#include "HidrawPort.h"
#include "UdevNoticeSource.h"
#endif

#include <cstdlib>

namespace updater {

namespace {

constexpr const char* kEmulatorVariable = "RECEIVER_UPDATER_EMULATOR";

#ifdef _WIN32
// The bus of a Windows build asked for the emulator, whose socket it cannot
// reach: no receiver at all, rather than the real ones the caller meant to
// keep out of it.
class NoBus final : public HidBus {
public:
    std::unique_ptr<HidHandle> open(const std::string&) override { return nullptr; }
    std::optional<std::vector<HidInterfaceInfo>> describe() override { return std::nullopt; }
    ClaimAttempt claim(const std::string& path) override {
        return {ClaimStatus::Gone, nullptr, path + ": the receiver emulator is not served on Windows"};
    }
};
#endif

}  // namespace

bool usesRealHidBus() {
    const char* socketPath = std::getenv(kEmulatorVariable);
    // Unset and empty both mean the real bus; the null test must come first, since getenv returns
    // null for an unset variable.
    return socketPath == nullptr || *socketPath == '\0';
}

#ifdef _WIN32
DeviceBackend selectDeviceBackend(Log& log) {
    DeviceBackend backend;
    if (!usesRealHidBus()) {
        log.write(LogArea::Device, std::string(kEmulatorVariable) +
                                       " is set, but the receiver emulator's socket cannot be reached on Windows: no "
                                       "receiver is looked for");
        // getenv cannot give null here: usesRealHidBus() has just found a non-empty value.
        // registerNotices is not assigned on this path, as there is nothing to watch.
        backend.emulatorSocket = std::getenv(kEmulatorVariable);
        backend.bus = std::make_unique<NoBus>();
        return backend;
    }
    backend.bus = std::make_unique<WindowsHidBus>(log);
    backend.registerNotices = []() -> std::unique_ptr<DeviceNoticeSource> {
        return std::make_unique<WindowsNoticeSource>();
    };
    return backend;
}
#else
DeviceBackend selectDeviceBackend(Log& log) {
    const char* socketPath = std::getenv(kEmulatorVariable);
    if (socketPath != nullptr && *socketPath != '\0') {
        // Copied because the environment's own storage may change later, while the factory below
        // keeps the path by value and may run long after this function returns.
        std::string path(socketPath);
        DeviceBackend backend;
        backend.emulatorSocket = path;
        backend.bus = std::make_unique<EmulatorBus>(path);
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
#endif

}  // namespace updater
