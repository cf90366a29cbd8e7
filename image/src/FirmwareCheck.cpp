/*
 * Checks Intel HEX lines, loads them into an image and sums up the result. checkFirmwareImage
 * first has checkRecords go through the text, and only then lets loadApplicationImage fill the
 * image, whose emptiness and extent are tested last. The first failure ends the check; its line
 * and reason go to the caller's HexLoadError through fail or the loader. The sum and the digest
 * work on an image already loaded, and the checksum in a file's name is read from the name alone.
 */
#include "image/FirmwareCheck.h"

#include "host/NumberText.h"

#include "image/StandIn.h"

#include <cctype>
#include <string>
#include <vector>

namespace updater {
namespace {

// Characters of a record without data: ':', count, offset, type, checksum.
constexpr std::size_t kEmptyRecordCharacters = 11;
constexpr std::size_t kTypeIndex = 3;  // bytes of a record: count, offset (2), type, data..., checksum
constexpr std::size_t kDataIndex = 4;

constexpr std::uint8_t kData = 0x00;
constexpr std::uint8_t kEndOfFile = 0x01;
constexpr std::uint8_t kExtendedSegmentAddress = 0x02;
constexpr std::uint8_t kStartSegmentAddress = 0x03;
constexpr std::uint8_t kExtendedLinearAddress = 0x04;
constexpr std::uint8_t kStartLinearAddress = 0x05;

constexpr std::size_t kAddressRecordBytes = 2;
constexpr std::size_t kStartAddressRecordBytes = 4;

// The digest's own text of a number: upper-case digits, as every digest made
// so far was taken over (a build's, the stand-in blocks'), whatever the
// messages write.
std::string digestDigits(std::uint32_t value, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(width), '0');
    // Fills from the right, so short values keep leading zeros: 0x1A at width 4 gives "001A".
    // Digits beyond the width are dropped.
    for (int i = width - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

// A flash address as the firmware line writes it: 0x and eight hex digits, or
// more for an end past 4 GiB, which an extended address record can reach.
std::string flashAddress(std::uint64_t address) {
    // Widens while digits remain above the width: 0x100000010 is written with nine. The bound of
    // 16 is tested first, because shifting a 64-bit value by 64 is undefined.
    int width = 8;
    while (width < 16 && (address >> (4 * width)) != 0) ++width;
    std::string text = "0x";
    for (int i = width - 1; i >= 0; --i) text += "0123456789ABCDEF"[(address >> (4 * i)) & 0xF];
    return text;
}

// Takes only a hex digit: both callers test with isxdigit first, and other characters would give a
// meaningless value.
std::uint8_t digitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return static_cast<std::uint8_t>(c - 'A' + 10);
}

// Returns false so that a check can report and leave in one statement. The English text is made
// before the wording is moved from; a null error drops the reason but not the failure.
bool fail(HexLoadError* error, std::size_t line, Wording reason) {
    if (error != nullptr) {
        error->line = line;
        error->reason = reason.english();
        error->wording = std::move(reason);
    }
    return false;
}

// The record checks the loader leaves out, line by line up to End Of File.
bool checkRecords(std::span<const std::string_view> lines, HexLoadError* error) {
    std::uint32_t extensionBase = 0;  // what the latest address record adds to a load offset
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const std::size_t number = index + 1;
        // An empty line before the End Of File record is refused here too; empty lines are
        // accepted only after it.
        if (line.empty() || line.front() != ':') {
            return fail(error, number, {kNotARecord, {}});
        }
        for (std::size_t at = 1; at < line.size(); ++at) {
            if (std::isxdigit(static_cast<unsigned char>(line[at])) == 0) {
                return fail(error, number,
                            {UPDATER_WORDING("ImageCheck", "the character in column %1 is not a hex digit"),
                             {WordingValue::count(at + 1)}});
            }
        }
        // A whole record has an odd number of characters, the colon and then pairs. Passing this
        // leaves at least five decoded bytes, so the count, offset and type below exist.
        if (line.size() < kEmptyRecordCharacters || line.size() % 2 == 0) {
            return fail(
                error, number,
                {UPDATER_WORDING("ImageCheck", "a record of %1 characters; a record has 11 and 2 for each data byte"),
                 {WordingValue::count(line.size())}});
        }
        std::vector<std::uint8_t> bytes;
        bytes.reserve(line.size() / 2);
        for (std::size_t at = 1; at + 1 < line.size(); at += 2) {
            bytes.push_back(static_cast<std::uint8_t>(digitValue(line[at]) << 4 | digitValue(line[at + 1])));
        }
        // The count byte must agree with the line: a count of 0x10 needs 11 + 32 = 43 characters.
        const std::size_t count = bytes[0];
        const std::size_t expectedCharacters = kEmptyRecordCharacters + 2 * count;
        if (line.size() != expectedCharacters) {
            return fail(error, number,
                        {UPDATER_WORDING("ImageCheck", "a record of %1 characters for %2 data bytes, expected %3"),
                         {WordingValue::count(line.size()), WordingValue::count(count),
                          WordingValue::count(expectedCharacters)}});
        }
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i + 1 < bytes.size(); ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
        // The checksum brings the sum of all the record's bytes to 0 modulo 256. For ":00000001FF"
        // the others add up to 1, so 0xFF is expected; a sum of 0 gives 256, which the cast turns
        // into 0.
        const auto expected = static_cast<std::uint8_t>(256U - sum);
        if (bytes.back() != expected) {
            return fail(error, number, {kRecordChecksum, {hex8(bytes.back()), hex8(expected)}});
        }
        const std::uint8_t type = bytes[kTypeIndex];
        const std::uint32_t offset = std::uint32_t{bytes[1]} << 8 | bytes[2];
        // Valid only for i below count; beyond that it would read the checksum or past the end.
        // The address records check their count before using it.
        const auto payload = [&](std::size_t i) { return std::uint32_t{bytes[kDataIndex + i]}; };
        switch (type) {
        case kData: {
            // The end is one past the last byte, so data ending exactly at the limit passes. The
            // sum is taken in 64 bits because a base of 0xFFFF0000 plus offset and count can pass
            // 32 bits and would wrap to a low address.
            const std::uint64_t end = std::uint64_t{extensionBase} + offset + count;
            if (end > kFlashLimit) {
                return fail(error, number,
                            {UPDATER_WORDING("ImageCheck", "data ends at address %1, beyond the %2 bytes of flash"),
                             {flashAddress(end), WordingValue::count(kFlashLimit)}});
            }
            break;
        }
        case kEndOfFile:
            // The only way to succeed. The remaining lines are looked through for content but not
            // checked as records, and the line reported is that of the content, not of this
            // record.
            for (std::size_t after = index + 1; after < lines.size(); ++after) {
                if (!lines[after].empty()) {
                    return fail(error, after + 1, {kAfterEndOfFile, {}});
                }
            }
            return true;
        case kExtendedSegmentAddress:
        case kExtendedLinearAddress:
            if (count != kAddressRecordBytes) {
                return fail(
                    error, number,
                    {UPDATER_WORDING("ImageCheck", "an address record of type %1 with %2 data bytes, expected 2"),
                     {hexDigits(type, 2), WordingValue::count(count)}});
            }
            // Replaces the earlier base rather than adding to it. A payload of 0x1000 in type 02
            // and one of 0x0001 in type 04 both give 0x10000; the largest, 0xFFFF times 65536,
            // still fits 32 bits.
            extensionBase = (payload(0) << 8 | payload(1)) * (type == kExtendedSegmentAddress ? 16U : 65536U);
            break;
        case kStartSegmentAddress:
        case kStartLinearAddress:
            if (count != kStartAddressRecordBytes) {
                return fail(
                    error, number,
                    {UPDATER_WORDING("ImageCheck", "a start address record of type %1 with %2 data bytes, expected 4"),
                     {hexDigits(type, 2), WordingValue::count(count)}});
            }
            break;  // where the application starts: not the updater's business
        default:
            return fail(error, number,
                        {UPDATER_WORDING("ImageCheck", "record type %1; only types 00 to 05 are known"), {hex8(type)}});
        }
    }
    return fail(error, 0, {kNoEndOfFile, {}});
}

}  // namespace

