/*
 * Reads a firmware file and decides whether it may be used, giving either a CheckedFirmware or the
 * reason for refusing it. checkFirmwareFile goes in a fixed order: read the text, check the
 * signature if there are keys, split into lines, check and load the image, look for content after
 * its end, and compare the checksum in the name. The first failure ends it. The lines are views
 * into a FirmwareText that the result shares. The built-in image skips the reading and the
 * signature and is held to the build's checksum instead.
 */
#include "image/FirmwareFile.h"

#include "host/NumberText.h"
#include "image/BuiltInFirmware.h"
#include "image/BuiltInFirmwareFacts.h"

#include "host/RegularFile.h"

#include <algorithm>

namespace updater {
namespace {

constexpr std::string_view kBuiltInName = "the built-in image";

// A file not read: "<shown>: <reason>", and the reason apart for the user's words.
FileTextResult refused(std::string_view shown, Wording reason) {
    // The English text has to be made before the return moves the reason away.
    std::string error = std::string(shown) + ": " + reason.english();
    return {std::nullopt, std::move(error), std::move(reason)};
}

constexpr std::string_view kCannotBeRead = UPDATER_WORDING("ImageCheck", "cannot be read: %1");
constexpr std::string_view kCannotBeOpened = UPDATER_WORDING("ImageCheck", "cannot be opened: %1");

// At least a record without data: ':', count, offset, type and checksum.
constexpr std::size_t kShortestRecordCharacters = 11;

// The length is tested first, which keeps front() off an empty line. This is only a quick test for
// the splitter; checkRecords does the full one.
bool canBeRecord(std::string_view line) { return line.size() >= kShortestRecordCharacters && line.front() == ':'; }

constexpr std::string_view kNotRegular =
    UPDATER_WORDING("ImageCheck", "not a file that can be read (not a regular file)");

// The host's reading put into the image check's words.
FileTextResult worded(RegularFileText read, std::string_view shown, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    // Every listed outcome returns from its case; the return after the switch refuses any other
    // value as unreadable.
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

// The views in lines_ point into text_, so they hold only while text_ stays in place and
// unchanged. The splitting reads the member, since the parameter has been moved from.
FirmwareText::FirmwareText(std::string text) : text_(std::move(text)) {
    std::string_view rest = text_;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // Drops the carriage return of a CR LF ending, which would otherwise count as a character
        // of the record and fail its checks.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The line that stops the splitting is kept as well, so that the checks meet it and can
        // report its number.
        lines_.push_back(line);
        // The checks stop at the first line that is no record, so nothing after
        // it is split: a file of line feeds would otherwise build a table of
        // 16 bytes for each byte it holds.
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!canBeRecord(line)) {
            // An empty line may end a file; found once, what follows it is
            // looked for (in one pass) so that the checks can refuse it.
            const std::size_t content = rest.find_first_not_of(" \t\r\n");
            if (line.empty() && content != std::string_view::npos) {
                const auto skipped = rest.substr(0, content);
                contentAfterSplit_ = lines_.size() + 1 + static_cast<std::size_t>(std::ranges::count(skipped, '\n'));
            }
            return;
        }
    }
}

// An empty path stands for the built-in image, as checkBuiltInFirmware leaves it; a file gives its
// name without the directories.
std::string CheckedFirmware::name() const {
    return file.empty() ? std::string(kBuiltInName) : file.filename().string();
}

FileTextResult readRegularFileText(int fd, std::string_view shown, std::uintmax_t limit) {
    return worded(readOpenRegularFile(fd, limit), shown, limit);
}

FileTextResult readFirmwareFileText(const std::filesystem::path& file, std::uintmax_t limit) {
    return worded(readRegularFile(file, limit), file.string(), limit);
}

std::filesystem::path signatureFileOf(const std::filesystem::path& file) {
    std::filesystem::path signature = file;
    // Appends to the whole name instead of replacing the extension: "app.hex" gives "app.hex.sig".
    signature += ".sig";
    return signature;
}

namespace {

// Why `file`, whose bytes are `text`, is refused for its signature; nullopt
// when one of `keys` signed exactly these bytes.
std::optional<FirmwareCheckResult> signatureRefusal(const std::filesystem::path& file, std::string_view text,
                                                    std::span<const FirmwareKey> keys) {
    const std::filesystem::path signatureFile = signatureFileOf(file);
    const std::string signatureName = signatureFile.filename().string();
    // `detail`, in English, goes to the log's line only.
    const auto refuse = [&](Wording reason, const std::string& detail = {}) {
        const std::string shown = file.string();
        std::string error = shown + ": " + reason.english() + (detail.empty() ? "" : " (" + detail + ")");
        // The closing true sets signature refusals apart from the others here, which leave that
        // field out.
        return FirmwareCheckResult{std::nullopt, std::move(error), FirmwareRefusal{shown, 0, std::move(reason), true}};
    };
    std::error_code statusError;
    // Does not follow links: a link to nowhere counts as present and is refused below as
    // unreadable, not as missing. With the error code passed, a failed status query does not throw
    // but goes on to the read, which refuses what it cannot read.
    if (std::filesystem::symlink_status(signatureFile, statusError).type() == std::filesystem::file_type::not_found) {
        return refuse({UPDATER_WORDING("ImageCheck",
                                       "it has no signature beside it (%1); this updater writes only "
                                       "firmware files signed by the receiver's vendor"),
                       {signatureName}});
    }
    const FileTextResult signatureText = readFirmwareFileText(signatureFile, kMaxSignatureFileBytes);
    if (!signatureText.text) {
        return refuse({UPDATER_WORDING("ImageCheck", "its signature %1 cannot be read"), {signatureName}},
                      signatureText.reason.english());
    }
    // The signature is checked over the text as read, before any splitting, so a changed line
    // ending alone makes it a mismatch.
    const SignatureResult checked = checkSignature(text, *signatureText.text, keys);
    switch (checked.check) {
    case SignatureCheck::Good: return std::nullopt;
    case SignatureCheck::Malformed:
        return refuse({UPDATER_WORDING("ImageCheck", "its signature %1 is malformed"), {signatureName}},
                      checked.detail);
    case SignatureCheck::UnknownKey:
        return refuse({UPDATER_WORDING("ImageCheck",
                                       "its signature %1 was made with key %2, which this updater "
                                       "does not know"),
                       {signatureName, keyNumberText(checked.keyNumber)}});
    // Leaves the switch for the refusal below it, so only Good lets the file through.
    case SignatureCheck::Mismatch: break;
    }
    return refuse({UPDATER_WORDING("ImageCheck",
                                   "its signature %1 does not match it: the file was changed, or the "
                                   "signature is another file's"),
                   {signatureName}});
}

}  // namespace

FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, FirmwareImage& scratch, MessagePump& pump) {
    return checkFirmwareFile(file, kFirmwareKeys, scratch, pump);
}

