#pragma once
// The application image as a flat byte image, and its loader from Intel HEX text.

#include "image/Wording.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

class MessagePump;

// The most bytes an image may span.
inline constexpr std::size_t imageCapacity = 524288;  // 512 KiB

// The bytes hold the image's extent, no more: each receiver of an update
// --all has one, and thousands of them at the capacity would take gigabytes.
struct FirmwareImage {
    std::uint32_t startAddress = 0;
    std::uint32_t length = 0;
    std::vector<std::uint8_t> bytes;
};

// Why a text did not load: the 1-based line it stopped at (0 when the text
// as a whole is at fault) and the reason, e.g. "record checksum 0x4C,
// expected 0x4B", in English and as a wording for the user's language.
// The reasons both the loader and the image checks give.
inline constexpr std::string_view kNotARecord =
    UPDATER_WORDING("ImageCheck", "not a record: a record line starts with ':'");
inline constexpr std::string_view kNoEndOfFile = UPDATER_WORDING("ImageCheck", "no End Of File record");
// Anything but empty lines after the End Of File record: the loader stops
// there, so the rest (a second file joined on, say) would be left out unseen.
inline constexpr std::string_view kAfterEndOfFile =
    UPDATER_WORDING("ImageCheck", "the file goes on after its End Of File record, where the image ends");
inline constexpr std::string_view kRecordChecksum = UPDATER_WORDING("ImageCheck", "record checksum %1, expected %2");

struct HexLoadError {
    std::size_t line = 0;
    std::string reason;
    Wording wording{};

    // "<source>:<line>: <reason>", or "<source>: <reason>" without a line.
    std::string describe(std::string_view source) const;
};

// The value of `width` (2 or 4) characters of `line` from 1-based position
// `position`, as the C library reads base 16: leading white space skipped,
// stopping at the first non-digit, 0 without a leading digit.
std::uint32_t hexField(std::string_view line, std::size_t position, std::size_t width);

// Both passes over `lines`; true when pass 2 reached the End Of File record.
// Pass 2 sizes the bytes to the extent pass 1 found (at most `capacity`, and
// never more than imageCapacity); a failure before it leaves them as they were.
// Lets `pump` handle the host's events after lines as the loader does. On
// failure, `error` (when given) says where and why.
bool parseIntelHex(std::span<const std::string_view> lines, std::size_t capacity, FirmwareImage& image,
                   MessagePump& pump, HexLoadError* error = nullptr);

// Builds `image` from Intel HEX lines: true when they parsed and the length
// fits imageCapacity. On failure, `error` (when given) says where and why.
bool loadApplicationImage(FirmwareImage& image, std::span<const std::string_view> lines, MessagePump& pump,
                          HexLoadError* error = nullptr);

// The image's bytes from startAddress, `length` of them.
std::span<const std::uint8_t> imageBytes(const FirmwareImage& image);

}  // namespace updater
