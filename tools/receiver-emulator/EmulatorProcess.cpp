#include "EmulatorProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace updater::emulator {

namespace {

constexpr std::chrono::milliseconds kStartWait{5000};
constexpr std::chrono::milliseconds kQuitWait{2000};

std::optional<std::string_view> rawValue(std::string_view line, std::string_view key) {
    const std::string pattern = "\"" + std::string(key) + "\":";
    const std::size_t at = line.find(pattern);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return line.substr(at + pattern.size());
}

}  // namespace

EmulatorProcess::EmulatorProcess(const std::string& program, const std::vector<std::string>& arguments) {
    std::string pattern = (std::filesystem::temp_directory_path() / "receiver-emulator-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory");
    }
    directory_ = pattern;
    socketPath_ = directory_ + "/socket";

    std::array<int, 2> toChild{};
    std::array<int, 2> fromChild{};
    if (::pipe2(toChild.data(), O_CLOEXEC) != 0 || ::pipe2(fromChild.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make pipes");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);

    std::vector<std::string> argv{program, "--socket", socketPath_};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (spawned != 0) {
        pid_ = -1;
        stop();
        throw std::runtime_error("cannot start " + program);
    }
    reader_ = std::thread([this] { readOutput(); });
    if (!waitForLine({"\"event\":\"listening\""}, kStartWait)) {
        stop();
        throw std::runtime_error(program + " did not start listening");
    }
}

EmulatorProcess::~EmulatorProcess() { stop(); }

void EmulatorProcess::stop() {
    if (pid_ > 0) {
        command("quit");
        const auto deadline = std::chrono::steady_clock::now() + kQuitWait;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    pid_ = -1;
    if (input_ >= 0) {
        ::close(std::exchange(input_, -1));
    }
    if (reader_.joinable()) {
        reader_.join();
    }
    if (output_ >= 0) {
        ::close(std::exchange(output_, -1));
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

void EmulatorProcess::command(std::string_view line) {
    std::string text(line);
    text += '\n';
    const ::sighandler_t previous = ::signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = ::write(input_, text.data(), text.size());
    ::signal(SIGPIPE, previous);
}

void EmulatorProcess::readOutput() {
    std::string pending;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(output_, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        pending.append(buffer.data(), static_cast<std::size_t>(count));
        std::size_t end;
        std::lock_guard lock(mutex_);
        while ((end = pending.find('\n')) != std::string::npos) {
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
        }
        changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
}

std::optional<std::string> EmulatorProcess::waitForLine(const std::vector<std::string>& fragments,
                                                        std::chrono::milliseconds limit, std::size_t from) {
    std::unique_lock lock(mutex_);
    std::optional<std::string> found;
    changed_.wait_for(lock, limit, [&] {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            if (std::all_of(fragments.begin(), fragments.end(),
                            [&](const std::string& fragment) { return lines_[i].find(fragment) != std::string::npos; })) {
                found = lines_[i];
                return true;
            }
        }
        return ended_;
    });
    return found;
}

std::vector<std::string> EmulatorProcess::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t EmulatorProcess::lineCount() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
}

std::optional<long long> jsonNumber(std::string_view line, std::string_view key) {
    const auto value = rawValue(line, key);
    if (!value) {
        return std::nullopt;
    }
    long long number = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> jsonString(std::string_view line, std::string_view key) {
    const auto value = rawValue(line, key);
    if (!value || value->empty() || value->front() != '"') {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 1; i < value->size(); ++i) {
        const char c = (*value)[i];
        if (c == '"') {
            return text;
        }
        if (c == '\\' && i + 1 < value->size()) {
            text += (*value)[++i];
            continue;
        }
        text += c;
    }
    return std::nullopt;
}

std::optional<bool> jsonBool(std::string_view line, std::string_view key) {
    const auto value = rawValue(line, key);
    if (value && value->starts_with("true")) {
        return true;
    }
    if (value && value->starts_with("false")) {
        return false;
    }
    return std::nullopt;
}

}  // namespace updater::emulator
