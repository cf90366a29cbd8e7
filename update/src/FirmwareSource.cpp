#include "update/FirmwareSource.h"

#include "host/Host.h"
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

bool holdsTheBuiltInImage(std::string text) {
    const FirmwareText lines(std::move(text));
    const auto image = scratchImage();
    NullMessagePump noEvents;
    return checkFirmwareImage(lines.lines(), *image, noEvents) &&
           digestText(imageDigest(*image)) == kBuiltInImageDigest;
}

}  // namespace updater
