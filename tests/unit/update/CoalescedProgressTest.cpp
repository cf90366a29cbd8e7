// The run's progress on its way to the host: at most one update each
// interval, the first of each kind and the last of the bytes at once, and
// nothing held back once the run has ended.

#include "FakeHost.h"
#include "update/CoalescedProgress.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace updater {
namespace {

using std::chrono::milliseconds;
using Bytes = std::pair<std::uint32_t, std::uint32_t>;

struct Coalesced {
    explicit Coalesced(std::uint32_t start = 0) : clock(start, 0) { progress.begin(); }
    FakeClock clock;
    FakeProgressBar host;
    CoalescedProgress progress{host, clock};
};

TEST(CoalescedProgress, PassesTheFirstAtOnceThenTheLatestOnceEachInterval) {
    // Near the wrap of the tick count, which must not hold anything back.
    for (const std::uint32_t start : {0U, std::numeric_limits<std::uint32_t>::max() - 60}) {
        SCOPED_TRACE(start);
        Coalesced c(start);
        for (int position = 1; position <= 4; ++position) {
            c.progress.setPosition(position);
            c.clock.advance(milliseconds{10});
        }
        c.clock.advance(milliseconds{9});
        c.progress.setPosition(5);  // 49 ms after the first
        EXPECT_EQ(c.progress.position(), 5) << "the protocol counts on from the latest";
        EXPECT_EQ(c.host.history(), std::vector<int>{1}) << "the rest held";
        c.clock.advance(milliseconds{1});
        c.progress.setPosition(6);
        EXPECT_EQ(c.host.history(), (std::vector<int>{1, 6})) << "50 ms after the first pass";
        c.progress.setPosition(7);
        EXPECT_EQ(c.host.history(), (std::vector<int>{1, 6}));
    }
}

TEST(CoalescedProgress, TheFirstAndTheLastBytesPassAtOnceAndTheHeldPositionWithThem) {
    Coalesced c;
    c.progress.setPosition(18);
    c.progress.bytesAcknowledged(48, 200);
    c.progress.setPosition(19);
    c.progress.bytesAcknowledged(104, 200);
    c.progress.setPosition(20);
    c.progress.bytesAcknowledged(160, 200);
    c.clock.advance(milliseconds{60});
    c.progress.setPosition(21);
    EXPECT_EQ(c.host.history(), std::vector<int>{18}) << "a position waits for the bytes it goes with";
    c.progress.bytesAcknowledged(200, 200);
    EXPECT_EQ(c.host.acknowledged(), (std::vector<Bytes>{{48, 200}, {200, 200}}));
    EXPECT_EQ(c.host.history(), (std::vector<int>{18, 21}));
}

TEST(CoalescedProgress, TheRunsEndPassesWhatWasHeldBackAndANewRunStartsAfresh) {
    Coalesced c;
    c.progress.bytesAcknowledged(48, 200);
    c.progress.bytesAcknowledged(104, 200);  // then the receiver stops answering
    c.progress.flush();
    EXPECT_EQ(c.host.acknowledged(), (std::vector<Bytes>{{48, 200}, {104, 200}})) << "where it stopped is known";
    c.progress.flush();
    EXPECT_EQ(c.host.acknowledged().size(), 2U) << "nothing held, nothing passed";

    c.host.setPosition(0);  // the host's bar, reset for the next run
    c.progress.begin();
    c.progress.setPosition(1);
    c.progress.bytesAcknowledged(48, 200);
    EXPECT_EQ(c.host.history().back(), 1);
    EXPECT_EQ(c.host.acknowledged().back(), (Bytes{48, 200})) << "each run's first passes at once";
}

}  // namespace
}  // namespace updater
