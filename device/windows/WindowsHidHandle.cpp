#include "WindowsHidHandle.h"

#include "DeviceErrors.h"
#include "SystemErrorText.h"
#include "WideText.h"

#include <algorithm>
#include <thread>

namespace updater {

namespace {

// The longest wait WaitForMultipleObjects is asked for: INFINITE is never meant.
constexpr DWORD kLongestWait = INFINITE - 1;

DWORD waitOf(std::chrono::milliseconds limit) {
    return static_cast<DWORD>(std::clamp<std::int64_t>(limit.count(), 0, kLongestWait));
}

// How often stillPresent looks while it waits for a removal to be told.
constexpr std::chrono::milliseconds kPresenceLook{50};

}  // namespace

WindowsHidHandle::WindowsHidHandle(UniqueHandle device, HidAttributes attributes, std::string port, std::string path,
                                   Log& log)
    : device_(std::move(device)),
      attributes_(attributes),
      port_(std::move(port)),
      path_(std::move(path)),
      log_(log),
      write_(std::make_unique<Transfer>()),
      read_(std::make_unique<Transfer>()) {}

WindowsHidHandle::~WindowsHidHandle() {
    readBuffer_ = {};
    retire(write_, true);
    retire(read_, true);
    // Closing the device ends what is still under way; what the system has
    // not retired even then keeps its record and bytes, never freed under it.
    device_.reset();
    for (std::unique_ptr<Transfer>& transfer : setAside_) {
        if (::WaitForSingleObject(transfer->event.get(), waitOf(kCancelWait)) != WAIT_OBJECT_0) {
            log_.write(LogArea::Device, "a transfer on " + path_ + " was never retired; its buffer is left to it");
            static_cast<void>(transfer.release());
        }
    }
}

bool WindowsHidHandle::stillPresent(std::chrono::milliseconds within) const {
    const std::wstring path = wideFromUtf8(path_);
    const auto deadline = std::chrono::steady_clock::now() + within;
    for (;;) {
        // No access asked: only whether the interface is still there.
        const UniqueHandle look(
            ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
        if (!look) {
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return true;
        }
        std::this_thread::sleep_for(kPresenceLook);
    }
}

IoStatus WindowsHidHandle::failure(DWORD error, const char* what) {
    const IoErrorMeaning meaning = meaningOfIoError(error);
    const bool gone = meaning == IoErrorMeaning::Removed ||
                      (meaning == IoErrorMeaning::RemovedUnlessPresent && !stillPresent(kRemovalSettle));
    log_.write(LogArea::Device, std::string(what) + " " + path_ + " failed: " + systemErrorText(error) +
                                    (gone ? " (the device is gone)" : ""));
    if (gone) {
        failed_ = IoStatus::Gone;
        readBuffer_ = {};
        return IoStatus::Gone;
    }
    return IoStatus::Failed;
}

bool WindowsHidHandle::retire(std::unique_ptr<Transfer>& transfer, bool cancel) {
    if (!transfer->pending) {
        return true;
    }
    if (cancel) {
        ::CancelIoEx(device_.get(), &transfer->overlapped);
    }
    if (::WaitForSingleObject(transfer->event.get(), waitOf(kCancelWait)) == WAIT_OBJECT_0) {
        DWORD count = 0;
        ::GetOverlappedResult(device_.get(), &transfer->overlapped, &count, FALSE);
        transfer->pending = false;
        return true;
    }
    log_.write(LogArea::Device, "a cancelled transfer on " + path_ + " was not retired within " +
                                    std::to_string(kCancelWait.count()) + " ms; it is set aside");
    setAside_.push_back(std::move(transfer));
    transfer = std::make_unique<Transfer>();
    return false;
}

IoStatus WindowsHidHandle::startWrite(std::span<const std::uint8_t> report) {
    if (failed_) {
        return *failed_;
    }
    if (report.empty() || report.size() > kReportSize || !write_->event || write_->pending) {
        return IoStatus::Failed;
    }
    // Windows takes an output report whole, as long as the device declares:
    // a shorter one is filled with zeros.
    write_->bytes.fill(0);
    std::copy(report.begin(), report.end(), write_->bytes.begin());
    write_->overlapped = OVERLAPPED{};
    write_->overlapped.hEvent = write_->event.get();
    ::ResetEvent(write_->event.get());
    if (::WriteFile(device_.get(), write_->bytes.data(), static_cast<DWORD>(kReportSize), nullptr,
                    &write_->overlapped)) {
        return IoStatus::Done;
    }
    const DWORD error = ::GetLastError();
    if (error == ERROR_IO_PENDING) {
        write_->pending = true;
        return IoStatus::Pending;
    }
    return failure(error, "writing to");
}

bool WindowsHidHandle::waitWrite(std::chrono::milliseconds limit) {
    if (!write_->pending) {
        return true;
    }
    if (::WaitForSingleObject(write_->event.get(), waitOf(limit)) != WAIT_OBJECT_0) {
        return false;
    }
    DWORD count = 0;
    write_->pending = false;
    if (!::GetOverlappedResult(device_.get(), &write_->overlapped, &count, FALSE)) {
        failure(::GetLastError(), "writing to");
    }
    return true;
}

IoResult WindowsHidHandle::startRead(std::span<std::uint8_t> buffer) {
    readBuffer_ = {};
    if (failed_) {
        return {*failed_, 0};
    }
    if (buffer.size() < kReportSize || !read_->event || read_->pending) {
        return {IoStatus::Failed, 0};
    }
    read_->overlapped = OVERLAPPED{};
    read_->overlapped.hEvent = read_->event.get();
    ::ResetEvent(read_->event.get());
    readBuffer_ = buffer;
    read_->pending = true;
    if (!::ReadFile(device_.get(), read_->bytes.data(), static_cast<DWORD>(kReportSize), nullptr, &read_->overlapped)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_IO_PENDING) {
            return {IoStatus::Pending, 0};
        }
        read_->pending = false;
        readBuffer_ = {};
        return {failure(error, "reading"), 0};
    }
    return completeRead();  // a report that was waiting already
}

IoResult WindowsHidHandle::completeRead() {
    DWORD count = 0;
    read_->pending = false;
    if (!::GetOverlappedResult(device_.get(), &read_->overlapped, &count, FALSE)) {
        const DWORD error = ::GetLastError();
        readBuffer_ = {};
        return {failure(error, "reading"), 0};
    }
    const std::size_t length = std::min<std::size_t>(count, kReportSize);
    std::copy_n(read_->bytes.begin(), length, readBuffer_.begin());
    readBuffer_ = {};
    return {IoStatus::Done, length};
}

IoResult WindowsHidHandle::waitRead(std::chrono::milliseconds limit) { return waitFor(limit, nullptr); }

std::optional<IoResult> WindowsHidHandle::waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) {
    if (stop.handle() == nullptr) {
        return std::nullopt;
    }
    return waitFor(limit, static_cast<HANDLE>(stop.handle()));
}

IoResult WindowsHidHandle::waitFor(std::chrono::milliseconds limit, HANDLE stop) {
    if (failed_) {
        return {*failed_, 0};
    }
    if (readBuffer_.empty() || !read_->pending) {
        return {IoStatus::Failed, 0};
    }
    // The read first: an answer that came is told before a stop.
    const HANDLE waits[2] = {read_->event.get(), stop};
    const DWORD count = stop != nullptr ? 2 : 1;
    const DWORD woken = ::WaitForMultipleObjects(count, waits, FALSE, waitOf(limit));
    if (woken == WAIT_OBJECT_0) {
        return completeRead();
    }
    if (woken == WAIT_FAILED) {
        const DWORD error = ::GetLastError();
        log_.write(LogArea::Device, "waiting for " + path_ + " failed: " + systemErrorText(error));
        return {IoStatus::Failed, 0};
    }
    // Timed out, or the host asked to stop: the exchange looks at its stop
    // token and ends the run, or waits again.
    return {IoStatus::Pending, 0};
}

void WindowsHidHandle::cancelIo() {
    readBuffer_ = {};
    retire(write_, true);
    retire(read_, true);
}

}  // namespace updater
