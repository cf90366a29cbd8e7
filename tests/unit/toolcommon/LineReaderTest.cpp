// Lines read from a pipe with time limits, on a fake clock.

#include "FakeWaitClock.h"
#include "UniqueFd.h"
#include "toolcommon/LineReader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace updater::toolcommon {
namespace {

using namespace std::chrono_literals;

// Holds both ends of a pipe in the test itself, so a test decides exactly which bytes have arrived
// before each read. The two UniqueFd members own the descriptors; the reader is given only the
// number of the read end. On the fake clock a time-out costs no real time.
class LineReaderTest : public testing::Test {
protected:
    void SetUp() override {
        std::array<int, 2> ends{};
        ASSERT_EQ(::pipe2(ends.data(), O_CLOEXEC), 0);
        readEnd_.reset(ends[0]);
        writeEnd_.reset(ends[1]);
        reader_ = LineReader(readEnd_.get());
    }

    void write(std::string_view text) {
        ASSERT_EQ(::write(writeEnd_.get(), text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    UniqueFd readEnd_;
    UniqueFd writeEnd_;
    // Has no descriptor until SetUp has made the pipe.
    LineReader reader_{-1};
    FakeWaitClock clock_;
};

// The "tw" read before the time-out has to stay buffered, or the next line would come out as "o".
TEST_F(LineReaderTest, ALineSplitAcrossWritesComesWholeAndATimeOutKeepsItsStart) {
    write("one\ntw");
    EXPECT_EQ(reader_.readLine(clock_, 1s), "one");

    const auto before = clock_.now();
    EXPECT_EQ(reader_.readLine(clock_, 250ms), std::nullopt);
    EXPECT_EQ(clock_.now() - before, 250ms) << "it waited out the limit, no more";
    EXPECT_FALSE(reader_.ended());

    write("o\nthree\n");
    EXPECT_EQ(reader_.readLine(clock_, 1s), "two");
    EXPECT_EQ(reader_.readLine(clock_, 0s), "three") << "a line already read needs no time";
}

TEST_F(LineReaderTest, ANoTimeLimitReadTakesWhatIsThere) {
    write("x\n");
    EXPECT_EQ(reader_.readLine(clock_, WaitClock::Duration::max()), "x");
    // Adding the largest duration to the present time would overflow into the past and time out at
    // once, so the deadline stops at the maximum.
    EXPECT_EQ(deadlineAfter(clock_.now(), WaitClock::Duration::max()), WaitClock::TimePoint::max());
}

TEST_F(LineReaderTest, TheLastBytesAreALineAndThenTheStreamHasEnded) {
    write("a\n\nlast");
    // With the only write end closed, the reader meets the end of the stream after "last", which
    // therefore counts as a line without its newline. ended() stays false until that line has been
    // handed out.
    writeEnd_.reset();
    EXPECT_EQ(reader_.readLine(clock_, 1s), "a");
    EXPECT_EQ(reader_.readLine(clock_, 1s), "") << "an empty line is a line";
    EXPECT_FALSE(reader_.ended());
    EXPECT_EQ(reader_.readLine(clock_, 1s), "last");
    EXPECT_TRUE(reader_.ended());

    const auto before = clock_.now();
    EXPECT_EQ(reader_.readLine(clock_, 1s), std::nullopt);
    EXPECT_EQ(clock_.now(), before) << "the end is no time-out";
}

}  // namespace
}  // namespace updater::toolcommon
