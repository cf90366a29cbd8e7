#pragma once
// The demonstration stand-in (resources/firmware/application.hex), whatever
// image the build carries (UPDATER_FIRMWARE): a test that describes the
// stand-in takes it from here, one that describes the built-in image from
// image/BuiltInFirmware.h, so that a build with another image passes its tests.

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

// The stand-in's lines, in order (the final empty line included).
std::span<const std::string_view> standInFirmwareLines();

// The checksum a boot loader reports after writing exactly the stand-in.
std::uint16_t standInFirmwareChecksum();

}  // namespace updater
