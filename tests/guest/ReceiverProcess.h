#pragma once
// uhid-receiver run as a child of a test: its devices exist while this object
// lives, and its report lines are read as they come.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace updater::guest {

// One report line, its fields as text (numbers in decimal, strings unquoted).
using Report = std::map<std::string, std::string>;

Report parseReport(const std::string& line);

class ReceiverProcess {
public:
    // Starts uhid-receiver with `arguments` and waits for its "ready" line;
    // throws std::runtime_error, with what it reported, when none comes.
    explicit ReceiverProcess(const std::vector<std::string>& arguments);
    ~ReceiverProcess();
    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    // The next report with this event (and, if given, this mode), reading
    // lines until it comes; nullopt when it does not come within `limit`.
    std::optional<Report> waitFor(const std::string& event, const std::string& mode = {},
                                  std::chrono::milliseconds limit = std::chrono::seconds(30));

    // Every "plugged" line reported so far.
    std::vector<Report> devices() const;
    // Everything the process reported, for failure messages.
    std::string transcript() const;

private:
    void stop();
    std::optional<std::string> readLine(std::chrono::steady_clock::time_point deadline);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string pending_;
    std::vector<std::string> lines_;
    std::size_t consumed_ = 0;
};

}  // namespace updater::guest
