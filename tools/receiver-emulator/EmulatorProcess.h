#pragma once
// Runs receiver-emulator as a child process on a socket in a fresh temporary
// directory, and collects the JSON lines it reports; for tests and benchmarks.

#include "toolcommon/CollectedChild.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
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
    void command(std::string_view line) { child_.writeLine(line); }

    // The first line from index `from` on that contains every fragment, waiting
    // up to `limit` for it; nullopt when none came.
    std::optional<std::string> waitForLine(const std::vector<std::string>& fragments,
                                           std::chrono::milliseconds limit = std::chrono::milliseconds(5000),
                                           std::size_t from = 0);
    std::vector<std::string> lines() const { return child_.lines(); }
    std::size_t lineCount() const { return child_.lineCount(); }

private:
    TemporaryDirectory directory_;
    std::string socketPath_;
    toolcommon::CollectedChild child_;  // collects its lines: it never waits on a full pipe
};

}  // namespace updater::emulator
