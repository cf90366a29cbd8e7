#include "CliRun.h"

#include "toolcommon/ChildProcess.h"

#include <chrono>

namespace updater::guest {

namespace {

using namespace std::chrono_literals;

// A user with no right on the receiver's node: no passwd entry is needed for
// setpriv, and the guest's root, shared read-only, takes no useradd.
constexpr const char* kUnprivilegedId = "4242";
constexpr auto kCliLimit = 120s;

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
    if (unprivileged) {
        shell.insert(shell.end(), {"/usr/bin/setpriv", std::string("--reuid=") + kUnprivilegedId,
                                   std::string("--regid=") + kUnprivilegedId, "--clear-groups", "--"});
    }
    shell.push_back(program);
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    toolcommon::ChildProcess child("/bin/sh", shell, {"HOME=/tmp"});
    CliRun run;
    const auto deadline = std::chrono::steady_clock::now() + kCliLimit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::optional<std::string> line = child.readLine(1s);
        if (line) {
            run.lines.push_back(std::move(*line));
        } else if (child.outputEnded()) {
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
