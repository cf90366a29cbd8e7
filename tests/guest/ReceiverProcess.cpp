#include "ReceiverProcess.h"

#include <stdexcept>

namespace updater::guest {

namespace {

Report parseReport(const std::string& line) {
    return toolcommon::parseJsonObject(line).value_or(Report());
}

}  // namespace

ReceiverProcess::ReceiverProcess(const std::vector<std::string>& arguments) : child_(UHID_RECEIVER_PATH, arguments) {
    if (!waitFor("ready")) {
        std::string what = "uhid-receiver did not get ready; it reported:\n";
        what += transcript();
        throw std::runtime_error(what);
    }
}

std::optional<Report> ReceiverProcess::waitFor(const std::string& event, const std::string& mode,
                                               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Lines already read but not yet looked at come first.
        while (consumed_ < lines_.size()) {
            Report report = parseReport(lines_[consumed_++]);
            if (report.text("event") == event && (mode.empty() || report.text("mode") == mode)) {
                return report;
            }
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        std::optional<std::string> line = left > left.zero() ? child_.readLine(left) : std::nullopt;
        if (!line) {
            return std::nullopt;
        }
        lines_.push_back(std::move(*line));
    }
}

void ReceiverProcess::readUntilQuiet(std::chrono::milliseconds quiet) {
    while (std::optional<std::string> line = child_.readLine(quiet)) {
        lines_.push_back(std::move(*line));
    }
}

std::vector<Report> ReceiverProcess::devices() const {
    std::vector<Report> result;
    for (const std::string& line : lines_) {
        Report report = parseReport(line);
        if (report.text("event") == "plugged") {
            result.push_back(std::move(report));
        }
    }
    return result;
}

std::string ReceiverProcess::transcript() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace updater::guest
