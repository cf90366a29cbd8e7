#pragma once
// The user's requests to stop the program from outside the window, taken as
// the close box is: on Linux SIGINT (Ctrl-C in the terminal the window was
// started from), SIGHUP (that terminal closed) and SIGTERM; on Windows Ctrl-C,
// Ctrl-Break and a closed console (host/Wait.h's UserStopRequests). They are
// read on the window's thread and never obeyed in the middle of an image: the
// window defers a close until its run has ended, and so a request too.
// (Windows' WM_CLOSE and WM_QUERYENDSESSION reach the window through Qt, as a
// close event and as the session's end.)

#include <functional>
#include <memory>

class QObject;

namespace updater {

class UserStopRequests;

class CloseSignals {
public:
    // Takes the requests (on Linux, blocks the signals): construct it before
    // the application, which makes threads. When they cannot be taken they
    // end the program as before.
    CloseSignals();
    ~CloseSignals();
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    bool blocked() const { return requests_ != nullptr; }
    // From now on each request that comes calls `onSignal` on this thread,
    // from its event loop; one that came before is delivered at the first
    // chance. Needs the application.
    void watch(std::function<void()> onSignal);

private:
    std::unique_ptr<UserStopRequests> requests_;
    std::unique_ptr<QObject> notifier_;
    std::function<void()> onSignal_;
};

}  // namespace updater
