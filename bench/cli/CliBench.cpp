// The command line's update through receiver-emulator, in process (the
// emulator is a child process, as for the window):
//  - every receiver at once with --all, each answering after 1 ms: eight
//    receivers must take at most 1.5 times as long as one;
//  - from the start of an update to its verdict for one receiver, with the
//    emulator's default re-enumeration delay (the window waits 5 s there by
//    design).

#include "EmulatorBus.h"
#include "EmulatorProcess.h"
#include "cli/Commands.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace updater::cli {
namespace {

class NoStopRequests final : public StopRequests {
public:
    Waitable waitable() const override { return {}; }
    int take() override { return 0; }
};

// Runs `update --all --json` over `receivers` receivers started by the
// emulator with `receiverOptions`; the time of the update alone.
void updateAll(benchmark::State& state, int receivers, const std::string& receiverOptions) {
    for (auto _ : state) {
        std::vector<std::string> arguments;
        for (int i = 0; i < receivers; ++i) {
            arguments.push_back(i == 0 ? "--port" : "--receiver");
            arguments.push_back(i == 0 ? "usb-1" : "port=usb-" + std::to_string(i + 1) + "," + receiverOptions);
        }
        arguments.push_back("--latency");
        arguments.push_back(receiverOptions.starts_with("latency=") ? receiverOptions.substr(8) : "0");
        emulator::EmulatorProcess emulator(RECEIVER_EMULATOR_PROGRAM, arguments);
        EmulatorBus bus(emulator.socketPath());
        const std::string socket = emulator.socketPath();
        std::ostringstream out;
        std::ostringstream errors;
        const auto output = makeJsonOutput(out, errors);
        NoStopRequests stopRequests;
        CommandServices services{
            Devices{bus, [socket] { return std::unique_ptr<DeviceNoticeSource>(new EmulatorNoticeSource(socket)); }},
            *output, stopRequests};
        CommandLine commandLine;
        commandLine.command = Command::Update;
        commandLine.all = true;
        commandLine.json = true;

        const auto start = std::chrono::steady_clock::now();
        const int status = updateReceivers(commandLine, services);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        if (status != kExitUpdated) {
            state.SkipWithError(("the update failed: " + out.str() + errors.str()).c_str());
            break;
        }
    }
    state.counters["receivers"] = receivers;
}

void BM_UpdateAllAnsweringAfter1ms(benchmark::State& state) {
    updateAll(state, static_cast<int>(state.range(0)), "latency=1");
}

void BM_TimeToVerdictOneReceiver(benchmark::State& state) { updateAll(state, 1, "latency=0"); }

BENCHMARK(BM_UpdateAllAnsweringAfter1ms)->Arg(1)->Arg(8)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimeToVerdictOneReceiver)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace updater::cli
