#include "host/StopSwitch.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace updater {

StopSwitch::StopSwitch() {
    const int descriptor = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (descriptor >= 0) {
        native_ = descriptor;
    }
}

StopSwitch::~StopSwitch() {
    if (native_ != kNone) {
        ::close(static_cast<int>(native_));
    }
}

void StopSwitch::request() {
    requested_ = true;  // before the event: a wait it wakes sees the token set
    if (native_ != kNone) {
        const std::uint64_t one = 1;
        // Never read, so it stays readable; a failed write leaves the waits to
        // see the token at their next look.
        static_cast<void>(::write(static_cast<int>(native_), &one, sizeof one));
    }
}

StopEvent StopSwitch::event() const {
    return native_ != kNone ? StopEvent::readableDescriptor(static_cast<int>(native_)) : StopEvent{};
}

}  // namespace updater
