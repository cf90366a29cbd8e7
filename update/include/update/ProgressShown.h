#pragma once
// What a front end shows of a run under way, decided once for both: where the
// bar stands while the image is written, and when and how an answer that is
// slow to come is counted down.

#include "update/UpdateRun.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace updater {

// The bar's first position of the programming; its last is the boot
// loader's kProgressHeldAt, and the run adds one after the disconnection.
inline constexpr int kProgressProgrammingFirst = kProgressConnected + 1;

// Where the bar stands once `acknowledged` of `total` bytes are taken: in
// proportion to the bytes, from kProgressProgrammingFirst to the last
// programming position, whatever the image's size.
int programmingBarPosition(std::uint32_t acknowledged, std::uint32_t total);

// How long a receiver may take to answer before the window or the terminal
// says that its answer is awaited: answers come in milliseconds, the one
// after the flash is erased in about a second; a silence this long is not normal.
inline constexpr std::chrono::milliseconds kQuietBeforeTellingAWait{2000};

// What is left of an answer's `limit` once it has been awaited for `waited`.
inline std::chrono::milliseconds answerWaitRemaining(std::chrono::milliseconds waited,
                                                     std::chrono::milliseconds limit) {
    return std::max(limit - waited, std::chrono::milliseconds{0});
}

// The whole seconds left, rounded up, of an answer awaited for `waited` of
// its `limit`; nullopt while it has been awaited for less than kQuietBeforeTellingAWait.
inline std::optional<std::int64_t> answerWaitSecondsLeft(std::chrono::milliseconds waited,
                                                         std::chrono::milliseconds limit) {
    if (waited < kQuietBeforeTellingAWait) {
        return std::nullopt;
    }
    return (answerWaitRemaining(waited, limit).count() + 999) / 1000;
}

}  // namespace updater
