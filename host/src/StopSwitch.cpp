#include "host/StopSwitch.h"

#include <system_error>

namespace updater {

StopSwitch::StopSwitch() {
    try {
        wake_.emplace();
    } catch (const std::system_error&) {
        // No event: the waits look at the token between slices.
    }
}

void StopSwitch::request() {
    requested_ = true;  // before the event: a wait it wakes sees the token set
    if (wake_) {
        wake_->set();
    }
}

}  // namespace updater
