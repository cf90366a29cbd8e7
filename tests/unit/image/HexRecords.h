#pragma once
// Builds Intel HEX record lines for the loader's tests.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/Host.h"
#include "image/FirmwareImage.h"

namespace updater::test {

// One record line in upper-case hex with its correct checksum, unless
// `checksum` overrides it.
inline std::string record(std::uint8_t type, std::uint16_t offset, const std::vector<std::uint8_t>& data,
                          std::optional<std::uint8_t> checksum = std::nullopt) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::vector<std::uint8_t> body{static_cast<std::uint8_t>(data.size()), static_cast<std::uint8_t>(offset >> 8),
                                   static_cast<std::uint8_t>(offset), type};
    body.insert(body.end(), data.begin(), data.end());
    std::uint8_t sum = 0;
    for (std::uint8_t byte : body) sum = static_cast<std::uint8_t>(sum + byte);
    body.push_back(checksum.value_or(static_cast<std::uint8_t>(256U - sum)));
    std::string line = ":";
    for (std::uint8_t byte : body) {
        line += kDigits[byte >> 4];
        line += kDigits[byte & 0x0F];
    }
    return line;
}

inline std::string data(std::uint16_t offset, const std::vector<std::uint8_t>& bytes) {
    return record(0x00, offset, bytes);
}
inline std::string endOfFile() { return record(0x01, 0, {}); }
inline std::string segment(std::uint16_t value) {
    return record(0x02, 0, {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}
inline std::string linear(std::uint16_t value) {
    return record(0x04, 0, {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

// `count` bytes first, first + 1, ... (wrapping), so that every stored byte
// shows where it came from.
inline std::vector<std::uint8_t> run(std::uint8_t first, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(first + i);
    return bytes;
}

inline std::vector<std::string_view> views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

class CountingPump : public MessagePump {
public:
    void processMessages() override { ++calls; }
    int calls = 0;
};

// Names a table row after its `name` field.
inline constexpr auto rowName = [](const auto& row) { return std::string(row.param.name); };

// 512 KiB: kept off the stack.
inline std::unique_ptr<FirmwareImage> makeImage() { return std::make_unique<FirmwareImage>(); }

}  // namespace updater::test
