// Programs run as children: arguments, environment, both pipes, and stopping.

#include "FakeWaitClock.h"
#include "toolcommon/ChildProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace updater::toolcommon {
namespace {

using namespace std::chrono_literals;

// Generous: each is a limit on something that happens at once.
constexpr auto kPromptly = 10s;

// The argument after the script becomes $0, so "two words" is $1, and it arrives unsplit because
// no shell parses the argument list. HOME shows that an addition replaces an inherited variable of
// the same name, and PATH that the others are kept.
TEST(ChildProcess, RunsTheProgramWithItsArgumentsInOurEnvironmentWithAdditions) {
    ChildProcess child(
        "/bin/sh",
        {"-c", R"(printf '%s|%s|%s\n' "$1" "$TOOLCOMMON_ADDED" "$HOME"; printf '%s\n' "$PATH")", "sh", "two words"},
        {"TOOLCOMMON_ADDED=yes", "HOME=/nowhere"});
    EXPECT_EQ(child.readLine(kPromptly), "two words|yes|/nowhere");
    const char* path = std::getenv("PATH");
    EXPECT_EQ(child.readLine(kPromptly), std::string(path != nullptr ? path : "")) << "the rest is inherited";
    EXPECT_EQ(child.readLine(kPromptly), std::nullopt);
    // A missing line can mean a time-out or the end of the output; outputEnded tells the two
    // apart.
    EXPECT_TRUE(child.outputEnded());
    const std::optional<ExitStatus> status = child.waitForExit(kPromptly);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
}

TEST(ChildProcess, WritesToItsInputAndReadsItsOutputLineByLine) {
    ChildProcess child("/bin/cat", {});
    ASSERT_TRUE(child.writeLine("first"));
    ASSERT_TRUE(child.writeLine(R"(with "quotes")"));
    EXPECT_EQ(child.readLine(kPromptly), "first");
    EXPECT_EQ(child.readLine(kPromptly), R"(with "quotes")");

    // cat runs until its input ends, so without this the next read would wait out its whole limit.
    // Closing is final: a later writeLine returns false.
    child.closeInput();
    EXPECT_EQ(child.readLine(kPromptly), std::nullopt);
    EXPECT_TRUE(child.outputEnded()) << "cat ends at the end of its input";
    EXPECT_FALSE(child.writeLine("late"));
    const std::optional<ExitStatus> status = child.waitForExit(kPromptly);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->code, 0);
    EXPECT_EQ(status->signal, std::nullopt);
    EXPECT_EQ(child.stop().code, 0) << "stopping what has ended says how it ended";
}

// A status holds either an exit code or a signal, and the other stays empty. The result is kept,
// because a child can be reaped only once and a second stop has nothing new to wait for.
TEST(ChildProcess, StopEndsItWithSigtermAndSaysSoAgainLater) {
    ChildProcess child("/bin/sleep", {"60"});
    const ExitStatus status = child.stop();
    EXPECT_EQ(status.signal, SIGTERM);
    EXPECT_EQ(status.code, std::nullopt);
    EXPECT_EQ(child.stop().signal, SIGTERM);
}

TEST(ChildProcess, StopKillsAChildThatIgnoresSigtermOnceTheGraceHasPassed) {
    FakeWaitClock clock;
    // exec keeps the ignored SIGTERM in sleep, and leaves no grandchild behind.
    ChildProcess child(clock, "/bin/sh", {"-c", "trap '' TERM; echo ready; exec sleep 60"});
    // The shell needs real time to start. Its "ready" comes after the trap is set, so the SIGTERM
    // sent later is certain to be ignored. On the faked clock this read would time out at once.
    clock.waitsForReal = true;
    ASSERT_EQ(child.readLine(kPromptly), "ready");
    clock.waitsForReal = false;

    const auto before = clock.now();
    EXPECT_EQ(child.waitForExit(1s), std::nullopt);
    EXPECT_EQ(clock.now() - before, 1s);
    EXPECT_EQ(child.stop(5s).signal, SIGKILL);
    // 1 s for the wait that ran out and 5 s of grace before SIGKILL, none of it spent in real
    // time.
    EXPECT_EQ(clock.now() - before, 6s);
}

TEST(ChildProcess, WritingToAChildThatClosedItsInputFailsWithoutSigpipe) {
    // (The end of its output is no sign: at exit the kernel may let go of the
    // output pipe before the input pipe.)
    ChildProcess child("/bin/sh", {"-c", "exec 0<&-; echo closed"});
    // The line is printed after the shell has closed its input, so once it is read, the pipe has
    // no reader left and the write must fail.
    ASSERT_EQ(child.readLine(kPromptly), "closed");

    EXPECT_FALSE(child.writeLine("anyone there?"));  // SIGPIPE would have ended this test program
    sigset_t pending;
    sigpending(&pending);
    // If the signal were merely blocked during the write, it would stay pending and strike once
    // unblocked.
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0) << "and none is left pending";
}

// An ignored signal stays ignored across exec, unlike one with a handler, so the child's
// disposition has to be reset before the program starts. The test ignores SIGPIPE only while the
// child is being created, then puts the old setting back.
TEST(ChildProcess, TheChildDoesNotInheritAnIgnoredSigpipe) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &previous), 0);
    ChildProcess child("/bin/sh", {"-c", "grep SigIgn /proc/self/status"});
    ::sigaction(SIGPIPE, &previous, nullptr);

    const std::optional<std::string> line = child.readLine(kPromptly);
    ASSERT_TRUE(line.has_value());
    const unsigned long ignored = std::stoul(line->substr(line->find(':') + 1), nullptr, 16);
    // The mask is hexadecimal with signal n at bit n - 1. SIGPIPE is 13 on Linux, so the bit
    // tested is 0x1000.
    EXPECT_EQ(ignored & (1ul << (SIGPIPE - 1)), 0u) << *line;
}

// The failure happens at exec, but it has to reach the caller as an exception from the constructor
// with the original error number, not as a child that exits early.
TEST(ChildProcess, AProgramThatCannotBeStartedThrows) {
    try {
        ChildProcess child("/nonexistent/program", {});
        FAIL() << "it started";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT);
    }
}

}  // namespace
}  // namespace updater::toolcommon
