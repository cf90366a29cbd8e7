#pragma once
// Host services for tests: a clock that moves only when told, a message pump
// that counts its calls, and a progress bar that remembers every position.

#include "host/Host.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace updater {

// Time advances only by sleep(), advance() and a fixed step after every
// tickCount() call (1 ms unless told otherwise, so that a loop that polls the
// tick count runs into its time-out instead of spinning for ever). It wraps at
// 2^32 like the real tick count; start it near the wrap to test that.
class FakeClock final : public Clock {
public:
    explicit FakeClock(std::uint32_t start = 0, std::uint32_t stepPerTick = 1);

    // Returns the current time, then advances it by the step.
    std::uint32_t tickCount() override;
    // Advances the time by `duration` and records the sleep; then runs onSleep.
    void sleep(std::chrono::milliseconds duration) override;

    // Advances the time without counting a sleep (a carrier's waiting).
    void advance(std::chrono::milliseconds duration);
    std::uint32_t now() const { return now_; }
    void setStepPerTick(std::uint32_t step) { step_ = step; }

    std::uint64_t tickCalls() const { return tickCalls_; }
    const std::vector<std::chrono::milliseconds>& sleeps() const { return sleeps_; }
    std::chrono::milliseconds slept() const;

    // Runs after every sleep, e.g. to let a window test handle its events.
    std::function<void(std::chrono::milliseconds)> onSleep;

private:
    std::uint32_t now_;
    std::uint32_t step_;
    std::uint64_t tickCalls_ = 0;
    std::vector<std::chrono::milliseconds> sleeps_;
};

class FakeMessagePump final : public MessagePump {
public:
    void processMessages() override;
    int calls() const { return calls_; }
    bool stopRequested() const override { return stopAsked; }
    StopEvent stopEvent() const override { return stop; }
    void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) override {
        awaited.emplace_back(waited, limit);
    }

    // Runs on every call: what the window would handle there (device notices,
    // a close, a timer tick).
    std::function<void()> onProcess;
    // The stop token's answer, which a test (or its onProcess) sets.
    bool stopAsked = false;
    // The stop event (a WakeEvent of the test's), or none.
    StopEvent stop;
    // Every answer wait told, in order: (waited, limit).
    std::vector<std::pair<std::chrono::milliseconds, std::chrono::milliseconds>> awaited;

private:
    int calls_ = 0;
};

// Keeps every message, in order.
class RecordingLog final : public Log {
public:
    struct Entry {
        LogArea area;
        std::string message;
    };
    void write(LogArea area, std::string_view message) override { entries.push_back({area, std::string(message)}); }
    // Every message, one per line, for failure output and substring checks.
    std::string text() const {
        std::string all;
        for (const Entry& entry : entries) {
            all += entry.message + '\n';
        }
        return all;
    }
    std::vector<Entry> entries;
};

class FakeProgressBar final : public ProgressBar {
public:
    int position() const override { return position_; }
    void setPosition(int position) override;
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        acknowledged_.emplace_back(acknowledged, total);
    }

    // Every position set, in order (repeats included).
    const std::vector<int>& history() const { return history_; }
    int highest() const;
    // Every (acknowledged, total) told, in order.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& acknowledged() const { return acknowledged_; }

private:
    int position_ = 0;
    std::vector<int> history_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> acknowledged_;
};

}  // namespace updater
