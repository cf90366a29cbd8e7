// The whole update run of the built-in image, from "Update" to the end of the
// disconnection, by the real window (offscreen) through receiver-emulator:
// once with answers at once, once with each answer 1 ms after its request.
// The connect's fixed 100 ms wait is not counted.
// Targets: no latency under 100 ms; 1 ms latency within 5 % of exchanges x 1 ms;
// peak memory under 80 MB.

#include "EmulatorBus.h"
#include "EmulatorProcess.h"
#include "ui/UpdaterWindow.h"
#include "ui/QtHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace updater {
namespace {

using Stopwatch = std::chrono::steady_clock;

// The machine's clock, keeping apart the time spent in the connect's wait:
// the first sleeps of a run, in slices, before any request.
class BenchClock final : public Clock {
public:
    std::uint32_t tickCount() override { return clock_.tickCount(); }
    void sleep(std::chrono::milliseconds duration) override {
        const auto start = Stopwatch::now();
        clock_.sleep(duration);
        if (connectWaitLeft.count() > 0) {
            connectWait += Stopwatch::now() - start;
            connectWaitLeft -= duration;
        }
    }
    // Before each run: the connect's wait is still to come.
    void startRun() {
        connectWait = {};
        connectWaitLeft = kConnectWait;
    }
    Stopwatch::duration connectWait{};
    std::chrono::milliseconds connectWaitLeft{0};

private:
    SystemClock clock_;
};

std::size_t countExchanges(const std::vector<std::string>& lines, std::size_t from) {
    return static_cast<std::size_t>(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(),
                                                  [](const std::string& line) {
                                                      return line.find("\"request\"") != std::string::npos &&
                                                             line.find("RunApplication") == std::string::npos;
                                                  }));
}

void updateRun(benchmark::State& state, int latencyMs) {
    // The receiver stays in boot-loader mode after RunApplication, so that
    // every iteration finds it there.
    emulator::EmulatorProcess emulator(RECEIVER_EMULATOR_PROGRAM,
                                       {"--state", "bootloader", "--latency", std::to_string(latencyMs),
                                        "--reenumeration-delay", "3600000"});
    EmulatorBus bus(emulator.socketPath());
    BenchClock clock;
    auto link = std::make_unique<IspLink>();
    auto image = std::make_unique<FirmwareImage>();
    TargetInfo target;
    const std::string socket = emulator.socketPath();
    NullLog log;
    UpdaterWindow form({*link, target, *image},
                       {bus, [socket] { return std::make_unique<EmulatorNoticeSource>(socket); }, clock, log});

    std::size_t exchanges = 0;
    for (auto _ : state) {
        const std::size_t linesBefore = emulator.lineCount();
        clock.startRun();
        const auto start = Stopwatch::now();
        form.onUpdateClicked();
        const auto elapsed = Stopwatch::now() - start - clock.connectWait;
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
        if (!form.updateSucceeded()) {
            state.SkipWithError("the update run failed");
            break;
        }
        emulator.waitForLine({"runApplication"}, std::chrono::milliseconds(5000), linesBefore);
        exchanges = countExchanges(emulator.lines(), linesBefore);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["exchanges"] = static_cast<double>(exchanges);
    state.counters["latency_budget_ms"] = static_cast<double>(exchanges) * latencyMs;
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_UpdateRunAnswersAtOnce(benchmark::State& state) { updateRun(state, 0); }
void BM_UpdateRunAnswersAfter1ms(benchmark::State& state) { updateRun(state, 1); }

BENCHMARK(BM_UpdateRunAnswersAtOnce)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_UpdateRunAnswersAfter1ms)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace updater

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
