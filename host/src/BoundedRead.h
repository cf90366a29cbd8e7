#pragma once
// The read of a regular file with a bound that both platforms' readers share
// (host/posix/RegularFile.cpp, host/windows/RegularFile.cpp): in chunks up to
// the limit, then a few bytes past it, to learn whether a file that said it
// was smaller (a /proc file says 0 and streams) goes on.

#include "host/RegularFile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace updater {

// Bytes asked of the system at a time.
inline constexpr std::size_t kReadChunkBytes = 64 * 1024;
// Bytes read past the limit to learn whether the file goes on: 8, not 1,
// because some kernel files (/proc/<pid>/pagemap) answer only reads of a
// multiple of 8 bytes and would otherwise fail instead of showing their excess.
inline constexpr std::size_t kBeyondLimitProbeBytes = 8;

// Reads with `readSome(into, bytes)`, which gives the bytes read, 0 at the
// end, or a negative count when the read failed; nullopt then, and the
// platform's own error says why.
template <typename ReadSome>
std::optional<RegularFileText> readWithinLimit(std::uintmax_t limit, ReadSome readSome) {
    using Outcome = RegularFileText::Outcome;
    std::string text;
    for (;;) {
        const std::size_t room = text.size() < limit ? std::min<std::uintmax_t>(kReadChunkBytes, limit - text.size())
                                                     : kBeyondLimitProbeBytes;
        const std::size_t had = text.size();
        text.resize(had + room);
        const auto got = readSome(text.data() + had, room);
        if (got < 0) {
            return std::nullopt;
        }
        text.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            return RegularFileText{Outcome::Read, std::move(text), 0, {}};
        }
        if (text.size() > limit) {
            return RegularFileText{Outcome::GoesOn, {}, 0, {}};
        }
    }
}

}  // namespace updater
