#pragma once
// A program run as a child: its standard input and output are pipes to this
// object (standard error is shared with ours), and it is stopped and reaped
// when this object goes.

#include "UniqueFd.h"
#include "toolcommon/LineReader.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater::toolcommon {

// How a child ended: one of the two is set (neither when it was reaped
// elsewhere).
struct ExitStatus {
    std::optional<int> code;    // it exited with this code
    std::optional<int> signal;  // this signal ended it
};

// Lines may be read on one thread while another writes to the child and
// stops it.
class ChildProcess {
public:
    // How long stop() waits after SIGTERM before it sends SIGKILL.
    static constexpr std::chrono::milliseconds kStopGrace{2000};

    // Starts `program` (a path: PATH is not searched) with `arguments` after
    // its name, in this process's environment with the NAME=VALUE entries of
    // `environment` set on top. The child starts with no signal blocked and
    // SIGPIPE, SIGTERM and SIGINT at their defaults. Throws std::system_error
    // when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    // The same, with time limits measured on `clock`, which must outlive this.
    ChildProcess(WaitClock& clock, const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // Writes `line` and a '\n' to its standard input; false when it cannot
    // take it (it has ended or closed its input). Never raises SIGPIPE.
    bool writeLine(std::string_view line);
    // Closes its standard input, so that it reads the end.
    void closeInput() { input_.reset(); }

    // The next line of its standard output, waiting up to `limit`; nullopt
    // when the time ran out or the output has ended (see LineReader).
    std::optional<std::string> readLine(WaitClock::Duration limit) { return reader_.readLine(clock_, limit); }
    // On the reading thread: whether every line of its output has been read.
    bool outputEnded() const { return reader_.ended(); }

    // Waits up to `limit` for it to end by itself, and reaps it; nullopt
    // when it is still running. (The end of its output is no sign that it
    // has ended: a program may close its output and go on.)
    std::optional<ExitStatus> waitForExit(WaitClock::Duration limit);

    // Ends it: closes its input, sends SIGTERM, waits up to `grace` for it to
    // end, then sends SIGKILL; reaps it and says how it ended. Once it has
    // ended, says the same again. What it wrote stays readable.
    ExitStatus stop(WaitClock::Duration grace = kStopGrace);

private:
    ExitStatus reap();

    void start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment);

    SystemWaitClock systemClock_;
    WaitClock& clock_;
    pid_t pid_ = -1;
    UniqueFd process_;  // a pidfd: readable once the child has ended
    UniqueFd input_;
    UniqueFd output_;
    LineReader reader_{-1};
    std::optional<ExitStatus> exit_;
};

}  // namespace updater::toolcommon
