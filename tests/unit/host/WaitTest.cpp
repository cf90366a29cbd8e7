// Waiting on several things at once (host/Wait.h), on each platform's own
// calls: which are ready, told in order, and the event that wakes a wait.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "host/Wait.h"

namespace updater {
namespace {

using std::chrono::milliseconds;

std::vector<bool> readyNow(std::initializer_list<Waitable> waitables) {
    return waitForAny(std::vector<Waitable>(waitables), milliseconds{0});
}

TEST(Wait, EveryReadyOneIsToldInItsPlaceAndAnEventStaysSetUntilCleared) {
    WakeEvent first;
    WakeEvent second;
    EXPECT_EQ(readyNow({first.waitable(), second.waitable()}), (std::vector<bool>{false, false}));
    second.set();
    EXPECT_EQ(readyNow({first.waitable(), second.waitable()}), (std::vector<bool>{false, true}));
    first.set();
    // Both, not only the first that a wait names.
    EXPECT_EQ(readyNow({first.waitable(), second.waitable()}), (std::vector<bool>{true, true}));
    second.set();  // twice: still one state to clear
    second.clear();
    EXPECT_EQ(readyNow({first.waitable(), second.waitable()}), (std::vector<bool>{true, false}));
    // Nothing in the list is left out of the wait, and its place kept.
    EXPECT_EQ(readyNow({Waitable{}, first.waitable()}), (std::vector<bool>{false, true}));
}

TEST(Wait, AnEventSetOnAnotherThreadEndsAWaitWithoutABound) {
    WakeEvent stop;
    std::thread setter([&stop] { stop.set(); });
    const std::vector<bool> ready = waitForAny(std::vector<Waitable>{Waitable{}, stop.waitable()}, std::nullopt);
    setter.join();
    EXPECT_EQ(ready, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace updater
