#pragma once
// SHA-256 (FIPS 180-4), for recognising an image by its content.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace updater {

using Sha256Digest = std::array<std::uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    void add(std::span<const std::uint8_t> bytes);
    void add(std::string_view text);
    // The digest of everything added; the hasher is spent afterwards.
    Sha256Digest finish();

private:
    void compressBlock();

    std::array<std::uint32_t, 8> state_;
    std::array<std::uint8_t, 64> block_{};
    std::size_t blockFill_ = 0;
    std::uint64_t totalBytes_ = 0;
};

// The digest as 64 lower-case hex digits.
std::string digestText(const Sha256Digest& digest);

}  // namespace updater
