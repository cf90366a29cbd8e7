#pragma once
// SIGINT (Ctrl-C in the terminal the window was started from), SIGHUP (that
// terminal closed) and SIGTERM, taken as the close box is: read through a
// signalfd on the window's thread, never obeyed in the middle of an image.
// The window defers a close until its run has ended, and so a signal too.

#include "UniqueFd.h"

#include <signal.h>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace updater {

class CloseSignals {
public:
    // Blocks the three signals in the calling thread and in every thread made
    // after it (Qt's own among them): construct it before the application.
    // When no signalfd can be made the signals are left as they were, and
    // end the program as before.
    CloseSignals();
    ~CloseSignals();  // unblocks them
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    bool blocked() const { return fd_.valid(); }
    // From now on each signal that comes calls `onSignal` on this thread,
    // from its event loop (any loop that handles socket notices); one that
    // came before is delivered at the first chance. Needs the application.
    void watch(std::function<void()> onSignal);

private:
    void take();

    sigset_t signals_{};
    sigset_t previous_{};
    UniqueFd fd_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
};

}  // namespace updater
