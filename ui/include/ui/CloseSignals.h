#pragma once
// SIGINT (Ctrl-C in the terminal the window was started from), SIGHUP (that
// terminal closed) and SIGTERM, taken as the close box is: read through a
// signalfd on the window's thread, never obeyed in the middle of an image.
// The window defers a close until its run has ended, and so a signal too.

#include "StopSignals.h"

#include <functional>
#include <memory>

class QSocketNotifier;

namespace updater {

class CloseSignals {
public:
    // Blocks the signals (StopSignals): construct it before the application,
    // which makes threads. When no signalfd can be made they end the program
    // as before.
    CloseSignals();
    ~CloseSignals();
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    bool blocked() const { return signals_.valid(); }
    // From now on each signal that comes calls `onSignal` on this thread,
    // from its event loop (any loop that handles socket notices); one that
    // came before is delivered at the first chance. Needs the application.
    void watch(std::function<void()> onSignal);

private:
    StopSignals signals_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onSignal_;
};

}  // namespace updater
