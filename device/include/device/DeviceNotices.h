#pragma once
// Arrival and removal notices of devices, delivered to the window's thread.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace updater {

enum class DeviceNotice {
    ArrivalHid,    // a HID interface arrived
    ArrivalOther,  // some other kind of device arrived
    RemovalHid,    // a HID interface was removed
    RemovalOther,  // some other kind of device was removed
};

// A source hands out at most this many notices' worth of reading per drain:
// a peer that sends notices without end cannot keep the reader in drain()
// (the window's thread, or the command line's loop that waits for Ctrl-C).
// What is left stays readable for the next drain.
inline constexpr std::size_t kMaxNoticesPerDrain = 64;

// `notices` with each kind kept once, at its last place: whoever takes them
// looks afresh at what is present, so only whether something came or left,
// and which came last, matters.
inline std::vector<DeviceNotice> mergedNotices(const std::vector<DeviceNotice>& notices) {
    std::vector<DeviceNotice> merged;
    for (auto at = notices.rbegin(); at != notices.rend(); ++at) {
        if (std::find(merged.begin(), merged.end(), *at) == merged.end()) {
            merged.insert(merged.begin(), *at);
        }
    }
    return merged;
}

// One registration for device notices: it lives from its creation to its
// destruction (the withdrawal), and no notice is delivered after that.
class DeviceNoticeSource {
public:
    virtual ~DeviceNoticeSource() = default;

    // A descriptor that becomes readable when notices are waiting; the window
    // watches it on its own thread. -1 when the source cannot deliver notices
    // (the registration failed); drain then returns nothing.
    virtual int fileDescriptor() const = 0;

    // Where the platform waits on kernel objects rather than descriptors
    // (Windows: an event HANDLE, for WaitForMultipleObjects or a
    // QWinEventNotifier), the object that is signalled while notices are
    // waiting; nullptr elsewhere, and when the source cannot deliver notices.
    virtual void* waitObject() const { return nullptr; }

    // Takes the notices that are waiting, up to kMaxNoticesPerDrain of them,
    // merged (mergedNotices), without blocking.
    virtual std::vector<DeviceNotice> drain() = 0;

    // True once the source has ended for good (an emulator closed its
    // WATCH): no notice will come, though the descriptor stays valid.
    virtual bool ended() const { return false; }
};

}  // namespace updater
