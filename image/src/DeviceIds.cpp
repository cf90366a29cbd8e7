/*
 * Turns a comma-separated list of hexadecimal numbers, each with or without 0x, into 32-bit
 * values; one bad item makes the whole result nullopt.
 */
#include "image/DeviceIds.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

namespace updater {

std::optional<std::vector<std::uint32_t>> parseDeviceIds(std::string_view list) {
    if (list.empty()) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> ids;
    // By hand: clang cannot compile libstdc++ 12's views::split.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view digits = list.substr(start, comma - start);
        // After a trailing comma, start equals the list's size, so the loop runs once more and
        // refuses the empty item.
        start = comma + 1;
        if (digits.starts_with("0x") || digits.starts_with("0X")) {
            digits.remove_prefix(2);
        }
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id, 16);
        // from_chars reports overflow in error but stops quietly at a non-digit, so "12G" is
        // caught by end.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || id == 0) {
            return std::nullopt;
        }
        ids.push_back(id);
    }
    return ids;
}

}  // namespace updater
