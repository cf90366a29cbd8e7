#pragma once
// How the JSON lines (the command line's --json, the run history) and the
// command line's text write the boot loader's numbers, so that all say them
// alike.

#include <cstdint>
#include <cstdio>
#include <string>

namespace updater {

// A device ID or a configuration word: eight lower-case hex digits, "00a31601".
inline std::string hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// An address in the flash, without leading zeros: "0x0", "0x4000".
inline std::string hexAddress(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", value);
    return text;
}

// A 16-bit checksum: "0xa34a".
inline std::string hex16(std::uint16_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(value));
    return text;
}

}  // namespace updater
