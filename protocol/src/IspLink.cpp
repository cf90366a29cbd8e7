#include "protocol/IspLink.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace updater {

namespace {

// 0xA1, 0xA3 and 0xC3 are programming codes of the boot loader that no
// request of this program carries; the answer rules still cover them, so a
// wait under any programming code behaves the same.
constexpr std::array<std::uint32_t, 3> kCodesWithLongAnswerTimeout{code(IspCommand::UpdateApplication), 0xA3, 0xC3};
constexpr std::array<std::uint32_t, 4> kCodesPacedAtFirstDataAnswer{code(IspCommand::UpdateApplication), 0xA1, 0xA3,
                                                                    0xC3};
// The number the counter has while the answer to a programming run's first
// data packet is awaited (synchronisation is request 1, answer 2; the first
// data packet goes out as 3).
constexpr std::uint32_t kFirstDataAnswerNumber = 4;

bool takesLongAnswerTimeout(std::uint32_t command) {
    return std::find(kCodesWithLongAnswerTimeout.begin(), kCodesWithLongAnswerTimeout.end(), command) !=
           kCodesWithLongAnswerTimeout.end();
}

// Only the answer to the first data packet of a programming run is paced:
// the boot loader erases the flash before it answers that one.
bool pausesAfterPoll(const IspLink& link) {
    const bool pacedCommand = std::find(kCodesPacedAtFirstDataAnswer.begin(), kCodesPacedAtFirstDataAnswer.end(),
                                        link.currentCommand) != kCodesPacedAtFirstDataAnswer.end();
    return pacedCommand && link.sequenceNumber == kFirstDataAnswerNumber;
}

void beginAt(IspLink& link, std::uint32_t commandCode) {
    link.outputReport[0] = 0;
    writeLe32(link.requestPacket() + kCommandOffset, commandCode);
    writeLe32(link.requestPacket() + kSequenceOffset, link.sequenceNumber);
    ++link.sequenceNumber;
}

}  // namespace

std::string_view errorName(IspError error) {
    switch (error) {
    case IspError::Ok: return "Ok";
    case IspError::ShortAnswer: return "ShortAnswer";
    case IspError::EchoMismatch: return "EchoMismatch";
    case IspError::Timeout: return "Timeout";
    case IspError::WriteRefused: return "WriteRefused";
    case IspError::WriteUnfinished: return "WriteUnfinished";
    case IspError::ReadFailed: return "ReadFailed";
    case IspError::NoDevice: return "NoDevice";
    case IspError::Unplugged: return "Unplugged";
    case IspError::Stopped: return "Stopped";
    }
    return "unknown IspError";
}

std::chrono::milliseconds answerTimeout(std::uint32_t currentCommand) {
    return takesLongAnswerTimeout(currentCommand) ? kAnswerTimeoutProgramming : kAnswerTimeout;
}

void beginRequest(IspLink& link, std::uint32_t commandCode) {
    std::fill_n(link.outputReport.begin(), kReportSize, std::uint8_t{0});
    beginAt(link, commandCode);
}

void beginRequestInPlace(IspLink& link, std::uint32_t commandCode) { beginAt(link, commandCode); }

void prepareTransport(IspLink& link) {
    if (HidHandle* handle = link.deviceHandle.get()) {
        handle->cancelIo();
    }
}

bool waitKeepingAlive(Clock& clock, MessagePump& pump, std::chrono::milliseconds duration) {
    while (duration.count() > 0) {
        if (pump.stopRequested()) {
            return false;
        }
        const std::chrono::milliseconds slice = std::min(duration, kWaitSlice);
        clock.sleep(slice);
        pump.processMessages();
        duration -= slice;
    }
    return !pump.stopRequested();
}

