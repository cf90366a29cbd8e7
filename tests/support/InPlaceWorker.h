#pragma once
// Receiver work done in place, for the tests that must act at the points
// where a run lets the window handle its events: the program always runs it
// on a thread of its own (ui/ReceiverWorker.h).

#include "host/Host.h"
#include "ui/ReceiverWorker.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <atomic>
#include <functional>
#include <memory>

namespace updater::test {

// Lets the thread's event loop handle every event waiting for it (timer
// ticks, device notices, posted calls) at each slice of a run's waits.
class QtEventPump final : public MessagePump {
public:
    void processMessages() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
};

// A job runs at once on the caller's thread, its waits handing their slices
// to `pump`, and a report is made at once.
class InPlaceWorker final : public ReceiverWorker {
public:
    explicit InPlaceWorker(MessagePump& pump) : pump_(pump) {}
    void start(std::function<void(MessagePump& pump)> job) override { job(pump_); }
    void report(std::function<void()> report) override { report(); }

private:
    MessagePump& pump_;
};

// The program's receiver thread, counting what it has still to do in
// `outstanding`, so that a test can wait until the work it asked for has
// been told.
class CountingReceiverThread final : public ReceiverWorker {
public:
    CountingReceiverThread(QObject& window, std::shared_ptr<std::atomic<int>> outstanding)
        : thread_(window), outstanding_(std::move(outstanding)) {}
    void start(std::function<void(MessagePump& pump)> job) override {
        thread_.start([job = std::move(job), pending = Pending(outstanding_)](MessagePump& pump) { job(pump); });
    }
    void report(std::function<void()> report) override {
        thread_.report([report = std::move(report), pending = Pending(outstanding_)] { report(); });
    }

private:
    // Counted while the call it travels with lives: run, or dropped unrun
    // (a report to a window that has gone), either way it is done.
    class Pending {
    public:
        explicit Pending(std::shared_ptr<std::atomic<int>> outstanding) : outstanding_(std::move(outstanding)) {
            ++*outstanding_;
        }
        Pending(const Pending& other) : Pending(other.outstanding_) {}
        Pending& operator=(const Pending&) = delete;
        ~Pending() { --*outstanding_; }

    private:
        std::shared_ptr<std::atomic<int>> outstanding_;
    };

    ReceiverThread thread_;
    std::shared_ptr<std::atomic<int>> outstanding_;
};

}  // namespace updater::test
