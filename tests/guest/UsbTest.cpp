// The receiver on the real USB stack: uhid-receiver plays USB HID gadgets on
// dummy_hcd's device controllers, which the guest's kernel enumerates as
// plugged-in receivers (usbhid, hidraw under a USB device on a port such as
// 1-1). receiver-updater-cli writes a generated image to them, refuses the
// stand-in, updates four at once with one failing, survives a receiver pulled
// mid-image, and tells a user the node refuses which node it is. What the
// USB stack does differently from uhid is pinned down here: output reports
// arrive as 64 bytes without the report byte, over either output path, and a
// read waiting when the receiver is pulled ends with POLLHUP and EIO.

#include "CliRun.h"
#include "ReceiverProcess.h"
#include "UniqueFd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace updater::guest {
namespace {

using namespace std::chrono_literals;

constexpr int kExitUpdated = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoAccess = 4;
// USB enumeration under emulation: a few seconds a receiver.
constexpr auto kReadyLimit = 120s;
constexpr auto kReplugLimit = 60s;
constexpr const char* kReplugDelayMs = "300";

std::string generatedImageHash() {
    std::ifstream in(GENERATED_IMAGE_HASH);
    std::string hash;
    std::getline(in, hash);
    return hash;
}

CliRun runCli(const std::vector<std::string>& arguments, bool unprivileged = false) {
    return guest::runCli(RECEIVER_UPDATER_CLI, arguments, unprivileged);
}

// uhid-receiver with USB gadget receivers, and `more` options.
std::vector<std::string> gadgetArguments(std::vector<std::string> more) {
    std::vector<std::string> arguments{"--transport", "usb-gadget", "--replug-delay-ms", kReplugDelayMs};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// The receiver's reports of `event` on `port`.
std::vector<Report> reportsOn(const ReceiverProcess& receiver, const std::string& event, const std::string& port) {
    std::vector<Report> found;
    for (const Report& report : receiver.reports()) {
        if (report.text("event") == event && report.text("port") == port) {
            found.push_back(report);
        }
    }
    return found;
}

// A USB device's name: bus, then port.
bool isUsbPort(const std::string& port) { return std::regex_match(port, std::regex("[0-9]+-[0-9]+(\\.[0-9]+)*")); }

// The receiver on `port` was written the generated image whole, started once,
// and is back in normal mode on the same port.
void expectWrittenAndBack(ReceiverProcess& receiver, const std::string& port) {
    const auto backOnPort = [&] {
        for (const Report& device : receiver.devices()) {
            if (device.text("mode") == "normal" && device.text("port") == port) {
                return true;
            }
        }
        return false;
    };
    const auto deadline = std::chrono::steady_clock::now() + kReplugLimit;
    while (!backOnPort() && std::chrono::steady_clock::now() < deadline &&
           receiver.waitFor("plugged", "normal", kReplugLimit)) {
    }
    ASSERT_TRUE(backOnPort()) << "not back in normal mode on " << port << ":\n" << receiver.transcript();
    const std::vector<Report> runs = reportsOn(receiver, "runApplication", port);
    ASSERT_EQ(runs.size(), 1U) << receiver.transcript();
    EXPECT_EQ(runs[0].boolean("complete"), true);
    EXPECT_EQ(runs[0].integer("startAddress"), 0);
    EXPECT_EQ(runs[0].text("imageHash"), generatedImageHash()) << "the flash holds the image";
}

class UsbReceiver : public testing::TestWithParam<const char*> {};

// Over the interrupt OUT endpoint and, for a receiver with none, as SET_REPORT
// on the control pipe: hidraw takes the 65-byte report, and the receiver gets
// the 64 packet bytes, the report byte 0 left out by usbhid.
TEST_P(UsbReceiver, CommandLineWritesAGeneratedImageAndTheReceiverComesBackOnItsPort) {
    ReceiverProcess receiver(gadgetArguments({"--output-path", GetParam()}), kReadyLimit);
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    const auto& [path, port] = *ports.begin();
    EXPECT_TRUE(isUsbPort(port)) << port;

    const std::string history = std::string("/tmp/history-") + GetParam() + ".jsonl";
    std::remove(history.c_str());
    const CliRun run = runCli({"update", "--json", "--firmware", GENERATED_IMAGE, "--history", history});
    EXPECT_EQ(run.status, kExitUpdated) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 1U) << run.text();
    EXPECT_EQ(results[0].boolean("ok"), true) << run.text();
    EXPECT_EQ(results[0].text("reason"), "updated");
    EXPECT_EQ(results[0].text("path"), path);
    EXPECT_EQ(results[0].text("port"), port);
    expectWrittenAndBack(receiver, port);

    // The update is in the history with its USB port and the device ID the boot loader reported.
    const auto connected = run.events("connected");
    ASSERT_EQ(connected.size(), 1U) << run.text();
    const std::string deviceId = connected[0].text("deviceId").value_or("?");
    const CliRun recorded = runCli({"history", "--json", "--history", history});
    EXPECT_EQ(recorded.status, kExitUpdated) << recorded.text();
    const auto lines = recorded.events("result");
    ASSERT_EQ(lines.size(), 1U) << recorded.text();
    EXPECT_EQ(lines[0].text("port"), port) << recorded.text();
    EXPECT_EQ(lines[0].text("path"), path) << recorded.text();
    EXPECT_EQ(lines[0].text("deviceId"), deviceId) << recorded.text();
    EXPECT_EQ(lines[0].text("reason"), "updated") << recorded.text();
    EXPECT_EQ(lines[0].boolean("emulator"), false) << recorded.text();
    const CliRun shown = runCli({"history", "--history", history});
    // A copy: clang 14 takes no structured binding into a lambda.
    const std::string portShown = " " + port + " ";
    EXPECT_TRUE(std::ranges::any_of(shown.lines, [&](const std::string& line) {
        return line.find(portShown) != std::string::npos && line.find(" " + deviceId + " ") != std::string::npos;
    })) << shown.text();
    std::cout << shown.text();
    const std::vector<Report> requests = reportsOn(receiver, "request", port);
    ASSERT_FALSE(requests.empty());
    for (const Report& request : requests) {
        ASSERT_EQ(request.integer("reportSize"), 64) << receiver.transcript();
    }
}

INSTANTIATE_TEST_SUITE_P(OutputPaths, UsbReceiver, testing::Values("interrupt", "control"));

TEST(UsbReceivers, TheStandInIsRefusedBeforeAnyReportReachesTheReceiver) {
    ReceiverProcess receiver(gadgetArguments({}), kReadyLimit);
    ASSERT_EQ(bootLoaderPorts(receiver).size(), 1U) << receiver.transcript();

    const CliRun run = runCli({"update", "--firmware", STAND_IN_FIRMWARE});
    EXPECT_EQ(run.status, kExitUsage) << run.text();
    EXPECT_NE(run.text().find("never written to a real receiver"), std::string::npos) << run.text();
    receiver.waitUntilQuiet(500ms);
    EXPECT_EQ(receiver.transcript().find("\"event\":\"request\""), std::string::npos)
        << "no output report reached the receiver:\n"
        << receiver.transcript();
}

TEST(UsbReceivers, UpdateAllOverFourFailsOnlyTheFaultedOneAndMatchesEachByItsUsbPort) {
    // The third receiver stops answering in the middle of the image.
    ReceiverProcess receiver(
        gadgetArguments({"--receivers", "4", "--receiver", "identity=boot-loader", "--receiver", "fault=NoAnswer:40"}),
        kReadyLimit);
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 4U) << receiver.transcript();
    std::string faultyPort;
    for (const Report& device : receiver.devices()) {
        EXPECT_TRUE(isUsbPort(device.text("port").value_or(""))) << receiver.transcript();
        if (device.integer("receiver") == 3) {
            faultyPort = device.text("port").value_or("");
        }
    }

