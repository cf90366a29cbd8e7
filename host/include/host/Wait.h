#pragma once
// Waiting on several things at once, and an event to wake such a wait, on
// each platform (host/posix, host/windows): the command line's loops wait on
// the user's requests to stop, the receivers' threads and device notices
// together.

#include "host/StopEvent.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace updater {

// What a wait waits on: a descriptor that becomes readable (POSIX) or a
// kernel object that becomes signalled (Windows: an event's HANDLE). Neither
// set: nothing, and the wait leaves it out.
struct Waitable {
    int descriptor = -1;
    void* object = nullptr;

    bool isNothing() const { return descriptor < 0 && object == nullptr; }
};

// A waitable that is set for a stop alone, and stays set (a stop's
// WakeEvent, never cleared), as the stop event a wait on a receiver
// watches; and back, for a wait on it beside other things.
inline StopEvent stopEventOf(Waitable waitable) {
    return waitable.object != nullptr ? StopEvent::eventHandle(waitable.object)
                                      : StopEvent::readableDescriptor(waitable.descriptor);
}
inline Waitable waitableOf(StopEvent stop) { return Waitable{stop.descriptor(), stop.handle()}; }

// Waits until one of `waitables` is ready, at most `timeout` (nullopt: no
// bound), and tells which are ready, in the same order. None is ready when
// the time ran out (or, on POSIX, a signal came that is not waited on).
std::vector<bool> waitForAny(std::span<const Waitable> waitables, std::optional<std::chrono::milliseconds> timeout);

// An event one thread sets and another waits on: an eventfd on Linux, a
// manual-reset event on Windows. It stays set until cleared.
class WakeEvent {
public:
    // Throws std::system_error when none can be made: a wait on it would
    // wait on nothing.
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // From any thread; never blocks.
    void set();
    // After a wait saw it set.
    void clear();
    Waitable waitable() const;

private:
    Waitable native_;
};

// The user's requests to stop, taken as requests rather than as the end of
// the process, so that a program in the middle of an image decides itself
// when to stop: on POSIX SIGINT (Ctrl-C), SIGTERM and SIGHUP (a closed
// terminal or ssh session), blocked in every thread and read through a
// signalfd; on Windows Ctrl-C, Ctrl-Break and a closed console, through a
// console control handler.
class UserStopRequests {
public:
    // Make it before any other thread exists (on POSIX the signals are then
    // blocked in every thread). Throws std::system_error when they cannot be
    // taken: Ctrl-C would then be dead for the whole update.
    UserStopRequests();
    ~UserStopRequests();
    UserStopRequests(const UserStopRequests&) = delete;
    UserStopRequests& operator=(const UserStopRequests&) = delete;

    // Ready while a request waits to be taken.
    Waitable waitable() const;
    // How many requests came since the last call.
    int take();

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace updater
