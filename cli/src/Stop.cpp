#include "Stop.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace updater::cli {

StopState::StopState() : wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!wake_) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

void StopState::stopRuns() {
    takingReceivers_ = false;
    runsStopped_ = true;
    if (wake_) {
        const std::uint64_t one = 1;
        // A failed write leaves only a wait of the return to its own bound.
        static_cast<void>(::write(wake_.get(), &one, sizeof one));
    }
}

}  // namespace updater::cli
