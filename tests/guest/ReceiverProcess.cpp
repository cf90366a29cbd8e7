#include "ReceiverProcess.h"

#include <stdexcept>

namespace updater::guest {

namespace {

Report parseReport(const std::string& line) {
    return toolcommon::parseJsonObject(line).value_or(Report());
}

}  // namespace

ReceiverProcess::ReceiverProcess(const std::vector<std::string>& arguments)
    : child_(UHID_RECEIVER_PATH, arguments), collector_([this] { collectLines(); }) {
    if (!waitFor("ready")) {
        stop();
        std::string what = "uhid-receiver did not get ready; it reported:\n";
        what += transcript();
        throw std::runtime_error(what);
    }
}

ReceiverProcess::~ReceiverProcess() { stop(); }

void ReceiverProcess::stop() {
    child_.stop();
    // Its output ends with it; the collector has read the last line then.
    if (collector_.joinable()) {
        collector_.join();
    }
}

void ReceiverProcess::collectLines() {
    for (;;) {
        std::optional<std::string> line = child_.readLine(toolcommon::WaitClock::Duration::max());
        const std::lock_guard lock(mutex_);
        if (!line) {
            ended_ = true;
            changed_.notify_all();
            return;
        }
        lines_.push_back(std::move(*line));
        changed_.notify_all();
    }
}

std::optional<Report> ReceiverProcess::waitFor(const std::string& event, const std::string& mode,
                                               std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    std::optional<Report> found;
    changed_.wait_for(lock, limit, [&] {
        while (consumed_ < lines_.size()) {
            Report report = parseReport(lines_[consumed_++]);
            if (report.text("event") == event && (mode.empty() || report.text("mode") == mode)) {
                found = std::move(report);
                return true;
            }
        }
        return ended_;
    });
    return found;
}

void ReceiverProcess::waitUntilQuiet(std::chrono::milliseconds quiet) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const std::size_t seen = lines_.size();
        if (!changed_.wait_for(lock, quiet, [&] { return ended_ || lines_.size() != seen; }) || ended_) {
            return;
        }
    }
}

std::vector<Report> ReceiverProcess::reports() const {
    const std::lock_guard lock(mutex_);
    std::vector<Report> result;
    for (const std::string& line : lines_) {
        result.push_back(parseReport(line));
    }
    return result;
}

std::vector<Report> ReceiverProcess::devices() const {
    std::vector<Report> result;
    for (Report& report : reports()) {
        if (report.text("event") == "plugged") {
            result.push_back(std::move(report));
        }
    }
    return result;
}

std::string ReceiverProcess::transcript() const {
    const std::lock_guard lock(mutex_);
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

}  // namespace updater::guest
