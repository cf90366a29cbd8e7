#include "HidrawHandle.h"

#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace updater {

namespace {

// Report bytes after the report ID: hidraw reads give them without it (the
// receiver's reports are unnumbered), writes take the ID in byte 0.
constexpr std::size_t kReportDataSize = kReportSize - 1;

constexpr short kHangUpEvents = POLLHUP | POLLERR;

// How long a write that failed as a pull would fail it waits for the node to
// say whether its device is gone: the removal reaches hidraw a little after
// the transfer under way fails.
constexpr std::chrono::milliseconds kRemovalSettle{300};

// Failures of a transfer under way that a pull gives, but also a device
// still there: the node's hang-up tells them apart.
bool mayMeanRemoval(int error) { return error == EIO || error == EPROTO; }

// write(2) of a whole report, again after a signal; the error number when it failed.
std::optional<int> writeReport(int node, std::span<const std::uint8_t> report) {
    for (;;) {
        const ssize_t written = ::write(node, report.data(), report.size());
        if (written >= 0) {
            return std::nullopt;  // hidraw takes a report whole or not at all
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

}  // namespace

IoStatus statusOfNodeError(int error, bool hungUp) {
    switch (error) {
    case ENODEV:     // the node's device is gone (hidraw, after the removal)
    case ESHUTDOWN:  // the USB device went away under a transfer
        return IoStatus::Gone;
    case EIO:     // hidraw's read of a removed device, but also a transfer that failed on a present one
    case EPROTO:  // a write under way as the USB device was pulled, or a bad transfer on a present one
        return hungUp ? IoStatus::Gone : IoStatus::Failed;
    default: return IoStatus::Failed;
    }
}

HidrawHandle::HidrawHandle(UniqueFd node, HidrawFacts facts, std::string path, Log& log)
    : node_(std::move(node)), facts_(std::move(facts)), path_(std::move(path)), log_(log) {}

bool HidrawHandle::watchOnly(int stopDescriptor) {
    if (!waitSet_) {
        waitSet_ = UniqueFd(::epoll_create1(EPOLL_CLOEXEC));
        epoll_event node{};
        node.events = EPOLLIN;
        node.data.fd = node_.get();
        if (!waitSet_ || ::epoll_ctl(waitSet_.get(), EPOLL_CTL_ADD, node_.get(), &node) != 0) {
            const int error = errno;
            waitSet_ = UniqueFd();
            errno = error;
            return false;
        }
    }
    if (stopDescriptor == watchedStop_) {
        return true;
    }
    if (watchedStop_ >= 0) {
        // It may have been closed meanwhile, which took it out of the set already.
        static_cast<void>(::epoll_ctl(waitSet_.get(), EPOLL_CTL_DEL, watchedStop_, nullptr));
        watchedStop_ = -1;
    }
    if (stopDescriptor >= 0) {
        epoll_event stop{};
        stop.events = EPOLLIN;
        stop.data.fd = stopDescriptor;
        if (::epoll_ctl(waitSet_.get(), EPOLL_CTL_ADD, stopDescriptor, &stop) != 0) {
            return false;
        }
        watchedStop_ = stopDescriptor;
    }
    return true;
}

bool HidrawHandle::hungUp(std::chrono::milliseconds within) const {
    pollfd look{node_.get(), 0, 0};
    return ::poll(&look, 1, static_cast<int>(within.count())) > 0 && (look.revents & kHangUpEvents) != 0;
}

IoStatus HidrawHandle::statusOfWriteError(int error) const {
    return statusOfNodeError(error, hungUp(mayMeanRemoval(error) ? kRemovalSettle : std::chrono::milliseconds{0}));
}

IoResult HidrawHandle::fail(IoStatus status, int error, const char* what) {
    failed_ = status;
    readBuffer_ = {};
    log_.write(LogArea::Device, std::string(what) + " " + path_ + " failed: " + std::strerror(error) +
                                    (status == IoStatus::Gone ? " (the device is gone)" : ""));
    return {status, 0};
}

IoStatus HidrawHandle::startWrite(std::span<const std::uint8_t> report) {
    if (failed_) {
        return *failed_;
    }
    if (report.empty() || report.size() > kReportSize) {
        return IoStatus::Failed;
    }
    if (const std::optional<int> error = writeReport(node_.get(), report)) {
        const IoStatus status = statusOfWriteError(*error);
        if (status == IoStatus::Gone) {
            return fail(status, *error, "writing to").status;
        }
        log_.write(LogArea::Device, "writing to " + path_ + " failed: " + std::strerror(*error));
        return IoStatus::Failed;
    }
    return IoStatus::Done;
}

// Every write is made whole by startWrite.
bool HidrawHandle::waitWrite(std::chrono::milliseconds limit) {
    static_cast<void>(limit);
    return true;
}

IoResult HidrawHandle::startRead(std::span<std::uint8_t> buffer) {
    readBuffer_ = {};
    if (failed_) {
        return {*failed_, 0};
    }
    if (buffer.size() < kReportSize) {
        return {IoStatus::Failed, 0};
    }
    // Nothing is read yet: the wait that follows polls and reads, as a bare
    // loop does, and a report already there ends its poll at once.
    readBuffer_ = buffer;
    return {IoStatus::Pending, 0};
}

IoResult HidrawHandle::waitRead(std::chrono::milliseconds limit) { return waitFor(limit, -1); }

std::optional<IoResult> HidrawHandle::waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) {
    if (stop.descriptor() < 0) {
        return std::nullopt;
    }
    return waitFor(limit, stop.descriptor());
}

IoResult HidrawHandle::waitFor(std::chrono::milliseconds limit, int stopDescriptor) {
    if (failed_) {
        return {*failed_, 0};
    }
    if (readBuffer_.empty()) {
        return {IoStatus::Failed, 0};
    }
    if (!watchOnly(stopDescriptor)) {
        return fail(IoStatus::Failed, errno, "waiting for");
    }
    std::array<epoll_event, 2> ready{};
    const int count = ::epoll_wait(waitSet_.get(), ready.data(), ready.size(), static_cast<int>(limit.count()));
    if (count < 0) {
        return errno == EINTR ? IoResult{IoStatus::Pending, 0} : fail(IoStatus::Failed, errno, "waiting for");
    }
    const bool nodeReady = std::any_of(ready.begin(), ready.begin() + count,
                                       [&](const epoll_event& event) { return event.data.fd == node_.get(); });
    if (!nodeReady) {
        return {IoStatus::Pending, 0};  // the limit, or the stop
    }
    // A report that arrived before the removal is still read; after it the
    // read says what the node says.
    return readArrived();
}

IoResult HidrawHandle::readArrived() {
    std::array<std::uint8_t, kReportDataSize> data{};
    const ssize_t count = ::read(node_.get(), data.data(), data.size());
    if (count < 0) {
        const int error = errno;
        if (error == EAGAIN || error == EWOULDBLOCK || error == EINTR) {
            return {IoStatus::Pending, 0};
        }
        return fail(statusOfNodeError(error, hungUp()), error, "reading");
    }
    if (count == 0 && hungUp()) {
        return fail(IoStatus::Gone, ENODEV, "reading");  // the end of the file: nothing will come
    }
    const auto length = static_cast<std::size_t>(count);
    readBuffer_[0] = 0;  // the report ID, which hidraw leaves out
    std::copy_n(data.begin(), length, readBuffer_.begin() + 1);
    readBuffer_ = {};
    return {IoStatus::Done, length == 0 ? 0 : length + 1};
}

void HidrawHandle::cancelIo() { readBuffer_ = {}; }

}  // namespace updater
