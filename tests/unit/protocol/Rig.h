#pragma once
// A boot-loader session wired to a simulated receiver through a fake handle,
// with a fake clock, pump and progress bar: what each protocol test starts from.

#include "FakeHidHandle.h"
#include "FakeHost.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "simulated/SimulatedBootLoader.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace updater::test {

inline CarrierSettings withLatency(std::chrono::milliseconds latency) {
    CarrierSettings carrier;
    carrier.answerLatency = latency;
    return carrier;
}

struct Rig {
    explicit Rig(sim::Settings settings = {}) : bootLoader(std::make_shared<sim::SimulatedBootLoader>(settings)) {
        open();
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    // Puts a fresh handle on the simulated receiver into the link.
    FakeHidHandle& open(CarrierSettings carrier = {}) {
        carrier.clock = &clock;
        carrier.handles = handles;
        auto handle = std::make_unique<FakeHidHandle>(bootLoader, carrier);
        FakeHidHandle& opened = *handle;
        link.deviceHandle.assign(std::move(handle));
        return opened;
    }
    FakeHidHandle& handle() { return static_cast<FakeHidHandle&>(*link.deviceHandle.get()); }

    // The state the update run leaves before programming.
    void readyToProgram(std::uint8_t version, std::uint32_t startAddress, std::uint32_t length) {
        target.bootLoaderVersion = version;
        image->startAddress = startAddress;
        image->length = length;
        image->bytes.resize(length);
        for (std::uint32_t i = 0; i < length; ++i) {
            image->bytes[i] = static_cast<std::uint8_t>(i * 7 + 3 + (i >> 8));
        }
        expectedChecksum = additiveChecksum16(image->bytes.data(), static_cast<std::int32_t>(length));
        // What the connect left: programming starts the count and sets its
        // command itself.
        link.sequenceNumber = 12;
        link.currentCommand = code(IspCommand::ReadConfig);
        link.connected = true;
    }

    std::vector<std::uint32_t> commands() const {
        std::vector<std::uint32_t> codes;
        for (const sim::RequestRecord& record : bootLoader->requests()) {
            codes.push_back(record.command);
        }
        return codes;
    }
    std::vector<sim::RequestRecord> requestsWith(IspCommand command) const {
        std::vector<sim::RequestRecord> found;
        for (const sim::RequestRecord& record : bootLoader->requests()) {
            if (record.command == code(command)) {
                found.push_back(record);
            }
        }
        return found;
    }
    std::span<const std::uint8_t> imageBytes() const { return {image->bytes.data(), image->length}; }
    // Programs the image readyToProgram made.
    bool program() { return programApplication(session, {image->startAddress, imageBytes()}, expectedChecksum); }

    FakeClock clock{1000, 1};
    std::shared_ptr<sim::SimulatedBootLoader> bootLoader;
    std::shared_ptr<HandleCount> handles = std::make_shared<HandleCount>();
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    FakeMessagePump pump;
    FakeProgressBar progress;
    RecordingLog log;
    std::uint16_t expectedChecksum = kBuiltInFirmwareChecksum;
    BootLoaderSession session{link, target, clock, pump, progress, log};
};

}  // namespace updater::test
