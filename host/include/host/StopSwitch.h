#pragma once
// A stop thrown once, from any thread, for the runs of one host: its token
// says it was asked for, and its event (host/StopEvent.h) wakes at once the
// waits on a receiver that watch it. The event is host/Wait.h's WakeEvent,
// set once and never cleared; when the system gives none, event() is none
// and the waits look at the token between short slices instead (the window
// goes on without it, where the command line's StopState, whose own loops
// wait on its event, refuses to start).

#include "host/StopEvent.h"
#include "host/Wait.h"

#include <atomic>
#include <optional>

namespace updater {

class StopSwitch {
public:
    StopSwitch();
    StopSwitch(const StopSwitch&) = delete;
    StopSwitch& operator=(const StopSwitch&) = delete;

    // Throws the switch; again is harmless.
    void request();
    bool requested() const { return requested_.load(); }
    StopEvent event() const { return wake_ ? stopEventOf(wake_->waitable()) : StopEvent{}; }

private:
    std::atomic<bool> requested_{false};
    std::optional<WakeEvent> wake_;  // empty: the system made none
};

}  // namespace updater
