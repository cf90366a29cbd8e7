#include "image/FirmwareFile.h"

#include "image/BuiltInFirmware.h"

#include "host/RegularFile.h"

#include <algorithm>

namespace updater {
namespace {

std::string hex(std::uint32_t value, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

constexpr std::string_view kBuiltInName = "the built-in image";

// A file not read: "<shown>: <reason>", and the reason apart for the user's words.
FileTextResult refused(std::string_view shown, Wording reason) {
    std::string error = std::string(shown) + ": " + reason.english();
    return {std::nullopt, std::move(error), std::move(reason)};
}

constexpr std::string_view kCannotBeRead = UPDATER_WORDING("ImageCheck", "cannot be read: %1");
constexpr std::string_view kCannotBeOpened = UPDATER_WORDING("ImageCheck", "cannot be opened: %1");

// At least a record without data: ':', count, offset, type and checksum.
constexpr std::size_t kShortestRecordCharacters = 11;

bool canBeRecord(std::string_view line) { return line.size() >= kShortestRecordCharacters && line.front() == ':'; }

constexpr std::string_view kNotRegular =
    UPDATER_WORDING("ImageCheck", "not a file that can be read (not a regular file)");

// The host's reading put into the image check's words.
FileTextResult worded(RegularFileText read, std::string_view shown, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    switch (read.outcome) {
    case Outcome::Read: return {std::move(read.text), {}};
    case Outcome::CannotOpen: return refused(shown, {kCannotBeOpened, {read.systemError}});
    case Outcome::CannotRead: return refused(shown, {kCannotBeRead, {read.systemError}});
    case Outcome::NotRegular: return refused(shown, {kNotRegular, {}});
    case Outcome::TooLarge:
        return refused(shown, {UPDATER_WORDING("ImageCheck", "%1 bytes, more than the %2 an image file may have"),
                               {WordingValue::count(read.size), WordingValue::count(limit)}});
    case Outcome::GoesOn:
        return refused(shown, {UPDATER_WORDING("ImageCheck",
                                               "more than the %1 bytes an image file may have (it goes on past them)"),
                               {WordingValue::count(limit)}});
    }
    return refused(shown, {kCannotBeRead, {read.systemError}});
}

}  // namespace

FirmwareText::FirmwareText(std::string text) : text_(std::move(text)) {
    std::string_view rest = text_;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines_.push_back(line);
        // The checks stop at the first line that is no record, so nothing after
        // it is split: a file of line feeds would otherwise build a table of
        // 16 bytes for each byte it holds.
        if (!canBeRecord(line)) {
            return;
        }
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
}

std::string CheckedFirmware::name() const {
    return file.empty() ? std::string(kBuiltInName) : file.filename().string();
}

std::string CheckedFirmware::describe() const {
    return name() + ": " + std::to_string(summary.length) + " bytes from address 0x" + hex(summary.startAddress, 8) +
           ", checksum 0x" + hex(expectedChecksum, 4);
}

FileTextResult readRegularFileText(int fd, std::string_view shown, std::uintmax_t limit) {
    return worded(readOpenRegularFile(fd, limit), shown, limit);
}

FileTextResult readFirmwareFileText(const std::filesystem::path& file) {
    return worded(readRegularFile(file, kMaxFirmwareFileBytes), file.string(), kMaxFirmwareFileBytes);
}

FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, FirmwareImage& scratch, MessagePump& pump) {
    const std::string shown = file.string();
    FileTextResult read = readFirmwareFileText(file);
    if (!read.text) {
        return {std::nullopt, std::move(read.error), FirmwareRefusal{shown, 0, std::move(read.reason)}};
    }

    auto owned = std::make_shared<const FirmwareText>(std::move(*read.text));
    HexLoadError loadError;
    const std::optional<FirmwareSummary> summary = checkFirmwareImage(owned->lines(), scratch, pump, &loadError);
    if (!summary) {
        return {std::nullopt, loadError.describe(shown), FirmwareRefusal{shown, loadError.line, loadError.wording}};
    }
    const std::optional<std::uint16_t> declared = checksumDeclaredByName(file.filename().string());
    if (declared && *declared != summary->sum) {
        Wording reason{UPDATER_WORDING("ImageCheck",
                                       "the file's name declares checksum 0x%1, but the image's "
                                       "computed checksum is 0x%2"),
                       {hex(*declared, 4), hex(summary->sum, 4)}};
        std::string error = shown + ": " + reason.english();
        return {std::nullopt, std::move(error), FirmwareRefusal{shown, 0, std::move(reason)}};
    }
    CheckedFirmware firmware{file, owned, owned->lines(), *summary, summary->sum};
    return {std::move(firmware), {}};
}

FirmwareCheckResult checkBuiltInFirmware(FirmwareImage& scratch, MessagePump& pump) {
    HexLoadError loadError;
    const std::optional<FirmwareSummary> summary =
        checkFirmwareImage(builtInFirmwareLines(), scratch, pump, &loadError);
    if (!summary) {
        return {std::nullopt, loadError.describe(kBuiltInName)};
    }
    if (summary->sum != kBuiltInFirmwareChecksum) {
        return {std::nullopt, std::string(kBuiltInName) + ": checksum 0x" + hex(summary->sum, 4) +
                                  ", but the build declared 0x" + hex(kBuiltInFirmwareChecksum, 4)};
    }
    return {CheckedFirmware{{}, nullptr, builtInFirmwareLines(), *summary, kBuiltInFirmwareChecksum}, {}};
}

}  // namespace updater
