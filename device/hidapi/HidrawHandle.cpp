#include "HidrawHandle.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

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

// The helper thread of HidWrites::OnAHelperThread and what it shares with
// its handle. It writes through a descriptor of its own, so that a write the
// device never takes can be left behind when the handle closes: the thread
// closes that descriptor when the write returns.
class HidrawWriter {
public:
    explicit HidrawWriter(UniqueFd node) : node_(std::move(node)) {}

    static std::shared_ptr<HidrawWriter> start(UniqueFd node) {
        auto writer = std::make_shared<HidrawWriter>(std::move(node));
        writer->thread_ = std::thread([writer] { writer->loop(); });
        return writer;
    }

    // Called by the handle as it closes: a thread inside a write the device
    // has not taken is left to end on its own, without holding up the caller.
    void stop() {
        bool blocked = false;
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            blocked = writing_;
        }
        changed_.notify_all();
        if (blocked) {
            thread_.detach();
        } else {
            thread_.join();
        }
    }

    void submit(std::span<const std::uint8_t> report) {
        {
            const std::lock_guard lock(mutex_);
            std::copy(report.begin(), report.end(), queued_.begin());
            queuedLength_ = report.size();
            hasQueued_ = true;
            ++submitted_;
        }
        changed_.notify_all();
    }

    bool wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return retired_ >= submitted_; });
    }

    // A write the thread has not begun is withdrawn; one inside write(2)
    // cannot be, but it works on its own copy of the bytes.
    void withdraw() {
        const std::lock_guard lock(mutex_);
        if (hasQueued_) {
            hasQueued_ = false;
            retired_ = submitted_;
            changed_.notify_all();
        }
    }

    // The error number of the last write that failed, taken once.
    std::optional<int> takeFailure() {
        const std::lock_guard lock(mutex_);
        return std::exchange(failure_, std::nullopt);
    }

private:
    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return hasQueued_ || stopping_; });
            if (stopping_) {
                return;
            }
            const std::array<std::uint8_t, kReportSize> report = queued_;
            const std::size_t length = queuedLength_;
            const std::uint64_t number = submitted_;
            hasQueued_ = false;
            writing_ = true;
            lock.unlock();
            const std::optional<int> error = writeReport(node_.get(), {report.data(), length});
            lock.lock();
            writing_ = false;
            if (error) {
                failure_ = error;
            }
            retired_ = std::max(retired_, number);
            changed_.notify_all();
        }
    }

    UniqueFd node_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::uint8_t, kReportSize> queued_{};
    std::size_t queuedLength_ = 0;
    bool hasQueued_ = false;
    bool writing_ = false;
    bool stopping_ = false;
    std::uint64_t submitted_ = 0;  // writes handed over, counted
    std::uint64_t retired_ = 0;    // of those, finished, failed or withdrawn
    std::optional<int> failure_;
};

HidrawHandle::HidrawHandle(UniqueFd node, HidWrites writes, HidrawFacts facts, std::string path, Log& log)
    : node_(std::move(node)), facts_(std::move(facts)), path_(std::move(path)), log_(log) {
    if (writes == HidWrites::OnAHelperThread && node_) {
        UniqueFd own(::fcntl(node_.get(), F_DUPFD_CLOEXEC, 0));
        if (own) {
            writer_ = HidrawWriter::start(std::move(own));
        } else {
            log_.write(LogArea::Device, "no descriptor for the writes to " + path_ + ": " + std::strerror(errno) +
                                            "; they are made on the exchange's thread");
        }
    }
}

HidrawHandle::~HidrawHandle() {
    if (writer_) {
        writer_->stop();
    }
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
    if (writer_) {
        if (const std::optional<int> error = writer_->takeFailure()) {
            // The write before this one failed on the helper thread: a gone
            // device is told now, before anything more is handed over.
            const IoStatus status = statusOfWriteError(*error);
            if (status == IoStatus::Gone) {
                return fail(status, *error, "writing to").status;
            }
        }
        writer_->submit(report);
        return IoStatus::Pending;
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

bool HidrawHandle::waitWrite(std::chrono::milliseconds limit) {
    return writer_ == nullptr || writer_->wait(limit);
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

IoResult HidrawHandle::waitRead(std::chrono::milliseconds limit) {
    if (failed_) {
        return {*failed_, 0};
    }
    if (readBuffer_.empty()) {
        return {IoStatus::Failed, 0};
    }
    pollfd waiting{node_.get(), POLLIN, 0};
    const int ready = ::poll(&waiting, 1, static_cast<int>(limit.count()));
    if (ready < 0) {
        return errno == EINTR ? IoResult{IoStatus::Pending, 0} : fail(IoStatus::Failed, errno, "waiting for");
    }
    if (ready == 0) {
        return {IoStatus::Pending, 0};
    }
    if ((waiting.revents & POLLNVAL) != 0) {
        return fail(IoStatus::Failed, EBADF, "waiting for");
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

void HidrawHandle::cancelIo() {
    readBuffer_ = {};
    if (writer_) {
        writer_->withdraw();
    }
}

}  // namespace updater
