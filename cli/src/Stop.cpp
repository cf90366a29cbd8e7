#include "Stop.h"

namespace updater::cli {

void StopState::stopRuns() {
    takingReceivers_ = false;
    runsStopped_ = true;
    wake_.set();
}

}  // namespace updater::cli
