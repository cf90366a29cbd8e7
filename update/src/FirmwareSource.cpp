/*
 * Runs firmware text through the shared image checks with no user interface behind them. The
 * helpers here supply a temporary image and a message pump that does nothing, so callers get only
 * the verdict and the decoded image is discarded.
 */
#include "update/FirmwareSource.h"

#include "host/Host.h"
#include "host/NumberText.h"
#include "image/BuiltInFirmware.h"
#include "image/BuiltInFirmwareFacts.h"
#include "image/FirmwareImage.h"
#include "image/Sha256.h"

#include <memory>

namespace updater {

namespace {

// 512 KiB: kept off the stack.
std::unique_ptr<FirmwareImage> scratchImage() { return std::make_unique<FirmwareImage>(); }

}  // namespace

FirmwareCheckResult checkFirmware(const std::filesystem::path& file) {
    NullMessagePump noEvents;
    return checkFirmwareFile(file, *scratchImage(), noEvents);
}

FirmwareCheckResult checkBuiltInFirmware() {
    NullMessagePump noEvents;
    return checkBuiltInFirmware(*scratchImage(), noEvents);
}

Wording firmwareSummary(const CheckedFirmware& firmware) {
    return {UPDATER_WORDING("Firmware", "%1 bytes from address %2, checksum %3"),
            {WordingValue::count(firmware.summary.length), "0x" + hexDigits(firmware.summary.startAddress, 8),
             hex16(firmware.expectedChecksum)}};
}

// The check fills the image that the digest is then taken from, so the order matters: text that
// fails the check stops at && and is never hashed.
bool holdsTheBuiltInImage(std::string text) {
    const FirmwareText lines(std::move(text));
    const auto image = scratchImage();
    NullMessagePump noEvents;
    return checkFirmwareImage(lines.lines(), *image, noEvents) &&
           digestText(imageDigest(*image)) == kBuiltInImageDigest;
}

}  // namespace updater
