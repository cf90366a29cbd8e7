#pragma once
// The boot loader's 64-byte ISP (in-system programming: the flash rewritten
// over the USB link, in the receiver) packets, carried in 65-byte HID reports
// whose byte 0 is the report ID 0. Fields wider than a byte are
// little-endian; offsets below are within the packet (the offset within the
// report is one more).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace updater {

inline constexpr std::size_t kPacketSize = 64;
inline constexpr std::size_t kReportBufferSize = 256;  // of which kReportSize are used

// Packet offsets.
inline constexpr std::size_t kCommandOffset = 0;   // request: 32-bit command code
inline constexpr std::size_t kEchoOffset = 0;      // answer: 16-bit checksum echo
inline constexpr std::size_t kSequenceOffset = 4;  // 32-bit packet number
inline constexpr std::size_t kPayloadOffset = 8;   // 56 bytes of payload
inline constexpr std::size_t kPayloadSize = 56;
inline constexpr std::size_t kFirstChunkOffset = 16;  // UpdateApplication: image bytes
inline constexpr std::size_t kFirstChunkSize = 48;
inline constexpr std::size_t kContinueChunkSize = 56;

enum class IspCommand : std::uint32_t {
    ContinueData = 0x00,
    UpdateApplication = 0xA0,
    ReadConfig = 0xA2,
    SyncPacketNumber = 0xA4,
    GetVersion = 0xA6,
    SetFlashSize = 0xAA,
    RunApplication = 0xAB,
    GetDeviceId = 0xB1,
    ReadChecksum = 0xC8,
    ResendPacket = 0xFF,
};

constexpr std::uint32_t code(IspCommand command) { return static_cast<std::uint32_t>(command); }

// The name of a command code, for test failure messages ("0x3C" for unknown codes).
std::string_view commandName(std::uint32_t code);

// The sum of `count` bytes in a 16-bit accumulator that wraps; a count of 0 or
// less gives 0.
std::uint16_t additiveChecksum16(const std::uint8_t* bytes, std::int32_t count);

// Little-endian field access.
std::uint16_t readLe16(const std::uint8_t* at);
std::uint32_t readLe32(const std::uint8_t* at);
void writeLe32(std::uint8_t* at, std::uint32_t value);

}  // namespace updater
