#include "image/StandIn.h"

#include "image/Sha256.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace updater {
namespace {

constexpr std::size_t kHeadBytes = 8;

std::uint64_t bigEndian(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < kHeadBytes; ++i) value = value << 8 | bytes[i];
    return value;
}

// Ignores the digest, so a probe with digest 0 still finds every block sharing its head.
bool headBefore(const StandInBlock& left, const StandInBlock& right) { return left.head < right.head; }

}  // namespace

// Reads exactly one block from the front of `bytes`, which may be longer but not shorter. The
// digest is the first 8 bytes of SHA-256 over the block's upper-case hex text, so tables and
// searches must use the same letter case.
StandInBlock describeBlock(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char text[2 * kStandInBlockBytes];
    for (std::size_t i = 0; i < kStandInBlockBytes; ++i) {
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 0x0F];
    }
    Sha256 hasher;
    hasher.add(std::string_view(text, sizeof text));
    const Sha256Digest digest = hasher.finish();
    return {bigEndian(bytes.data()), bigEndian(digest.data())};
}

std::size_t countStandInBlocks(std::span<const std::uint8_t> content, std::span<const StandInBlock> blocks) {
    if (content.size() < kStandInBlockBytes) {
        return 0;
    }
    // Marks entries already met, so content that repeats one block counts it once.
    std::vector<bool> found(blocks.size(), false);
    std::size_t count = 0;
    for (std::size_t at = 0; at + kStandInBlockBytes <= content.size(); ++at) {
        const StandInBlock probe{bigEndian(content.data() + at), 0};
        const auto [first, last] = std::equal_range(blocks.begin(), blocks.end(), probe, headBefore);
        if (first == last) {
            continue;  // the usual case: no block starts with these 8 bytes
        }
        const std::uint64_t digest = describeBlock(content.subspan(at)).digest;
        for (auto block = first; block != last; ++block) {
            const auto index = static_cast<std::size_t>(block - blocks.begin());
            if (block->digest == digest && !found[index]) {
                found[index] = true;
                ++count;
            }
        }
    }
    return count;
}

std::vector<StandInBlock> distinctiveBlocks(std::span<const std::uint8_t> content) {
    std::vector<StandInBlock> blocks;
    // Blocks do not overlap, and a shorter tail is left out.
    for (std::size_t at = 0; at + kStandInBlockBytes <= content.size(); at += kStandInBlockBytes) {
        const std::span<const std::uint8_t> block = content.subspan(at, kStandInBlockBytes);
        std::array<bool, 256> seen{};
        std::size_t distinct = 0;
        for (const std::uint8_t byte : block) {
            distinct += seen[byte] ? 0 : 1;
            seen[byte] = true;
        }
        // Blocks with few different byte values, such as fill, could turn up in unrelated images.
        if (distinct >= kStandInDistinctBytes) blocks.push_back(describeBlock(block));
    }
    // Head first, as the binary search in countStandInBlocks needs; digest second, so that equal
    // blocks become neighbours for std::unique.
    const auto order = [](const StandInBlock& left, const StandInBlock& right) {
        return left.head != right.head ? left.head < right.head : left.digest < right.digest;
    };
    std::sort(blocks.begin(), blocks.end(), order);
    const auto same = [](const StandInBlock& left, const StandInBlock& right) {
        return left.head == right.head && left.digest == right.digest;
    };
    blocks.erase(std::unique(blocks.begin(), blocks.end(), same), blocks.end());
    return blocks;
}

bool holdsStandIn(std::size_t blocksFound, std::size_t length) {
    // Blocks covering half the content, rounded up; at least one, at most the verdict's.
    const std::size_t halfCover = (length / 2 + kStandInBlockBytes - 1) / kStandInBlockBytes;
    // A length of four blocks needs two found, if the verdict's limit allows that many. Length 0
    // gives a half cover of 0, raised to 1, so finding no block is never a match.
    return blocksFound >= std::clamp<std::size_t>(halfCover, 1, kStandInVerdictBlocks);
}

}  // namespace updater
