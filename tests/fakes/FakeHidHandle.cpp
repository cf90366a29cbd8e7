#include "FakeHidHandle.h"

#include "host/Wait.h"

#include <algorithm>
#include <array>

namespace updater {

FakeHidHandle::FakeHidHandle(sim::SimulatedBootLoader& bootLoader, CarrierSettings carrier)
    : bootLoader_(bootLoader), carrier_(std::move(carrier)) {
    if (carrier_.handles) {
        ++carrier_.handles->open;
        ++carrier_.handles->opened;
    }
    queue_.reserve(8);
}

FakeHidHandle::FakeHidHandle(std::shared_ptr<sim::SimulatedBootLoader> bootLoader, CarrierSettings carrier)
    : FakeHidHandle(*bootLoader, std::move(carrier)) {
    keepAlive_ = std::move(bootLoader);
}

FakeHidHandle::~FakeHidHandle() {
    if (carrier_.handles) {
        --carrier_.handles->open;
    }
}

bool FakeHidHandle::frontReady() const {
    if (queue_.empty()) {
        return false;
    }
    if (carrier_.clock == nullptr) {
        return true;
    }
    const std::uint32_t elapsed = carrier_.clock->now() - queue_.front().sentAt;
    return elapsed >= static_cast<std::uint32_t>(carrier_.answerLatency.count());
}

IoResult FakeHidHandle::deliverFront() {
    const sim::Answer& answer = queue_.front().answer;
    std::copy_n(answer.report.begin(), std::min(answer.length, readBuffer_.size()), readBuffer_.begin());
    const IoResult result{IoStatus::Done, answer.length};
    queue_.erase(queue_.begin());
    readOutstanding_ = false;
    return result;
}

IoStatus FakeHidHandle::startWrite(std::span<const std::uint8_t> report) {
    if (write_ != WriteState::Idle) {
        ++overlappingStarts_;
        return IoStatus::Failed;
    }
    std::array<std::uint8_t, sim::kPacketBytes> packet{};
    if (report.size() > 1) {
        std::copy_n(report.begin() + 1, std::min(report.size() - 1, packet.size()), packet.begin());
    }
    const std::vector<sim::Answer> answers = bootLoader_.receive(packet);
    const std::optional<sim::Fault> fault = bootLoader_.transportFault();
    if (fault == sim::Fault::WritePending) {
        write_ = WriteState::Stuck;
        return IoStatus::Pending;
    }
    const std::uint32_t now = carrier_.clock != nullptr ? carrier_.clock->now() : 0;
    for (const sim::Answer& answer : answers) {
        queue_.push_back(Queued{answer, now});
    }
    if (fault == sim::Fault::ZeroByteRead) {
        zeroReadsLeft_ = carrier_.zeroByteReadRun;
    } else if (fault == sim::Fault::ReadFails) {
        readFailArmed_ = true;
    }
    if (carrier_.writesPend) {
        write_ = WriteState::Pending;
        return IoStatus::Pending;
    }
    return IoStatus::Done;
}

bool FakeHidHandle::waitWrite(std::chrono::milliseconds limit) {
    if (write_ == WriteState::Stuck) {
        if (carrier_.clock != nullptr) {
            carrier_.clock->advance(limit);
        }
        return false;
    }
    write_ = WriteState::Idle;
    return true;
}

IoResult FakeHidHandle::startRead(std::span<std::uint8_t> buffer) {
    if (readOutstanding_ && !readFailing_) {
        ++overlappingStarts_;
        return {IoStatus::Failed, 0};
    }
    readBuffer_ = buffer;
    readOutstanding_ = true;
    readFailing_ = false;
    if (readFailArmed_) {
        readFailArmed_ = false;
        readFailing_ = true;
        return {IoStatus::Pending, 0};
    }
    return lookAtRead();
}

IoResult FakeHidHandle::lookAtRead() {
    if (!readOutstanding_ || readFailing_) {
        return {IoStatus::Failed, 0};
    }
    if (zeroReadsLeft_ > 0) {
        --zeroReadsLeft_;
        readOutstanding_ = false;
        return {IoStatus::Done, 0};
    }
    if (!frontReady()) {
        return {IoStatus::Pending, 0};
    }
    return deliverFront();
}

// The wait passes on the carrier's fake clock: up to the front answer's due
// time, or the whole limit for a receiver that has nothing to send.
IoResult FakeHidHandle::waitRead(std::chrono::milliseconds limit) {
    ++waitReadCalls_;
    return waitForAnswer(limit);
}

IoResult FakeHidHandle::waitForAnswer(std::chrono::milliseconds limit) {
    if (readOutstanding_ && !readFailing_ && zeroReadsLeft_ == 0 && carrier_.clock != nullptr &&
        carrier_.waitsAdvanceClock && !frontReady()) {
        std::chrono::milliseconds wait = limit;
        if (!queue_.empty()) {
            const std::uint32_t elapsed = carrier_.clock->now() - queue_.front().sentAt;
            wait = std::min(limit, carrier_.answerLatency - std::chrono::milliseconds{elapsed});
        }
        carrier_.clock->advance(wait);
    }
    return lookAtRead();
}

std::optional<IoResult> FakeHidHandle::waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) {
    if (!carrier_.watchesStop || stop.none()) {
        return std::nullopt;
    }
    stopWatchingWaits_.push_back(limit);
    const Waitable stopWaitable = waitableOf(stop);
    if (waitForAny({&stopWaitable, 1}, std::chrono::milliseconds{0}).front()) {
        return lookAtRead();  // what arrived is told before the stop
    }
    return waitForAnswer(limit);
}

void FakeHidHandle::cancelIo() {
    ++cancelCalls_;
    readOutstanding_ = false;
    readFailing_ = false;
    readBuffer_ = {};
    write_ = WriteState::Idle;
}

}  // namespace updater
