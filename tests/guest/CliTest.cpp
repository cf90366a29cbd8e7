// receiver-updater-cli on the real HID stack: `update --all` over several uhid
// receivers at once, each matched to its own port when it comes back, one
// failing alone; and, for a user the node refuses, "no access" and exit 4 with
// the commands that install the udev rule. A receiver another process holds
// is busy.

#include "CliRun.h"
#include "ReceiverProcess.h"

#include "device/FileClaim.h"
#include "jsonline/JsonLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace updater::guest {
namespace {

using namespace std::chrono_literals;

// The exit status the command line gives when a receiver cannot be opened.
constexpr int kExitNoAccess = 4;

// Hides the three-parameter function of the same name, so the call inside must be qualified with
// guest::; unqualified lookup would stop at this overload, which takes no program.
CliRun runCli(const std::vector<std::string>& arguments, bool unprivileged = false) {
    return guest::runCli(RECEIVER_UPDATER_CLI, arguments, unprivileged);
}

class CommandLine : public testing::Test {};

// Every line naming a receiver names it by the path and port it has.
void expectPortsOfPaths(const CliRun& run, const std::map<std::string, std::string>& ports) {
    // Lines that aren't JSON, or that carry no path, say nothing about a receiver and are skipped,
    // so a run that names no receiver passes here. Callers check the number of results themselves.
    for (const std::string& line : run.lines) {
        const auto object = jsonline::parseJsonObject(line);
        if (!object || !object->text("path")) {
            continue;
        }
        const auto known = ports.find(*object->text("path"));
        // Guards the dereference of `known` below. A failed ASSERT leaves only this helper, so the
        // calling test goes on with its later checks.
        ASSERT_NE(known, ports.end()) << line;
        EXPECT_EQ(object->text("port"), known->second) << line;
    }
}

TEST_F(CommandLine, UpdateAllWritesThreeReceiversAtOnceAndEachComesBackOnItsOwnPort) {
    ReceiverProcess receiver({"--receivers", "3", "--unrelated", "2", "--replug-delay-ms", "300"});
    // Taken before the update, while the receivers are still in boot-loader mode. It maps each
    // path to its port, and the later checks compare against it.
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 3U) << receiver.transcript();

    const CliRun run = runCli({"update", "--all", "--json", "--firmware", STAND_IN_FIRMWARE});
    EXPECT_EQ(run.status, 0) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 3U) << run.text();
    // A set, so that three results for the same path would leave one entry and fail the size
    // check, although the count of results was right.
    std::set<std::string> updated;
    for (const auto& result : results) {
        EXPECT_EQ(result.boolean("ok"), true) << run.text();
        EXPECT_EQ(result.text("reason"), "updated");
        updated.insert(result.text("path").value_or(""));
    }
    EXPECT_EQ(updated.size(), 3U) << "one verdict per receiver";
    expectPortsOfPaths(run, ports);

    // Receivers may come back in any order, so ports are gathered in a set and compared as a
    // whole. A port seen twice would leave the set short of the three expected.
    std::set<std::string> backOn;
    for (int i = 0; i < 3; ++i) {
        const std::optional<Report> back = receiver.waitFor("plugged", "normal", 10s);
        ASSERT_TRUE(back) << receiver.transcript();
        backOn.insert(back->text("port").value_or(""));
    }
    std::set<std::string> expected;
    for (const auto& [path, port] : ports) {
        expected.insert(port);
    }
    EXPECT_EQ(backOn, expected);
}

