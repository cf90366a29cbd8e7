#include "ReceiverProcess.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace updater::guest {

Report parseReport(const std::string& line) {
    // The lines are flat objects of strings and numbers: {"a":"x","b":1}.
    Report report;
    std::size_t at = line.find('{');
    while (at != std::string::npos && at < line.size()) {
        const std::size_t keyStart = line.find('"', at);
        if (keyStart == std::string::npos) {
            break;
        }
        const std::size_t keyEnd = line.find('"', keyStart + 1);
        const std::size_t colon = line.find(':', keyEnd);
        if (keyEnd == std::string::npos || colon == std::string::npos) {
            break;
        }
        std::string value;
        std::size_t next = colon + 1;
        if (next < line.size() && line[next] == '"') {
            ++next;
            while (next < line.size() && line[next] != '"') {
                if (line[next] == '\\' && next + 1 < line.size()) {
                    ++next;
                }
                value += line[next++];
            }
            ++next;
        } else {
            while (next < line.size() && line[next] != ',' && line[next] != '}') {
                value += line[next++];
            }
        }
        report[line.substr(keyStart + 1, keyEnd - keyStart - 1)] = value;
        at = line.find(',', next);
    }
    return report;
}

ReceiverProcess::ReceiverProcess(const std::vector<std::string>& arguments) {
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> argvText{UHID_RECEIVER_PATH};
    argvText.insert(argvText.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    out_ = pipeFds[0];
    if (pid_ < 0) {
        ::close(out_);
        throw std::runtime_error("fork failed");
    }
    if (!waitFor("ready")) {
        const std::string text = transcript();
        stop();
        throw std::runtime_error("uhid-receiver did not get ready; it reported:\n" + text);
    }
}

ReceiverProcess::~ReceiverProcess() {
    stop();
}

void ReceiverProcess::stop() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (out_ >= 0) {
        ::close(out_);
        out_ = -1;
    }
}

std::optional<std::string> ReceiverProcess::readLine(std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const std::size_t newline = pending_.find('\n');
        if (newline != std::string::npos) {
            std::string line = pending_.substr(0, newline);
            pending_.erase(0, newline + 1);
            lines_.push_back(line);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd watch{out_, POLLIN, 0};
        const int ready = ::poll(&watch, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) {
            return std::nullopt;  // the process has ended
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<Report> ReceiverProcess::waitFor(const std::string& event, const std::string& mode,
                                               std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        // Lines already read but not yet looked at come first.
        while (consumed_ < lines_.size()) {
            Report report = parseReport(lines_[consumed_++]);
            if (report["event"] == event && (mode.empty() || report["mode"] == mode)) {
                return report;
            }
        }
        if (!readLine(deadline)) {
            return std::nullopt;
        }
    }
}

std::vector<Report> ReceiverProcess::devices() const {
    std::vector<Report> result;
    for (const std::string& line : lines_) {
        Report report = parseReport(line);
        if (report["event"] == "plugged") {
            result.push_back(report);
        }
    }
    return result;
}

std::string ReceiverProcess::transcript() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line + "\n";
    }
    return text;
}

}  // namespace updater::guest
