#include "protocol/IspPacket.h"

#include <array>

namespace updater {

namespace {

// "0x00" .. "0xFF", so that an unknown code below 0x100 still has a printable name.
constexpr std::array<std::array<char, 4>, 256> makeHexNames() {
    constexpr char digits[] = "0123456789ABCDEF";
    std::array<std::array<char, 4>, 256> names{};
    for (std::size_t value = 0; value < names.size(); ++value) {
        names[value] = {'0', 'x', digits[value >> 4], digits[value & 0xF]};
    }
    return names;
}

constexpr auto kHexNames = makeHexNames();

}  // namespace

std::string_view commandName(std::uint32_t code) {
    switch (static_cast<IspCommand>(code)) {
    case IspCommand::ContinueData: return "ContinueData";
    case IspCommand::UpdateApplication: return "UpdateApplication";
    case IspCommand::ReadConfig: return "ReadConfig";
    case IspCommand::SyncPacketNumber: return "SyncPacketNumber";
    case IspCommand::GetVersion: return "GetVersion";
    case IspCommand::SetFlashSize: return "SetFlashSize";
    case IspCommand::RunApplication: return "RunApplication";
    case IspCommand::GetDeviceId: return "GetDeviceId";
    case IspCommand::ReadChecksum: return "ReadChecksum";
    case IspCommand::ResendPacket: return "ResendPacket";
    }
    if (code < kHexNames.size()) {
        // The entries have no terminating null, so the view has to carry the length; it points
        // into static storage and stays valid.
        return {kHexNames[code].data(), kHexNames[code].size()};
    }
    return "unknown";
}

// Wraps modulo 65536: a sum of 0xFFFF plus a byte of 2 gives 1. A count of zero or less gives 0.
std::uint16_t additiveChecksum16(const std::uint8_t* bytes, std::int32_t count) {
    std::uint16_t sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    }
    return sum;
}

std::uint16_t readLe16(const std::uint8_t* at) { return static_cast<std::uint16_t>(at[0] | (at[1] << 8)); }

std::uint32_t readLe32(const std::uint8_t* at) {
    // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

void writeLe32(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
    at[2] = static_cast<std::uint8_t>(value >> 16);
    at[3] = static_cast<std::uint8_t>(value >> 24);
}

}  // namespace updater
