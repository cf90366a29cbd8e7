#pragma once
// A window timer that keeps its period steady, which a bare QTimer does not:
// enabling a running timer, or setting the interval it already has, changes
// nothing; another interval on a running timer starts its period afresh; an
// interval of 0 never ticks. Ticks come through the event loop, so they are
// handled only there or inside QCoreApplication::processEvents.

#include <chrono>
#include <functional>
#include <memory>

class QObject;

namespace updater {

// What actually counts the time: a QTimer in the program, a hand-driven fake in
// tests.
class TimerEngine {
public:
    virtual ~TimerEngine() = default;
    // Starts the period afresh, whether or not the engine runs.
    virtual void start(std::chrono::milliseconds interval) = 0;
    virtual void stop() = 0;
};

// Makes the engine of one timer; `onTick` is called at every tick.
using TimerFactory = std::function<std::unique_ptr<TimerEngine>(QObject& owner, std::function<void()> onTick)>;

// The engine over QTimer, child of `owner`.
std::unique_ptr<TimerEngine> makeQtTimerEngine(QObject& owner, std::function<void()> onTick);

class WindowTimer {
public:
    WindowTimer(std::unique_ptr<TimerEngine> engine, std::chrono::milliseconds interval);

    std::chrono::milliseconds interval() const { return interval_; }
    bool enabled() const { return enabled_; }

    void setInterval(std::chrono::milliseconds interval);
    void setEnabled(bool enabled);

private:
    std::unique_ptr<TimerEngine> engine_;
    std::chrono::milliseconds interval_;
    bool enabled_ = false;
};

}  // namespace updater
