#pragma once
// The user's requests to stop (Ctrl-C and its kin, host/Wait.h's
// UserStopRequests): none of them ends the process in the middle of a
// packet, and the main loop waits for them as it waits for device notices.

#include "cli/Commands.h"
#include "host/Wait.h"

namespace updater::cli {

class SignalRequests final : public StopRequests {
public:
    // Call before any other thread exists. Throws std::system_error when the
    // requests cannot be taken: Ctrl-C would then be dead for the whole update.
    SignalRequests() = default;

    Waitable waitable() const override { return requests_.waitable(); }
    int take() override { return requests_.take(); }

private:
    UserStopRequests requests_;
};

}  // namespace updater::cli
