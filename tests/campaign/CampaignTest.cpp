// The campaign under CTest: a fixed set of seeds, and the two things the
// campaign itself relies on (message points are where the run processes
// messages, and a seed replays exactly).

#include "Campaign.h"

#include <gtest/gtest.h>

#include <numeric>

namespace updater::campaign {
namespace {

TEST(FaultCampaignTest, UndisturbedRunSucceedsAtEveryMessagePointOfTheRun) {
    Plan plan;
    plan.runs.emplace_back();
    const Outcome outcome = play(plan);

    EXPECT_TRUE(outcome.violations.empty()) << plan.describe() << outcome.violations.front();
    EXPECT_EQ(outcome.tally.successScreens, 1U);
    // One point for each call the loader and programming make to let the
    // window handle its messages: an event planned at point N lands there.
    EXPECT_EQ(outcome.tally.messagePoints, static_cast<std::uint64_t>(cleanRunMessagePoints()));
}

TEST(FaultCampaignTest, SeedReplaysExactly) {
    // The first seeds whose plans pull the receiver and arm faults, played twice.
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        const Plan plan = makePlan(seed, cleanRunMessagePoints());
        const RunPlan& run = plan.runs.front();
        const bool pulls = std::any_of(run.duringRun.begin(), run.duringRun.end(),
                                       [](const PlannedEvent& e) { return e.event == Event::PullReceiver; });
        if (!pulls || run.faults.empty()) {
            continue;
        }
        EXPECT_EQ(makePlan(seed, cleanRunMessagePoints()).describe(), plan.describe());
        const Outcome first = play(plan);
        const Outcome second = play(plan);
        EXPECT_EQ(first.violations, second.violations);
        EXPECT_EQ(first.tally.requests, second.tally.requests);
        EXPECT_EQ(first.tally.messagePoints, second.tally.messagePoints);
        EXPECT_EQ(first.tally.faultsHit, second.tally.faultsHit);
        return;
    }
    FAIL() << "no seed below 200 pulls the receiver during a faulty run";
}

struct SeedRange {
    const char* name;
    std::uint64_t first;
    std::uint64_t count;
};

void PrintTo(const SeedRange& range, std::ostream* out) { *out << range.name; }

class FixedSeedsTest : public testing::TestWithParam<SeedRange> {};

TEST_P(FixedSeedsTest, EveryPromiseHolds) {
    const SeedRange& range = GetParam();
    Tally tally;
    const std::vector<std::string> failures = playSeeds(range.first, range.count, tally);
    for (const std::string& failure : failures) {
        ADD_FAILURE() << failure;
    }
    EXPECT_EQ(tally.iterations, range.count);
    // The seeds reach both outcomes and the faults they were drawn for.
    EXPECT_GT(tally.successScreens, 0U);
    EXPECT_GT(tally.failureScreens, 0U);
    EXPECT_GT(std::accumulate(tally.faultsHit.begin(), tally.faultsHit.end(), std::uint64_t{0}), range.count / 2);
    RecordProperty("tally", tally.report());
}

INSTANTIATE_TEST_SUITE_P(Campaign, FixedSeedsTest,
                         testing::Values(SeedRange{"Seeds1To100", 1, 100}, SeedRange{"Seeds101To200", 101, 100},
                                         SeedRange{"Seeds201To300", 201, 100}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace updater::campaign
