#pragma once
// What the boot-loader protocol and the image loader ask of the program that
// hosts them: a clock, a way to let the window handle its pending messages,
// and the progress bar's position. The window supplies the real ones; tests
// bring fakes, so that a 20-second time-out takes no real time.

#include <chrono>
#include <cstdint>

namespace updater {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment, in 32 bits that wrap.
    virtual std::uint32_t tickCount() = 0;
    // Pauses the calling thread.
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Handles every message waiting for the window (timer ticks, repaints,
    // device notices, clicks, the close box), then returns.
    virtual void processMessages() = 0;
};

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
};

}  // namespace updater
