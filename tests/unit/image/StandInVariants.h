#pragma once
// The demonstration stand-in as it might be passed on, renamed, padded,
// trimmed, moved or patched, and images that have nothing to do with it: for
// the image's tests and the update run's.

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "HexRecords.h"
#include "StandInFirmware.h"
#include "image/FirmwareCheck.h"

namespace updater::test {

// Intel HEX lines for `bytes` from address `start`: records of at most 16
// bytes that never cross a 64 KiB boundary, an extended linear address record
// before each 64 KiB, then End Of File.
inline std::vector<std::string> hexLines(const std::vector<std::uint8_t>& bytes, std::uint32_t start) {
    constexpr std::size_t kRecordBytes = 16;
    std::vector<std::string> lines;
    std::uint32_t upper = 0xFFFFFFFF;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::uint32_t address = start + static_cast<std::uint32_t>(at);
        if (address >> 16 != upper) {
            upper = address >> 16;
            lines.push_back(linear(static_cast<std::uint16_t>(upper)));
        }
        const std::size_t count =
            std::min({kRecordBytes, bytes.size() - at, std::size_t{0x10000} - (address & 0xFFFF)});
        const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
        lines.push_back(data(static_cast<std::uint16_t>(address), {first, first + static_cast<std::ptrdiff_t>(count)}));
        at += count;
    }
    lines.push_back(endOfFile());
    return lines;
}

// The stand-in's bytes.
inline std::vector<std::uint8_t> standInBytes() {
    auto image = makeImage();
    CountingPump pump;
    if (!checkFirmwareImage(standInFirmwareLines(), *image, pump)) return {};
    return {image->bytes.begin(), image->bytes.begin() + image->length};
}

// `count` bytes of a generator the stand-in's was not made with.
inline std::vector<std::uint8_t> generatedBytes(std::uint32_t seed, std::size_t count) {
    std::mt19937 engine(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(engine() >> 24);
    return bytes;
}

struct ImageVariant {
    std::string name;
    std::vector<std::string> lines;
};

inline std::vector<std::uint8_t> slice(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    return {bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Copies of the stand-in that must all be recognised.
inline std::vector<ImageVariant> standInVariants() {
    constexpr std::size_t kPage = 4096;
    const std::vector<std::uint8_t> standIn = standInBytes();
    const std::size_t paddedLength = (standIn.size() + kPage - 1) / kPage * kPage;
    auto padded = [&](std::uint8_t fill) {
        std::vector<std::uint8_t> bytes = standIn;
        bytes.resize(paddedLength, fill);
        return bytes;
    };
    auto patched = [](std::vector<std::uint8_t> bytes, std::size_t every) {
        for (std::size_t at = every / 2; at < bytes.size(); at += every) bytes[at] ^= 0x5A;
        return bytes;
    };
    std::vector<std::uint8_t> filledInFront(0x100, 0xFF);
    filledInFront.insert(filledInFront.end(), standIn.begin(), standIn.end());

    std::vector<std::string> exact(standInFirmwareLines().begin(), standInFirmwareLines().end() - 1);
    std::vector<std::string> withEmptyRecords = exact;
    withEmptyRecords.insert(withEmptyRecords.begin(), data(0x0000, {}));
    withEmptyRecords.insert(withEmptyRecords.end() - 1, data(0xF000, {}));  // past the image's end

    return {
        {"Exact", exact},
        {"OtherRecordLayout", hexLines(standIn, 0)},
        {"PaddedWithFFToAPage", hexLines(padded(0xFF), 0)},
        {"PaddedWithZerosToAPage", hexLines(padded(0x00), 0)},
        {"FilledInFrontWithFF", hexLines(filledInFront, 0)},
        {"MovedToAnotherStart", hexLines(standIn, 0x2000)},
        {"MovedByAnOddNumberOfBytes", hexLines(standIn, 3)},
        {"TrimmedAtBothEnds", hexLines(slice(standIn, 4096, standIn.size() - 4096), 0)},
        {"TrimmedToAKilobyte", hexLines(slice(standIn, 8192, 9216), 0x100)},
        {"TrimmedTo100BytesAtAnOddPlace", hexLines(slice(standIn, 8195, 8295), 0)},
        {"PatchedInFortyPlaces", hexLines(patched(standIn, standIn.size() / 40), 0)},
        {"PatchedEvery100Bytes", hexLines(patched(standIn, 100), 0)},
        {"WithRecordsWithoutData", withEmptyRecords},
        {"MovedPaddedAndPatched", hexLines(patched(padded(0xFF), 1000), 0x1005)},
    };
}

// Images that have nothing to do with the stand-in and must never be taken for it.
inline std::vector<ImageVariant> unrelatedImages() {
    const std::vector<std::uint8_t> standIn = standInBytes();
    // A real image's shape: the stand-in's vector table and handler loops
    // (blocks any Cortex-M image may share), other code between and after.
    constexpr std::size_t kVectorTableBytes = 192;
    constexpr std::size_t kLoopsStart = 0x400;
    constexpr std::size_t kLoopsEnd = 0x484;
    std::vector<std::uint8_t> sameShape = generatedBytes(4, standIn.size());
    std::copy_n(standIn.begin(), kVectorTableBytes, sameShape.begin());
    std::copy(standIn.begin() + kLoopsStart, standIn.begin() + kLoopsEnd, sameShape.begin() + kLoopsStart);
    return {
        {"GeneratedLikeTheStandIn", hexLines(generatedBytes(1, standIn.size()), 0)},
        {"GeneratedOverTheWholeFlash", hexLines(generatedBytes(2, kFlashLimit), 0)},
        {"GeneratedAndSmall", hexLines(generatedBytes(3, 40), 0x100)},
        {"TheStandInsVectorTableWithOtherCode", hexLines(sameShape, 0)},
        {"AllFF", hexLines(std::vector<std::uint8_t>(4096, 0xFF), 0)},
    };
}

}  // namespace updater::test
