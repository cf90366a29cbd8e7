#pragma once
// uhid-receiver run as a child of a test: its devices exist while this object
// lives, and its report lines are collected as they come.

#include "jsonline/JsonLine.h"
#include "toolcommon/CollectedChild.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace updater::guest {

// One report line, read (a line that is not a JSON object reads as one
// without fields).
using Report = jsonline::JsonObject;

class ReceiverProcess {
public:
    // Starts uhid-receiver with `arguments` and waits for its "ready" line;
    // throws std::runtime_error, with what it reported, when none comes
    // within `readyLimit`.
    explicit ReceiverProcess(const std::vector<std::string>& arguments,
                             std::chrono::milliseconds readyLimit = std::chrono::seconds(30));
    // Stops it, which removes its devices.
    ~ReceiverProcess() = default;

    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    // The next report with this event (and, if given, this mode), after the
    // one the last call returned; nullopt when it does not come within `limit`.
    std::optional<Report> waitFor(const std::string& event, const std::string& mode = {},
                                  std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Has `watcher` called with each line the process reports, as it comes,
    // on the collector's thread (see CollectedChild::watchLines).
    void watchLines(std::function<void(const std::string&)> watcher) { child_.watchLines(std::move(watcher)); }

    // Waits until no line has come for `quiet`.
    void waitUntilQuiet(std::chrono::milliseconds quiet) { child_.waitUntilQuiet(quiet); }

    // Every report so far, and every "plugged" one.
    std::vector<Report> reports() const;
    std::vector<Report> devices() const;
    // Everything the process reported, for failure messages.
    std::string transcript() const;

private:
    toolcommon::CollectedChild child_;
    std::size_t consumed_ = 0;  // lines waitFor has looked at
};

// path -> port of the receivers plugged in boot-loader mode so far.
std::map<std::string, std::string> bootLoaderPorts(const ReceiverProcess& receiver);

}  // namespace updater::guest
