#pragma once
// The firmware an update writes, as the run takes it.

#include "image/FirmwareFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

// The firmware to write: Intel HEX lines, the checksum the boot loader
// reports after writing exactly their image, whether they hold the
// demonstration stand-in, and the device IDs of the receivers it is for. Until
// a check of the lines has said otherwise they are taken to hold the
// stand-in, so an unchecked image never reaches real hardware.
struct FirmwareSource {
    std::span<const std::string_view> lines;
    std::uint16_t expectedChecksum = 0;
    bool standIn = true;
    // The file's name without its folder, for the run's record; empty for the built-in image.
    std::string name = {};
    // Empty: any device ID. Another product built on the same chip answers
    // with the boot loader's USB IDs too; only its device ID tells it apart.
    std::vector<std::uint32_t> deviceIds = {};
};

// The source for an image that passed every check, the built-in image or a
// file: for the device IDs the build names (kBuiltInFirmwareDeviceIds; none:
// any), unless a front end's --device-id names others.
FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware);
// The same for the device IDs `named` (a front end's --device-id) when set.
FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware,
                                const std::optional<std::vector<std::uint32_t>>& named);

// The checks of image/FirmwareFile.h for a front end: each on a scratch image
// of its own, freed before it returns, with nothing handled between lines.
FirmwareCheckResult checkFirmware(const std::filesystem::path& file);
FirmwareCheckResult checkBuiltInFirmware();

// True when `text` is Intel HEX whose image is exactly the built-in one
// (start, length and every byte), however its records are laid out.
bool holdsTheBuiltInImage(std::string text);

// What a checked image holds, in one line for the command line and the
// window alike: "18708 bytes from address 0x00000000, checksum 0xa34a", its
// translation kept under kFirmwareWordsContext.
inline constexpr const char* kFirmwareWordsContext = "Firmware";
Wording firmwareSummary(const CheckedFirmware& firmware);

// A device ID as the messages show it ("0x00a31601"), and a list of them
// apart by commas.
std::string deviceIdText(std::uint32_t deviceId);
std::string deviceIdsText(std::span<const std::uint32_t> deviceIds);

}  // namespace updater
