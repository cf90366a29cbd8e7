#include "host/StopSwitch.h"

#include <windows.h>

namespace updater {

StopSwitch::StopSwitch() {
    // Manual reset, not set: once set by request() it stays set.
    if (HANDLE event = ::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
        native_ = reinterpret_cast<std::intptr_t>(event);
    }
}

StopSwitch::~StopSwitch() {
    if (native_ != kNone) {
        ::CloseHandle(reinterpret_cast<HANDLE>(native_));
    }
}

void StopSwitch::request() {
    requested_ = true;  // before the event: a wait it wakes sees the token set
    if (native_ != kNone) {
        ::SetEvent(reinterpret_cast<HANDLE>(native_));
    }
}

StopEvent StopSwitch::event() const {
    return native_ != kNone ? StopEvent::eventHandle(reinterpret_cast<void*>(native_)) : StopEvent{};
}

}  // namespace updater
