#pragma once
// The device IDs a firmware is for, as the build (UPDATER_FIRMWARE_DEVICE_IDS)
// and the command line (--device-id) name them: hex numbers apart by commas.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace updater {

// "00a31601,0xA31602": each up to eight hex digits after an optional 0x.
// nullopt for an empty list, an empty item, a non-hex digit, a number wider
// than the 32-bit field or 0, which no boot loader reports.
std::optional<std::vector<std::uint32_t>> parseDeviceIds(std::string_view list);

}  // namespace updater
