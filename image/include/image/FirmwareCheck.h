#pragma once
// The checks every image passes before anything is written, whether it is
// built in, named on the command line or dropped on the window: the loader's
// rules, every record's checksum (not only the Data records' the loader
// verifies: a damaged address record would move bytes without changing their
// sum), known record types only, a non-empty image that ends within the flash.
// And what identifies an image: its 16-bit sum and the digest of its content.

#include "image/FirmwareImage.h"
#include "image/Sha256.h"
#include "image/StandIn.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace updater {

class MessagePump;

// Bytes of application flash the boot loader is told it may write (69,632):
// an image must end at or below this address.
inline constexpr std::uint32_t kFlashLimit = 0x11000;

// The 16-bit additive sum of the image's `length` bytes from startAddress
// (bytes no record covers count as 0x00): what the boot loader reports after
// writing exactly this image.
std::uint16_t imageSum(const FirmwareImage& image);

// SHA-256 of the image's content, spelt as text: startAddress and length in
// eight upper-case hex digits each, separated and followed by ':', then each
// of the `length` bytes in two.
Sha256Digest imageDigest(const FirmwareImage& image);

// True when `image` holds the demonstration stand-in, however it was named,
// laid out in records, padded, trimmed, moved or patched (image/StandIn.h).
bool isStandInImage(const FirmwareImage& image);
// ... judged by the stand-in's distinctive blocks `standIn`: the build's tool
// (image/tool), which makes the table isStandInImage reads, judges with it.
bool isStandInImage(const FirmwareImage& image, std::span<const StandInBlock> standIn);

// What is known of an image that passed every check.
struct FirmwareSummary {
    std::uint32_t startAddress = 0;
    std::uint32_t length = 0;
    std::uint16_t sum = 0;  // imageSum()
    bool standIn = false;   // isStandInImage()
};

// Checks `lines` with every rule above and, when they pass, leaves their image
// in `image`. On failure, `error` (when given) says where and why.
std::optional<FirmwareSummary> checkFirmwareImage(std::span<const std::string_view> lines, FirmwareImage& image,
                                                  MessagePump& pump, HexLoadError* error = nullptr);
// The same, judging the stand-in by `standIn`.
std::optional<FirmwareSummary> checkFirmwareImage(std::span<const std::string_view> lines, FirmwareImage& image,
                                                  MessagePump& pump, std::span<const StandInBlock> standIn,
                                                  HexLoadError* error = nullptr);

// The checksum a file name declares by ending in "_XXXX.hex" (four hex
// digits, as the leftover file "..._A34A.hex" does); nullopt when it declares none.
std::optional<std::uint16_t> checksumDeclaredByName(std::string_view fileName);

}  // namespace updater
