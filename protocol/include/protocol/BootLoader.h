#pragma once
// The conversation with the boot loader on an opened receiver: connecting,
// programming with verification, and disconnecting.

#include "image/FirmwareImage.h"
#include "protocol/Host.h"
#include "protocol/IspLink.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

struct TargetInfo {
    std::uint8_t bootLoaderVersion = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t config0 = 0;
    std::uint32_t config1 = 0;
    std::uint32_t flashSize = 0;
};

inline constexpr std::uint32_t kFlashSize = 0x11000;
inline constexpr std::uint8_t kMaxBootLoaderVersion = 38;
// From this version on the checksum comes from the last data answer, and the
// flash size is not sent.
inline constexpr std::uint8_t kVersionWithDataChecksum = 35;
inline constexpr std::chrono::milliseconds kConnectWait{100};
inline constexpr int kProgressHeldAt = 539;
// Resends of one chunk in a row after which programming gives up.
inline constexpr int kMaxResendsInARow = 8;

// The process-wide records and the host services, owned by whoever runs the
// protocol (the window, or a test) and lent to each call.
struct BootLoaderSession {
    IspLink& link;
    TargetInfo& target;
    FirmwareImage& image;
    std::span<const std::string_view> firmwareText;  // the built-in Intel HEX lines
    std::uint16_t expectedChecksum;                   // what the boot loader reports for that text
    Clock& clock;
    MessagePump& pump;
    ProgressBar& progress;
};

bool connectBootLoader(BootLoaderSession& session);
void disconnectBootLoader(BootLoaderSession& session);
bool programApplication(BootLoaderSession& session);
bool queryChecksum(BootLoaderSession& session, std::uint32_t startAddress, std::uint32_t length,
                   std::uint16_t& checksum);

}  // namespace updater
