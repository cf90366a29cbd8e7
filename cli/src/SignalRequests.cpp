/*
 * Construction either yields a readable signalfd or throws with its error code.
 */
#include "SignalRequests.h"

#include <system_error>

namespace updater::cli {

SignalRequests::SignalRequests() {
    if (!signals_.valid()) {
        throw std::system_error(signals_.error(), std::generic_category(), "signalfd");
    }
}

}  // namespace updater::cli
