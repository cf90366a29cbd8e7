// The timers' rules, the pictures' places, and the screen animation on the real widgets.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<Picture>;

TEST(WindowTimerTest, KeepsTheClassLibraryRules) {
    int ticks = 0;
    const std::chrono::milliseconds now{0};
    auto engine = std::make_unique<ManualTimerEngine>([&] { ++ticks; }, now);
    ManualTimerEngine& counter = *engine;
    WindowTimer timer(std::move(engine), 200ms);

    timer.setInterval(500ms);  // not running: nothing starts
    EXPECT_EQ(counter.starts(), 0);

    timer.setEnabled(true);
    EXPECT_EQ(counter.starts(), 1);
    EXPECT_EQ(counter.interval(), 500ms);

    timer.setEnabled(true);    // already running: the period is not restarted
    timer.setInterval(500ms);  // the interval it has: nothing
    EXPECT_EQ(counter.starts(), 1);

    timer.setInterval(200ms);  // another interval restarts the period
    EXPECT_EQ(counter.starts(), 2);
    EXPECT_EQ(counter.interval(), 200ms);

    timer.setEnabled(false);
    counter.tick();
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 200ms);
}

TEST(ScreenTest, PicturesStandAtTheirPlacesInPaintOrder) {
    WindowHarness harness;
    UpdaterWindow& form = harness.build();
    EXPECT_EQ(form.size(), QSize(640, 480));
    EXPECT_EQ(harness.picture(Picture::ReadyCaption)->geometry(), QRect(0, 415, 640, 36));
    EXPECT_EQ(harness.picture(Picture::UpdatingCaption)->geometry(), QRect(160, 420, 366, 43));
    EXPECT_EQ(harness.picture(Picture::SuccessCaption)->geometry(), QRect(200, 395, 242, 55));
    EXPECT_EQ(harness.picture(Picture::FailureCaption)->geometry(), QRect(232, 407, 184, 55));
    EXPECT_EQ(harness.picture(Picture::ReplugGuide2)->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(harness.button()->geometry(), QRect(8, 424, 75, 25));
    EXPECT_EQ(harness.button()->text(), "Update");
    EXPECT_EQ(harness.progressBar()->geometry(), QRect(128, 384, 481, 17));
    EXPECT_EQ(harness.progressBar()->maximum(), 550);
    EXPECT_EQ(harness.detailLabel()->geometry(), QRect(0, 457, 640, 22)) << "under the captions, over the floor";

    // Children stack in creation order: the last one lies on top.
    std::vector<std::string> order;
    for (QObject* child : form.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            order.push_back(widget->objectName().toStdString());
        }
    }
    const std::vector<std::string> expected{
        "backdrop",      "plug-in-guide-1",  "plug-in-guide-2", "plug-in-guide-3", "plug-in-guide-4", "ready",
        "updating-1",    "updating-2",       "updating-3",      "updating-4",      "success",         "failure",
        "ready-caption", "updating-caption", "success-caption", "failure-caption", "replug-guide-1",  "replug-guide-2",
        "announcer",     "updateButton",     "progressBar",     "detailLine"};
    EXPECT_EQ(order, expected);
}

struct AnimationCase {
    const char* name;
    ReceiverMode* plugged;  // nullptr: nothing plugged
    Names frames;
    std::chrono::milliseconds interval;
};

void PrintTo(const AnimationCase& row, std::ostream* out) { *out << row.name; }

ReceiverMode normalMode = ReceiverMode::Normal;

class AnimationTest : public testing::TestWithParam<AnimationCase> {};

TEST_P(AnimationTest, TicksCycleTheGroupOnePictureAtATime) {
    const AnimationCase& row = GetParam();
    WindowHarness harness;
    if (row.plugged != nullptr) {
        harness.bus.plugReceiver(*row.plugged);
    }
    harness.build();
    EXPECT_TRUE(harness.animationEngine().running());
    EXPECT_EQ(harness.animationEngine().interval(), row.interval);
    harness.picture(Picture::UpdatingCaption)->show();  // an overlay that a caller left: the ticks keep it

    Names shown;
    for (std::size_t tick = 0; tick < row.frames.size(); ++tick) {
        harness.animationEngine().tick();
        const Names screens = harness.shownScreens();
        ASSERT_EQ(screens.size(), 1u) << "tick " << tick;
        shown.push_back(screens.front());
        EXPECT_EQ(harness.shownCaptions(), Names{Picture::UpdatingCaption});
    }
    EXPECT_EQ(shown, row.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, AnimationTest,
    testing::Values(AnimationCase{"PlugInGuide",
                                  nullptr,
                                  {Picture::PlugInGuide1, Picture::PlugInGuide2, Picture::PlugInGuide3,
                                   Picture::PlugInGuide4, Picture::PlugInGuide1},
                                  500ms},
                    AnimationCase{"ReplugGuide",
                                  &normalMode,
                                  {Picture::ReplugGuide1, Picture::ReplugGuide2, Picture::ReplugGuide1},
                                  200ms}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace updater::test
