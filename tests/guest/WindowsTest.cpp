// The Windows build on the real HID stack, under wine: wine's HID bus reads
// the guest's hidraw nodes (uhid receivers, and USB HID gadgets on dummy_hcd),
// and the Windows programs reach them through device/windows as they reach a
// receiver on Windows. The backend is driven step by step by
// windows-hid-probe (tests/guest/windows): the listing with the IDs and no
// port (wine's HID devices hang from no USB device), one exchange, a second
// process refused as busy, a pull told within a second, the notices; then
// receiver-updater-cli.exe, where the Windows build has one.
//
// wine's prefix (some 700 MB, more than the guest's memory holds in its
// /tmp) is made on the host before each boot (boot-windows.sh: wineboot
// takes about 10 s there, two minutes under emulation) on the test's
// writable share; the programs run in a prefix of the guest's own that
// borrows its folders (wine-prefix-in-guest.sh). One wine server serves every
// program of the boot (tools/windows/wine.sh keeps it): its HID bus follows
// udev's events, so it sees each receiver plugged in after it, and a
// program starts in about 2 s instead of the 10 s of a fresh wine.

#include "CliRun.h"
#include "ReceiverProcess.h"
#include "toolcommon/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace updater::guest {
namespace {

using namespace std::chrono_literals;

constexpr auto kReadyLimit = 120s;
// How long wine may take to see a device the guest's kernel has made.
constexpr auto kSeenLimit = 60s;
// How long a kept wine server may take to list a receiver plugged after it.
constexpr auto kRestartWineAfter = 6s;
constexpr auto kNoticeLimit = 60s;
// How long wine may take to let go of the nodes of receivers pulled: it
// handled a removal here within a fraction of a second, or never.
constexpr auto kLetGoLimit = 3s;
// A receiver pulled mid-run is told within this, from the last request written.
constexpr long kToldGoneWithinMs = 1000;

template <typename Duration>
long long seconds(Duration duration) {
    return std::chrono::duration_cast<std::chrono::seconds>(duration).count();
}

struct WindowsPrograms {
    std::string probe, cli, wine, deps;
};

WindowsPrograms windowsPrograms() {
    std::ifstream in(WINDOWS_PROGRAMS);
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) values[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return {values["probe"], values["cli"], values["wine"], values["deps"]};
}

// The folder of the guest's own wine prefixes, made from those the host
// made in WINE_PREFIX_ROOT (wine-prefix-in-guest.sh says why).
std::string guestPrefixes() {
    const CliRun made = runCli(WINE_PREFIX_IN_GUEST, {WINE_PREFIX_ROOT});
    if (made.status != 0 || made.lines.empty()) {
        throw std::runtime_error("wine-prefix-in-guest.sh " WINE_PREFIX_ROOT " failed: " + made.text());
    }
    return made.lines.back();
}

std::vector<std::string> underWine(const WindowsPrograms& programs, const std::string& program,
                                   std::vector<std::string> arguments) {
    static const std::string prefixes = guestPrefixes();
    std::vector<std::string> all{prefixes, programs.deps, program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return all;
}

// A Windows program run to its end under wine; its lines without the CR.
CliRun runWindows(const WindowsPrograms& programs, const std::string& program, std::vector<std::string> arguments) {
    CliRun run = runCli(programs.wine, underWine(programs, program, std::move(arguments)));
    for (std::string& line : run.lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return run;
}

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> words;
    std::stringstream in(line);
    std::string word;
    while (std::getline(in, word, '\t')) words.push_back(word);
    return words;
}

// The probe's lines that start with `word`, split into their fields.
std::vector<std::vector<std::string>> probeLines(const CliRun& run, const std::string& word) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& line : run.lines) {
        std::vector<std::string> words = fields(line);
        if (!words.empty() && words[0] == word) found.push_back(std::move(words));
    }
    return found;
}

