#pragma once
// The HID bus and device notices of a receiver emulator listening on a Unix
// socket (see EmulatorProtocol.h); no real device is touched.

#include "UniqueFd.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"

#include <chrono>
#include <memory>
#include <string>

namespace updater {

// How long a LIST or OPEN waits for the emulator's reply (and for the
// connection to be accepted).
inline constexpr std::chrono::milliseconds kEmulatorReplyWait{2000};

class EmulatorBus final : public HidBus {
public:
    explicit EmulatorBus(std::string socketPath);

    std::unique_ptr<HidHandle> open(const std::string& path) override;
    // nullopt when the emulator cannot be reached, its list is malformed,
    // or it predates IDs in its list.
    std::optional<std::vector<HidInterfaceInfo>> describe() override;
    // Asks the emulator whether the receiver would open (NoAccess for one
    // declared access=denied, Gone for one not present), then takes flock's
    // lock on the receiver's lock file (emulator::lockFileOf): Busy while
    // another process, or another claim of this one, holds it.
    ClaimAttempt claim(const std::string& path) override;

private:
    std::string socketPath_;
};

// A WATCH connection. When it cannot be made, fileDescriptor() is -1. When the
// emulator ends it, the descriptor stays valid but never becomes readable again.
class EmulatorNoticeSource final : public DeviceNoticeSource {
public:
    explicit EmulatorNoticeSource(const std::string& socketPath);

    int fileDescriptor() const override;
    std::vector<DeviceNotice> drain() override;
    bool ended() const override { return ended_; }

private:
    void end();

    UniqueFd fd_;
    bool ended_ = false;
};

}  // namespace updater
