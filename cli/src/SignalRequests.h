#pragma once
// Ctrl-C (SIGINT), and SIGTERM and SIGHUP (a closed terminal or ssh
// session), taken as requests to stop through a signalfd: the signals are
// blocked in every thread, so none of them ends the process in the middle of
// a packet, and the main loop reads them as it reads device notices.

#include "StopSignals.h"
#include "cli/Commands.h"

namespace updater::cli {

class SignalRequests final : public StopRequests {
public:
    // Blocks the signals in the calling thread and in the threads it makes
    // from now on; call before any other thread exists. Throws
    // std::system_error (the signals unblocked again) when no signalfd can be
    // made: Ctrl-C would then be dead for the whole update.
    SignalRequests();

    int fileDescriptor() const override { return signals_.fileDescriptor(); }
    int take() override { return signals_.take(); }

private:
    StopSignals signals_;
};

}  // namespace updater::cli
