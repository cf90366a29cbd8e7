// The physical limit of the USB stack, against the updater's run over it.
// Run by hand in the guest (see run-usb-bench.sh), as root: it plays a USB
// receiver with uhid-receiver --transport usb-gadget (the simulated boot
// loader answers at once) and, in each round, on each receiver, one after
// the other on the same node:
//  - a bare round: exchanges of one 65-byte output report (report byte 0
//    and a GetVersion packet) written to hidraw and its 64-byte answer polled
//    for and read, nothing else, in a minimal loop in a process of its own;
//  - a run round: receiver-updater-cli's update of a whole generated image,
//    from the receiver's first ContinueData request to its tenth last, by the
//    receiver's clock, with the number of exchanges in between.
// Per exchange it compares the run with the bare loop: the time, the CPU
// time (the command line's over all its threads, from each one's
// /proc/PID/task/TID/schedstat; the loop's thread's own), and the context
// switches, voluntary and involuntary (the command line's summed over each
// thread's status; the loop's thread's own). A run's costs are looked at on
// the thread that collects the receiver's lines, which wakes for each line in
// either round, as the lines of its first and last measured requests come: no
// other thread of the bench wakes for each exchange of a run. Before its bare
// round a receiver's plug is left to udev to settle. It prints each round, then the medians
// against the goals: switches at most the loop's + 0.5, CPU at most 1.3 x the
// loop's, time at most 1.15 x a bare exchange, each run against the bare
// round on its node.
//   usb_exchange_bench [--rounds N] [--exchanges N] [--image-bytes N] [--output-path interrupt|control]
//                      [--cli PROGRAM] [--baseline PROGRAM] [--json]
// (--rounds: 15 by default; --exchanges: a bare round's, 1,000 by default;
// --image-bytes: the image a run round writes, generated, 60,000 bytes by default;
// --cli: another build's command line to measure, this build's by default;
// --baseline: a second command line measured in the same rounds, its run
// round before or after the first's, in turn;
// --json: the command line's JSON lines instead of its plain lines)

#include "ReceiverProcess.h"
#include "UniqueFd.h"
#include "toolcommon/ChildProcess.h"
#include "toolcommon/OptionParser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace updater::bench {
namespace {

using namespace std::chrono_literals;
using guest::ReceiverProcess;
using guest::Report;

constexpr std::uint32_t kGetVersion = 0xA6;
constexpr int kAnswerWaitMs = 5000;
constexpr auto kReadyLimit = 120s;
constexpr auto kRunLimit = 300s;
// ContinueData requests at the end of the image that a run round leaves out.
constexpr std::int64_t kDataRequestsLeftOut = 9;

// One run of the command line, per exchange.
struct RunFigures {
    std::int64_t exchanges = 0;
    double ms = 0;
    double cpuMs = 0;
    double switches = 0;
};

// The goals for a run, per exchange, against the bare loop.
constexpr double kSwitchesAboveBareGoal = 0.5;
constexpr double kCpuRatioGoal = 1.3;
constexpr double kTimeRatioGoal = 1.15;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The receiver's hidraw node, as it reported it.
std::string nodeOf(const ReceiverProcess& receiver) {
    for (const Report& device : receiver.devices()) {
        if (device.text("mode") == "bootloader") {
            return device.text("path").value_or("");
        }
    }
    throw std::runtime_error("no receiver in boot-loader mode:\n" + receiver.transcript());
}

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Voluntary and involuntary context switches of the calling thread.
std::int64_t threadSwitches() {
    rusage usage{};
    ::getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

struct BareExchanges {
    double msEach = 0;
    double cpuMsEach = 0;
    double switchesEach = 0;
};

// `count` exchanges over hidraw, each timed, costed and counted.
BareExchanges bareExchanges(const std::string& node, int count) {
    const UniqueFd hidraw(::open(node.c_str(), O_RDWR | O_CLOEXEC));
    if (!hidraw) {
        throw std::runtime_error("cannot open " + node);
    }
    std::array<std::uint8_t, 65> report{};
    std::array<std::uint8_t, 64> answer{};
    const auto start = std::chrono::steady_clock::now();
    const double cpuAtStart = threadCpuSeconds();
    const std::int64_t switchesAtStart = threadSwitches();
    for (int i = 0; i < count; ++i) {
        report[1] = static_cast<std::uint8_t>(kGetVersion);
        report[5] = static_cast<std::uint8_t>(i);  // the packet number, low byte
        if (::write(hidraw.get(), report.data(), report.size()) != static_cast<ssize_t>(report.size())) {
            throw std::runtime_error("writing to " + node + " failed");
        }
        pollfd watch{hidraw.get(), POLLIN, 0};
        if (::poll(&watch, 1, kAnswerWaitMs) != 1 || ::read(hidraw.get(), answer.data(), answer.size()) <= 0) {
            throw std::runtime_error("no answer on " + node);
        }
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return {spent.count() / count, (threadCpuSeconds() - cpuAtStart) * 1000 / count,
            static_cast<double>(threadSwitches() - switchesAtStart) / count};
}

// bareExchanges in a child process of its own, as the command line is: in
// this process the thread that collects the receiver's lines, which wakes
// for each exchange, shares the loop's memory map, so that a switch between
// the two on one CPU keeps the address space (and, under TCG, qemu's TLB),
// where every switch to the command line's receiver thread changes it.
BareExchanges bareExchangesApart(const std::string& node, int count) {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe for the bare round");
    }
    const UniqueFd figuresIn(ends[0]);
    UniqueFd figuresOut(ends[1]);
    const pid_t child = ::fork();
    if (child < 0) {
        throw std::runtime_error("the bare round's process could not be started");
    }
    if (child == 0) {
        int status = 1;
        try {
            const BareExchanges figures = bareExchanges(node, count);
            status =
                ::write(figuresOut.get(), &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures) ? 0 : 1;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "usb_exchange_bench: %s\n", error.what());
        }
        ::_exit(status);
    }
    figuresOut = UniqueFd();
    BareExchanges figures;
    const ssize_t got = ::read(figuresIn.get(), &figures, sizeof figures);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof figures) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the bare round on " + node + " failed");
    }
    return figures;
}

