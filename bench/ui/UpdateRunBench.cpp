// The whole update run of the built-in image, from "Update" to the end of the
// disconnection, by the real window (offscreen) and its receiver thread through receiver-emulator:
// once with answers at once, once with each answer 1 ms after its request.
// The connect's fixed 100 ms wait is not counted.
// Targets: no latency under 100 ms; 1 ms latency within 5 % of exchanges x 1 ms;
// the process's CPU time under 25 % of the run's wall time; peak memory under
// 80 MB.

#include "EmulatorBus.h"
#include "EmulatorProcess.h"
#include "protocol/BootLoader.h"
#include "ui/QtHost.h"
#include "ui/UpdaterWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace updater {
namespace {

using Stopwatch = std::chrono::steady_clock;

// CPU time of the whole process (every thread).
std::chrono::nanoseconds processCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Wall and CPU time of a stretch of a run.
struct Spent {
    Stopwatch::duration wall{};
    std::chrono::nanoseconds cpu{};

    Spent& operator+=(const Spent& more) {
        wall += more.wall;
        cpu += more.cpu;
        return *this;
    }
};

// The machine's clock, keeping apart the time spent in the connect's wait:
// the first kConnectWait of sleeping in a run, from the start of its first
// sleep to the end of the sleep that completes it, whether it comes in one
// piece or in slices with window work between them.
class BenchClock final : public Clock {
public:
    std::uint32_t tickCount() override { return clock_.tickCount(); }
    void sleep(std::chrono::milliseconds duration) override {
        const bool inConnectWait = connectSleepLeft_.count() > 0;
        if (inConnectWait && connectSleepLeft_ == kConnectWait) {
            connectStartWall_ = Stopwatch::now();
            connectStartCpu_ = processCpuTime();
        }
        clock_.sleep(duration);
        if (inConnectWait) {
            connectSleepLeft_ -= duration;
            if (connectSleepLeft_.count() <= 0) {
                connectWait_ = {Stopwatch::now() - connectStartWall_, processCpuTime() - connectStartCpu_};
            }
        }
    }
    void startRun() {
        connectSleepLeft_ = kConnectWait;
        connectWait_ = {};
    }
    const Spent& connectWait() const { return connectWait_; }

private:
    SystemClock clock_;
    std::chrono::milliseconds connectSleepLeft_{};
    Stopwatch::time_point connectStartWall_{};
    std::chrono::nanoseconds connectStartCpu_{};
    Spent connectWait_;
};

std::size_t countExchanges(const std::vector<std::string>& lines, std::size_t from) {
    return static_cast<std::size_t>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), [](const std::string& line) {
            return line.find("\"request\"") != std::string::npos && line.find("RunApplication") == std::string::npos;
        }));
}

void updateRun(benchmark::State& state, int latencyMs) {
    // The receiver stays in boot-loader mode after RunApplication, so that
    // every iteration finds it there.
    emulator::EmulatorProcess emulator(
        RECEIVER_EMULATOR_PROGRAM,
        {"--state", "bootloader", "--latency", std::to_string(latencyMs), "--reenumeration-delay", "3600000"});
    EmulatorBus bus(emulator.socketPath());
    BenchClock clock;
    const std::string socket = emulator.socketPath();
    NullLog log;
    UpdaterWindow window({bus, [socket] { return std::make_unique<EmulatorNoticeSource>(socket); }, clock, log});
    WindowFlow& form = window.flow();

    std::size_t exchanges = 0;
    Spent runs;
    Spent connectWaits;
    for (auto _ : state) {
        const std::size_t linesBefore = emulator.lineCount();
        clock.startRun();
        const auto cpuStart = processCpuTime();
        const auto start = Stopwatch::now();
        form.onUpdateClicked();
        // The run goes on the receiver thread; the window's thread takes its reports meanwhile.
        while (form.runInProgress()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        const Spent run{Stopwatch::now() - start, processCpuTime() - cpuStart};
        runs += run;
        connectWaits += clock.connectWait();
        state.SetIterationTime(std::chrono::duration<double>(run.wall - clock.connectWait().wall).count());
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
    // The process's CPU time as a share of the wall time: over the whole
    // runs, and over the runs without the connect's wait.
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    if (runs.wall > connectWaits.wall) {
        state.counters["cpu_share"] = seconds(runs.cpu) / seconds(runs.wall);
        state.counters["cpu_share_excl_connect"] =
            seconds(runs.cpu - connectWaits.cpu) / seconds(runs.wall - connectWaits.wall);
    }
    if (state.iterations() > 0) {
        state.counters["connect_wait_ms"] =
            seconds(connectWaits.wall) * 1000.0 / static_cast<double>(state.iterations());
    }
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
