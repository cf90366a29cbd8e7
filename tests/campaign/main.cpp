// The fault campaign. Without options it runs its tests over a fixed set of
// seeds (as CTest does); the options replay one seed or run a long soak:
//   fault_campaign --seed N            replay seed N, print its plan and what broke
//   fault_campaign --soak N [--first-seed S]   play N seeds from S (default 1)
// CAMPAIGN_SEED=N and CAMPAIGN_RUNS=N (with CAMPAIGN_FIRST_SEED=S) do the same.

#include "Campaign.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

std::optional<std::uint64_t> number(const char* text) {
    if (text == nullptr || *text == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

int replay(std::uint64_t seed) {
    using namespace updater::campaign;
    const Plan plan = makePlan(seed, cleanRunMessagePoints());
    std::printf("%s", plan.describe().c_str());
    const Outcome outcome = play(plan);
    for (const std::string& violation : outcome.violations) {
        std::printf("  broken: %s\n", violation.c_str());
    }
    std::printf("%s", outcome.tally.report().c_str());
    return outcome.violations.empty() ? 0 : 1;
}

int soak(std::uint64_t firstSeed, std::uint64_t count) {
    using namespace updater::campaign;
    constexpr std::uint64_t kBatch = 500;
    Tally tally;
    std::uint64_t failures = 0;
    const auto started = std::chrono::steady_clock::now();
    for (std::uint64_t done = 0; done < count; done += kBatch) {
        const std::uint64_t batch = std::min(kBatch, count - done);
        for (const std::string& failure : playSeeds(firstSeed + done, batch, tally)) {
            std::printf("%s", failure.c_str());
            ++failures;
        }
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
        std::printf("... %llu seeds in %lld s\n", static_cast<unsigned long long>(done + batch),
                    static_cast<long long>(seconds));
        std::fflush(stdout);
    }
    std::printf("%s", tally.report().c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed = number(std::getenv("CAMPAIGN_SEED"));
    std::optional<std::uint64_t> runs = number(std::getenv("CAMPAIGN_RUNS"));
    std::uint64_t firstSeed = number(std::getenv("CAMPAIGN_FIRST_SEED")).value_or(1);
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--seed") {
            seed = number(argv[++i]);
        } else if (option == "--soak") {
            runs = number(argv[++i]);
        } else if (option == "--first-seed") {
            firstSeed = number(argv[++i]).value_or(1);
        }
    }

    QCoreApplication application(argc, argv);
    if (seed) {
        return replay(*seed);
    }
    if (runs) {
        return soak(firstSeed, *runs);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
