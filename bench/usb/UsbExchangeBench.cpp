// The physical limit of the USB stack, against the updater's run over it.
// Run by hand in the guest (see run-usb-bench.sh), as root: it plays a USB
// receiver with uhid-receiver --transport usb-gadget (the simulated boot
// loader answers at once) and, in each round,
//  - times bare exchanges: one 65-byte output report (report byte 0 and a
//    GetVersion packet) written to hidraw and its 64-byte answer read, nothing
//    else, in a minimal loop;
//  - times receiver-updater-cli's update of a whole generated image: from the
//    receiver's first request to RunApplication, by the receiver's clock,
//    with the number of exchanges in between, and the command line's CPU
//    share over the same span (from /proc).
// It prints each round and the medians: the time a bare exchange takes, the
// run's time over (exchanges × bare exchange), and the CPU share.
//   usb_exchange_bench [--rounds N] [--exchanges N] [--output-path interrupt|control]

#include "ReceiverProcess.h"
#include "UniqueFd.h"
#include "toolcommon/ChildProcess.h"
#include "toolcommon/OptionParser.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <poll.h>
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

struct Round {
    double bareMs = 0;        // one bare exchange
    double runMs = 0;         // first request to RunApplication
    std::int64_t exchanges = 0;
    double cpuShare = 0;      // of the command line, over the run
    double bareCpuShare = 0;  // of the bare loop's thread, over its exchanges
    double ratio() const { return runMs / (static_cast<double>(exchanges) * bareMs); }
};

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

// `count` exchanges over hidraw; the mean time of one, in ms, and the loop's
// CPU share.
std::pair<double, double> bareExchanges(const std::string& node, int count) {
    const UniqueFd hidraw(::open(node.c_str(), O_RDWR | O_CLOEXEC));
    if (!hidraw) {
        throw std::runtime_error("cannot open " + node);
    }
    std::array<std::uint8_t, 65> report{};
    std::array<std::uint8_t, 64> answer{};
    const auto start = std::chrono::steady_clock::now();
    const double cpuAtStart = threadCpuSeconds();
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
    return {spent.count() / count, (threadCpuSeconds() - cpuAtStart) * 1000 / spent.count()};
}

// utime + stime of a process, in seconds.
double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends with the last ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
    if (values.size() < 13) {
        return 0;
    }
    // utime and stime are fields 14 and 15 of stat, 12 and 13 after the name.
    return (std::stod(values[11]) + std::stod(values[12])) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

Round round(int exchanges, const std::string& outputPath) {
    ReceiverProcess receiver({"--transport", "usb-gadget", "--output-path", outputPath, "--replug-delay-ms", "100"},
                             kReadyLimit);
    Round result;
    std::tie(result.bareMs, result.bareCpuShare) = bareExchanges(nodeOf(receiver), exchanges);
    receiver.waitUntilQuiet(300ms);
    // The bare exchanges' requests are behind us.
    while (receiver.waitFor("request", {}, 0ms)) {
    }

    toolcommon::ChildProcess cli(RECEIVER_UPDATER_CLI, {"update", "--json", "--firmware", GENERATED_IMAGE}, {});
    const std::optional<Report> first = receiver.waitFor("request", {}, kRunLimit);
    const auto wallAtFirst = std::chrono::steady_clock::now();
    const double cpuAtFirst = cpuSeconds(cli.pid());
    std::optional<Report> last = first;
    std::int64_t requests = first ? 1 : 0;
    while (last && last->text("name") != "RunApplication") {
        last = receiver.waitFor("request", {}, kRunLimit);
        requests += last ? 1 : 0;
    }
    const auto wallAtLast = std::chrono::steady_clock::now();
    const double cpuAtLast = cpuSeconds(cli.pid());
    while (!cli.outputEnded()) {
        (void)cli.readLine(1s);
    }
    const auto ended = cli.waitForExit(60s);
    if (!first || !last || !ended || ended->code != 0) {
        throw std::runtime_error("the update did not succeed:\n" + receiver.transcript());
    }
    // n requests are n - 1 exchanges from the first request's arrival to the last's.
    result.exchanges = requests - 1;
    result.runMs = static_cast<double>(*last->integer("atMicroseconds") - *first->integer("atMicroseconds")) / 1000.0;
    const std::chrono::duration<double> wall = wallAtLast - wallAtFirst;
    result.cpuShare = wall.count() > 0 ? (cpuAtLast - cpuAtFirst) / wall.count() : 0;
    return result;
}

}  // namespace
}  // namespace updater::bench

int main(int argc, char** argv) {
    using namespace updater::bench;
    int rounds = 5;
    int exchanges = 300;
    std::string outputPath = "interrupt";
    updater::toolcommon::OptionParser parser;
    parser.integer<int>("--rounds", [&](int value) { rounds = value; }, 1, 100)
        .integer<int>("--exchanges", [&](int value) { exchanges = value; }, 1, 100000)
        .option("--output-path", [&](std::string_view value) {
            outputPath = value;
            return value == "interrupt" || value == "control";
        });
    const auto parsed = parser.parse(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.error) {
        std::fprintf(stderr, "usb_exchange_bench: %s\n", parsed.error->c_str());
        return 2;
    }
    try {
        std::vector<double> bare, bareCpu, run, ratio, cpu;
        for (int i = 1; i <= rounds; ++i) {
            const Round r = round(exchanges, outputPath);
            std::printf("round %d: bare exchange %.3f ms (loop's CPU share %.1f %%); run %.1f ms for %lld exchanges "
                        "= %.3f ms each; ratio %.3f; updater's CPU share %.1f %%\n",
                        i, r.bareMs, r.bareCpuShare * 100, r.runMs, static_cast<long long>(r.exchanges),
                        r.runMs / static_cast<double>(r.exchanges), r.ratio(), r.cpuShare * 100);
            std::fflush(stdout);
            bare.push_back(r.bareMs);
            bareCpu.push_back(r.bareCpuShare);
            run.push_back(r.runMs);
            ratio.push_back(r.ratio());
            cpu.push_back(r.cpuShare);
        }
        std::printf("medians of %d rounds (output path %s): bare exchange %.3f ms (loop's CPU share %.1f %%); "
                    "run %.1f ms; ratio %.3f; updater's CPU share %.1f %%\n",
                    rounds, outputPath.c_str(), median(bare), median(bareCpu) * 100, median(run), median(ratio),
                    median(cpu) * 100);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "usb_exchange_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
