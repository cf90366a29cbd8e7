#pragma once
// Ctrl-C (SIGINT), and SIGTERM and SIGHUP (a closed terminal or ssh
// session), taken as requests to stop through a signalfd: the signals are
// blocked in every thread, so none of them ends the process in the middle of
// a packet, and the main loop reads them as it reads device notices.

#include "UniqueFd.h"
#include "cli/Commands.h"

#include <signal.h>

namespace updater::cli {

class SignalRequests final : public StopRequests {
public:
    // Blocks the signals in the calling thread and in the threads it makes
    // from now on; call before any other thread exists. Throws
    // std::system_error (the signals unblocked again) when no signalfd can be
    // made: Ctrl-C would then be dead for the whole update.
    SignalRequests();
    ~SignalRequests() override;  // unblocks them
    SignalRequests(const SignalRequests&) = delete;
    SignalRequests& operator=(const SignalRequests&) = delete;

    int fileDescriptor() const override { return fd_.get(); }
    int take() override;

private:
    sigset_t signals_{};
    sigset_t previous_{};
    UniqueFd fd_;
};

}  // namespace updater::cli
