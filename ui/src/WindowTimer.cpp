/*
 * Keeps a repeating tick in step with two settings, an interval and an enabled flag: the engine is
 * started only while the flag is set and the interval is above 0.
 */
#include "ui/WindowTimer.h"

#include <QObject>
#include <QTimer>

namespace updater {

namespace {

class QtTimerEngine final : public TimerEngine {
public:
    QtTimerEngine(QObject& owner, std::function<void()> onTick) : timer_(new QTimer(&owner)) {
        // The timer is also the context object, so onTick runs in the timer's thread.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(onTick));
    }
    void start(std::chrono::milliseconds interval) override { timer_->start(interval); }
    void stop() override { timer_->stop(); }

private:
    QTimer* timer_;  // owned by the Qt parent
};

}  // namespace

std::unique_ptr<TimerEngine> makeQtTimerEngine(QObject& owner, std::function<void()> onTick) {
    return std::make_unique<QtTimerEngine>(owner, std::move(onTick));
}

WindowTimer::WindowTimer(std::unique_ptr<TimerEngine> engine, std::chrono::milliseconds interval)
    : engine_(std::move(engine)), interval_(interval) {}

void WindowTimer::setInterval(std::chrono::milliseconds interval) {
    // Starting a running QTimer again would begin its countdown afresh.
    if (interval == interval_) {
        return;
    }
    interval_ = interval;
    if (enabled_) {
        if (interval_.count() > 0) {
            engine_->start(interval_);
        } else {
            engine_->stop();  // a timer of interval 0 never ticks
        }
    }
}

void WindowTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    // Recorded even at interval 0: nothing ticks yet, but a later setInterval of 500 ms finds the
    // flag set and starts the engine.
    enabled_ = enabled;
    if (enabled_ && interval_.count() > 0) {
        engine_->start(interval_);
    } else {
        engine_->stop();
    }
}

}  // namespace updater
