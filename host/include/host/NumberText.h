#pragma once
// How the program writes the boot loader's and the image's numbers in hex,
// in every layer and every form: the command line's text and its JSON lines,
// the window, the run history, the log, the tools. One letter case for all:
// lower, as the JSON lines and the history have always written them and as
// scripts compare them, and as --device-id takes the device IDs.

#include <cstdint>
#include <cstdio>
#include <string>

namespace updater {

// `value`'s hex digits in lower case, at least `width` of them ("00a3"):
// without a prefix, for a place that puts its own "0x" or none.
inline std::string hexDigits(std::uint64_t value, int width) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*llx", width, static_cast<unsigned long long>(value));
    return text;
}

// A device ID or a configuration word: eight hex digits, "00a31601".
inline std::string hex32(std::uint32_t value) { return hexDigits(value, 8); }

// An address in the flash, without leading zeros: "0x0", "0x4000".
inline std::string hexAddress(std::uint32_t value) { return "0x" + hexDigits(value, 1); }

// A byte of a record (its checksum, its type): "0xf3".
inline std::string hex8(std::uint32_t value) { return "0x" + hexDigits(value & 0xFFu, 2); }

// A 16-bit checksum: "0xa34a".
inline std::string hex16(std::uint16_t value) { return "0x" + hexDigits(value, 4); }

}  // namespace updater
