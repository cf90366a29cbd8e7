// The receiver work on a thread of its own, as in the program: the window's
// thread never waits on a receiver, and the view hears of a run only there.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<Picture>;

// Holds every listing of the bus until released: a peer that takes the
// question and does not answer. Released by the test, or after 30 s by
// itself, so that a window that waits on it fails instead of hanging.
class HeldListings {
public:
    explicit HeldListings(FakeHidBus& bus) : state_(std::make_shared<State>()) {
        // The bus may still ask after this is gone: the state lives as long as its hook.
        bus.onEnumerate([state = state_](int) {
            std::unique_lock lock(state->mutex);
            ++state->asked;
            state->changed.wait(lock, [&] { return state->released; });
        });
        watchdog_ = std::thread([state = state_] {
            std::unique_lock lock(state->mutex);
            if (!state->changed.wait_for(lock, 30s, [&] { return state->released; })) {
                state->byWatchdog = true;
                state->released = true;
                state->changed.notify_all();
            }
        });
    }
    ~HeldListings() {
        release();
        watchdog_.join();
    }
    HeldListings(const HeldListings&) = delete;
    HeldListings& operator=(const HeldListings&) = delete;

    void release() {
        const std::lock_guard lock(state_->mutex);
        state_->released = true;
        state_->changed.notify_all();
    }
    bool releasedByTheWatchdog() const {
        const std::lock_guard lock(state_->mutex);
        return state_->byWatchdog;
    }
    int asked() const {
        const std::lock_guard lock(state_->mutex);
        return state_->asked;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        bool byWatchdog = false;
        int asked = 0;
    };
    std::shared_ptr<State> state_;
    std::thread watchdog_;
};

// The flow as the program runs it, with a receiver in boot-loader mode plugged in.
class ReceiverThreadTest : public testing::Test {
protected:
    ReceiverThreadTest() {
        // These tests look at what stands while a look or a run is still under way.
        harness.keepsReceiverWorkUnderWay();
        harness.bus.plugReceiver(ReceiverMode::BootLoader);
    }

    FlowHarness harness;
};

TEST_F(ReceiverThreadTest, ALookThatGetsNoAnswerNeverHoldsTheWindowsThread) {
    HeldListings listings(harness.bus);
    WindowFlow& flow = harness.build();

    // The first look is under way on the receiver's side, and a notice asks for more.
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return listings.asked() > 0; }));
    flow.onDeviceNotice(DeviceNotice::ArrivalHid);
    flow.onDeviceNotice(DeviceNotice::RemovalHid);
    QCoreApplication::processEvents(QEventLoop::AllEvents);  // without waiting for the work under way
    EXPECT_FALSE(listings.releasedByTheWatchdog()) << "the window's thread waited on the listing";
    EXPECT_EQ(harness.shownScreens(), Names{}) << "nothing is shown before the look has answered";

    listings.release();
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return harness.shownScreens() == Names{Picture::Ready}; }));
    EXPECT_TRUE(harness.updateOffered());
    EXPECT_EQ(harness.toldOffTheWindowsThread(), 0);
}

TEST_F(ReceiverThreadTest, ARunTellsTheViewOnlyOnTheWindowsThreadAndInOrder) {
    WindowFlow& flow = harness.build();
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return harness.updateOffered(); }));

    flow.onUpdateClicked();
    EXPECT_TRUE(flow.runInProgress());
    // Held while the run goes on, whenever it comes.
    flow.onDeviceNotice(DeviceNotice::RemovalOther);
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return !flow.runInProgress(); }));

    EXPECT_TRUE(flow.updateSucceeded());
    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), 1);
    ASSERT_FALSE(harness.positions.empty());
    EXPECT_EQ(harness.positions.front(), 1);
    EXPECT_TRUE(std::is_sorted(harness.positions.begin() + 11, harness.positions.end()))
        << "programming's positions come in the order they were set";
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    EXPECT_TRUE(flow.resultPending());
    EXPECT_EQ(harness.toldOffTheWindowsThread(), 0);

    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();  // the verdict is judged on the receiver's side too
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return harness.shownScreens() == Names{Picture::Success}; }));
    EXPECT_EQ(harness.toldOffTheWindowsThread(), 0);
}

// A look asked for before "Update" whose answer comes once the run has
// begun is out of date: it must not offer "Update" or show the ready screen
// in the middle of the run.
TEST_F(ReceiverThreadTest, ALookThatAnswersAfterTheRunHasBegunChangesNothing) {
    WindowFlow& flow = harness.build();
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return harness.updateOffered(); }));
    HeldListings listings(harness.bus);
    flow.onDeviceNotice(DeviceNotice::RemovalOther);  // the ready screen looks again
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return listings.asked() > 0; }));

    flow.onUpdateClicked();
    const int offeredBefore = harness.focusGiven();
    listings.release();
    ASSERT_TRUE(FlowHarness::handleEventsUntil([&] { return !flow.runInProgress(); }));

    EXPECT_FALSE(listings.releasedByTheWatchdog());
    EXPECT_TRUE(flow.updateSucceeded());
    EXPECT_EQ(harness.focusGiven(), offeredBefore) << "\"Update\" was offered again";
    EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
}

}  // namespace
}  // namespace updater::test
