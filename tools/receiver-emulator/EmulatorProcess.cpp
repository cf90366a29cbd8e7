#include "EmulatorProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace updater::emulator {

namespace {

constexpr std::chrono::milliseconds kStartWait{5000};

}  // namespace

TemporaryDirectory::TemporaryDirectory(std::string_view namePrefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / namePrefix).string();
    pattern += "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary directory");
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

EmulatorProcess::EmulatorProcess(const std::string& program, const std::vector<std::string>& arguments)
    : directory_("receiver-emulator-"),
      socketPath_((directory_.path() / "socket").string()),
      child_(program, [&] {
          std::vector<std::string> all{"--socket", socketPath_};
          all.insert(all.end(), arguments.begin(), arguments.end());
          return all;
      }()),
      collector_([this] { collectLines(); }) {
    if (!waitForLine({"\"event\":\"listening\""}, kStartWait)) {
        stop();
        std::string what = program;
        what += " did not start listening";
        throw std::runtime_error(what);
    }
}

EmulatorProcess::~EmulatorProcess() { stop(); }

void EmulatorProcess::stop() {
    child_.stop();
    // Its output ends with it; the collector has read the last line then.
    if (collector_.joinable()) {
        collector_.join();
    }
}

void EmulatorProcess::command(std::string_view line) { child_.writeLine(line); }

void EmulatorProcess::collectLines() {
    for (;;) {
        std::optional<std::string> line = child_.readLine(toolcommon::WaitClock::Duration::max());
        std::lock_guard lock(mutex_);
        if (!line) {
            ended_ = true;
            changed_.notify_all();
            return;
        }
        lines_.push_back(std::move(*line));
        changed_.notify_all();
    }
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

}  // namespace updater::emulator
