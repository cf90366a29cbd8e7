#pragma once
// An application image as the user gives it (a file named on the command line
// or dropped on the window) or as the program carries it, checked before
// anything is written, with the checksum programming expects.

#include "image/FirmwareCheck.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

class MessagePump;

// Larger files are refused unread: a full flash image in Intel HEX is about
// 200 KB.
inline constexpr std::uintmax_t kMaxFirmwareFileBytes = 4 * 1024 * 1024;

// The text of a file split into lines (line feeds removed, and a carriage
// return before them), owned together.
class FirmwareText {
public:
    explicit FirmwareText(std::string text);
    std::span<const std::string_view> lines() const { return lines_; }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
};

// An image that passed every check, ready to be written.
struct CheckedFirmware {
    std::filesystem::path file;                // empty for the built-in image
    std::shared_ptr<const FirmwareText> text;  // keeps a file's lines alive; null for the built-in image
    std::span<const std::string_view> lines;
    FirmwareSummary summary;
    // The checksum the boot loader must report: the image's sum (a file name
    // that declares one must agree with it).
    std::uint16_t expectedChecksum = 0;

    // The file's name, or "the built-in image".
    std::string name() const;
    // "<name>: <length> bytes from address 0x<start>, checksum 0x<sum>".
    std::string describe() const;
};

// Either a checked image or, when it failed, why: "<file>:<line>: <reason>".
struct FirmwareCheckResult {
    std::optional<CheckedFirmware> firmware;
    std::string error;
};

// Reads and checks `file`, using `scratch` for its image.
FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, FirmwareImage& scratch, MessagePump& pump);

// Checks the built-in image: the build checked it too, this keeps a build
// whose text and checksum disagree from writing anything.
FirmwareCheckResult checkBuiltInFirmware(FirmwareImage& scratch, MessagePump& pump);

}  // namespace updater
