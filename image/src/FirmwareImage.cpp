#include "image/FirmwareImage.h"

#include "host/NumberText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/Host.h"

namespace updater {
namespace {

enum class RecordType : std::uint32_t {
    Data = 0x00,
    EndOfFile = 0x01,
    ExtendedSegmentAddress = 0x02,
    ExtendedLinearAddress = 0x04,
};

enum class ExtensionKind { None, Segment, Linear };

constexpr std::size_t kCountPosition = 2;
constexpr std::size_t kOffsetPosition = 4;
constexpr std::size_t kTypePosition = 8;
constexpr std::size_t kDataPosition = 10;
constexpr std::size_t kScratchCharacters = 16;

struct RecordHeader {
    std::uint32_t count;
    std::uint32_t offset;
    std::uint32_t type;
};

// Records the failure, when the caller asked for it; always false.
bool fail(HexLoadError* error, std::size_t index, Wording reason) {
    if (error != nullptr) {
        error->line = index + 1;
        error->reason = reason.english();
        error->wording = std::move(reason);
    }
    return false;
}

bool failWhole(HexLoadError* error, Wording reason) {
    if (error != nullptr) {
        error->line = 0;
        error->reason = reason.english();
        error->wording = std::move(reason);
    }
    return false;
}

bool isRecordLine(std::string_view line) { return !line.empty() && line.front() == ':'; }

RecordHeader readHeader(std::string_view line) {
    return {hexField(line, kCountPosition, 2), hexField(line, kOffsetPosition, 4), hexField(line, kTypePosition, 2)};
}

bool isType(const RecordHeader& header, RecordType type) { return header.type == static_cast<std::uint32_t>(type); }

// The address extension in force while the records are read in order.
struct Extension {
    ExtensionKind kind = ExtensionKind::None;
    std::uint32_t value = 0;

    // Applies a type 02 or 04 record; any other type changes nothing.
    void take(const RecordHeader& header, std::string_view line) {
        if (isType(header, RecordType::ExtendedSegmentAddress)) {
            kind = ExtensionKind::Segment;
        } else if (isType(header, RecordType::ExtendedLinearAddress)) {
            kind = ExtensionKind::Linear;
        } else {
            return;
        }
        value = hexField(line, kDataPosition, 4);
    }

    std::uint32_t absolute(std::uint32_t offset) const {
        switch (kind) {
        case ExtensionKind::Segment: return value * 16U + offset;
        case ExtensionKind::Linear: return value * 65536U + offset;
        case ExtensionKind::None: break;
        }
        return offset;
    }
};

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::uint32_t hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    return static_cast<std::uint32_t>(c - 'A' + 10);
}

// White space as the C library's isspace sees it in the "C" locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::string Wording::english() const {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char next = at + 1 < format.size() ? format[at + 1] : '\0';
        if (format[at] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')].text;
            ++at;
        } else {
            text += format[at];
        }
    }
    return text;
}

std::string HexLoadError::describe(std::string_view source) const {
    std::string text(source);
    if (line != 0) {
        text += ':' + std::to_string(line);
    }
    return text + ": " + reason;
}

std::span<const std::uint8_t> imageBytes(const FirmwareImage& image) {
    const std::size_t length = std::min<std::size_t>(image.length, image.bytes.size());
    return {image.bytes.data(), length};
}

std::uint32_t hexField(std::string_view line, std::size_t position, std::size_t width) {
    // Characters past the end of the line, or before its start, are absent and
    // end the field like the terminator of the scratch buffer would.
    if (position == 0 || position > line.size()) return 0;
    const std::string_view field = line.substr(position - 1, std::min(width, kScratchCharacters));
    std::size_t index = 0;
    while (index < field.size() && isSpace(field[index])) ++index;
    // Only digits: a sign or a "0x" prefix is not part of a record field, and
    // a negated field would otherwise read as a huge count.
    std::uint32_t value = 0;
    for (; index < field.size() && isHexDigit(field[index]); ++index) value = value * 16U + hexDigitValue(field[index]);
    return value;
}

