/*
 * Starts an emulator program as a child on a socket in its own temporary directory and lets
 * callers wait for the lines it prints. Construction goes from directory to socket path to child,
 * and returns only after the child reports that it listens. Later waits search the same collected
 * lines.
 */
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
    // mkdtemp needs six trailing X characters and overwrites them in place, so afterwards the
    // pattern holds the real directory name.
    pattern += "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary directory");
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

EmulatorProcess::EmulatorProcess(const std::string& program, const std::vector<std::string>& arguments)
    : directory_("receiver-emulator-"), socketPath_((directory_.path() / "socket").string()), child_(program, [&] {
          // Reads socketPath_, so that member must stay declared before child_.
          std::vector<std::string> all{"--socket", socketPath_};
          all.insert(all.end(), arguments.begin(), arguments.end());
          return all;
      }()) {
    // If this throws, the members already built are still destroyed, child first and directory
    // last.
    if (!waitForLine({"\"event\":\"listening\""}, kStartWait)) {
        std::string what = program;
        what += " did not start listening";
        throw std::runtime_error(what);
    }
}

EmulatorProcess::~EmulatorProcess() = default;

std::optional<std::string> EmulatorProcess::waitForLine(const std::vector<std::string>& fragments,
                                                        std::chrono::milliseconds limit, std::size_t from) {
    std::optional<std::string> found;
    child_.waitUntil(limit, [&](const std::vector<std::string>& lines) {
        // Each check scans again from the given index, so a line that came before the call also
        // counts.
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (std::all_of(fragments.begin(), fragments.end(), [&](const std::string& fragment) {
                    return lines[i].find(fragment) != std::string::npos;
                })) {
                found = lines[i];
                return true;
            }
        }
        return false;
    });
    return found;
}

}  // namespace updater::emulator
