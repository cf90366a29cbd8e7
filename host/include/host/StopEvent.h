#pragma once
// What a host signals when it wants the run under way to stop, as the system
// lets a wait watch it: a wait on the receiver that watches it too ends the
// moment the stop is asked for, so it need not wake now and then to look at
// the stop token. A view: the host owns the object behind it, for as long as
// the runs that watch it. Not a Waitable (host/Wait.h), though it names the
// same descriptor or HANDLE: it is what the HID seam sees, it is set for a
// stop alone and never read or cleared, so a wait may watch it without taking
// it; stopEventOf and waitableOf (host/Wait.h) turn one into the other.

namespace updater {

class StopEvent {
public:
    // None: a wait cannot watch the stop, and looks at the stop token between
    // short slices instead.
    StopEvent() = default;

    // On POSIX: a descriptor that becomes readable when the stop is asked for
    // and stays readable (an eventfd written once and never read), and is
    // readable for nothing else.
    static StopEvent readableDescriptor(int descriptor) {
        StopEvent event;
        event.descriptor_ = descriptor;
        return event;
    }
    // On Windows: a manual-reset event object (its HANDLE) that is set when the
    // stop is asked for, stays set, and is set for nothing else.
    static StopEvent eventHandle(void* handle) {
        StopEvent event;
        event.handle_ = handle;
        return event;
    }

    bool none() const { return descriptor_ < 0 && handle_ == nullptr; }
    // -1 when the event is not a descriptor.
    int descriptor() const { return descriptor_; }
    // nullptr when the event is not an event object.
    void* handle() const { return handle_; }

private:
    int descriptor_ = -1;
    void* handle_ = nullptr;
};

}  // namespace updater