// The processes that still hold a hidraw node whose device is gone, as
// "PID (name)". wine's HID bus holds the nodes of a receiver pulled until it
// has handled the removal, and a receiver plugged in meanwhile was taken
// from udev's event and then lost on its way to wine's device list: never
// listed, not even later. A device plugged once they are let go is seen at
// once.
std::vector<std::string> holdersOfRemovedNodes() {
    namespace fs = std::filesystem;
    std::vector<std::string> holders;
    std::error_code error;
    for (fs::directory_iterator process("/proc", error), end; !error && process != end; process.increment(error)) {
        const std::string pid = process->path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code gone;
        for (fs::directory_iterator fd(process->path() / "fd", gone); !gone && fd != end; fd.increment(gone)) {
            std::error_code unread;
            const std::string target = fs::read_symlink(fd->path(), unread).string();
            if (target.rfind("/dev/hidraw", 0) == 0 && target.ends_with(" (deleted)")) {
                std::ifstream comm(process->path() / "comm");
                std::string name;
                std::getline(comm, name);
                holders.push_back(pid + " (" + name + ")");
                break;
            }
        }
    }
    return holders;
}

// Waits, polling, until no process holds a removed hidraw node; the
// holders left when `limit` runs out.
std::vector<std::string> waitUntilRemovedNodesAreLetGo(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        std::vector<std::string> holders = holdersOfRemovedNodes();
        if (holders.empty() || std::chrono::steady_clock::now() > deadline) return holders;
        std::this_thread::sleep_for(100ms);
    }
}

bool isBootLoader(const std::vector<std::string>& interface) {
    return interface.size() >= 4 && interface[2] == "0416" && interface[3] == "A316";
}

class WindowsBuild : public testing::Test {
protected:
    void SetUp() override {
        programs_ = windowsPrograms();
        ASSERT_TRUE(std::filesystem::exists(programs_.probe)) << WINDOWS_PROGRAMS << " names no probe";
        // The receivers of the test before are gone from wine before this
        // test plugs its own. At times wine never lets go of a pulled
        // receiver's node, and then takes no receiver plugged after it;
        // ending its server lets go of the node, and the next program
        // starts a fresh one.
        std::vector<std::string> holders = waitUntilRemovedNodesAreLetGo(kLetGoLimit);
        if (!holders.empty()) {
            std::cout << "after " << seconds(kLetGoLimit)
                      << " s these still hold the hidraw node of a receiver pulled: " << testing::PrintToString(holders)
                      << "; wine's server is ended\n";
            stopWine();
            holders = waitUntilRemovedNodesAreLetGo(kLetGoLimit);
        }
        ASSERT_TRUE(holders.empty()) << "with wine's server ended, these still hold the hidraw node of a receiver "
                                     << "pulled: " << testing::PrintToString(holders);
    }

    // Ends wine's server and every program in it.
    void stopWine() { runCli(programs_.wine, underWine(programs_, "--stop", {})); }

    CliRun probe(std::vector<std::string> arguments) {
        return runWindows(programs_, programs_.probe, std::move(arguments));
    }

    // The receivers in boot-loader mode the probe lists, once wine sees
    // `count`. A receiver plugged while wine's plug and play is still busy
    // with one pulled may be lost on its way to wine's device list, never
    // to be listed (the wait for the holders above makes that rare, not
    // impossible): when it is still not listed after kRestartWineAfter,
    // wine's server is ended, and the next program's fresh one finds it
    // among the devices present at its start.
    std::vector<std::vector<std::string>> listedBootLoaders(std::size_t count, CliRun* listing = nullptr) {
        const auto start = std::chrono::steady_clock::now();
        bool restarted = false;
        for (;;) {
            CliRun run = probe({"list"});
            std::vector<std::vector<std::string>> found;
            for (auto& interface : probeLines(run, "interface")) {
                if (isBootLoader(interface)) found.push_back(interface);
            }
            const auto now = std::chrono::steady_clock::now();
            if (found.size() >= count || now > start + kSeenLimit) {
                if (listing != nullptr) *listing = std::move(run);
                return found;
            }
            if (!restarted && now > start + kRestartWineAfter) {
                std::cout << "wine lists no receiver plugged " << seconds(now - start)
                          << " s ago; its server is ended\n";
                stopWine();
                restarted = true;
                continue;
            }
            std::this_thread::sleep_for(1s);
        }
    }

    WindowsPrograms programs_;
};

struct Transport {
    const char* name;
    std::vector<std::string> arguments;
    int reportSize;  // what reaches the receiver of a 65-byte output report
};

