#pragma once
// Where the window's work on receivers runs: the looks at what is plugged
// in, the runs and their verdicts. In the program it is a thread of its own,
// so that no exchange and no wait on a receiver runs on the window's thread;
// what the work has to tell comes back to the window's thread as queued
// calls. (Tests that must act inside a run do it in place: tests/support.)

#include "host/Host.h"
#include "host/StopSwitch.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace updater {

class ReceiverWorker {
public:
    virtual ~ReceiverWorker() = default;
    // Runs `job` on the receiver side, after every job started before it.
    // `pump` gives the job's waits the stop to watch (and, done in place in
    // a test, the window's events to handle).
    virtual void start(std::function<void(MessagePump& pump)> job) = 0;
    // From a job: runs `report` on the window's side, after every report
    // made before it.
    virtual void report(std::function<void()> report) = 0;
};

// The work on a thread of its own. Reports go to `window`'s thread and are
// dropped once `window` is gone. Destroying it waits for the job under way
// (the stop token it sets does not reach a run: the window never lets a run
// be cut short) and drops the jobs not yet begun: what they hold is let go as
// the receiver's side is destroyed after it.
class ReceiverThread final : public ReceiverWorker {
public:
    explicit ReceiverThread(QObject& window);
    ~ReceiverThread() override;
    ReceiverThread(const ReceiverThread&) = delete;
    ReceiverThread& operator=(const ReceiverThread&) = delete;

    void start(std::function<void(MessagePump& pump)> job) override;
    void report(std::function<void()> report) override;

private:
    // The stop of the run under way: thrown only as the thread ends, and
    // then it ends an answer's wait at once.
    class StopPump final : public MessagePump {
    public:
        void processMessages() override {}  // the window's events are on its own thread
        bool stopRequested() const override { return stop.requested(); }
        StopEvent stopEvent() const override { return stop.event(); }
        StopSwitch stop;
    };

    QObject& window_;
    QThread thread_;
    std::unique_ptr<QObject> onThread_;  // lives on thread_: jobs are queued calls to it
    StopPump pump_;
};

}  // namespace updater