// What one thread of a process has cost so far: its time on a CPU (its
// schedstat, in nanoseconds: the clock-tick counts of /proc/PID/stat are too
// coarse for a run of a few hundred ms) and its context switches, voluntary
// and involuntary (its status).
struct ThreadCost {
    double cpuSeconds = 0;
    std::int64_t switches = 0;
};

// Each thread of a process now, by thread ID.
std::map<std::string, ThreadCost> costByThread(pid_t pid) {
    std::map<std::string, ThreadCost> costs;
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        ThreadCost cost;
        std::ifstream schedstat(task.path() / "schedstat");
        double nanoseconds = 0;
        if (schedstat >> nanoseconds) {
            cost.cpuSeconds = nanoseconds / 1e9;
        }
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:")) {
                cost.switches += std::stoll(line.substr(line.find(':') + 1));
            }
        }
        costs[task.path().filename().string()] = cost;
    }
    return costs;
}

// The cost between two looks, over the threads alive at the second: a thread
// born in between counts from 0.
ThreadCost costBetween(const std::map<std::string, ThreadCost>& before,
                       const std::map<std::string, ThreadCost>& after) {
    ThreadCost total;
    for (const auto& [thread, cost] : after) {
        const auto earlier = before.find(thread);
        const ThreadCost start = earlier != before.end() ? earlier->second : ThreadCost{};
        total.cpuSeconds += cost.cpuSeconds - start.cpuSeconds;
        total.switches += cost.switches - start.switches;
    }
    return total;
}

ReceiverProcess gadgetReceiver(const std::string& outputPath) {
    return ReceiverProcess({"--transport", "usb-gadget", "--output-path", outputPath, "--replug-delay-ms", "100"},
                           kReadyLimit);
}

