#pragma once
// Stop requests that never come, for command tests that do not stop.

#include "cli/Commands.h"

namespace updater::cli {

class NoStopRequests final : public StopRequests {
public:
    Waitable waitable() const override { return {}; }
    int take() override { return 0; }
};

}  // namespace updater::cli
