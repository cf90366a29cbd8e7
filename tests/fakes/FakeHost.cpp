/*
 * Keeps a 32-bit millisecond count that tickCount, sleep and advance all move, and records sleeps,
 * pump calls and bar positions for a test to read back.
 */
#include "FakeHost.h"

#include <algorithm>

namespace updater {

FakeClock::FakeClock(std::uint32_t start, std::uint32_t stepPerTick) : now_(start), step_(stepPerTick) {}

std::uint32_t FakeClock::tickCount() {
    ++tickCalls_;
    const std::uint32_t current = now_;
    now_ += step_;
    return current;
}

void FakeClock::sleep(std::chrono::milliseconds duration) {
    sleeps_.push_back(duration);
    advance(duration);
    // The hook runs last, so it finds the time already advanced and its own sleep already
    // recorded.
    if (onSleep) {
        onSleep(duration);
    }
}

// Unsigned addition wraps: from 0xFFFFFFF0, 32 ms lead to 0x10.
void FakeClock::advance(std::chrono::milliseconds duration) { now_ += static_cast<std::uint32_t>(duration.count()); }

std::chrono::milliseconds FakeClock::slept() const {
    std::chrono::milliseconds total{0};
    for (const auto duration : sleeps_) {
        total += duration;
    }
    return total;
}

void FakeMessagePump::processMessages() {
    ++calls_;
    if (onProcess) {
        onProcess();
    }
}

void FakeProgressBar::setPosition(int position) {
    position_ = position;
    history_.push_back(position);
}

int FakeProgressBar::highest() const {
    return history_.empty() ? position_ : *std::max_element(history_.begin(), history_.end());
}

}  // namespace updater