class WindowsBackend : public WindowsBuild, public testing::WithParamInterface<Transport> {
protected:
    std::vector<std::string> receiverArguments(std::vector<std::string> more) const {
        std::vector<std::string> arguments = GetParam().arguments;
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
};

TEST_P(WindowsBackend, ListsTheReceiverByItsHardwareIdsWithoutAPortAndExchangesAReport) {
    ReceiverProcess receiver(receiverArguments({"--unrelated", "2"}), kReadyLimit);
    CliRun listing;
    const auto listed = listedBootLoaders(1, &listing);
    ASSERT_EQ(listed.size(), 1U) << listing.text() << receiver.transcript();
    const std::string path = listed[0][1];
    EXPECT_EQ(path.rfind("\\\\?\\hid#vid_0416&pid_a316", 0), 0U) << path;
    ASSERT_EQ(listed[0].size(), 4U) << "wine's HID devices have no USB port: " << listing.text();
    std::cout << listing.text();

    const CliRun exchange = probe({"exchange", path});
    EXPECT_EQ(exchange.status, 0) << exchange.text();
    const auto attributes = probeLines(exchange, "attributes");
    ASSERT_EQ(attributes.size(), 1U) << exchange.text();
    EXPECT_EQ(attributes[0][1], "0416");
    EXPECT_EQ(attributes[0][2], "A316");
    const auto answers = probeLines(exchange, "answer");
    ASSERT_EQ(answers.size(), 1U) << exchange.text();
    EXPECT_EQ(answers[0][1], "65") << "the report ID and the 64-byte answer";
    ASSERT_TRUE(receiver.waitFor("request", {}, 10s)) << receiver.transcript();
    for (const Report& report : receiver.reports()) {
        if (report.text("event") == "request") {
            EXPECT_EQ(report.integer("reportSize"), GetParam().reportSize) << receiver.transcript();
            EXPECT_EQ(report.text("name"), "GetVersion");
        }
    }
}

TEST_P(WindowsBackend, ASecondProcessIsRefusedAsBusyWhileTheFirstHoldsTheReceiver) {
    ReceiverProcess receiver(receiverArguments({}), kReadyLimit);
    const auto listed = listedBootLoaders(1);
    ASSERT_EQ(listed.size(), 1U) << receiver.transcript();
    const std::string path = listed[0][1];

    toolcommon::ChildProcess holder(programs_.wine, underWine(programs_, programs_.probe, {"hold", path, "60000"}));
    std::optional<std::string> held;
    for (int lines = 0; lines < 20 && !(held && held->rfind("opening\tclaimed", 0) == 0); ++lines) {
        held = holder.readLine(30s);
    }
    ASSERT_TRUE(held && held->rfind("opening\tclaimed", 0) == 0) << "the first process claims it";
    const CliRun second = probe({"open", path});
    EXPECT_EQ(second.status, 1) << second.text();
    const auto opening = probeLines(second, "opening");
    ASSERT_EQ(opening.size(), 1U) << second.text();
    EXPECT_EQ(opening[0][1], "busy") << second.text();
    EXPECT_EQ(opening[0][2], path + " is in use by another process");
    holder.stop();
    const CliRun after = probe({"open", path});
    EXPECT_EQ(after.status, 0) << "the claim went with its process: " << after.text();
}

TEST_P(WindowsBackend, AReceiverPulledMidRunIsToldGoneWithinASecond) {
    ReceiverProcess receiver(receiverArguments({"--unplug", "5"}), kReadyLimit);
    const auto listed = listedBootLoaders(1);
    ASSERT_EQ(listed.size(), 1U) << receiver.transcript();

    const CliRun run = probe({"until-gone", listed[0][1]});
    EXPECT_EQ(run.status, 0) << run.text();
    const auto gone = probeLines(run, "gone");
    ASSERT_EQ(gone.size(), 1U) << run.text() << receiver.transcript();
    const long afterMs = std::stol(gone[0][1]);
    EXPECT_LT(afterMs, kToldGoneWithinMs) << run.text();
    std::cout << "told gone " << afterMs << " ms after the last request, at request " << gone[0][2] << "\n";
    const std::optional<Report> unplugged = receiver.waitFor("unplugged", {}, 10s);
    ASSERT_TRUE(unplugged) << receiver.transcript();
    EXPECT_EQ(unplugged->boolean("pulled"), true);
}

INSTANTIATE_TEST_SUITE_P(Transports, WindowsBackend,
                         testing::Values(Transport{"uhid", {}, 65},
                                         Transport{"usbGadget", {"--transport", "usb-gadget"}, 64}),
                         [](const testing::TestParamInfo<Transport>& transport) {
                             return std::string(transport.param.name);
                         });

TEST_F(WindowsBuild, NoticesTellAReceiverArrivingAndLeaving) {
    toolcommon::ChildProcess watcher(programs_.wine, underWine(programs_, programs_.probe, {"notices", "120000"}));
    std::vector<std::string> seen;
    const auto waitForLine = [&](const std::string& wanted, std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            std::optional<std::string> line = watcher.readLine(1s);
            if (!line) continue;
            if (!line->empty() && line->back() == '\r') line->pop_back();
            seen.push_back(*line);
            if (*line == wanted) return true;
        }
        return false;
    };
    ASSERT_TRUE(waitForLine("registered\tyes", 60s));
    {
        ReceiverProcess receiver({}, kReadyLimit);
        EXPECT_TRUE(waitForLine("notice\tarrival-hid", kNoticeLimit)) << testing::PrintToString(seen);
    }
    EXPECT_TRUE(waitForLine("notice\tremoval-hid", kNoticeLimit)) << testing::PrintToString(seen);
}