namespace {

// Whether a write may be cut short by a stop: every one but the start of the application.
enum class Stoppable { Yes, No };

bool sendReport(IspLink& link, Clock& clock, MessagePump& pump, Stoppable stoppable) {
    link.lastError = IspError::Ok;
    link.lastChecksum = additiveChecksum16(link.requestPacket(), static_cast<std::int32_t>(kPacketSize));
    const auto stopped = [&] { return stoppable == Stoppable::Yes && pump.stopRequested(); };
    if (stopped()) {
        link.lastError = IspError::Stopped;
        return false;
    }
    HidHandle* handle = link.deviceHandle.get();
    if (handle == nullptr) {
        link.lastError = IspError::NoDevice;
        return false;
    }
    // A read or write left over from an exchange that timed out must not
    // complete into the records that serve this one.
    handle->cancelIo();
    switch (handle->startWrite(std::span<const std::uint8_t>(link.outputReport.data(), kReportSize))) {
    case IoStatus::Done: return true;
    case IoStatus::Pending: {
        const std::uint32_t start = clock.tickCount();
        const auto limit = static_cast<std::uint32_t>(kWriteWait.count());
        for (;;) {
            if (handle->waitWrite(kWaitSlice)) {
                return true;
            }
            pump.processMessages();
            if (link.deviceHandle.get() != handle) {
                link.lastError = IspError::NoDevice;  // the host let go of the receiver meanwhile
                return false;
            }
            if (stopped()) {
                link.lastError = IspError::Stopped;
                return false;
            }
            if (static_cast<std::uint32_t>(clock.tickCount() - start) >= limit) {
                link.lastError = IspError::WriteUnfinished;
                return false;
            }
        }
    }
    case IoStatus::Gone: link.lastError = IspError::Unplugged; return false;
    case IoStatus::Failed: break;
    }
    link.lastError = IspError::WriteRefused;
    return false;
}

}  // namespace

bool sendPacket(IspLink& link, Clock& clock, MessagePump& pump) {
    return sendReport(link, clock, pump, Stoppable::Yes);
}

