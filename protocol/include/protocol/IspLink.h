#pragma once
// The one boot-loader connection record and the exchange of one request for
// its answer.

#include "hid/HidHandle.h"
#include "host/Host.h"
#include "protocol/IspPacket.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <string_view>

namespace updater {

enum class IspError : std::int32_t {
    Ok = 0,
    ShortAnswer = -1,      // a read completed with fewer than 65 bytes
    EchoMismatch = -2,     // the answer with the expected number echoed another checksum
    Timeout = -3,          // no answer with the expected number within the answer time-out
    WriteRefused = -4,     // the request could not be written at all
    WriteUnfinished = -5,  // the request's write did not finish within kWriteWait
    ReadFailed = -6,       // the read for the answer could not be started
    NoDevice = -7,         // no open receiver to exchange with
    Unplugged = -8,        // the receiver is gone: its node or channel says so
    Stopped = -9,          // the host asked the run to stop (MessagePump::stopRequested)
};

std::string_view errorName(IspError error);

inline constexpr std::chrono::milliseconds kWriteWait{1000};
inline constexpr std::chrono::milliseconds kAnswerTimeout{5000};
inline constexpr std::chrono::milliseconds kAnswerTimeoutProgramming{20000};
inline constexpr std::chrono::milliseconds kPollPause{10};
// The longest the exchange blocks at a time while it waits for a write, the
// connect's pause, or an answer on a handle that cannot watch the host's stop
// event: between slices it looks at the stop token.
inline constexpr std::chrono::milliseconds kWaitSlice{10};
// The longest one wait for an answer lasts on a handle that watches the
// host's stop event beside the receiver: the host is told of a long wait this
// often (the command line counts it down in seconds).
inline constexpr std::chrono::milliseconds kAnswerWaitNews{1000};

struct IspLink {
    DeviceHandle deviceHandle;
    std::uint32_t sequenceNumber = 1;
    std::uint32_t currentCommand = 0;
    IspError lastError = IspError::Ok;
    std::uint16_t lastChecksum = 0;
    std::array<std::uint8_t, kReportBufferSize> outputReport{};
    std::array<std::uint8_t, kReportBufferSize> inputReport{};
    bool connected = false;
    // The data packets the last programming sent, resends included, and of
    // them the resends: for the run's record.
    std::uint32_t dataPacketsSent = 0;
    std::uint32_t dataPacketsResent = 0;

    // Packet byte `offset` of the request being built / the answer received.
    std::uint8_t* requestPacket() { return outputReport.data() + 1; }
    const std::uint8_t* answerPacket() const { return inputReport.data() + 1; }
};

// Begins a request in outputReport: clears all 65 bytes, stores the code and
// sequenceNumber, and advances sequenceNumber by 1.
void beginRequest(IspLink& link, std::uint32_t code);
// As beginRequest, but every byte after the number keeps what the previous
// request left there.
void beginRequestInPlace(IspLink& link, std::uint32_t code);

// Prepares the transport records once at start-up, before any exchange:
// retires whatever I/O the held handle still has outstanding.
void prepareTransport(IspLink& link);

// How long receiveAnswer waits while `currentCommand` is this code.
std::chrono::milliseconds answerTimeout(std::uint32_t currentCommand);

// An answer is awaited in one wait on the receiver and the host's stop event
// together (MessagePump::stopEvent), which wakes at most every
// kAnswerWaitNews to tell the host; on a handle or host without that, and for
// a write and the connect's pause, in slices of at most kWaitSlice. An
// exchange whose handle the host replaced or closed meanwhile ends with
// NoDevice; one whose receiver is gone ends at once with Unplugged (not
// retried, not waited out); one whose host asked to stop ends with Stopped,
// before its write or as soon as its wait wakes.

// Sends outputReport. True when the write finished, or was taken within
// kWriteWait (measured on `clock`).
bool sendPacket(IspLink& link, Clock& clock, MessagePump& pump);
// Waits for the answer to the last request sent. True when an answer with the
// expected number and the right echo is in inputReport. Answers with another
// number are dropped; reads that complete with 0 bytes are read again, and the
// answer time-out bounds a run of them as it bounds everything else.
bool receiveAnswer(IspLink& link, Clock& clock, MessagePump& pump);

// Sets currentCommand to `code`, sends a request with no payload and awaits its answer.
bool sendCommand(IspLink& link, Clock& clock, MessagePump& pump, std::uint32_t code);
// Sends SyncPacketNumber carrying its own number and awaits the answer;
// currentCommand is left as it was.
bool syncPacketNumber(IspLink& link, Clock& clock, MessagePump& pump);
// Writes RunApplication and reads nothing. A stop does not cut it short: it
// goes out only after a verified programming, and its write is bounded by kWriteWait.
bool sendRunApplication(IspLink& link, Clock& clock, MessagePump& pump);
// Waits `duration` in slices, looking at the host's stop token between them.
// False when the host asked to stop, which ends the wait early.
bool waitKeepingAlive(Clock& clock, MessagePump& pump, std::chrono::milliseconds duration);

}  // namespace updater
