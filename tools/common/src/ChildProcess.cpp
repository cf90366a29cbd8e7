/*
 * Runs a program with its standard input and output joined to this process by pipes, writes lines
 * to it, and ends and reaps it. Both constructors go through start(), which leaves three
 * descriptors: the write end of the child's input, the read end of its output, which the line
 * reader works on, and a pidfd that becomes readable when the child exits. waitForExit() waits on
 * that pidfd through the clock; stop() closes the input, asks with SIGTERM and falls back on
 * SIGKILL. Both end in reap(), and once it has stored the exit status the pid is neither signalled
 * nor waited for again.
 */
#include "toolcommon/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace updater::toolcommon {

namespace {

[[noreturn]] void fail(int error, std::string_view what) {
    throw std::system_error(error, std::generic_category(), std::string(what));
}

// Owns the file actions, so that they are destroyed on each way out of start(), exceptions
// included.
class SpawnFileActions {
public:
    SpawnFileActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnFileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

class SpawnAttributes {
public:
    SpawnAttributes() { ::posix_spawnattr_init(&attributes_); }
    ~SpawnAttributes() { ::posix_spawnattr_destroy(&attributes_); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
    posix_spawnattr_t* get() { return &attributes_; }

private:
    posix_spawnattr_t attributes_{};
};

// SIGPIPE held back from this thread while it lives: a write to a child that
// has gone fails with EPIPE instead of ending this process. A SIGPIPE that the
// write raised is taken before it goes; one that was pending before stays.
class SigpipeHeldBack {
public:
    SigpipeHeldBack() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &previousMask_);
        sigset_t pending;
        ::sigpending(&pending);
        // Asked once SIGPIPE is blocked: one pending now was not raised by the coming write, and
        // the destructor must leave it.
        wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    }
    ~SigpipeHeldBack() {
        sigset_t pending;
        ::sigpending(&pending);
        // Taken while still blocked: restoring the mask first would deliver it.
        if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
            // A zero timeout takes the pending signal without waiting for another.
            const timespec now{};
            ::sigtimedwait(&pipe_, nullptr, &now);
        }
        ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
    }
    SigpipeHeldBack(const SigpipeHeldBack&) = delete;
    SigpipeHeldBack& operator=(const SigpipeHeldBack&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previousMask_{};
    bool wasPending_ = false;
};

// Ours, with `overrides` (NAME=VALUE) replacing or adding to it.
std::vector<std::string> childEnvironment(const std::vector<std::string>& overrides) {
    // "PATH=/bin" gives "PATH"; an entry without '=' gives the whole entry, as substr cuts npos to
    // the end.
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> entries;
    // environ itself may be null, e.g. after clearenv().
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view name = nameOf(*entry);
        bool overridden = false;
        for (const std::string& override : overrides) {
            overridden = overridden || nameOf(override) == name;
        }
        if (!overridden) {
            entries.emplace_back(*entry);
        }
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

// The char* array exec takes, pointing into `texts`.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    // The pointers hold only while `texts` is neither changed nor destroyed; a short string keeps
    // its characters inside the string object itself.
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Through syscall(): glibc 2.36 declares pidfd_open without C linkage for C++.
int openPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// Turns waitpid's status into one of two values: exit code 3 gives {3, nullopt}, death by SIGKILL
// gives {nullopt, 9}. Any other status gives an empty ExitStatus.
ExitStatus exitStatusOf(int status) {
    if (WIFEXITED(status)) {
        return {WEXITSTATUS(status), std::nullopt};
    }
    if (WIFSIGNALED(status)) {
        return {std::nullopt, WTERMSIG(status)};
    }
    return {};
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment)
    : clock_(systemClock_) {
    start(program, arguments, environment);
}

ChildProcess::ChildProcess(WaitClock& clock, const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment)
    : clock_(clock) {
    start(program, arguments, environment);
}

ChildProcess::~ChildProcess() { stop(); }

void ChildProcess::start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
    // Every end is close-on-exec; the child's two are duplicated onto its
    // standard input and output, which are not.
    std::array<int, 2> toChild{};
    if (::pipe2(toChild.data(), O_CLOEXEC) != 0) {
        fail(errno, "pipe2");
    }
    const UniqueFd childInput(toChild[0]);
    input_.reset(toChild[1]);
    std::array<int, 2> fromChild{};
    if (::pipe2(fromChild.data(), O_CLOEXEC) != 0) {
        fail(errno, "pipe2");
    }
    output_.reset(fromChild[0]);
    // This end must not outlive start(): while this process held a write end of the pipe, reading
    // output_ would never come to the end of the stream.
    const UniqueFd childOutput(fromChild[1]);
    // The reader only borrows the descriptor; output_ stays its owner.
    reader_ = LineReader(output_.get());

    SpawnFileActions actions;
    ::posix_spawn_file_actions_adddup2(actions.get(), childInput.get(), STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), childOutput.get(), STDOUT_FILENO);
    // What this process blocks or ignores (e.g. SIGPIPE) is no business of the child's.
    SpawnAttributes attributes;
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // exec resets handled signals to their default but keeps ignored ones ignored, so these are
    // reset by name.
    for (const int number : {SIGPIPE, SIGTERM, SIGINT}) {
        sigaddset(&defaults, number);
    }
    ::posix_spawnattr_setsigmask(attributes.get(), &none);
    ::posix_spawnattr_setsigdefault(attributes.get(), &defaults);
    ::posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // By convention argv[0] is the program itself.
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = childEnvironment(environment);
    // posix_spawn takes a path and does not search PATH. It returns the error number instead of
    // setting errno. Both pointer arrays are temporaries that live until the call is over.
    const int spawned = ::posix_spawn(&pid_, program.c_str(), actions.get(), attributes.get(), pointersTo(argv).data(),
                                      pointersTo(envp).data());
    if (spawned != 0) {
        pid_ = -1;
        std::string what = "cannot start ";
        what += program;
        fail(spawned, what);
    }
    // Until it is reaped its number cannot be reused, so the pidfd is its.
    process_.reset(openPidfd(pid_));
    // When a constructor throws, the destructor and its stop() do not run, so the child is killed
    // and reaped here.
    if (!process_) {
        // Kept at once: kill and waitpid may overwrite errno.
        const int error = errno;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        fail(error, "pidfd_open");
    }
}

