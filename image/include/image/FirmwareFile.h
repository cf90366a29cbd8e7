#pragma once
// An application image as the user gives it (a file named on the command line
// or dropped on the window) or as the program carries it, checked before
// anything is written, with the checksum programming expects.

#include "image/FirmwareCheck.h"
#include "image/Signature.h"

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

// Larger files are refused: a full flash image in Intel HEX is about 200 KB.
inline constexpr std::uintmax_t kMaxFirmwareFileBytes = 4 * 1024 * 1024;

// A file's text, or why it was not read: "<shown>: <reason>", and the
// reason apart.
struct FileTextResult {
    std::optional<std::string> text;
    std::string error;
    Wording reason{};
};

// Reads the file open on `fd`, named `shown` in errors: a regular file only,
// as fstat on the descriptor says (a name checked before the open could have
// been swapped since), and never more than `limit` bytes: what a file holds
// beyond its size (a /proc file says 0 and streams) is found by reading past
// the limit, and the file is refused. A file whose size already says more is
// refused unread.
FileTextResult readRegularFileText(int fd, std::string_view shown, std::uintmax_t limit = kMaxFirmwareFileBytes);

// Refuses `file` unopened unless its name leads to a regular file (opening a
// device can act on it: a serial port resets its board, a security key
// wakes), then opens it for reading without blocking (a FIFO swapped in
// since cannot hold the thread at the open) and reads it as
// readRegularFileText does.
FileTextResult readFirmwareFileText(const std::filesystem::path& file, std::uintmax_t limit = kMaxFirmwareFileBytes);

// The text of a file split into lines (line feeds removed, and a carriage
// return before them), owned together. The split ends with the first line
// that cannot be a record (shorter than one without data, or not starting
// with ':'): that line is kept for the checks to name, and the rest, which
// no check reads, is not split.
class FirmwareText {
public:
    explicit FirmwareText(std::string text);
    std::span<const std::string_view> lines() const { return lines_; }
    // When the split ended at an empty line and more than white space
    // follows it: the 1-based line where that begins.
    std::optional<std::size_t> contentAfterSplit() const { return contentAfterSplit_; }

private:
    std::string text_;
    std::vector<std::string_view> lines_;
    std::optional<std::size_t> contentAfterSplit_;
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
};

// Why an image was refused, as data a front end puts into the user's words:
// the file as named, the 1-based line (0: the file as a whole) and the
// reason. Empty for a refusal only a build can make (the built-in image's).
struct FirmwareRefusal {
    std::string source;
    std::size_t line = 0;
    Wording reason{};
    // Refused for its signature (missing, malformed, of an unknown key or
    // not matching), before its text was read as Intel HEX.
    bool badSignature = false;
};

// Either a checked image or, when it failed, why: "<file>:<line>: <reason>"
// in English, and the same as data.
struct FirmwareCheckResult {
    std::optional<CheckedFirmware> firmware;
    std::string error;
    FirmwareRefusal refusal{};
};

// Reads and checks `file`, using `scratch` for its image. With `keys`, the
// file must have a signature beside it (FILE.sig) made with one of them over
// its exact bytes, checked before its text is read as Intel HEX.
FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, std::span<const FirmwareKey> keys,
                                      FirmwareImage& scratch, MessagePump& pump);
// The same with the keys the build names (UPDATER_FIRMWARE_KEYS; none: no
// signature asked for).
FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, FirmwareImage& scratch, MessagePump& pump);

// The signature file of `file`: FILE.sig beside it.
std::filesystem::path signatureFileOf(const std::filesystem::path& file);

// Checks the built-in image: the build checked it too, this keeps a build
// whose text and checksum disagree from writing anything.
FirmwareCheckResult checkBuiltInFirmware(FirmwareImage& scratch, MessagePump& pump);

}  // namespace updater
