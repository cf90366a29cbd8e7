/*
 * Runs uhid-receiver as a child and turns the lines it prints into reports to wait for or look up.
 * Waiting moves the cursor consumed_ forward through those lines, while the lookups reread
 * child_.lines() and leave the cursor alone. Waits must therefore follow the order in which events
 * are reported.
 */
#include "ReceiverProcess.h"

#include <stdexcept>

namespace updater::guest {

namespace {

// A line that does not parse becomes an empty report, which matches no event but still keeps its
// place in reports().
Report parseReport(const std::string& line) { return jsonline::parseJsonObject(line).value_or(Report()); }

}  // namespace

ReceiverProcess::ReceiverProcess(const std::vector<std::string>& arguments, std::chrono::milliseconds readyLimit)
    : child_(UHID_RECEIVER_PATH, arguments) {
    if (!waitFor("ready", {}, readyLimit)) {
        std::string what = "uhid-receiver did not get ready; it reported:\n";
        what += transcript();
        throw std::runtime_error(what);
    }
}

std::optional<Report> ReceiverProcess::waitFor(const std::string& event, const std::string& mode,
                                               std::chrono::milliseconds limit) {
    std::optional<Report> found;
    child_.waitUntil(limit, [&](const std::vector<std::string>& lines) {
        while (consumed_ < lines.size()) {
            // The cursor advances before the test, so passed-over lines are lost to later waits:
            // given A then B, waiting for B skips A for good.
            Report report = parseReport(lines[consumed_++]);
            if (report.text("event") == event && (mode.empty() || report.text("mode") == mode)) {
                found = std::move(report);
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<Report> ReceiverProcess::reports() const {
    std::vector<Report> result;
    for (const std::string& line : child_.lines()) {
        result.push_back(parseReport(line));
    }
    return result;
}

std::vector<Report> ReceiverProcess::devices() const {
    std::vector<Report> result;
    for (Report& report : reports()) {
        // A device unplugged since then stays listed, as only "plugged" is looked at.
        if (report.text("event") == "plugged") {
            result.push_back(std::move(report));
        }
    }
    return result;
}

std::string ReceiverProcess::transcript() const {
    std::string text;
    for (const std::string& line : child_.lines()) {
        text += line;
        text += '\n';
    }
    return text;
}

std::map<std::string, std::string> bootLoaderPorts(const ReceiverProcess& receiver) {
    std::map<std::string, std::string> ports;
    for (const Report& device : receiver.devices()) {
        if (device.text("mode") == "bootloader") {
            // A path reported twice keeps its later port.
            ports[device.text("path").value_or("")] = device.text("port").value_or("");
        }
    }
    return ports;
}

}  // namespace updater::guest