// An image of `length` pseudo-random bytes from address 0 as an Intel HEX
// file in this process's own temporary folder (the guest's tmpfs), removed
// as the bench ends: long enough runs that a per-exchange figure is not lost
// in what the start and end of a look cost.
class GeneratedImage {
public:
    explicit GeneratedImage(std::uint32_t length) : length_(length) {
        std::string folder = (std::filesystem::temp_directory_path() / "usb-bench-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            throw std::runtime_error("no temporary folder for the image");
        }
        folder_ = folder;
        std::ofstream hex(path());
        std::uint32_t state = 0x5EED1234;
        constexpr std::uint32_t kRecordBytes = 16;
        for (std::uint32_t offset = 0; offset < length; offset += kRecordBytes) {
            const std::uint32_t count = std::min(kRecordBytes, length - offset);
            std::vector<std::uint8_t> record{static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(offset >> 8),
                                             static_cast<std::uint8_t>(offset), 0};
            for (std::uint32_t i = 0; i < count; ++i) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                record.push_back(static_cast<std::uint8_t>(state));
            }
            std::uint8_t sum = 0;
            char text[4];
            hex << ':';
            for (const std::uint8_t byte : record) {
                sum = static_cast<std::uint8_t>(sum + byte);
                std::snprintf(text, sizeof text, "%02X", byte);
                hex << text;
            }
            std::snprintf(text, sizeof text, "%02X", static_cast<std::uint8_t>(-sum) & 0xFFU);
            hex << text << '\n';
        }
        hex << ":00000001FF\n";
        if (!hex) {
            throw std::runtime_error("the image could not be written to " + path());
        }
    }
    ~GeneratedImage() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    GeneratedImage(const GeneratedImage&) = delete;
    GeneratedImage& operator=(const GeneratedImage&) = delete;

    std::string path() const { return (folder_ / "image.hex").string(); }
    // Where a run round's command line writes its standard output.
    std::string outputPath() const { return (folder_ / "output").string(); }
    // The ContinueData requests that carry it: its bytes after the 48 of
    // UpdateApplication, 56 a request.
    std::int64_t continueDataRequests() const {
        constexpr std::int64_t kFirstChunk = 48;
        constexpr std::int64_t kContinueChunk = 56;
        return length_ <= kFirstChunk ? 0 : (length_ - kFirstChunk + kContinueChunk - 1) / kContinueChunk;
    }

private:
    std::int64_t length_;
    std::filesystem::path folder_;
};

// The ContinueData requests of a run round as the receiver reports them,
// looked at on the thread that collects its lines, which wakes for every
// line of a round, bare or run, anyway: a thread of the bench woken for each
// exchange of a run (as a wait for each request line would be) takes the
// guest's two CPUs from the run and the receiver, and no bare round has one.
// A bare round's lines get the same look, and none is a data request.
class DataRequestWatch {
public:
    // What the command line had cost at the first data request and at the
    // last one measured, as they were seen, and when the receiver took them.
    struct Span {
        std::map<std::string, ThreadCost> costAtFirst;
        std::map<std::string, ThreadCost> costAtLast;
        std::optional<std::int64_t> firstMicroseconds;
        std::optional<std::int64_t> lastMicroseconds;
        std::int64_t requests = 0;  // the data requests seen, up to the last one measured
    };

    // From now on the data requests count for `cli`'s run, the `last`-th the
    // last one measured.
    void arm(pid_t cli, std::int64_t last) {
        const std::lock_guard lock(mutex_);
        cli_ = cli;
        last_ = last;
        span_ = {};
    }
    // The span of the run armed for; no more data requests count.
    Span disarm() {
        const std::lock_guard lock(mutex_);
        cli_.reset();
        return span_;
    }
    // Each line the receiver reports, as it comes.
    void see(const std::string& line) {
        if (line.find(R"("name":"ContinueData")") == std::string::npos) {
            return;
        }
        const std::lock_guard lock(mutex_);
        if (!cli_ || span_.requests == last_) {
            return;
        }
        ++span_.requests;
        if (span_.requests == 1 || span_.requests == last_) {
            // The cost first, as close to the request as the line comes.
            auto cost = costByThread(*cli_);
            const std::optional<Report> report = jsonline::parseJsonObject(line);
            const std::optional<std::int64_t> at = report ? report->integer("atMicroseconds") : std::nullopt;
            if (span_.requests == 1) {
                span_.costAtFirst = std::move(cost);
                span_.firstMicroseconds = at;
            } else {
                span_.costAtLast = std::move(cost);
                span_.lastMicroseconds = at;
            }
        }
    }

private:
    std::mutex mutex_;
    std::optional<pid_t> cli_;
    std::int64_t last_ = 0;
    Span span_;
};

