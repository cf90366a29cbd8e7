#pragma once
// uhid-receiver run as a child of a test: its devices exist while this object
// lives, and its report lines are read as they come.

#include "toolcommon/ChildProcess.h"
#include "toolcommon/JsonLine.h"

#include <chrono>
#include <optional>
#include <string>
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

    // The next report with this event (and, if given, this mode), reading
    // lines until it comes; nullopt when it does not come within `limit`.
    std::optional<Report> waitFor(const std::string& event, const std::string& mode = {},
                                  std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Reads the lines that come until none has come for `quiet`.
    void readUntilQuiet(std::chrono::milliseconds quiet);

    // Every "plugged" line reported so far.
    std::vector<Report> devices() const;
    // Everything the process reported, for failure messages.
    std::string transcript() const;

private:
    toolcommon::ChildProcess child_;
    std::vector<std::string> lines_;
    std::size_t consumed_ = 0;
};

}  // namespace updater::guest
