#pragma once
// How far the user has asked the command to stop (Ctrl-C), shared by the
// receivers' threads, with a descriptor that becomes readable once the runs
// are to stop, for waits that poll.

#include "UniqueFd.h"

#include <atomic>

namespace updater::cli {

class StopState {
public:
    // Throws std::system_error when its descriptor cannot be made: runs that
    // could not be stopped are never started.
    StopState();
    // No new receivers are taken; the runs under way go on.
    void stopTakingReceivers() { takingReceivers_ = false; }
    bool takingReceivers() const { return takingReceivers_; }
    // Every run stops at its next packet or slice of a wait (RunHost::stopRequested, update/ReceiverService.h).
    void stopRuns();
    bool runsStopped() const { return runsStopped_; }
    // Readable once stopRuns() was called.
    int wakeDescriptor() const { return wake_.get(); }

private:
    std::atomic<bool> takingReceivers_{true};
    std::atomic<bool> runsStopped_{false};
    UniqueFd wake_;
};

}  // namespace updater::cli