// Returns false when the input is already closed or a write fails, for instance with EPIPE because
// the child has gone; part of the line may have been written by then.
bool ChildProcess::writeLine(std::string_view line) {
    if (!input_) {
        return false;
    }
    std::string text(line);
    text += '\n';
    const SigpipeHeldBack heldBack;
    std::string_view left = text;
    // One write may take only part of the text, e.g. when a signal interrupts it, so the rest is
    // offered again.
    while (!left.empty()) {
        const ssize_t written = ::write(input_.get(), left.data(), left.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return false;
        }
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reaps the child if it exits within `limit`; nullopt means it is still running. Later calls
// return the stored status without waiting.
std::optional<ExitStatus> ChildProcess::waitForExit(WaitClock::Duration limit) {
    if (!exit_ && clock_.waitReadable(process_.get(), limit)) {
        reap();
    }
    return exit_;
}

// May be called again: a child already reaped just gives its stored status.
ExitStatus ChildProcess::stop(WaitClock::Duration grace) {
    if (exit_) {
        return *exit_;
    }
    // Closed before the signal, so a child that reads its input to the end sees that end as well.
    input_.reset();
    ::kill(pid_, SIGTERM);
    if (!waitForExit(grace)) {
        ::kill(pid_, SIGKILL);
        // SIGKILL cannot be caught or ignored, so this wait needs no limit.
        reap();
    }
    return *exit_;
}

// Blocks until the child has exited; callers come here once the pidfd was reported readable or
// SIGKILL was sent.
ExitStatus ChildProcess::reap() {
    int status = 0;
    pid_t reaped = -1;
    do {
        reaped = ::waitpid(pid_, &status, 0);
    } while (reaped < 0 && errno == EINTR);
    // Should waitpid fail, an empty status is stored all the same: stop() relies on exit_ being
    // set after this.
    exit_ = reaped == pid_ ? exitStatusOf(status) : ExitStatus{};
    process_.reset();
    return *exit_;
}

}  // namespace updater::toolcommon
