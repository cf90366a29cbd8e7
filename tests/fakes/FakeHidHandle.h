#pragma once
// A receiver's HID interface in boot-loader mode as tests see it: the packets
// written go to a SimulatedBootLoader, and its answers come back to the reads,
// after an answer latency measured on a FakeClock, with the transport faults
// the simulator arms (zero-byte reads, a write that is never taken, a read
// that fails) played as a real handle would show them.

#include "FakeHost.h"
#include "hid/HidHandle.h"
#include "simulated/SimulatedBootLoader.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace updater {

// Handles opened and not yet closed; shared by everything a test opens so that
// it can assert that none is left behind.
struct HandleCount {
    int open = 0;
    int opened = 0;  // ever
};

struct CarrierSettings {
    // Fake-clock time from the write of a request until its answers can be
    // read; needs `clock` (without one, answers are ready at once).
    std::chrono::milliseconds answerLatency{0};
    // Measures the latency, and is advanced by a write wait that runs out.
    FakeClock* clock = nullptr;
    // Reads that complete with 0 bytes before the answer, when ZeroByteRead is armed.
    std::uint32_t zeroByteReadRun = 3;
    // Every write goes Pending first and is taken within the wait.
    bool writesPend = false;
    // waitRead lets the carrier's clock run to the answer's due time (or by
    // its whole limit); false: time moves only as the test moves it.
    bool waitsAdvanceClock = true;
    // waitReadOrStop watches the stop's descriptor as the hidraw handle does
    // (a stop already signalled ends the wait at once, time not moved);
    // false: it cannot, and the exchange waits in slices.
    bool watchesStop = false;
    // Counts the handle while it is open, when given.
    std::shared_ptr<HandleCount> handles;
};

class FakeHidHandle final : public HidHandle {
public:
    // The simulator must outlive the handle.
    explicit FakeHidHandle(sim::SimulatedBootLoader& bootLoader, CarrierSettings carrier = {});
    // Keeps the simulator alive for as long as the handle is open.
    explicit FakeHidHandle(std::shared_ptr<sim::SimulatedBootLoader> bootLoader, CarrierSettings carrier = {});
    ~FakeHidHandle() override;
    FakeHidHandle(const FakeHidHandle&) = delete;
    FakeHidHandle& operator=(const FakeHidHandle&) = delete;

    IoStatus startWrite(std::span<const std::uint8_t> report) override;
    // A write that is never taken advances the carrier's clock by `limit`.
    bool waitWrite(std::chrono::milliseconds limit) override;
    IoResult startRead(std::span<std::uint8_t> buffer) override;
    IoResult waitRead(std::chrono::milliseconds limit) override;
    std::optional<IoResult> waitReadOrStop(std::chrono::milliseconds limit, StopEvent stop) override;
    void cancelIo() override;

    CarrierSettings& carrier() { return carrier_; }
    // Answers the boot loader gave that no read has taken yet.
    std::size_t queuedAnswers() const { return queue_.size(); }
    int cancelCalls() const { return cancelCalls_; }
    int waitReadCalls() const { return waitReadCalls_; }
    // The limit of every waitReadOrStop that watched the stop, in order.
    const std::vector<std::chrono::milliseconds>& stopWatchingWaits() const { return stopWatchingWaits_; }
    // Starts of a write or read while one of the same kind was still in
    // progress: the handle contract forbids them, and they are refused.
    int overlappingStarts() const { return overlappingStarts_; }

private:
    // Lets the carrier's clock run to the answer's due time, or by `limit`
    // (as CarrierSettings say), then looks at the read.
    IoResult waitForAnswer(std::chrono::milliseconds limit);
    // The read begun by startRead, looked at without waiting.
    IoResult lookAtRead();
    enum class WriteState { Idle, Pending, Stuck };
    struct Queued {
        sim::Answer answer;
        std::uint32_t sentAt;
    };

    bool frontReady() const;
    IoResult deliverFront();

    std::shared_ptr<sim::SimulatedBootLoader> keepAlive_;
    sim::SimulatedBootLoader& bootLoader_;
    CarrierSettings carrier_;
    std::vector<Queued> queue_;
    std::span<std::uint8_t> readBuffer_;
    bool readOutstanding_ = false;
    bool readFailArmed_ = false;
    bool readFailing_ = false;
    std::uint32_t zeroReadsLeft_ = 0;
    WriteState write_ = WriteState::Idle;
    int cancelCalls_ = 0;
    int waitReadCalls_ = 0;
    std::vector<std::chrono::milliseconds> stopWatchingWaits_;
    int overlappingStarts_ = 0;
};

}  // namespace updater