// Adds the bytes modulo 65536: 300 bytes of 0xFF make 76500, which is kept as 10964 (0x2AD4).
std::uint16_t imageSum(const FirmwareImage& image) {
    std::uint16_t sum = 0;
    for (const std::uint8_t byte : imageBytes(image)) sum = static_cast<std::uint16_t>(sum + byte);
    return sum;
}

// Hashes text, not raw bytes: start address and length as eight digits, each followed by a colon,
// then two digits a byte. An image of two bytes at 0x8000 begins "00008000:00000002:". The same
// bytes at another address thus have another digest, and any change to this layout changes every
// digest.
Sha256Digest imageDigest(const FirmwareImage& image) {
    Sha256 hasher;
    hasher.add(digestDigits(image.startAddress, 8) + ':' + digestDigits(image.length, 8) + ':');
    for (const std::uint8_t byte : imageBytes(image)) {
        hasher.add(digestDigits(byte, 2));
    }
    return hasher.finish();
}

bool isStandInImage(const FirmwareImage& image, std::span<const StandInBlock> standIn) {
    const std::span<const std::uint8_t> content = imageBytes(image);
    return holdsStandIn(countStandInBlocks(content, standIn), content.size());
}

std::optional<FirmwareSummary> checkFirmwareImage(std::span<const std::string_view> lines, FirmwareImage& image,
                                                  MessagePump& pump, std::span<const StandInBlock> standIn,
                                                  HexLoadError* error) {
    if (!checkRecords(lines, error)) {
        return std::nullopt;
    }
    // The caller's image may still hold an earlier load. With its length cleared, a text that sets
    // none is caught by the empty test below.
    image.length = 0;
    if (!loadApplicationImage(image, lines, pump, error)) {
        return std::nullopt;
    }
    if (image.length == 0) {
        fail(error, 0, {UPDATER_WORDING("ImageCheck", "no data: the image is empty"), {}});
        return std::nullopt;
    }
    // Tests the loaded extent as a whole, again in 64 bits so that start plus length cannot wrap.
    if (std::uint64_t{image.startAddress} + image.length > kFlashLimit) {
        fail(error, 0,
             {UPDATER_WORDING("ImageCheck", "the image ends at address %1, beyond the %2 bytes of flash"),
              {flashAddress(std::uint64_t{image.startAddress} + image.length), WordingValue::count(kFlashLimit)}});
        return std::nullopt;
    }
    return FirmwareSummary{image.startAddress, image.length, imageSum(image), isStandInImage(image, standIn)};
}