// A gadget receiver whose lines `watch` looks at.
struct WatchedReceiver {
    explicit WatchedReceiver(const std::string& outputPath)
        : watch(std::make_unique<DataRequestWatch>()), receiver(gadgetReceiver(outputPath)) {
        receiver.watchLines([watched = watch.get()](const std::string& line) { watched->see(line); });
    }
    std::unique_ptr<DataRequestWatch> watch;  // outlives the receiver, whose collector calls it
    ReceiverProcess receiver;
};

// Waits until udev has handled the receiver's plug (its rules, the helpers
// they run), which would otherwise take the guest's CPUs from the bare round
// that follows at once and not from the run round after it.
void settleUdev() {
    toolcommon::ChildProcess settle("/bin/sh", {"-c", "udevadm settle --timeout=30"}, {});
    while (!settle.outputEnded()) {
        (void)settle.readLine(1s);
    }
    (void)settle.waitForExit(60s);
}

// The command line's update of `image` on `receiver`.
RunFigures run(WatchedReceiver& watched, const GeneratedImage& image, const std::string& cliProgram, bool json) {
    // Its output goes to a file on the guest's tmpfs: a pipe that nobody
    // reads during the run would fill and hold a command line that writes a
    // line an exchange; and the shell gives its process to the command line.
    std::vector<std::string> arguments{"-c",         "output=$1; shift; exec \"$@\" >\"$output\"",
                                       "sh",         image.outputPath(),
                                       cliProgram,   "update",
                                       "--firmware", image.path()};
    if (json) {
        arguments.emplace_back("--json");
    }
    // From the first ContinueData to the tenth last, the run is nothing but
    // exchanges: the connect, the image's preparation and the erase before
    // the first data answer, and the start, the release of the receiver and
    // the wait for its return after the last, which no bare loop has, lie
    // outside. The costs are looked at as the receiver's lines of those two
    // requests come, which lag the requests alike at both ends.
    const std::int64_t dataRequests = image.continueDataRequests() - kDataRequestsLeftOut;
    toolcommon::ChildProcess cli("/bin/sh", arguments, {});
    watched.watch->arm(cli.pid(), dataRequests);
    // The command line's standard output goes to its file: this waits for its end, woken at most once a second.
    const auto started = std::chrono::steady_clock::now();
    while (!cli.outputEnded()) {
        if (std::chrono::steady_clock::now() - started > kRunLimit) {
            throw std::runtime_error(cliProgram + ": the update did not end within " +
                                     std::to_string(kRunLimit.count()) + " s:\n" + watched.receiver.transcript());
        }
        (void)cli.readLine(1s);
    }
    const auto ended = cli.waitForExit(60s);
    const DataRequestWatch::Span span = watched.watch->disarm();
    if (!ended || ended->code != 0 || span.requests < dataRequests || dataRequests < 2 || !span.firstMicroseconds ||
        !span.lastMicroseconds) {
        throw std::runtime_error(cliProgram + ": the update did not succeed:\n" + watched.receiver.transcript());
    }
    const ThreadCost cost = costBetween(span.costAtFirst, span.costAtLast);
    // n requests are n - 1 exchanges from the first request's arrival to the last's.
    RunFigures figures;
    figures.exchanges = span.requests - 1;
    const auto each = static_cast<double>(figures.exchanges);
    figures.ms = static_cast<double>(*span.lastMicroseconds - *span.firstMicroseconds) / 1000.0 / each;
    figures.cpuMs = cost.cpuSeconds * 1000 / each;
    figures.switches = static_cast<double>(cost.switches) / each;
    return figures;
}

// The rounds' figures of one command line against the bare rounds beside them.
struct Series {
    explicit Series(std::string measured) : name(std::move(measured)) {}
    std::string name;
    std::vector<double> ms, timeRatio, cpuMs, cpuRatio, switches, switchesAbove;
    void add(const RunFigures& run, const BareExchanges& bare) {
        ms.push_back(run.ms);
        timeRatio.push_back(run.ms / bare.msEach);
        cpuMs.push_back(run.cpuMs);
        cpuRatio.push_back(run.cpuMs / bare.cpuMsEach);
        switches.push_back(run.switches);
        switchesAbove.push_back(run.switches - bare.switchesEach);
    }
};

}  // namespace
}  // namespace updater::bench

