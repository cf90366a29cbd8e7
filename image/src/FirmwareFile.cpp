#include "image/FirmwareFile.h"

#include "image/BuiltInFirmware.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace updater {
namespace {

std::string hex(std::uint32_t value, int width) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

constexpr std::string_view kBuiltInName = "the built-in image";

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

FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, FirmwareImage& scratch, MessagePump& pump) {
    const std::string shown = file.string();
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return {std::nullopt, shown + ": not a file that can be read"};
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        return {std::nullopt, shown + ": cannot be read: " + error.message()};
    }
    if (size > kMaxFirmwareFileBytes) {
        return {std::nullopt, shown + ": " + std::to_string(size) + " bytes, more than the " +
                                  std::to_string(kMaxFirmwareFileBytes) + " an image file may have"};
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (in.bad() || !in.is_open()) {
        return {std::nullopt, shown + ": cannot be read"};
    }

    auto owned = std::make_shared<const FirmwareText>(std::move(text));
    HexLoadError loadError;
    const std::optional<FirmwareSummary> summary = checkFirmwareImage(owned->lines(), scratch, pump, &loadError);
    if (!summary) {
        return {std::nullopt, loadError.describe(shown)};
    }
    const std::optional<std::uint16_t> declared = checksumDeclaredByName(file.filename().string());
    if (declared && *declared != summary->sum) {
        return {std::nullopt, shown + ": the file's name declares checksum 0x" + hex(*declared, 4) +
                                  ", but the image's computed checksum is 0x" + hex(summary->sum, 4)};
    }
    CheckedFirmware firmware{file, owned, owned->lines(), *summary, summary->sum};
    return {std::move(firmware), {}};
}

FirmwareCheckResult checkBuiltInFirmware(FirmwareImage& scratch, MessagePump& pump) {
    HexLoadError loadError;
    const std::optional<FirmwareSummary> summary = checkFirmwareImage(builtInFirmwareLines(), scratch, pump, &loadError);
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