bool receiveAnswer(IspLink& link, Clock& clock, MessagePump& pump) {
    link.lastError = IspError::Ok;
    link.inputReport.fill(0);
    const std::chrono::milliseconds timeout = answerTimeout(link.currentCommand);
    const auto limit = static_cast<std::uint32_t>(timeout.count());
    const std::uint32_t start = clock.tickCount();
    // Unsigned 32-bit difference: a wrap of the tick count during the wait is
    // harmless. What the last look found is what the host is told.
    std::uint32_t waited = 0;
    const auto timedOut = [&] {
        waited = static_cast<std::uint32_t>(clock.tickCount() - start);
        return waited > limit;
    };

    HidHandle* handle = link.deviceHandle.get();
    if (handle == nullptr) {
        link.lastError = IspError::NoDevice;
        return false;
    }
    handle->cancelIo();
    // Tells the host of the wait; false when it let go of the receiver or
    // asked to stop meanwhile.
    const auto keepHostAlive = [&] {
        pump.answerAwaited(std::chrono::milliseconds{waited}, timeout);
        pump.processMessages();
        if (link.deviceHandle.get() != handle) {
            link.lastError = IspError::NoDevice;
            return false;
        }
        if (pump.stopRequested()) {
            link.lastError = IspError::Stopped;
            return false;
        }
        return true;
    };
    const std::span<std::uint8_t> buffer(link.inputReport.data(), kReportSize);
    StopEvent stop = pump.stopEvent();
    // One wait until the answer, the stop, or the next news for the host,
    // within what is left of the time-out (which ends only past its limit);
    // nullopt when the handle cannot watch the stop.
    std::uint32_t wholeWaitFrom = 0;
    std::chrono::milliseconds wholeWaitLimit{0};
    const auto waitWhole = [&]() -> std::optional<IoResult> {
        if (stop.none()) {
            return std::nullopt;
        }
        wholeWaitFrom = waited;
        wholeWaitLimit = std::min(std::chrono::milliseconds{limit - std::min(waited, limit) + 1}, kAnswerWaitNews);
        return handle->waitReadOrStop(wholeWaitLimit, stop);
    };
    for (;;) {
        IoResult read = handle->startRead(buffer);
        if (read.status == IoStatus::Failed) {
            link.lastError = IspError::ReadFailed;
            return false;
        }
        while (read.status != IoStatus::Done) {
            if (read.status == IoStatus::Gone) {
                // Told by the node itself: no answer can come, and waiting
                // out the time-out would leave the user looking at a run
                // that is already over.
                link.lastError = IspError::Unplugged;
                return false;
            }
            const std::optional<IoResult> whole = waitWhole();
            read = whole ? *whole : handle->waitRead(kWaitSlice);
            if (read.status == IoStatus::Done || read.status == IoStatus::Gone) {
                continue;
            }
            // A read that failed for another reason is treated as one still
            // under way: it ends only with the time-out, and its slice is
            // waited out rather than polled again at once.
            if (read.status == IoStatus::Failed) {
                clock.sleep(kWaitSlice);
            }
            if (whole) {
                // Woken by the stop, by news due for the host, or at the
                // time-out: no poll to pace, and the host is told afresh.
                if (timedOut()) {
                    link.lastError = IspError::Timeout;
                    return false;
                }
                if (!keepHostAlive()) {
                    return false;
                }
                if (std::chrono::milliseconds{waited - wholeWaitFrom} < wholeWaitLimit) {
                    // Woken early, neither by the answer nor by a stop (a
                    // signal, or an event set for something else): slices
                    // from here on, rather than a loop that never waits.
                    stop = StopEvent{};
                }
                continue;
            }
            if (!keepHostAlive()) {
                return false;
            }
            if (pausesAfterPoll(link)) {
                clock.sleep(kPollPause);
            }
            if (timedOut()) {
                link.lastError = IspError::Timeout;
                return false;
            }
        }

        if (read.count == 0) {
            // A read that brought nothing; a receiver that keeps doing that
            // must not hold the run beyond the answer time-out.
            if (timedOut()) {
                link.lastError = IspError::Timeout;
                return false;
            }
            if (!keepHostAlive()) {
                return false;
            }
            continue;
        }
        if (read.count < kReportSize) {
            link.lastError = IspError::ShortAnswer;
            ++link.sequenceNumber;
            return false;
        }

        const std::uint16_t echo = readLe16(link.answerPacket() + kEchoOffset);
        const std::uint32_t number = readLe32(link.answerPacket() + kSequenceOffset);
        if (number != link.sequenceNumber) {
            // The answer to an earlier request, arriving late: dropped.
            if (timedOut()) {
                link.lastError = IspError::Timeout;
                return false;
            }
            if (!keepHostAlive()) {
                return false;
            }
            continue;
        }
        if (echo != link.lastChecksum) {
            link.lastError = IspError::EchoMismatch;
            ++link.sequenceNumber;
            return false;
        }
        ++link.sequenceNumber;
        return true;
    }
}

bool sendCommand(IspLink& link, Clock& clock, MessagePump& pump, std::uint32_t commandCode) {
    link.currentCommand = commandCode;
    beginRequest(link, commandCode);
    return sendPacket(link, clock, pump) && receiveAnswer(link, clock, pump);
}

bool syncPacketNumber(IspLink& link, Clock& clock, MessagePump& pump) {
    const std::uint32_t number = link.sequenceNumber;
    beginRequest(link, code(IspCommand::SyncPacketNumber));
    writeLe32(link.requestPacket() + kPayloadOffset, number);
    return sendPacket(link, clock, pump) && receiveAnswer(link, clock, pump);
}

bool sendRunApplication(IspLink& link, Clock& clock, MessagePump& pump) {
    beginRequest(link, code(IspCommand::RunApplication));
    return sendReport(link, clock, pump, Stoppable::No);
}

}  // namespace updater
