// The timers' rules, the two hide operations and the screen animation.

#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace updater::test {
namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;

TEST(FormTimerTest, KeepsTheClassLibraryRules) {
    int ticks = 0;
    auto engine = std::make_unique<ManualTimerEngine>([&] { ++ticks; });
    ManualTimerEngine& counter = *engine;
    FormTimer timer(std::move(engine), 200ms);

    timer.setInterval(500ms);  // not running: nothing starts
    EXPECT_EQ(counter.starts(), 0);

    timer.setEnabled(true);
    EXPECT_EQ(counter.starts(), 1);
    EXPECT_EQ(counter.interval(), 500ms);

    timer.setEnabled(true);  // already running: the period is not restarted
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

TEST(ScreenTest, HideOperationsTouchOnlyTheirOwnPictures) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    TForm1& form = harness.build();
    for (QLabel* picture : form.findChildren<QLabel*>()) {
        picture->show();
    }
    form.ProgressBar1->show();

    form.HideScreens();
    EXPECT_EQ(harness.shownPictures(), (Names{"Image1", "Image14", "Image15", "Image16", "Image17"}));
    EXPECT_FALSE(form.Button3->isHidden());
    EXPECT_FALSE(form.ProgressBar1->isHidden());

    for (QLabel* picture : form.findChildren<QLabel*>()) {
        picture->show();
    }
    form.HideOverlays();
    EXPECT_EQ(harness.shownOverlays(), Names{});
    EXPECT_EQ(harness.shownScreens().size(), 13u);
    EXPECT_FALSE(form.Image1->isHidden());
}

TEST(ScreenTest, PicturesStandAtTheirPlacesInPaintOrder) {
    WindowHarness harness;
    TForm1& form = harness.build();
    EXPECT_EQ(form.size(), QSize(640, 480));
    EXPECT_EQ(form.findChild<QWidget*>("Image13"), nullptr);
    EXPECT_EQ(form.Image14->geometry(), QRect(0, 415, 640, 36));
    EXPECT_EQ(form.Image15->geometry(), QRect(160, 420, 366, 43));
    EXPECT_EQ(form.Image16->geometry(), QRect(200, 395, 242, 55));
    EXPECT_EQ(form.Image17->geometry(), QRect(232, 407, 184, 55));
    EXPECT_EQ(form.Image19->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(form.Button3->geometry(), QRect(8, 424, 75, 25));
    EXPECT_EQ(form.Button3->text(), "Update");
    EXPECT_EQ(form.ProgressBar1->geometry(), QRect(128, 384, 481, 17));
    EXPECT_EQ(form.ProgressBar1->maximum(), 550);

    // Children stack in creation order: the last one lies on top.
    Names order;
    for (QObject* child : form.children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            order.push_back(widget->objectName().toStdString());
        }
    }
    const Names expected{"Image1",  "Image2",  "Image3",  "Image4",  "Image5",  "Image6",  "Image7",
                         "Image8",  "Image9",  "Image10", "Image11", "Image12", "Image14", "Image15",
                         "Image16", "Image17", "Image18", "Image19", "Button3", "ProgressBar1"};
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
    TForm1& form = harness.build();
    EXPECT_TRUE(harness.engine(1).running());
    EXPECT_EQ(harness.engine(1).interval(), row.interval);
    form.Image15->show();  // an overlay that a caller left: the ticks keep it

    Names shown;
    for (std::size_t tick = 0; tick < row.frames.size(); ++tick) {
        harness.engine(1).tick();
        const Names screens = harness.shownScreens();
        ASSERT_EQ(screens.size(), 1u) << "tick " << tick;
        shown.push_back(screens.front());
        EXPECT_EQ(harness.shownOverlays(), Names{"Image15"});
    }
    EXPECT_EQ(shown, row.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, AnimationTest,
    testing::Values(AnimationCase{"PlugInGuide", nullptr, {"Image2", "Image3", "Image4", "Image5", "Image2"}, 500ms},
                    AnimationCase{"ReplugGuide", &normalMode, {"Image18", "Image19", "Image18"}, 200ms}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace updater::test
