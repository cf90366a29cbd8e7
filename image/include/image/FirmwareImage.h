#pragma once
// The application image as a flat byte image, and its loader from Intel HEX text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

class MessagePump;

inline constexpr std::size_t imageCapacity = 524288;  // 512 KiB

// One instance for the whole run, in static storage (never allocated per load).
struct FirmwareImage {
    std::uint32_t startAddress = 0;
    std::uint32_t length = 0;
    std::array<std::uint8_t, imageCapacity> bytes{};
};

// The value of `width` (2 or 4) characters of `line` from 1-based position
// `position`, as the C library reads base 16: leading white space skipped,
// stopping at the first non-digit, 0 without a leading digit.
std::uint32_t hexField(std::string_view line, std::size_t position, std::size_t width);

// Both passes over `lines`; true when pass 2 reached the End Of File record.
// Lets `pump` handle the window's messages after lines as the loader does.
bool parseIntelHex(std::span<const std::string_view> lines, std::size_t capacity, FirmwareImage& image,
                   MessagePump& pump);

// Builds `image` from the built-in text: true when it parsed and its length
// fits imageCapacity.
bool loadApplicationImage(FirmwareImage& image, std::span<const std::string_view> lines, MessagePump& pump);

}  // namespace updater
