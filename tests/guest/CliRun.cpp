#include "CliRun.h"

#include "toolcommon/ChildProcess.h"

#include <stdlib.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace updater::guest {

namespace {

using namespace std::chrono_literals;

// A user with no right on the receiver's node: no passwd entry is needed for
// setpriv, and the guest's root, shared read-only, takes no useradd.
constexpr const char* kUnprivilegedId = "4242";
constexpr auto kCliLimit = 120s;
// How often the run looks whether the program has ended, when no line comes.
constexpr auto kEndCheck = 100ms;

namespace fs = std::filesystem;

// What the unprivileged user is given to run and read: the checkout and the
// build may lie where that user cannot look (a home directory of mode 0700),
// so the program and every file named on its command line are copied into a
// folder of this run's own that anyone may read, removed with it.
class ReadableCopies {
public:
    ReadableCopies() {
        std::string pattern = (fs::temp_directory_path() / "guest-cli-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp " + pattern + " failed");
        }
        folder_ = pattern;
        fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    }
    ReadableCopies(const ReadableCopies&) = delete;
    ReadableCopies& operator=(const ReadableCopies&) = delete;
    ~ReadableCopies() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The copy of `path` when it names a regular file, else `path` unchanged.
    std::string readable(const std::string& path) {
        std::error_code error;
        if (path.empty() || path.front() != '/' || !fs::is_regular_file(path, error)) {
            return path;
        }
        const fs::path copy = folder_ / (std::to_string(++copies_) + "-" + fs::path(path).filename().string());
        fs::copy_file(path, copy);
        fs::permissions(copy, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
        if ((fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none) {
            fs::permissions(copy, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add);
        }
        return copy.string();
    }

private:
    fs::path folder_;
    int copies_ = 0;
};

}  // namespace

std::vector<jsonline::JsonObject> CliRun::events(const std::string& event) const {
    std::vector<jsonline::JsonObject> found;
    for (const std::string& line : lines) {
        const auto object = jsonline::parseJsonObject(line);
        if (object && object->text("event") == event) {
            found.push_back(*object);
        }
    }
    return found;
}

std::string CliRun::text() const {
    std::string all;
    for (const std::string& line : lines) {
        all += line + "\n";
    }
    return all;
}

CliRun runCli(const std::string& program, const std::vector<std::string>& arguments, bool unprivileged) {
    std::vector<std::string> shell{"-c", "exec \"$@\" 2>&1", "sh"};
    std::optional<ReadableCopies> copies;
    if (unprivileged) {
        copies.emplace();
        shell.insert(shell.end(), {"/usr/bin/setpriv", std::string("--reuid=") + kUnprivilegedId,
                                   std::string("--regid=") + kUnprivilegedId, "--clear-groups", "--"});
        shell.push_back(copies->readable(program));
        for (const std::string& argument : arguments) {
            shell.push_back(copies->readable(argument));
        }
    } else {
        shell.push_back(program);
        shell.insert(shell.end(), arguments.begin(), arguments.end());
    }
    toolcommon::ChildProcess child("/bin/sh", shell, {"HOME=/tmp"});
    CliRun run;
    const auto deadline = std::chrono::steady_clock::now() + kCliLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<std::string> line = child.readLine(kEndCheck);
        if (line) {
            run.lines.push_back(std::move(*line));
        } else if (child.outputEnded()) {
            break;
        } else if (child.waitForExit(0ms)) {
            // It has ended, but a process it started holds its output open
            // (under wine, the desktop's explorer.exe, started by a program's
            // first window, lives as long as wine's server): what it wrote
            // is in the pipe already.
            while ((line = child.readLine(kEndCheck))) {
                run.lines.push_back(std::move(*line));
            }
            break;
        }
    }
    const std::optional<toolcommon::ExitStatus> ended = child.waitForExit(5s);
    if (ended) {
        run.status = ended->code;
    }
    return run;
}

}  // namespace updater::guest