int main(int argc, char** argv) {
    using namespace updater::bench;
    int rounds = 15;  // of each kind, interleaved
    int exchanges = 1000;
    std::uint32_t imageBytes = 60000;
    std::string outputPath = "interrupt";
    std::string cliProgram = RECEIVER_UPDATER_CLI;
    std::string baseline;
    bool json = false;
    updater::toolcommon::OptionParser parser;
    parser
        .integer<int>(
            "--rounds", [&](int value) { rounds = value; }, 1, 100)
        .integer<int>(
            "--exchanges", [&](int value) { exchanges = value; }, 1, 100000)
        .integer<std::uint32_t>(
            "--image-bytes", [&](std::uint32_t value) { imageBytes = value; }, 1000, 65536)
        .option("--output-path",
                [&](std::string_view value) {
                    outputPath = value;
                    return value == "interrupt" || value == "control";
                })
        .flag("--json", [&] { json = true; })
        .option("--cli",
                [&](std::string_view value) {
                    cliProgram = value;
                    return !value.empty();
                })
        .option("--baseline", [&](std::string_view value) {
            baseline = value;
            return !value.empty();
        });
    const auto parsed = parser.parse(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "usb_exchange_bench: %s\n", parsed.error->c_str());
        return 2;
    }
    try {
        const GeneratedImage image(imageBytes);
        std::vector<double> bareMs, bareCpuMs, bareSwitches;
        std::vector<Series> series{Series("run")};
        if (!baseline.empty()) {
            series.emplace_back("baseline");
        }
        for (int i = 1; i <= rounds; ++i) {
            // Each command line's run round on a receiver of its own, after a bare
            // round on the same node; the order of two command lines swapped from
            // one round to the next.
            std::printf("round %d:", i);
            for (std::size_t k = 0; k < series.size(); ++k) {
                Series& measured = series[i % 2 == 1 ? k : series.size() - 1 - k];
                WatchedReceiver watched(outputPath);
                settleUdev();
                const BareExchanges bare = bareExchangesApart(nodeOf(watched.receiver), exchanges);
                bareMs.push_back(bare.msEach);
                bareCpuMs.push_back(bare.cpuMsEach);
                bareSwitches.push_back(bare.switchesEach);
                const RunFigures figures = run(watched, image, measured.name == "run" ? cliProgram : baseline, json);
                measured.add(figures, bare);
                std::printf(
                    " %s: bare %.3f ms, %.4f ms CPU, %.2f switches each; %lld exchanges, %.3f ms, %.4f ms "
                    "CPU, %.2f switches each;",
                    measured.name.c_str(), bare.msEach, bare.cpuMsEach, bare.switchesEach,
                    static_cast<long long>(figures.exchanges), figures.ms, figures.cpuMs, figures.switches);
            }
            std::printf("\n");
            std::fflush(stdout);
        }
        const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
        std::printf("medians of %d interleaved rounds (output path %s, %s output), per exchange:\n", rounds,
                    outputPath.c_str(), json ? "JSON" : "plain");
        std::printf("  bare loop (all its rounds): %.3f ms, %.4f ms CPU, %.2f switches\n", median(bareMs),
                    median(bareCpuMs), median(bareSwitches));
        for (const Series& measured : series) {
            std::printf("  %s (%s):\n", measured.name.c_str(),
                        measured.name == "run" ? cliProgram.c_str() : baseline.c_str());
            std::printf("    time %.3f ms, %.3f x the bare exchange (goal <= %.2f: %s)\n", median(measured.ms),
                        median(measured.timeRatio), kTimeRatioGoal,
                        verdict(median(measured.timeRatio) <= kTimeRatioGoal));
            std::printf("    CPU %.4f ms, %.3f x the bare loop's (goal <= %.2f: %s)\n", median(measured.cpuMs),
                        median(measured.cpuRatio), kCpuRatioGoal, verdict(median(measured.cpuRatio) <= kCpuRatioGoal));
            std::printf("    context switches %.2f, %+.2f against the bare loop's (goal <= +%.1f: %s)\n",
                        median(measured.switches), median(measured.switchesAbove), kSwitchesAboveBareGoal,
                        verdict(median(measured.switchesAbove) <= kSwitchesAboveBareGoal));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "usb_exchange_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
