#pragma once
// A receiver's HID interface on Windows as the exchange uses it: a device
// handle opened for overlapped I/O, one write and one read of its own under
// way at a time, each with its record, its event and its bytes.
//
// A report is read into the handle's own bytes and copied to the caller's
// buffer when the read completes, so that a read the system is slow to
// retire never writes into a buffer the caller has taken back. An answer is
// awaited in one wait on the read's event and the host's stop event together
// (waitReadOrStop). A device that was removed says so (DeviceErrors.h):
// the handle says Gone from then on.

#include "UniqueHandle.h"
#include "hid/HidHandle.h"
#include "host/Host.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace updater {

// How long a cancelled transfer is waited for to be retired: the HID class
// driver retires one at once; one that is not is left behind, its bytes kept.
inline constexpr std::chrono::milliseconds kCancelWait{1000};
// How long a failure that a pull and a present device both give waits for
// the device to be seen gone: the removal is told a little after the
// transfer under way fails.
inline constexpr std::chrono::milliseconds kRemovalSettle{300};

class WindowsHidHandle final : public HidHandle {
public:
    // `device` is open for overlapped reading and writing; `path` names it in
    // the log (which must outlive the handle) and for the look at whether it
    // is still there.
    WindowsHidHandle(UniqueHandle device, HidAttributes attributes, std::string port, std::string path, Log& log);
    ~WindowsHidHandle() override;
    WindowsHidHandle(const WindowsHidHandle&) = delete;
    WindowsHidHandle& operator=(const WindowsHidHandle&) = delete;

    IoStatus startWrite(std::span<const std::uint8_t> report) override;
    bool waitWrite(std::chrono::milliseconds limit) override;
    IoResult startRead(std::span<std::uint8_t> buffer) override;
    IoResult waitRead(std::chrono::milliseconds limit) override;
    // One wait on the read's event and the stop's event object together;
    // nullopt for a stop that is not an event object.
    std::optional<IoResult> waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) override;
    void cancelIo() override;

    std::optional<HidAttributes> queryAttributes() override { return attributes_; }
    // Windows does not tell a device made by software from hardware: the
    // demonstration image is never written through this backend.
    bool isVirtual() const override { return false; }
    std::string port() const override { return port_; }

    // One overlapped transfer: its record, event and bytes, held apart from
    // the handle so that one the system never retires can be left behind.
    struct Transfer {
        OVERLAPPED overlapped{};
        UniqueHandle event = makeManualResetEvent();
        std::array<std::uint8_t, kReportSize> bytes{};
        bool pending = false;
    };

private:
    // What a failed transfer says, logged; Gone is kept for every later call.
    IoStatus failure(DWORD error, const char* what);
    // Whether the device's path still opens, looked at for up to `within`.
    bool stillPresent(std::chrono::milliseconds within) const;
    // Retires `transfer` (cancelled first when `cancel`): true when done, false
    // when it is still under way after kCancelWait and has been set aside.
    bool retire(std::unique_ptr<Transfer>& transfer, bool cancel);
    IoResult completeRead();
    // The wait of waitRead, ended early by `stop` when it is not null.
    IoResult waitFor(std::chrono::milliseconds limit, HANDLE stop);

    UniqueHandle device_;
    HidAttributes attributes_;
    std::string port_;
    std::string path_;
    Log& log_;
    std::unique_ptr<Transfer> write_;
    std::unique_ptr<Transfer> read_;
    std::span<std::uint8_t> readBuffer_;
    std::optional<IoStatus> failed_;
    // Transfers the system did not retire when asked: their bytes and
    // records stay valid for as long as the system may still write to them.
    std::vector<std::unique_ptr<Transfer>> setAside_;
};

}  // namespace updater
