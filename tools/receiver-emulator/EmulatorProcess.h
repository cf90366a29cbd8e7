#pragma once
// Runs receiver-emulator as a child process on a socket in a fresh temporary
// directory, and collects the JSON lines it reports; for tests and benchmarks.

#include "toolcommon/ChildProcess.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace updater::emulator {

// A directory of its own under the system's temporary one, removed with
// everything in it when this goes.
class TemporaryDirectory {
public:
    // Throws std::system_error when it cannot be made.
    explicit TemporaryDirectory(std::string_view namePrefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class EmulatorProcess {
public:
    // Starts `program --socket <temporary> arguments...` and waits until it
    // listens; throws std::runtime_error when it does not.
    EmulatorProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Stops it (SIGTERM, which it takes as quit; SIGKILL if it does not end)
    // and removes the directory.
    ~EmulatorProcess();

    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    const std::string& socketPath() const { return socketPath_; }

    // Writes one command line to its standard input.
    void command(std::string_view line);

    // The first line from index `from` on that contains every fragment, waiting
    // up to `limit` for it; nullopt when none came.
    std::optional<std::string> waitForLine(const std::vector<std::string>& fragments,
                                           std::chrono::milliseconds limit = std::chrono::milliseconds(5000),
                                           std::size_t from = 0);
    std::vector<std::string> lines() const;
    std::size_t lineCount() const;

private:
    // Collects its lines until its output ends: it never waits on a full pipe.
    void collectLines();
    void stop();

    TemporaryDirectory directory_;
    std::string socketPath_;
    toolcommon::ChildProcess child_;
    std::thread collector_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
};

}  // namespace updater::emulator