// receiver-updater-cli.exe against the same receivers: what a user of the
// Windows build meets. Where the build has no command line, there is nothing to run.
class WindowsCommandLine : public WindowsBuild, public testing::WithParamInterface<Transport> {
protected:
    void SetUp() override {
        WindowsBuild::SetUp();
        if (programs_.cli.empty() || !std::filesystem::exists(programs_.cli)) {
            GTEST_SKIP() << "the Windows build has no receiver-updater-cli.exe";
        }
    }
    CliRun cli(std::vector<std::string> arguments) {
        return runWindows(programs_, programs_.cli, std::move(arguments));
    }
    std::vector<std::string> receiverArguments(std::vector<std::string> more) const {
        std::vector<std::string> arguments = GetParam().arguments;
        arguments.insert(arguments.end(), {"--replug-delay-ms", "300"});
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }
};

constexpr int kExitUpdated = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoAccess = 4;
constexpr auto kReplugLimit = 60s;
// Where the history goes: a Windows path of the guest's /tmp (wine's Z: is the root).
constexpr const char* kHistoryFile = "Z:\\tmp\\windows-history.jsonl";

std::string generatedImageHash() {
    std::ifstream in(GENERATED_IMAGE_HASH);
    std::string hash;
    std::getline(in, hash);
    return hash;
}

bool reachedByARequest(const ReceiverProcess& receiver) {
    return receiver.transcript().find("\"event\":\"request\"") != std::string::npos;
}

TEST_P(WindowsCommandLine, ListsAndWritesACustomImageExactlyAndTheReceiverComesBackIntoTheHistory) {
    ReceiverProcess receiver(receiverArguments({}), kReadyLimit);
    ASSERT_EQ(listedBootLoaders(1).size(), 1U) << receiver.transcript();
    const CliRun listed = cli({"list"});
    std::cout << "list:\n" << listed.text();
    EXPECT_EQ(listed.status, kExitUpdated) << listed.text();
    const CliRun listedJson = cli({"list", "--json"});
    const auto receivers = listedJson.events("receiver");
    ASSERT_EQ(receivers.size(), 1U) << listedJson.text();
    const std::string path = receivers[0].text("path").value_or("");
    EXPECT_EQ(path.rfind("\\\\?\\hid#vid_0416&pid_a316", 0), 0U) << path;
    EXPECT_EQ(receivers[0].text("port").value_or(""), "") << "wine tells no port";

    std::filesystem::remove("/tmp/windows-history.jsonl");
    const CliRun update = cli({"update", "--firmware", GENERATED_IMAGE, "--history", kHistoryFile});
    std::cout << "update:\n" << update.text();
    EXPECT_EQ(update.status, kExitUpdated) << update.text();
    const std::optional<Report> started = receiver.waitFor("runApplication", {}, kReplugLimit);
    ASSERT_TRUE(started) << receiver.transcript();
    EXPECT_EQ(started->boolean("complete"), true);
    EXPECT_EQ(started->text("imageHash"), generatedImageHash()) << "the flash holds the image";
    EXPECT_TRUE(receiver.waitFor("plugged", "normal", kReplugLimit)) << receiver.transcript();

    const CliRun history = cli({"history", "--json", "--history", kHistoryFile});
    EXPECT_EQ(history.status, kExitUpdated) << history.text();
    const auto lines = history.events("result");
    ASSERT_EQ(lines.size(), 1U) << history.text();
    EXPECT_EQ(lines[0].text("reason"), "updated") << history.text();
    EXPECT_EQ(lines[0].text("path"), path) << history.text();
}

