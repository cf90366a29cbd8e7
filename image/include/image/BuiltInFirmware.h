#pragma once
// The application image that this program carries, as Intel HEX lines, and the
// checksum that a boot loader reports after writing exactly that image.

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

// Fixed when the image was generated (tools/firmware/generate-firmware.py); a test
// proves that a boot loader reports this sum after writing the image.
inline constexpr std::uint16_t kBuiltInFirmwareChecksum = 0xA34A;

// The lines of the built-in text, in order (the final empty line included).
std::span<const std::string_view> builtInFirmwareLines();

}  // namespace updater