FirmwareCheckResult checkFirmwareFile(const std::filesystem::path& file, std::span<const FirmwareKey> keys,
                                      FirmwareImage& scratch, MessagePump& pump) {
    const std::string shown = file.string();
    FileTextResult read = readFirmwareFileText(file);
    if (!read.text) {
        return {std::nullopt, std::move(read.error), FirmwareRefusal{shown, 0, std::move(read.reason)}};
    }
    // Without keys no signature is looked for. With keys this must come before the text is moved
    // into the FirmwareText below, as it needs the file's exact bytes.
    if (!keys.empty()) {
        if (std::optional<FirmwareCheckResult> refused = signatureRefusal(file, *read.text, keys)) {
            return std::move(*refused);
        }
    }

    // From here the text belongs to this shared object and read.text is spent. The result keeps a
    // share of it, because its lines point into the text.
    auto owned = std::make_shared<const FirmwareText>(std::move(*read.text));
    HexLoadError loadError;
    const std::optional<FirmwareSummary> summary = checkFirmwareImage(owned->lines(), scratch, pump, &loadError);
    if (!summary) {
        return {std::nullopt, loadError.describe(shown), FirmwareRefusal{shown, loadError.line, loadError.wording}};
    }
    // The splitter stopped at the empty line, so checkRecords never had this content among its
    // lines and could not refuse it.
    if (const std::optional<std::size_t> line = owned->contentAfterSplit()) {
        // Past the End Of File record and an empty line: the checks saw the
        // image end, and the loader would stop there too.
        Wording reason{kAfterEndOfFile, {}};
        std::string error = shown + ":" + std::to_string(*line) + ": " + reason.english();
        return {std::nullopt, std::move(error), FirmwareRefusal{shown, *line, std::move(reason)}};
    }
    // A name that declares no checksum passes. One that does must match the computed sum:
    // "app_1A2B.hex" is refused when the image adds up to 0x1A2C.
    const std::optional<std::uint16_t> declared = checksumDeclaredByName(file.filename().string());
    if (declared && *declared != summary->sum) {
        Wording reason{UPDATER_WORDING("ImageCheck",
                                       "the file's name declares checksum 0x%1, but the image's "
                                       "computed checksum is 0x%2"),
                       {hexDigits(*declared, 4), hexDigits(summary->sum, 4)}};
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
    // The image can load without error and still not be the one the build declared; the sum tells
    // them apart.
    if (summary->sum != kBuiltInFirmwareChecksum) {
        return {std::nullopt, std::string(kBuiltInName) + ": checksum 0x" + hexDigits(summary->sum, 4) +
                                  ", but the build declared 0x" + hexDigits(kBuiltInFirmwareChecksum, 4)};
    }
    // The empty path makes name() give the built-in name, and there is no text to share because
    // the lines do not come from a FirmwareText.
    return {CheckedFirmware{{}, nullptr, builtInFirmwareLines(), *summary, kBuiltInFirmwareChecksum}, {}};
}

}  // namespace updater
