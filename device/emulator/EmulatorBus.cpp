#include "EmulatorBus.h"

#include "EmulatorProtocol.h"
#include "UniqueFd.h"
#include "device/FileClaim.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

namespace updater {

namespace {

using SteadyClock = std::chrono::steady_clock;

// While a write waits to be taken, the queue is looked at this often.
// The emulator takes a datagram within microseconds; a few yields catch that
// without sleeping, and short pauses after them keep the wait off the processor.
constexpr std::chrono::microseconds kWriteCheckPause{50};
constexpr int kWriteCheckSpins = 20;

int remainingMilliseconds(SteadyClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// A connection to the emulator with `request` sent, non-blocking; invalid when
// the emulator cannot be reached.
UniqueFd connectAndSend(const std::string& socketPath, std::string_view request) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof(address.sun_path)) {
        return {};
    }
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());

    UniqueFd fd(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    if (!fd) {
        return {};
    }
    // A Unix connect waits while the emulator's backlog is full; bound it.
    const auto wait = std::chrono::duration_cast<std::chrono::microseconds>(kEmulatorReplyWait);
    timeval timeout{static_cast<time_t>(wait.count() / 1000000), static_cast<suseconds_t>(wait.count() % 1000000)};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return {};
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        return {};
    }
    if (::send(fd.get(), request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        return {};
    }
    return fd;
}

// The emulator's reply datagram, within kEmulatorReplyWait.
std::optional<std::string> receiveReply(int fd) {
    const auto deadline = SteadyClock::now() + kEmulatorReplyWait;
    std::vector<char> buffer(emulator::kMaxDatagram);
    for (;;) {
        const ssize_t count = ::recv(fd, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count >= 0) {
            // 0 is an empty datagram or the end of the connection; a reply that
            // must not be empty is rejected by its parser.
            return std::string(buffer.data(), static_cast<std::size_t>(count));
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            return std::nullopt;
        }
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, remainingMilliseconds(deadline));
        if (ready == 0) {
            return std::nullopt;
        }
        if (ready < 0 && errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool peerHungUp(int fd) {
    pollfd probe{fd, POLLIN | POLLRDHUP, 0};
    return ::poll(&probe, 1, 0) > 0 && (probe.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0;
}

// One open interface of the emulator: the connection that OPEN turned into the
// handle. Datagrams sent are output reports; datagrams received are reads.
class EmulatorHandle final : public HidHandle {
public:
    EmulatorHandle(UniqueFd fd, std::optional<HidAttributes> attributes, std::string port, std::string socketPath,
                   std::string path)
        : fd_(std::move(fd)),
          attributes_(attributes),
          port_(std::move(port)),
          socketPath_(std::move(socketPath)),
          path_(std::move(path)) {}

    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        if (failed_) {
            return failure();
        }
        unsent_.assign(report.begin(), report.end());
        if (!trySend()) {
            return failure();
        }
        return written() ? IoStatus::Done : IoStatus::Pending;
    }

    // The write is taken when the emulator has read every datagram sent on this
    // connection: until then the socket counts them as its output queue.
    bool waitWrite(std::chrono::milliseconds limit) override {
        const auto deadline = SteadyClock::now() + limit;
        for (int round = 0;; ++round) {
            if (failed_ || !trySend() || written()) {
                return true;
            }
            if (SteadyClock::now() >= deadline) {
                return false;
            }
            if (round < kWriteCheckSpins) {
                std::this_thread::yield();
            } else {
                std::this_thread::sleep_for(kWriteCheckPause);
            }
        }
    }

    IoResult startRead(std::span<std::uint8_t> buffer) override {
        readBuffer_ = {};
        if (failed_) {
            return {failure(), 0};
        }
        readBuffer_ = buffer;
        return tryRead();
    }

    IoResult waitRead(std::chrono::milliseconds limit) override { return waitFor(limit, -1); }

    std::optional<IoResult> waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) override {
        if (stop.descriptor() < 0) {
            return std::nullopt;
        }
        return waitFor(limit, stop.descriptor());
    }

    void cancelIo() override {
        // A datagram already sent cannot be taken back; one that the socket
        // did not take yet is dropped. An answer still to come stays queued
        // for a later read.
        unsent_.clear();
        readBuffer_ = {};
    }

    std::optional<HidAttributes> queryAttributes() override { return attributes_; }
    // The emulator's receiver is software: the demonstration image may go to it.
    bool isVirtual() const override { return true; }
    std::string port() const override { return port_; }

private:
    // Waits at most `limit` for a datagram, or for `stopDescriptor` (none
    // when negative) to be readable, then reads what has arrived.
    IoResult waitFor(std::chrono::milliseconds limit, int stopDescriptor) {
        if (failed_) {
            return {failure(), 0};
        }
        if (readBuffer_.empty()) {
            return {IoStatus::Failed, 0};
        }
        const IoResult now = tryRead();
        if (now.status != IoStatus::Pending) {
            return now;
        }
        // poll passes over a negative descriptor.
        std::array<pollfd, 2> waiting{{{fd_.get(), POLLIN | POLLRDHUP, 0}, {stopDescriptor, POLLIN, 0}}};
        const int ready = ::poll(waiting.data(), waiting.size(), static_cast<int>(limit.count()));
        if (ready < 0 && errno != EINTR) {
            failed_ = true;
            readBuffer_ = {};
            return {IoStatus::Failed, 0};
        }
        return tryRead();
    }

    // False when the connection failed. Leaves unsent_ non-empty while the
    // socket's buffer is full.
    bool trySend() {
        if (unsent_.empty()) {
            return true;
        }
        const ssize_t sent = ::send(fd_.get(), unsent_.data(), unsent_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent >= 0) {
            unsent_.clear();
            return true;
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
            return true;
        }
        failed_ = true;
        gone_ = (errno == EPIPE || errno == ECONNRESET || errno == ENOTCONN) && !stillListed();
        return false;
    }

    // Whether the emulator still lists the receiver as it was opened once it
    // closed the channel: it closes it when the receiver is unplugged (then
    // not listed, or listed in its other mode, or no emulator is there to
    // list it) and when it plays a read that fails on a receiver still present.
    bool stillListed() const {
        const UniqueFd fd = connectAndSend(socketPath_, emulator::kListDescribed);
        const std::optional<std::string> reply = fd ? receiveReply(fd.get()) : std::nullopt;
        const auto present = reply ? emulator::parseDescribedList(*reply) : std::nullopt;
        return present && std::ranges::any_of(*present, [&](const HidInterfaceInfo& info) {
                   return info.path == path_ && (!attributes_ || (info.vendorId == attributes_->vendorId &&
                                                                  info.productId == attributes_->productId));
               });
    }

    // What every call says once the channel failed: Gone when the emulator
    // closed it (its receiver was unplugged, or the emulator ended).
    IoStatus failure() const { return gone_ ? IoStatus::Gone : IoStatus::Failed; }

    bool written() const {
        if (!unsent_.empty()) {
            return false;
        }
        int queued = 0;
        return ::ioctl(fd_.get(), SIOCOUTQ, &queued) != 0 || queued == 0;
    }

    IoResult tryRead() {
        // Looked at before the receive: a 0-byte datagram and the end of the
        // connection both read as 0 bytes.
        const bool hungUp = peerHungUp(fd_.get());
        const ssize_t count = ::recv(fd_.get(), readBuffer_.data(), readBuffer_.size(), MSG_DONTWAIT | MSG_TRUNC);
        if (count > 0 || (count == 0 && !hungUp)) {
            const std::size_t length = std::min(static_cast<std::size_t>(count), readBuffer_.size());
            readBuffer_ = {};
            return {IoStatus::Done, length};
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && !hungUp) {
            return {IoStatus::Pending, 0};
        }
        const bool closed = hungUp || errno == ECONNRESET;
        failed_ = true;
        gone_ = closed && !stillListed();
        readBuffer_ = {};
        return {failure(), 0};
    }

    UniqueFd fd_;
    std::optional<HidAttributes> attributes_;
    std::string port_;
    std::string socketPath_;
    std::string path_;
    std::vector<std::uint8_t> unsent_;
    std::span<std::uint8_t> readBuffer_;
    bool failed_ = false;
    bool gone_ = false;
};

}  // namespace

EmulatorBus::EmulatorBus(std::string socketPath) : socketPath_(std::move(socketPath)) {}

std::optional<std::vector<HidInterfaceInfo>> EmulatorBus::describe() {
    const UniqueFd fd = connectAndSend(socketPath_, emulator::kListDescribed);
    if (!fd) {
        return std::nullopt;
    }
    const std::optional<std::string> reply = receiveReply(fd.get());
    if (!reply) {
        return std::nullopt;
    }
    return emulator::parseDescribedList(*reply);
}

std::unique_ptr<HidHandle> EmulatorBus::open(const std::string& path) {
    if (!emulator::isValidPath(path)) {
        return nullptr;
    }
    UniqueFd fd = connectAndSend(socketPath_, std::string(emulator::kOpen) + ' ' + path);
    if (!fd) {
        return nullptr;
    }
    const std::optional<std::string> text = receiveReply(fd.get());
    const std::optional<emulator::OpenReply> reply = text ? emulator::parseOpenReply(*text) : std::nullopt;
    if (!reply || reply->outcome == emulator::OpenOutcome::Refused) {
        return nullptr;
    }
    std::optional<HidAttributes> attributes;
    if (reply->outcome == emulator::OpenOutcome::Opened) {
        attributes = reply->attributes;
    }
    // The emulator's receivers are named by their paths: the port is the one
    // its listing gives the path now that it is open.
    std::string port;
    if (const auto present = describe()) {
        const auto listed = std::ranges::find(*present, path, &HidInterfaceInfo::path);
        if (listed != present->end()) {
            port = listed->port;
        }
    }
    return std::make_unique<EmulatorHandle>(std::move(fd), attributes, std::move(port), socketPath_, path);
}

ClaimAttempt EmulatorBus::claim(const std::string& path) {
    const std::string gone = path + ": No such device";
    if (!emulator::isValidPath(path)) {
        return {ClaimStatus::Gone, nullptr, gone};
    }
    const UniqueFd fd = connectAndSend(socketPath_, std::string(emulator::kAccess) + ' ' + path);
    if (!fd) {
        return {ClaimStatus::Gone, nullptr, socketPath_ + ": the receiver emulator cannot be reached"};
    }
    const std::optional<std::string> text = receiveReply(fd.get());
    // An emulator that predates ACCESS says nothing we know: every receiver
    // it has opens.
    const std::optional<emulator::Access> access = text ? emulator::parseAccessReply(*text) : std::nullopt;
    if (access == emulator::Access::Denied) {
        return {ClaimStatus::NoAccess, nullptr, path + ": Permission denied"};
    }
    if (access == emulator::Access::Gone) {
        return {ClaimStatus::Gone, nullptr, gone};
    }
    return claimLockFile(emulator::lockFileOf(socketPath_, path), path);
}

EmulatorNoticeSource::EmulatorNoticeSource(const std::string& socketPath)
    : fd_(connectAndSend(socketPath, emulator::kWatch)) {}

int EmulatorNoticeSource::fileDescriptor() const { return fd_.get(); }

std::vector<DeviceNotice> EmulatorNoticeSource::drain() {
    std::vector<DeviceNotice> notices;
    if (!fd_ || ended_) {
        return notices;
    }
    std::array<char, 64> buffer{};
    for (std::size_t read = 0; read < kMaxNoticesPerDrain; ++read) {
        const bool hungUp = peerHungUp(fd_.get());
        const ssize_t count = ::recv(fd_.get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (count > 0) {
            // Unknown texts are passed over: a newer emulator may say more.
            if (const auto notice =
                    emulator::parseNotice(std::string_view(buffer.data(), static_cast<std::size_t>(count)))) {
                notices.push_back(*notice);
            }
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && !hungUp) {
            return mergedNotices(notices);
        }
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count == 0 && !hungUp) {
            continue;  // an empty datagram says nothing
        }
        end();
        return mergedNotices(notices);
    }
    return mergedNotices(notices);  // the rest stays readable for the next drain
}

// The emulator ended the connection. Whoever watches the descriptor keeps the
// same number, which from now on never becomes readable (a closed socket
// would be readable for ever).
void EmulatorNoticeSource::end() {
    ended_ = true;
    const UniqueFd quiet(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!quiet || ::dup3(quiet.get(), fd_.get(), O_CLOEXEC) < 0) {
        ::shutdown(fd_.get(), SHUT_RDWR);
    }
}

}  // namespace updater
