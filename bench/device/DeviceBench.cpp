// A probe for the boot-loader receiver (openHidDevice) through the emulator
// backend, with 30 unrelated HID interfaces present: without the receiver,
// and with the receiver at index 29. Target: under 50 ms each.

#include "EmulatorBus.h"
#include "EmulatorProcess.h"
#include "OpenHidDevice.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace updater {
namespace {

void probe(benchmark::State& state, const std::vector<std::string>& arguments, bool expectFound) {
    emulator::EmulatorProcess emulator(RECEIVER_EMULATOR_PROGRAM, arguments);
    EmulatorBus bus(emulator.socketPath());
    for (auto _ : state) {
        std::unique_ptr<HidHandle> handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
        if ((handle != nullptr) != expectFound) {
            state.SkipWithError("the probe did not find what is present");
            break;
        }
        benchmark::DoNotOptimize(handle);
    }
}

void BM_ProbeThirtyUnrelatedNoReceiver(benchmark::State& state) {
    probe(state, {"--state", "unplugged", "--unrelated", "30"}, false);
}

void BM_ProbeReceiverAtIndex29(benchmark::State& state) {
    probe(state, {"--state", "bootloader", "--unrelated", "30", "--receiver-index", "29"}, true);
}

BENCHMARK(BM_ProbeThirtyUnrelatedNoReceiver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProbeReceiverAtIndex29)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace updater
