#pragma once
// The firmware an update writes, as the run takes it.

#include "image/FirmwareFile.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

// The firmware to write: Intel HEX lines, the checksum the boot loader
// reports after writing exactly their image, and whether they hold the
// demonstration stand-in. Until a check of the lines has said otherwise they
// are taken to hold it, so an unchecked image never reaches real hardware.
struct FirmwareSource {
    std::span<const std::string_view> lines;
    std::uint16_t expectedChecksum = 0;
    bool standIn = true;
};

// The source for an image that passed every check.
FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware);

}  // namespace updater
