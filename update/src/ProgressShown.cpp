/*
 * Maps acknowledged bytes onto the programming stretch of the progress bar.
 */
#include "update/ProgressShown.h"

#include "protocol/BootLoader.h"

namespace updater {

int programmingBarPosition(std::uint32_t acknowledged, std::uint32_t total) {
    if (total == 0 || acknowledged >= total) {
        return kProgressHeldAt;
    }
    // 64-bit, so the product with the byte count cannot wrap before the division.
    constexpr auto kSpan = static_cast<std::uint64_t>(kProgressHeldAt - kProgressProgrammingFirst);
    return kProgressProgrammingFirst + static_cast<int>(kSpan * acknowledged / total);
}

}  // namespace updater