bool parseIntelHex(std::span<const std::string_view> lines, std::size_t capacity, FirmwareImage& image,
                   MessagePump& pump, HexLoadError* error) {
    capacity = std::min(capacity, imageCapacity);

    // Pass 1: the range covered by the Data records up to End Of File.
    Extension extension;
    bool firstData = true;
    bool endSeen = false;
    std::uint32_t lowestAddress = 0;
    std::uint64_t highestEnd = 0;  // 64 bits: a record near the top of the address space ends past 2^32
    for (std::size_t index = 0; index < lines.size() && !endSeen; ++index) {
        const std::string_view line = lines[index];
        if (!isRecordLine(line)) return fail(error, index, {kNotARecord, {}});
        const RecordHeader header = readHeader(line);
        if (isType(header, RecordType::Data) && header.count == 0) {
            // Holds no byte, so it adds nothing to the extent: one more
            // ":00..." record must not change what is written, nor the
            // image the stand-in is recognised in.
        } else if (isType(header, RecordType::Data)) {
            const std::uint32_t address = extension.absolute(header.offset);
            const std::uint64_t end = std::uint64_t{address} + header.count;
            if (firstData) {
                lowestAddress = address;
                highestEnd = end;
                firstData = false;
            }
            lowestAddress = std::min(lowestAddress, address);
            highestEnd = std::max(highestEnd, end);
        } else if (isType(header, RecordType::EndOfFile)) {
            endSeen = true;
        } else {
            extension.take(header, line);
        }
        pump.processMessages();
    }

    // The length reaches the end of whichever record goes highest, so no
    // stored byte is left out of programming.
    const std::uint64_t length = firstData ? 0 : highestEnd - lowestAddress;
    image.startAddress = lowestAddress;
    image.length =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(length, std::numeric_limits<std::uint32_t>::max()));
    if (!endSeen) return failWhole(error, {kNoEndOfFile, {}});

    // Pass 2: fill the buffer and check every Data record.
    extension = Extension{};
    image.bytes.assign(std::min<std::size_t>(image.length, capacity), 0x00);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (!isRecordLine(line)) return fail(error, index, {kNotARecord, {}});
        const RecordHeader header = readHeader(line);
        if (isType(header, RecordType::Data)) {
            auto sum = static_cast<std::uint8_t>((header.offset >> 8) + header.offset + header.count + header.type);
            const std::uint32_t k = extension.absolute(header.offset) - image.startAddress;
            // A record without data stores nothing, wherever it points; its checksum is still checked.
            // Within the extent whenever within the capacity: pass 1 measured these same records.
            const std::size_t held = image.bytes.size();
            if (header.count != 0 && (k >= held || std::uint64_t{k} + header.count > held)) {
                return fail(error, index,
                            {UPDATER_WORDING("ImageCheck",
                                             "data record ends %1 bytes after the image's start, "
                                             "beyond the %2 bytes an image may hold"),
                             {WordingValue::count(std::uint64_t{k} + header.count), WordingValue::count(capacity)}});
            }
            for (std::uint32_t i = 0; i < header.count; ++i) {
                const auto byte = static_cast<std::uint8_t>(hexField(line, kDataPosition + 2 * i, 2));
                image.bytes[k + i] = byte;
                sum = static_cast<std::uint8_t>(sum + byte);
            }
            const std::uint32_t checksum = hexField(line, kDataPosition + 2 * header.count, 2);
            const auto expected = static_cast<std::uint8_t>(256U - sum);
            if (checksum != expected) {
                return fail(error, index, {kRecordChecksum, {hex8(checksum), hex8(expected)}});
            }
            pump.processMessages();
        } else if (isType(header, RecordType::EndOfFile)) {
            return true;
        } else {
            extension.take(header, line);
        }
    }
    return failWhole(error, {kNoEndOfFile, {}});
}

bool loadApplicationImage(FirmwareImage& image, std::span<const std::string_view> lines, MessagePump& pump,
                          HexLoadError* error) {
    // A private copy of the text, so that a message handler run in the middle
    // of the load cannot change the lines between the two passes.
    std::size_t characters = 0;
    for (const std::string_view line : lines) characters += line.size();
    std::string text;
    text.reserve(characters);
    std::vector<std::string_view> snapshot;
    snapshot.reserve(lines.size());
    for (const std::string_view line : lines) text += line;
    std::size_t at = 0;
    for (const std::string_view line : lines) {
        snapshot.emplace_back(text.data() + at, line.size());
        at += line.size();
    }

    if (!parseIntelHex(snapshot, imageCapacity, image, pump, error)) {
        return false;
    }
    if (image.length > imageCapacity) {
        return failWhole(error,
                         {UPDATER_WORDING("ImageCheck", "the image spans %1 bytes, more than the %2 an image may hold"),
                          {WordingValue::count(image.length), WordingValue::count(imageCapacity)}});
    }
    return true;
}

}  // namespace updater
