#pragma once
// A child process whose standard-output lines are collected as they come, on
// a thread of its own: a child whose output pipe filled up would stop
// answering. Tests and benchmarks wait on the lines collected so far.

#include "toolcommon/ChildProcess.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace updater::toolcommon {

class CollectedChild {
public:
    // Starts `program` with `arguments` (see ChildProcess); throws
    // std::system_error when it cannot be started.
    CollectedChild(const std::string& program, const std::vector<std::string>& arguments);
    // Stops it.
    ~CollectedChild();

    CollectedChild(const CollectedChild&) = delete;
    CollectedChild& operator=(const CollectedChild&) = delete;

    // Writes one line to its standard input.
    void writeLine(std::string_view line) { child_.writeLine(line); }

    // Waits up to `limit` until `done(lines so far)` says true, asking again
    // at each new line; false when it did not within `limit` or the output
    // ended first. `done` runs with the lines locked: it must not call back.
    bool waitUntil(std::chrono::milliseconds limit, const std::function<bool(const std::vector<std::string>&)>& done);
    // Waits until no line has come for `quiet`, or the output has ended.
    void waitUntilQuiet(std::chrono::milliseconds quiet);

    std::vector<std::string> lines() const;
    std::size_t lineCount() const;

    // Has `watcher` called on the collector's thread with each line as it
    // comes, before a wait sees it (and none when empty): for a benchmark
    // that must act the moment a line comes without waking a thread of its
    // own for every line. It runs with the lines locked: it must not call back.
    void watchLines(std::function<void(const std::string&)> watcher);

    // Stops it (see ChildProcess::stop) once its last line has been collected.
    void stop();

private:
    void collectLines();

    ChildProcess child_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
    std::function<void(const std::string&)> watcher_;
    std::thread collector_;  // started last: it uses the members above
};

}  // namespace updater::toolcommon
