#pragma once
// The HID handle contract: the opened HID interface of a receiver, as the
// boot-loader exchange uses it. Every backend (hidapi, the emulator client,
// the fakes) implements it; the protocol sees nothing else of the device layer.
//
// Every report that crosses this interface is framed as the receiver's reports
// are: 65 bytes, byte 0 the report ID (always 0 on output; not examined on
// input), bytes 1..64 one 64-byte boot-loader packet.
//
// A handle carries at most one write and one read of its own in progress.
// Destroying the handle closes the device and retires whatever is still
// outstanding; a closed handle never touches a caller's buffer again.

#include "host/StopEvent.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace updater {

inline constexpr std::size_t kReportSize = 65;

enum class IoStatus {
    Done,     // finished; for a read, `count` holds the number of bytes that arrived
    Pending,  // under way; ask again later
    Failed,   // refused, or failed after it was under way
    Gone,     // the device is no longer there (unplugged): said again by every later call
};

struct IoResult {
    IoStatus status = IoStatus::Failed;
    std::size_t count = 0;
};

// What a HID interface says of itself: the USB identities and the release number.
struct HidAttributes {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t versionNumber = 0;
};

class HidHandle {
public:
    virtual ~HidHandle() = default;

    // Starts writing one output report (normally kReportSize bytes, byte 0 = 0).
    // Done: the report was written at once. Pending: under way, see waitWrite.
    // Failed: refused. Gone: the device was removed. The bytes are copied
    // before the call returns.
    virtual IoStatus startWrite(std::span<const std::uint8_t> report) = 0;

    // Waits at most `limit` for the write begun by startWrite to finish.
    // True when it is no longer pending (finished or failed: the exchange does not
    // tell the two apart), false when it is still pending after `limit`.
    virtual bool waitWrite(std::chrono::milliseconds limit) = 0;

    // Starts reading one input report into `buffer` (at least kReportSize bytes).
    // Done: a read completed at once, with `count` bytes (65 for a whole report,
    // fewer for a short one, 0 for a read that completed with nothing).
    // Pending: under way, see waitRead. Failed: refused. Gone: the device was
    // removed (its node hung up, ENODEV, EIO after the removal, a closed
    // channel), which a backend tells as soon as the system says it.
    // The buffer must stay valid until the read completes or cancelIo returns.
    virtual IoResult startRead(std::span<std::uint8_t> buffer) = 0;

    // Waits at most `limit` (0: not at all) for the read begun by startRead to
    // complete, blocking the calling thread without using the processor
    // meanwhile; it returns as soon as the read completes or the device goes.
    // Done with `count` as for startRead; Pending while under way; Gone once
    // the device was removed; Failed when the read failed after it was under
    // way for another reason, and on every later call.
    virtual IoResult waitRead(std::chrono::milliseconds limit) = 0;

    // Waits as waitRead does, and also ends, Pending, as soon as `stop` is
    // signalled: one wait for a whole answer time-out that a stop still cuts
    // short at once. A read that completed is told before a stop. nullopt
    // when this backend cannot watch `stop` beside its device (the default):
    // the caller then waits with waitRead in short slices.
    virtual std::optional<IoResult> waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) {
        static_cast<void>(limit);
        static_cast<void>(stop);
        return std::nullopt;
    }

    // Retires the outstanding write and read, if any. Afterwards neither touches
    // the caller's buffers, and an answer that arrives later is delivered to a
    // later read (where the exchange drops it by its number), never to an old one.
    virtual void cancelIo() = 0;

    // The attributes of the open interface, without any I/O of the exchange;
    // nullopt when the query fails (or the handle is not a HID interface at
    // all, as a test's scripted conversation is not).
    virtual std::optional<HidAttributes> queryAttributes() { return std::nullopt; }

    // True when the interface belongs to a device made by software (a uhid
    // device, the emulator's receiver), not to hardware on a bus. The
    // demonstration image is written only to such devices, so a backend that
    // cannot tell says false.
    virtual bool isVirtual() const { return false; }

    // The device number of what is open (fstat's st_rdev of the descriptor
    // the reports go through); nullopt when the backend has none to tell.
    virtual std::optional<std::uint64_t> deviceNumber() const { return std::nullopt; }

    // Where the device that is open is plugged in, asked of that device (not
    // of a name that may point elsewhere by now); empty when not known.
    virtual std::string port() const { return {}; }
};

// The one slot that holds the boot-loader receiver for the window and the
// link. Only the slot closes what it holds.
class DeviceHandle {
public:
    enum class State {
        Empty,     // no receiver held
        Released,  // closed by a disconnection; the result check replaces it
        Open,      // an open handle
    };

    DeviceHandle() = default;

    State state() const { return open_ ? State::Open : state_; }
    bool isEmpty() const { return state() == State::Empty; }
    bool isReleased() const { return state() == State::Released; }
    // The open handle, or nullptr when empty or released; a write or read on
    // nullptr fails.
    HidHandle* get() const { return open_.get(); }

    // Closes what is held (a close of nothing is harmless) and leaves it empty.
    void reset() {
        open_.reset();
        state_ = State::Empty;
    }
    // Closes what is held and leaves it released.
    void release() {
        open_.reset();
        state_ = State::Released;
    }
    // Closes what is held and stores a probe result: a null pointer leaves it empty.
    void assign(std::unique_ptr<HidHandle> handle) {
        open_ = std::move(handle);
        state_ = State::Empty;
    }

private:
    std::unique_ptr<HidHandle> open_;
    State state_ = State::Empty;  // when nothing is open
};

}  // namespace updater
