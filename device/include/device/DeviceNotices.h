#pragma once
// Arrival and removal notices of devices, delivered to the window's thread.

#include <vector>

namespace updater {

enum class DeviceNotice {
    ArrivalHid,    // a HID interface arrived
    ArrivalOther,  // some other kind of device arrived
    RemovalHid,    // a HID interface was removed
    RemovalOther,  // some other kind of device was removed
};

// One registration for device notices: it lives from its creation to its
// destruction (the withdrawal), and no notice is delivered after that.
class DeviceNoticeSource {
public:
    virtual ~DeviceNoticeSource() = default;

    // A descriptor that becomes readable when notices are waiting; the window
    // watches it on its own thread. -1 when the source cannot deliver notices
    // (the registration failed); drain then returns nothing.
    virtual int fileDescriptor() const = 0;

    // Takes the notices that are waiting, in the order they happened, without
    // blocking.
    virtual std::vector<DeviceNotice> drain() = 0;
};

}  // namespace updater
