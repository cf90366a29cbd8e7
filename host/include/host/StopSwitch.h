#pragma once
// A stop thrown once, from any thread, for the runs of one host: its token
// says it was asked for, and its event (host/StopEvent.h) wakes at once the
// waits on a receiver that watch it. Made of what the system has (an eventfd
// on Linux, an event object on Windows); when the system gives none, event()
// is none and the waits look at the token between short slices instead.

#include "host/StopEvent.h"

#include <atomic>
#include <cstdint>

namespace updater {

class StopSwitch {
public:
    StopSwitch();
    ~StopSwitch();
    StopSwitch(const StopSwitch&) = delete;
    StopSwitch& operator=(const StopSwitch&) = delete;

    // Throws the switch; again is harmless.
    void request();
    bool requested() const { return requested_.load(); }
    StopEvent event() const;

private:
    std::atomic<bool> requested_{false};
    // The system's object: the eventfd's descriptor, or the event's HANDLE;
    // kNone when there is none.
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t native_ = kNone;
};

}  // namespace updater
