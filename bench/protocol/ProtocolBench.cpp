// What the host spends on the boot-loader protocol, against the simulated boot
// loader with no answer latency: one exchange, and a whole programming run of
// the built-in image.
#include "FakeHidHandle.h"
#include "FakeHost.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace updater {
namespace {

// Members are built in declaration order and destroyed in reverse: bootLoader must stay ahead of
// link, whose handle is made from it, and session must stay last because its initializer uses
// link, target, clock, pump, progress and log.
struct Bench {
    Bench() { link.deviceHandle.assign(std::make_unique<FakeHidHandle>(bootLoader)); }
    FakeClock clock;
    sim::SimulatedBootLoader bootLoader;
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    FakeMessagePump pump;
    FakeProgressBar progress;
    NullLog log;
    BootLoaderSession session{link, target, clock, pump, progress, log};
};

void oneExchange(benchmark::State& state) {
    Bench bench;
    bench.link.currentCommand = code(IspCommand::GetVersion);
    for (auto _ : state) {
        if (!sendCommand(bench.link, bench.clock, bench.pump, code(IspCommand::GetVersion))) {
            state.SkipWithError("the exchange failed");
            break;
        }
        // Bounds the simulator's request record over many iterations. Clearing only past 4096
        // entries spreads its cost, which falls inside the timed loop, over thousands of
        // exchanges.
        if (bench.bootLoader.requests().size() > 4096) {
            bench.bootLoader.forgetRequests();
        }
    }
}
BENCHMARK(oneExchange);

void programBuiltInImage(benchmark::State& state) {
    Bench bench;
    // Loaded once ahead of the loop, so parsing the text is not part of the measured time.
    if (!loadApplicationImage(*bench.image, builtInFirmwareLines(), bench.pump)) {
        state.SkipWithError("the built-in image did not load");
        return;
    }
    // Set by hand, since no connect step runs here before programming.
    bench.target.bootLoaderVersion = 38;
    bench.link.connected = true;
    for (auto _ : state) {
        if (!programApplication(bench.session, {bench.image->startAddress, imageBytes(*bench.image)},
                                kBuiltInFirmwareChecksum)) {
            state.SkipWithError("programming failed");
            break;
        }
        // Each iteration starts with an empty record, so memory does not grow with the iteration
        // count.
        bench.bootLoader.forgetRequests();
    }
    // Counts image bytes, not packet bytes; the cast makes the product 64-bit.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bench.image->length);
}
BENCHMARK(programBuiltInImage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace updater
