#include "host/Wait.h"

#include "StopSignals.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace updater {

std::vector<bool> waitForAny(std::span<const Waitable> waitables, std::optional<std::chrono::milliseconds> timeout) {
    std::vector<pollfd> waits;
    waits.reserve(waitables.size());
    for (const Waitable& waitable : waitables) {
        waits.push_back({waitable.descriptor, POLLIN, 0});  // poll leaves out a negative descriptor
    }
    const int ready = ::poll(waits.data(), waits.size(), timeout ? static_cast<int>(timeout->count()) : -1);
    std::vector<bool> readiness(waitables.size(), false);
    if (ready > 0) {
        for (std::size_t i = 0; i < waits.size(); ++i) {
            readiness[i] = (waits[i].revents & POLLIN) != 0;
        }
    }
    return readiness;
}

WakeEvent::WakeEvent() : native_{::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK), nullptr} {
    if (native_.descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

WakeEvent::~WakeEvent() { ::close(native_.descriptor); }

void WakeEvent::set() {
    const std::uint64_t one = 1;
    // An eventfd write of 8 bytes does not fail short; a failure leaves only
    // a wait to its own bound.
    static_cast<void>(::write(native_.descriptor, &one, sizeof one));
}

void WakeEvent::clear() {
    std::uint64_t count = 0;
    static_cast<void>(::read(native_.descriptor, &count, sizeof count));
}

Waitable WakeEvent::waitable() const { return native_; }

struct UserStopRequests::State {
    StopSignals signals;
};

UserStopRequests::UserStopRequests() : state_(std::make_unique<State>()) {
    if (!state_->signals.valid()) {
        throw std::system_error(state_->signals.error(), std::generic_category(), "signalfd");
    }
}

UserStopRequests::~UserStopRequests() = default;

Waitable UserStopRequests::waitable() const { return {state_->signals.fileDescriptor(), nullptr}; }

int UserStopRequests::take() { return state_->signals.take(); }

}  // namespace updater
