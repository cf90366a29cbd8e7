#pragma once
// The conversation with the boot loader on an opened receiver: connecting,
// programming with verification, and disconnecting.

#include "host/Host.h"
#include "protocol/IspLink.h"

#include <cstddef>
#include <cstdint>
#include <span>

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
// The largest image the 32-bit length field can announce.
inline constexpr std::size_t kMaxImageLength = 0xFFFFFFFFU;

// The application image as programming sees it: where it starts in the
// flash, and its bytes (gaps already filled).
struct ImageView {
    std::uint32_t startAddress = 0;
    std::span<const std::uint8_t> bytes;
};

// The records and the host services, owned by whoever runs the protocol (the
// update run, or a test) and lent to each call.
struct BootLoaderSession {
    IspLink& link;
    TargetInfo& target;
    Clock& clock;
    MessagePump& pump;
    ProgressBar& progress;
    Log& log;
};

// Synchronises with the boot loader, reads its version, device ID and
// configuration words, and tells an old boot loader the flash size. Starts the
// packet count at 1 itself. On failure it disconnects (without starting the
// application) and says in the log which step failed.
bool connectBootLoader(BootLoaderSession& session);
// The part of the connect that only reads: synchronisation, version, device
// ID and configuration words into the session's target, with nothing sent
// that changes the boot loader's state. The link is left unconnected, so a
// disconnect afterwards starts no application. On failure as connect.
bool identifyBootLoader(BootLoaderSession& session);
// The rest of the connect after identifyBootLoader: the flash size to an old
// boot loader; the link connected. On failure as connect.
bool completeConnect(BootLoaderSession& session);
// Starts the application when connected, releases the handle, and leaves the
// link closed. True when RunApplication was sent and its write was taken.
bool disconnectBootLoader(BootLoaderSession& session);
// Writes `image` and compares the checksum the boot loader reports with
// `expectedChecksum`. Starts the packet count at 1 itself. True only when
// every packet was taken and the checksums are equal; a failure says in the
// log which chunk or step failed.
bool programApplication(BootLoaderSession& session, ImageView image, std::uint16_t expectedChecksum);
bool queryChecksum(BootLoaderSession& session, std::uint32_t startAddress, std::uint32_t length,
                   std::uint16_t& checksum);

}  // namespace updater
