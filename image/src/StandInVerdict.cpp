// The program's verdicts on an image, judged by the table of the stand-in's
// blocks the build generated (StandInBlocks.cpp); apart from FirmwareCheck.cpp
// so that the tool that makes the table is built without it.
#include "image/FirmwareCheck.h"

namespace updater {

bool isStandInImage(const FirmwareImage& image) { return isStandInImage(image, standInBlocks()); }

std::optional<FirmwareSummary> checkFirmwareImage(std::span<const std::string_view> lines, FirmwareImage& image,
                                                  MessagePump& pump, HexLoadError* error) {
    return checkFirmwareImage(lines, image, pump, standInBlocks(), error);
}

}  // namespace updater
