#include "toolcommon/LineReader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <utility>

namespace updater::toolcommon {

namespace {

constexpr std::size_t kReadChunk = 4096;
// Longer waits than this are waits without end (and need no timespec).
constexpr std::chrono::hours kWaitWithoutEnd{24 * 365};

}  // namespace

bool SystemWaitClock::waitReadable(int fd, Duration limit) {
    const TimePoint deadline = deadlineAfter(now(), limit);
    pollfd watch{fd, POLLIN, 0};
    for (;;) {
        const Duration left = std::clamp<Duration>(deadline - now(), Duration::zero(), kWaitWithoutEnd);
        const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                               static_cast<long>(nanoseconds % 1'000'000'000)};
        // ppoll, not poll: a limit of half a millisecond must not become none.
        const int ready = ::ppoll(&watch, 1, left >= kWaitWithoutEnd ? nullptr : &timeout, nullptr);
        if (ready < 0 && errno == EINTR) {
            continue;  // a signal handled elsewhere: wait out the rest
        }
        return ready != 0;  // an error counts as readable: the read tells what it is
    }
}

WaitClock::TimePoint deadlineAfter(WaitClock::TimePoint from, WaitClock::Duration limit) {
    return limit >= WaitClock::TimePoint::max() - from ? WaitClock::TimePoint::max() : from + limit;
}

std::optional<std::string> LineReader::takeLine() {
    const std::size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
        std::string line = pending_.substr(0, newline);
        pending_.erase(0, newline + 1);
        return line;
    }
    if (ended_ && !pending_.empty()) {
        return std::exchange(pending_, std::string());
    }
    return std::nullopt;
}

std::optional<std::string> LineReader::readLine(WaitClock& clock, WaitClock::Duration limit) {
    const WaitClock::TimePoint deadline = deadlineAfter(clock.now(), limit);
    for (;;) {
        if (std::optional<std::string> line = takeLine()) {
            return line;
        }
        if (ended_) {
            return std::nullopt;
        }
        const WaitClock::Duration left = std::max(deadline - clock.now(), WaitClock::Duration::zero());
        if (!clock.waitReadable(fd_, left)) {
            return std::nullopt;
        }
        std::array<char, kReadChunk> buffer{};
        const ssize_t count = ::read(fd_, buffer.data(), buffer.size());
        if (count < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (count <= 0) {
            ended_ = true;  // the end, or an error no later read gets past
            continue;
        }
        pending_.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace updater::toolcommon