TEST_F(CommandLine, UpdateAllWithAFaultOnOneReceiverFailsThatOneAloneAndStartsNoApplicationOnIt) {
    // The first receiver stops answering in the middle of the image.
    ReceiverProcess receiver({"--receivers", "3", "--fault", "NoAnswer:20", "--replug-delay-ms", "300"});
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 3U) << receiver.transcript();
    std::string faultyPath;
    // The faulty receiver is picked by its number in the receiver process's own report, then
    // followed by path in the CLI's results and by port after that.
    for (const Report& device : receiver.devices()) {
        if (device.integer("receiver") == 1) {
            faultyPath = device.text("path").value_or("");
        }
    }

    const CliRun run = runCli({"update", "--all", "--json", "--firmware", STAND_IN_FIRMWARE});
    // One failure makes the whole run exit with 1, even though the other two receivers were
    // updated.
    EXPECT_EQ(run.status, 1) << run.text();
    const auto results = run.events("result");
    ASSERT_EQ(results.size(), 3U) << run.text();
    for (const auto& result : results) {
        const bool faulty = result.text("path") == faultyPath;
        EXPECT_EQ(result.boolean("ok"), !faulty) << run.text();
        // For the faulty receiver the reason may be anything but "updated"; its exact wording is
        // not fixed here.
        EXPECT_EQ(result.text("reason") == "updated", !faulty) << run.text();
    }
    expectPortsOfPaths(run, ports);

    // Only the two healthy receivers are awaited, as a third wait would run into its time-out.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(receiver.waitFor("plugged", "normal", 10s)) << receiver.transcript();
    }
    // The 500 ms exceed the replug delay of 300 ms, so a faulty receiver that did restart has time
    // to show up in the reports scanned below.
    receiver.waitUntilQuiet(500ms);
    // After a failed programming no RunApplication goes to it, so it stays in
    // boot-loader mode, ready for another try.
    const std::string faultyPort = ports.at(faultyPath);
    for (const Report& report : receiver.reports()) {
        // The healthy receivers do leave the boot loader, so such a report counts as an error only
        // together with the faulty port.
        const bool leftBootLoader = report.text("event") == "runApplication" ||
                                    (report.text("event") == "plugged" && report.text("mode") == "normal");
        EXPECT_FALSE(leftBootLoader && report.text("port") == faultyPort) << receiver.transcript();
    }
}

TEST_F(CommandLine, AUserTheNodeRefusesSeesNoAccessAndTheCommandsThatInstallTheRule) {
    ReceiverProcess receiver({"--receivers", "1", "--unrelated", "1"});
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    // The map's key is the device path, which the messages for the user must name.
    const std::string node = ports.begin()->first;

    // The plain listing is searched as text with both output streams merged, so it doesn't matter
    // which of them carries the message.
    const CliRun list = runCli({"list"}, true);
    EXPECT_EQ(list.status, kExitNoAccess) << list.text();
    EXPECT_NE(list.text().find("no access"), std::string::npos) << list.text();
    EXPECT_NE(list.text().find(node), std::string::npos) << list.text();

    const CliRun listed = runCli({"list", "--json"}, true);
    const auto receivers = listed.events("receiver");
    // Exactly one entry also shows that the unrelated device is not listed as a receiver.
    ASSERT_EQ(receivers.size(), 1U) << listed.text();
    EXPECT_EQ(receivers[0].text("access"), "no-access");
    // The port is still reported although this user cannot open the node.
    EXPECT_EQ(receivers[0].text("port"), ports.begin()->second);

    // For the unprivileged user, runCli copies files given by absolute path to a readable folder,
    // so the refusal comes from the node and not from an unreadable image.
    const CliRun update = runCli({"update", "--firmware", STAND_IN_FIRMWARE}, true);
    EXPECT_EQ(update.status, kExitNoAccess) << update.text();
    EXPECT_NE(update.text().find(node), std::string::npos) << update.text();
    EXPECT_NE(update.text().find("udevadm"), std::string::npos) << update.text();
    // Wait before searching the transcript, or a request reported late would be missed.
    receiver.waitUntilQuiet(200ms);
    EXPECT_EQ(receiver.transcript().find("\"event\":\"request\""), std::string::npos) << "nothing reached it";
}

TEST_F(CommandLine, AReceiverAnotherProcessHoldsIsBusyAndUntouched) {
    ReceiverProcess receiver({"--receivers", "1"});
    const std::map<std::string, std::string> ports = bootLoaderPorts(receiver);
    ASSERT_EQ(ports.size(), 1U) << receiver.transcript();
    // `held` has to live until the end of the test, because the claim must still be in place while
    // both CLI runs try the node.
    const ClaimAttempt held = claimDeviceNode(ports.begin()->first);
    ASSERT_EQ(held.status, ClaimStatus::Claimed) << held.detail;

    // Runs with the test's own user, so it is the claim that stands in the way here. The exit
    // status is 4 as for a refused user; only the access field tells "busy" from "no-access".
    const CliRun listed = runCli({"list", "--json"});
    EXPECT_EQ(listed.status, kExitNoAccess) << listed.text();
    const auto receivers = listed.events("receiver");
    ASSERT_EQ(receivers.size(), 1U) << listed.text();
    EXPECT_EQ(receivers[0].text("access"), "busy");

    const CliRun update = runCli({"update", "--json", "--firmware", STAND_IN_FIRMWARE});
    EXPECT_EQ(update.status, kExitNoAccess) << update.text();
    receiver.waitUntilQuiet(200ms);
    EXPECT_EQ(receiver.transcript().find("\"event\":\"request\""), std::string::npos) << "nothing reached it";
}

}  // namespace
}  // namespace updater::guest