    const CliRun listed = runCli({"list", "--json"});
    const auto found = listed.events("receiver");
    ASSERT_EQ(found.size(), 4U) << listed.text();
    for (const auto& listedReceiver : found) {
        const auto known = ports.find(listedReceiver.text("path").value_or(""));
        ASSERT_NE(known, ports.end()) << listed.text();
        EXPECT_EQ(listedReceiver.text("port"), known->second) << listed.text();
    }

    const CliRun run = runCli({"update", "--all", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(run.status, kExitFailed) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 4U) << run.text();
    std::set<std::string> verdictPorts;
    for (const auto& result : results) {
        const auto known = ports.find(result.text("path").value_or(""));
        ASSERT_NE(known, ports.end()) << run.text();
        EXPECT_EQ(result.text("port"), known->second) << run.text();
        verdictPorts.insert(known->second);
        const bool faulty = known->second == faultyPort;
        EXPECT_EQ(result.boolean("ok"), !faulty) << run.text();
    }
    EXPECT_EQ(verdictPorts.size(), 4U) << "one verdict per receiver";
    for (const auto& [path, port] : ports) {
        if (port != faultyPort) {
            expectWrittenAndBack(receiver, port);
        }
    }
    receiver.waitUntilQuiet(1s);
    EXPECT_TRUE(reportsOn(receiver, "runApplication", faultyPort).empty()) << receiver.transcript();
    EXPECT_TRUE(reportsOn(receiver, "unplugged", faultyPort).empty()) << receiver.transcript();
}

TEST(UsbReceivers, PulledMidImageFailsWithoutRunApplicationAndASecondUpdateSucceeds) {
    ReceiverProcess receiver(gadgetArguments({"--unplug", "60"}), kReadyLimit);
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    const std::string port = ports.begin()->second;

    const CliRun pulled = runCli({"update", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(pulled.status, kExitFailed) << pulled.text();
    const auto results = pulled.events("result");
    ASSERT_EQ(results.size(), 1U) << pulled.text();
    EXPECT_EQ(results[0].boolean("ok"), false) << pulled.text();
    // Told by the node, not by an answer awaited until its time-out.
    EXPECT_EQ(results[0].text("reason"), "unplugged") << pulled.text();
    EXPECT_TRUE(pulled.events("waiting").empty()) << pulled.text();
    EXPECT_TRUE(pulled.events("verified").empty()) << pulled.text();
    const std::optional<Report> gone = receiver.waitFor("unplugged", {}, 5s);
    ASSERT_TRUE(gone) << receiver.transcript();
    EXPECT_EQ(gone->boolean("pulled"), true);
    const std::optional<Report> back = receiver.waitFor("plugged", "bootloader", kReplugLimit);
    ASSERT_TRUE(back) << receiver.transcript();
    EXPECT_EQ(back->text("port"), port);
    EXPECT_TRUE(reportsOn(receiver, "runApplication", port).empty()) << receiver.transcript();

    const CliRun again = runCli({"update", "--json", "--firmware", GENERATED_IMAGE});
    EXPECT_EQ(again.status, kExitUpdated) << again.text();
    expectWrittenAndBack(receiver, port);
}

// A read waiting on the hidraw node when the USB receiver is pulled ends at
// once: poll reports POLLHUP (with POLLERR), the read fails with EIO and a
// write with ENODEV; the node goes. No stale or empty report comes first.
TEST(UsbReceivers, AReadWaitingWhenTheReceiverIsPulledEndsWithAnError) {
    ReceiverProcess receiver(gadgetArguments({"--unplug", "1"}), kReadyLimit);
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    const std::string node = ports.begin()->first;
    const UniqueFd hidraw(::open(node.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_TRUE(hidraw.valid()) << node;

    std::array<std::uint8_t, 65> report{};  // the report byte 0, then a packet
    report[1] = 0xA6;
    ASSERT_EQ(::write(hidraw.get(), report.data(), report.size()), 65);
    pollfd watch{hidraw.get(), POLLIN, 0};
    ASSERT_EQ(::poll(&watch, 1, 10000), 1) << "the pull ends the wait";
    EXPECT_NE(watch.revents & POLLHUP, 0) << watch.revents;
    std::array<std::uint8_t, 65> buffer{};
    errno = 0;
    EXPECT_EQ(::read(hidraw.get(), buffer.data(), buffer.size()), -1);
    EXPECT_EQ(errno, EIO);
    errno = 0;
    EXPECT_EQ(::write(hidraw.get(), report.data(), report.size()), -1);
    EXPECT_EQ(errno, ENODEV);
    const std::optional<Report> gone = receiver.waitFor("unplugged", {}, 5s);
    ASSERT_TRUE(gone) << receiver.transcript();
    EXPECT_EQ(reportsOn(receiver, "request", ports.begin()->second).at(0).integer("reportSize"), 64);
}

TEST(UsbReceivers, AUserTheUsbNodeRefusesIsToldWhichNodeCannotBeOpened) {
    ReceiverProcess receiver(gadgetArguments({}), kReadyLimit);
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    const std::string node = ports.begin()->first;

    const CliRun update = runCli({"update", "--firmware", GENERATED_IMAGE}, true);
    EXPECT_EQ(update.status, kExitNoAccess) << update.text();
    EXPECT_NE(update.text().find(node), std::string::npos) << update.text();
    EXPECT_NE(update.text().find("udevadm"), std::string::npos) << update.text();
    const CliRun listed = runCli({"list", "--json"}, true);
    const auto receivers = listed.events("receiver");
    ASSERT_EQ(receivers.size(), 1U) << listed.text();
    EXPECT_EQ(receivers[0].text("access"), "no-access");
    EXPECT_EQ(receivers[0].text("port"), ports.begin()->second);
    receiver.waitUntilQuiet(200ms);
    EXPECT_EQ(receiver.transcript().find("\"event\":\"request\""), std::string::npos) << "nothing reached it";
}

}  // namespace
}  // namespace updater::guest
