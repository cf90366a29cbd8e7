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

// How long an answer may be awaited before the user is told of the wait: a
// slow answer is normal, a silence that long is not.
inline constexpr std::chrono::milliseconds kAnswerWaitUntold{2000};

// The whole seconds left, rounded up, of an answer awaited for `waited` of
// its `limit`; nullopt while it has been awaited for kAnswerWaitUntold or less.
inline std::optional<std::int64_t> answerWaitSecondsLeft(std::chrono::milliseconds waited,
                                                         std::chrono::milliseconds limit) {
    if (waited <= kAnswerWaitUntold) {
        return std::nullopt;
    }
    const std::chrono::milliseconds remaining = std::max(limit - waited, std::chrono::milliseconds{0});
    return (remaining.count() + 999) / 1000;
}

}  // namespace updater
