#pragma once
// Stop requests that never come, for command tests that do not stop.

#include "cli/Commands.h"

namespace updater::cli {

class NoStopRequests final : public StopRequests {
public:
    int fileDescriptor() const override { return -1; }
    int take() override { return 0; }
};

}  // namespace updater::cli
