#pragma once
// The machine's monotonic clock behind the Clock interface: what the window
// runs on, and what tests against a real-time receiver use.

#include "host/Host.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace updater {

class SystemClock final : public Clock {
public:
    std::uint32_t tickCount() override {
        const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
        // Only the low 32 bits: the tick count wraps, as the exchange expects.
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
    }
    void sleep(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }
};

}  // namespace updater
