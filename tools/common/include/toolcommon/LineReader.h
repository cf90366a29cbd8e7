#pragma once
// Lines read from a descriptor (a child's standard output) with a time limit,
// and the clock the limit is measured on.

#include <chrono>
#include <optional>
#include <string>

namespace updater::toolcommon {

// Tells the time and waits for a descriptor: the real one polls, a test's
// fake one moves its own time instead of waiting.
class WaitClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~WaitClock() = default;
    virtual TimePoint now() const = 0;
    // True when `fd` is readable (or hung up) within `limit`, false when the
    // time ran out first.
    virtual bool waitReadable(int fd, Duration limit) = 0;
};

class SystemWaitClock final : public WaitClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    bool waitReadable(int fd, Duration limit) override;
};

// `limit` on the clock's time line from `from`, kept from overflowing: a
// limit of Duration::max() never runs out.
WaitClock::TimePoint deadlineAfter(WaitClock::TimePoint from, WaitClock::Duration limit);

class LineReader {
public:
    // Reads `fd`, which stays the caller's.
    explicit LineReader(int fd) : fd_(fd) {}

    // The next line, without its '\n', waiting for it up to `limit` on
    // `clock`. nullopt when the time ran out (a part line read so far is kept
    // for the next call) or when the stream has ended (see ended()). The
    // stream's last bytes count as a line even without a '\n'.
    std::optional<std::string> readLine(WaitClock& clock, WaitClock::Duration limit);

    // True once the writer has closed its end and every line has been taken.
    bool ended() const { return ended_ && pending_.empty(); }

private:
    std::optional<std::string> takeLine();

    int fd_;
    std::string pending_;
    bool ended_ = false;
};

}  // namespace updater::toolcommon
