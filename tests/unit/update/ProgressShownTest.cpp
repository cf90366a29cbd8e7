// Where the bar stands while an image is written, and when a slow answer is
// counted down: the same for every image size and both front ends.

#include "protocol/BootLoader.h"
#include "update/ProgressShown.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace updater {
namespace {

using namespace std::chrono_literals;

TEST(ProgrammingBarPosition, RunsFromTheFirstToTheLastPositionWhateverTheImagesSize) {
    for (const std::uint32_t total : {1U, 48U, 18708U, 524288U}) {
        SCOPED_TRACE(total);
        EXPECT_EQ(programmingBarPosition(0, total), kProgressProgrammingFirst);
        EXPECT_EQ(programmingBarPosition(total, total), kProgressHeldAt);
        int last = kProgressProgrammingFirst;
        for (std::uint32_t taken = 0; taken <= total; taken += total / 7 + 1) {
            const int position = programmingBarPosition(taken, total);
            EXPECT_GE(position, last);
            EXPECT_LE(position, kProgressHeldAt);
            last = position;
        }
    }
    // Half the bytes, half the way; nothing past the end, and no image at all is no division.
    EXPECT_EQ(programmingBarPosition(9354, 18708),
              kProgressProgrammingFirst + (kProgressHeldAt - kProgressProgrammingFirst) / 2);
    EXPECT_EQ(programmingBarPosition(20000, 18708), kProgressHeldAt);
    EXPECT_EQ(programmingBarPosition(0, 0), kProgressHeldAt);
}

TEST(AnswerWaitSecondsLeft, IsToldOnlyPastTheQuietMomentInWholeSecondsRoundedUp) {
    const struct {
        std::chrono::milliseconds waited;
        std::chrono::milliseconds limit;
        std::optional<std::int64_t> told;
    } rows[] = {
        {0ms, 20000ms, std::nullopt}, {1999ms, 20000ms, std::nullopt}, {2000ms, 20000ms, 18}, {2999ms, 5000ms, 3},
        {3000ms, 5000ms, 2},          {19999ms, 20000ms, 1},           {20000ms, 20000ms, 0}, {25000ms, 20000ms, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.waited.count());
        EXPECT_EQ(answerWaitSecondsLeft(row.waited, row.limit), row.told);
    }
}

}  // namespace
}  // namespace updater
