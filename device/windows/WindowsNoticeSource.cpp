#include "WindowsNoticeSource.h"

#include <dbt.h>
#include "HidLibrary.h"

#include <algorithm>
#include <array>

namespace updater {

namespace {

constexpr const wchar_t* kWindowClass = L"receiver-updater.device-notices";

// The interface classes of the other kinds of devices whose comings and
// goings are told: storage volumes, disks and serial ports (as the block and
// tty devices on Linux).
constexpr GUID kVolumeInterface{0x53f5630d, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
constexpr GUID kDiskInterface{0x53f56307, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
constexpr GUID kSerialPortInterface{0x86e0d1e0, 0x8089, 0x11d0, {0x9c, 0xe4, 0x08, 0x00, 0x3e, 0x30, 0x1f, 0x73}};
constexpr std::array<GUID, 3> kOtherInterfaces = {kVolumeInterface, kDiskInterface, kSerialPortInterface};

GUID hidInterfaceClass() {
    GUID guid{};
    ::HidD_GetHidGuid(&guid);
    return guid;
}

LRESULT CALLBACK noticeWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DEVICECHANGE) {
        auto* source = reinterpret_cast<WindowsNoticeSource*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
        if (source != nullptr) {
            if (const auto notice = noticeOfDeviceChange(wParam, reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam))) {
                source->take(*notice);
            }
        }
        return TRUE;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

struct WindowDestroyer {
    void operator()(HWND window) const { ::DestroyWindow(window); }
};
struct RegistrationCloser {
    void operator()(void* registration) const { ::UnregisterDeviceNotification(registration); }
};
using Registration = std::unique_ptr<void, RegistrationCloser>;

Registration registerFor(HWND window, const GUID& interfaceClass) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = interfaceClass;
    return Registration(::RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE));
}

}  // namespace

std::optional<DeviceNotice> noticeOfDeviceChange(WPARAM event, const DEV_BROADCAST_HDR* header) {
    const bool arrival = event == DBT_DEVICEARRIVAL;
    if ((!arrival && event != DBT_DEVICEREMOVECOMPLETE) || header == nullptr) {
        return std::nullopt;
    }
    bool hid = false;
    switch (header->dbch_devicetype) {
    case DBT_DEVTYP_DEVICEINTERFACE: {
        const GUID& interfaceClass = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(header)->dbcc_classguid;
        hid = interfaceClass == hidInterfaceClass();
        const bool other =
            std::find(kOtherInterfaces.begin(), kOtherInterfaces.end(), interfaceClass) != kOtherInterfaces.end();
        if (!hid && !other) {
            return std::nullopt;
        }
        break;
    }
    case DBT_DEVTYP_VOLUME:
    case DBT_DEVTYP_PORT: break;
    default: return std::nullopt;
    }
    if (arrival) {
        return hid ? DeviceNotice::ArrivalHid : DeviceNotice::ArrivalOther;
    }
    return hid ? DeviceNotice::RemovalHid : DeviceNotice::RemovalOther;
}

WindowsNoticeSource::WindowsNoticeSource() {
    if (!waiting_) {
        return;
    }
    thread_ = std::thread([this] { run(); });
    std::unique_lock lock(mutex_);
    started_.wait_for(lock, kNoticeStartLimit, [this] { return startDone_; });
}

WindowsNoticeSource::~WindowsNoticeSource() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        if (threadId_ != 0) {
            ::PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        }
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

void WindowsNoticeSource::run() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = noticeWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kWindowClass;
    // Another source of the process may have registered the class already.
    const bool classReady = ::RegisterClassExW(&windowClass) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    std::unique_ptr<HWND__, WindowDestroyer> window(
        classReady ? ::CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr)
                   : nullptr);
    std::vector<Registration> registrations;
    if (window) {
        ::SetWindowLongPtrW(window.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        registrations.push_back(registerFor(window.get(), hidInterfaceClass()));
        if (registrations.front()) {
            for (const GUID& other : kOtherInterfaces) {
                registrations.push_back(registerFor(window.get(), other));
            }
        }
    }
    const bool registered = !registrations.empty() && registrations.front() != nullptr;
    {
        const std::lock_guard lock(mutex_);
        registered_ = registered;
        threadId_ = registered && !stopping_ ? ::GetCurrentThreadId() : 0;
        startDone_ = true;
    }
    started_.notify_all();
    if (!registered) {
        return;
    }
    MSG message{};
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::DispatchMessageW(&message);
    }
    // The registrations are withdrawn before the window goes: no notice
    // reaches this source after its destruction.
    registrations.clear();
    ::SetWindowLongPtrW(window.get(), GWLP_USERDATA, 0);
}

void WindowsNoticeSource::take(DeviceNotice notice) {
    const std::lock_guard lock(mutex_);
    notices_.erase(std::remove(notices_.begin(), notices_.end(), notice), notices_.end());
    notices_.push_back(notice);
    ::SetEvent(waiting_.get());
}

std::vector<DeviceNotice> WindowsNoticeSource::drain() {
    const std::lock_guard lock(mutex_);
    ::ResetEvent(waiting_.get());
    return std::exchange(notices_, {});
}

}  // namespace updater
