#pragma once
// The opened HID interface of a receiver, as the boot-loader exchange uses it.
//
// Every report that crosses this interface is framed as the receiver's reports
// are: 65 bytes, byte 0 the report ID (always 0 on output; not examined on
// input), bytes 1..64 one 64-byte boot-loader packet.
//
// A handle carries at most one write and one read of its own in progress.
// Destroying the handle closes the device and retires whatever is still
// outstanding; a closed handle never touches a caller's buffer again.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace updater {

inline constexpr std::size_t kReportSize = 65;

enum class IoStatus {
    Done,     // finished; for a read, `count` holds the number of bytes that arrived
    Pending,  // under way; ask again later
    Failed,   // refused, or failed after it was under way
};

struct IoResult {
    IoStatus status = IoStatus::Failed;
    std::size_t count = 0;
};

class HidHandle {
public:
    virtual ~HidHandle() = default;

    // Starts writing one output report (normally kReportSize bytes, byte 0 = 0).
    // Done: the report was written at once. Pending: under way, see waitWrite.
    // Failed: refused. The bytes are copied before the call returns.
    virtual IoStatus startWrite(std::span<const std::uint8_t> report) = 0;

    // Waits at most `limit` for the write begun by startWrite to finish.
    // True when it is no longer pending (finished or failed: the exchange does not
    // tell the two apart), false when it is still pending after `limit`.
    virtual bool waitWrite(std::chrono::milliseconds limit) = 0;

    // Starts reading one input report into `buffer` (at least kReportSize bytes).
    // Done: a read completed at once, with `count` bytes (65 for a whole report,
    // fewer for a short one, 0 for a read that completed with nothing).
    // Pending: under way, see pollRead. Failed: refused.
    // The buffer must stay valid until the read completes or cancelIo returns.
    virtual IoResult startRead(std::span<std::uint8_t> buffer) = 0;

    // Looks at the read begun by startRead without waiting. Done with `count` as
    // for startRead; Pending while under way; Failed when the read failed after
    // it was under way (a removed device), and on every later call.
    virtual IoResult pollRead() = 0;

    // Retires the outstanding write and read, if any. Afterwards neither touches
    // the caller's buffers, and an answer that arrives later is delivered to a
    // later read (where the exchange drops it by its number), never to an old one.
    virtual void cancelIo() = 0;
};

// What the window and the link keep of the boot-loader receiver: the one slot
// that is "0" (no receiver held), "invalid" (left by a disconnection until the
// result timer replaces it) or an open handle. Only the slot closes what it holds.
class DeviceHandle {
public:
    DeviceHandle() = default;

    // The window's test: "0" is neither invalid nor open.
    bool isNull() const { return !open_ && !invalid_; }
    bool isInvalid() const { return invalid_; }
    // The open handle, or nullptr for "0" and "invalid"; a write or read on
    // nullptr fails.
    HidHandle* get() const { return open_.get(); }

    // Closes what is held (a close of nothing is harmless) and leaves "0".
    void reset() { open_.reset(); invalid_ = false; }
    // Closes what is held and leaves "invalid".
    void markInvalid() { open_.reset(); invalid_ = true; }
    // Closes what is held and stores a probe result: a null pointer leaves "0".
    void assign(std::unique_ptr<HidHandle> handle) { open_ = std::move(handle); invalid_ = false; }

private:
    std::unique_ptr<HidHandle> open_;
    bool invalid_ = false;
};

}  // namespace updater
