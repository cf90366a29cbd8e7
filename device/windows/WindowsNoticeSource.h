#pragma once
// Device notices on Windows: WM_DEVICECHANGE on a message-only window of a
// thread of the source's own, registered (RegisterDeviceNotificationW) for
// the arrival and removal of HID interfaces and of the interfaces of other
// kinds of devices (storage volumes, disks, serial ports). The notices are
// kept, each kind once at its last place, and an event is signalled while
// some wait: the window and the command line wait on it (waitObject()) as
// they wait on their other handles. Registration is construction; withdrawal
// is destruction.

#include "UniqueHandle.h"
#include "device/DeviceNotices.h"

#include <dbt.h>
#include <windows.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace updater {

// The notice a WM_DEVICECHANGE carries: `event` is its first parameter,
// `header` what its second points at (may be null). HID interfaces arrive
// and leave as HID notices, the other watched interfaces and volumes and
// ports as other devices; every other event (query-remove, node changes) and
// interface class says nothing.
std::optional<DeviceNotice> noticeOfDeviceChange(WPARAM event, const DEV_BROADCAST_HDR* header);

// How long the source waits for its thread to have made its window and
// registered.
inline constexpr std::chrono::milliseconds kNoticeStartLimit{5000};

class WindowsNoticeSource final : public DeviceNoticeSource {
public:
    WindowsNoticeSource();
    ~WindowsNoticeSource() override;
    WindowsNoticeSource(const WindowsNoticeSource&) = delete;
    WindowsNoticeSource& operator=(const WindowsNoticeSource&) = delete;

    // Windows has no descriptor for this: -1; waitObject() is the event.
    int fileDescriptor() const override { return -1; }
    void* waitObject() const override { return registered_ ? waiting_.get() : nullptr; }
    std::vector<DeviceNotice> drain() override;

    // Called on the source's thread for each notice.
    void take(DeviceNotice notice);

private:
    void run();

    UniqueHandle waiting_ = makeManualResetEvent();
    std::mutex mutex_;
    std::condition_variable started_;
    bool startDone_ = false;
    bool stopping_ = false;
    DWORD threadId_ = 0;
    bool registered_ = false;
    std::vector<DeviceNotice> notices_;  // each kind once, at its last place
    std::thread thread_;
};

}  // namespace updater