// Reads the last nine characters: "app_1A2B.hex" declares 0x1A2B, and ".HEX" does as well. nullopt
// means that the name declares nothing, which is no error in itself.
std::optional<std::uint16_t> checksumDeclaredByName(std::string_view fileName) {
    constexpr std::string_view kExtension = ".hex";
    constexpr std::size_t kDigitsCount = 4;
    constexpr std::size_t kSuffix = 1 + kDigitsCount + 4;  // "_XXXX.hex"
    if (fileName.size() < kSuffix) {
        return std::nullopt;
    }
    const std::string_view suffix = fileName.substr(fileName.size() - kSuffix);
    for (std::size_t i = 0; i < kExtension.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(suffix[1 + kDigitsCount + i])) != kExtension[i]) {
            return std::nullopt;
        }
    }
    if (suffix[0] != '_') {
        return std::nullopt;
    }
    std::uint16_t value = 0;
    for (std::size_t i = 1; i <= kDigitsCount; ++i) {
        if (std::isxdigit(static_cast<unsigned char>(suffix[i])) == 0) {
            return std::nullopt;
        }
        // Each digit moves the earlier ones up by four bits, so "1A2B" grows through 0x1, 0x1A and
        // 0x1A2; four digits just fill the 16 bits.
        value = static_cast<std::uint16_t>(value << 4 | digitValue(suffix[i]));
    }
    return value;
}

}  // namespace updater
