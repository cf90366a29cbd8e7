#pragma once
// uhid-receiver run as a child of a test: its devices exist while this object
// lives, and its report lines are collected as they come, on a thread of
// their own: a receiver whose output pipe filled up would stop answering.

#include "toolcommon/ChildProcess.h"
#include "toolcommon/JsonLine.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace updater::guest {

// One report line, read (a line that is not a JSON object reads as one
// without fields).
using Report = toolcommon::JsonObject;

class ReceiverProcess {
public:
    // Starts uhid-receiver with `arguments` and waits for its "ready" line;
    // throws std::runtime_error, with what it reported, when none comes.
    explicit ReceiverProcess(const std::vector<std::string>& arguments);
    // Stops it, which removes its devices.
    ~ReceiverProcess();

    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    // The next report with this event (and, if given, this mode), after the
    // one the last call returned; nullopt when it does not come within `limit`.
    std::optional<Report> waitFor(const std::string& event, const std::string& mode = {},
                                  std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Waits until no line has come for `quiet`.
    void waitUntilQuiet(std::chrono::milliseconds quiet);

    // Every report so far, and every "plugged" one.
    std::vector<Report> reports() const;
    std::vector<Report> devices() const;
    // Everything the process reported, for failure messages.
    std::string transcript() const;

private:
    void collectLines();
    void stop();

    toolcommon::ChildProcess child_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
    std::size_t consumed_ = 0;  // lines waitFor has looked at
    std::thread collector_;     // started last: it uses the members above
};

}  // namespace updater::guest
