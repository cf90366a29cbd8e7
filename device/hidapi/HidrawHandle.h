#pragma once
// A receiver's hidraw node as the exchange uses it: the report goes out by
// write(2) and comes in by epoll_wait(2) and read(2) on the node's own
// descriptor, on the thread that runs the exchange, so that an exchange costs
// the system calls a bare loop makes and no hand-off between threads. The
// wait watches the node and the stop's descriptor in one epoll set made once
// for the handle: a poll(2) of both would register with, and leave, the wait
// queues of both again on every exchange.
//
// hidraw takes a write only once the device has taken the report (the USB
// transfer is done, or failed after the USB core's own time-out), whatever
// O_NONBLOCK says: a write blocks the thread that runs the exchange, which
// is never one that must stay free (the window's receiver thread, a command
// line's receiver thread), and is Done when startWrite returns.
//
// A node whose device was removed says so (poll's POLLHUP or POLLERR; ENODEV,
// ESHUTDOWN; EIO, or EPROTO on a write under way, with the node hung up): the
// handle says Gone from then on.

#include "UniqueFd.h"
#include "device/HidBus.h"
#include "hid/HidHandle.h"
#include "host/Host.h"

#include <memory>
#include <optional>
#include <string>

namespace updater {

// What a failed read or write of a node says: Gone for a device that was
// removed (`hungUp`: poll says POLLHUP or POLLERR on the node), else Failed.
IoStatus statusOfNodeError(int error, bool hungUp);

// What the bus found out about the node before the handle was made.
struct HidrawFacts {
    std::optional<HidAttributes> attributes;  // nullopt when they could not be had
    bool isVirtual = false;
    std::optional<std::uint64_t> deviceNumber;
    std::string port;
};

class HidrawHandle final : public HidHandle {
public:
    // `node` is the handle's own descriptor of the node, open read-write and
    // non-blocking; `path` names it in the log, which must outlive the handle.
    HidrawHandle(UniqueFd node, HidrawFacts facts, std::string path, Log& log);
    HidrawHandle(const HidrawHandle&) = delete;
    HidrawHandle& operator=(const HidrawHandle&) = delete;

    IoStatus startWrite(std::span<const std::uint8_t> report) override;
    bool waitWrite(std::chrono::milliseconds limit) override;
    IoResult startRead(std::span<std::uint8_t> buffer) override;
    IoResult waitRead(std::chrono::milliseconds limit) override;
    // One poll on the node and the stop's descriptor together; nullopt for a
    // stop that is not a descriptor.
    std::optional<IoResult> waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) override;
    void cancelIo() override;

    std::optional<HidAttributes> queryAttributes() override { return facts_.attributes; }
    bool isVirtual() const override { return facts_.isVirtual; }
    std::optional<std::uint64_t> deviceNumber() const override { return facts_.deviceNumber; }
    std::string port() const override { return facts_.port; }

private:
    // Waits at most `limit` for a report, or for `stopDescriptor` (none when
    // negative) to be readable, then reads what has arrived.
    IoResult waitFor(std::chrono::milliseconds limit, int stopDescriptor);
    // Has the wait set watch the node and `stopDescriptor` (none when
    // negative), and no other stop; false, with errno, when it cannot.
    bool watchOnly(int stopDescriptor);
    // Reads what has arrived into the read's buffer, without waiting.
    IoResult readArrived();
    IoResult fail(IoStatus status, int error, const char* what);
    // Whether the node says its device is gone, waiting at most `within` for it.
    bool hungUp(std::chrono::milliseconds within = std::chrono::milliseconds{0}) const;
    // What a failed write says: for a failure that a pull gives, the node is
    // given a moment to hang up.
    IoStatus statusOfWriteError(int error) const;

    UniqueFd node_;
    // The node and the stop the last wait watched, made at the first wait. A
    // stop's descriptor stays open for as long as the runs that watch it
    // (host/StopEvent.h), so one registered once stays the same file.
    UniqueFd waitSet_;
    int watchedStop_ = -1;
    HidrawFacts facts_;
    std::string path_;
    Log& log_;
    std::span<std::uint8_t> readBuffer_;
    // Set once a read or write failed: every later call says the same.
    std::optional<IoStatus> failed_;
};

}  // namespace updater
