#pragma once
// How far the user has asked the command to stop (Ctrl-C), shared by the
// receivers' threads, with an event set once the runs are to stop, for
// waits on several things. Not a StopSwitch (host/StopSwitch.h): the
// command's own loops wait on this event beside the notices and the
// receivers' threads, so it must exist, where a StopSwitch goes on without one.

#include "host/Wait.h"

#include <atomic>

namespace updater::cli {

class StopState {
public:
    // Throws std::system_error when its event cannot be made: runs that
    // could not be stopped are never started.
    StopState() = default;
    // No new receivers are taken; the runs under way go on.
    void stopTakingReceivers() { takingReceivers_ = false; }
    bool takingReceivers() const { return takingReceivers_; }
    // Every run stops at its next packet, and its wait for an answer at once
    // (RunHost::stopRequested, and the wake event as its stopEvent;
    // update/ReceiverService.h).
    void stopRuns();
    bool runsStopped() const { return runsStopped_; }
    // Ready once stopRuns() was called.
    Waitable wake() const { return wake_.waitable(); }

private:
    std::atomic<bool> takingReceivers_{true};
    std::atomic<bool> runsStopped_{false};
    WakeEvent wake_;
};

}  // namespace updater::cli
