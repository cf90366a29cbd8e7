#pragma once
// Runs receiver-emulator as a child process on a socket in a fresh temporary
// directory, and collects the JSON lines it reports; for tests and benchmarks.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace updater::emulator {

class EmulatorProcess {
public:
    // Starts `program --socket <temporary> arguments...` and waits until it
    // listens; throws std::runtime_error when it does not.
    EmulatorProcess(const std::string& program, const std::vector<std::string>& arguments);
    // Asks it to quit (kills it if it does not), and removes the directory.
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
    void readOutput();
    void stop();

    std::string directory_;
    std::string socketPath_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    bool ended_ = false;
};

// A value of a flat JSON object line as the emulator writes it.
std::optional<long long> jsonNumber(std::string_view line, std::string_view key);
std::optional<std::string> jsonString(std::string_view line, std::string_view key);
std::optional<bool> jsonBool(std::string_view line, std::string_view key);

}  // namespace updater::emulator
