#pragma once
// The application image that this program carries, as Intel HEX lines, and the
// checksum that a boot loader reports after writing exactly that image. The
// build chooses the image (UPDATER_FIRMWARE, by default the demonstration
// stand-in) and computes or checks its checksum when it is configured.

#include "image/BuiltInFirmwareFacts.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

// The lines of the built-in text, in order (the final empty line included).
std::span<const std::string_view> builtInFirmwareLines();

}  // namespace updater