TEST_P(WindowsCommandLine, RefusesTheStandInWithNothingWritten) {
    ReceiverProcess receiver(receiverArguments({}), kReadyLimit);
    ASSERT_EQ(listedBootLoaders(1).size(), 1U) << receiver.transcript();
    const CliRun run = cli({"update", "--firmware", STAND_IN_FIRMWARE});
    EXPECT_EQ(run.status, kExitUsage) << run.text();
    EXPECT_NE(run.text().find("never written to a real receiver"), std::string::npos) << run.text();
    receiver.waitUntilQuiet(500ms);
    EXPECT_FALSE(reachedByARequest(receiver)) << receiver.transcript();
}

TEST_P(WindowsCommandLine, RefusesAReceiverAnotherProcessHoldsAsBusy) {
    ReceiverProcess receiver(receiverArguments({}), kReadyLimit);
    const auto listed = listedBootLoaders(1);
    ASSERT_EQ(listed.size(), 1U) << receiver.transcript();
    toolcommon::ChildProcess holder(programs_.wine,
                                    underWine(programs_, programs_.probe, {"hold", listed[0][1], "90000"}));
    std::optional<std::string> held;
    for (int lines = 0; lines < 20 && !(held && held->rfind("opening\tclaimed", 0) == 0); ++lines) {
        held = holder.readLine(30s);
    }
    ASSERT_TRUE(held && held->rfind("opening\tclaimed", 0) == 0);
    const CliRun run = cli({"update", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(run.status, kExitNoAccess) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 1U) << run.text();
    EXPECT_EQ(results[0].text("reason"), "busy") << run.text();
    EXPECT_FALSE(reachedByARequest(receiver)) << receiver.transcript();
}

TEST_P(WindowsCommandLine, ASilentReceiverFailsWithoutRunApplication) {
    ReceiverProcess receiver(receiverArguments({"--fault", "NoAnswer:20"}), kReadyLimit);
    ASSERT_EQ(listedBootLoaders(1).size(), 1U) << receiver.transcript();
    const CliRun run = cli({"update", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(run.status, kExitFailed) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 1U) << run.text();
    EXPECT_EQ(results[0].boolean("ok"), false) << run.text();
    receiver.waitUntilQuiet(1s);
    EXPECT_EQ(receiver.transcript().find("runApplication"), std::string::npos) << receiver.transcript();
}

TEST_P(WindowsCommandLine, AReceiverPulledMidImageIsToldUnpluggedWithoutRunApplication) {
    ReceiverProcess receiver(receiverArguments({"--unplug", "60"}), kReadyLimit);
    ASSERT_EQ(listedBootLoaders(1).size(), 1U) << receiver.transcript();
    const CliRun run = cli({"update", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(run.status, kExitFailed) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 1U) << run.text();
    // Told by the device, not by an answer awaited until its time-out.
    EXPECT_EQ(results[0].text("reason"), "unplugged") << run.text();
    EXPECT_TRUE(run.events("waiting").empty()) << run.text();
    EXPECT_TRUE(receiver.waitFor("unplugged", {}, 10s)) << receiver.transcript();
    EXPECT_EQ(receiver.transcript().find("runApplication"), std::string::npos) << receiver.transcript();
}

INSTANTIATE_TEST_SUITE_P(Transports, WindowsCommandLine,
                         testing::Values(Transport{"uhid", {}, 65},
                                         Transport{"usbGadget", {"--transport", "usb-gadget"}, 64}),
                         [](const testing::TestParamInfo<Transport>& transport) {
                             return std::string(transport.param.name);
                         });

}  // namespace
}  // namespace updater::guest
