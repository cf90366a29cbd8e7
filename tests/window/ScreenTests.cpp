// The timers' rules, the pictures' places, and the screen animation on the real widgets.

#include "WindowTestSupport.h"

#include "ui/WindowFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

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

// A reason line of `share` times a 640-pixel line's room in `font`.
QString reasonOfWidth(const QFont& font, double share) {
    const QFontMetrics metrics(font);
    const int room = 640 - 2 * metrics.averageCharWidth();
    QString line = QStringLiteral("Plug it in again and start the update again");
    while (metrics.horizontalAdvance(line) < room * share) {
        line += QStringLiteral(" again");
    }
    return line;
}

struct DetailLineCase {
    const char* name;
    double share;     // of the room, in the window's font
    bool setSmaller;  // than the window's font
    bool shownWhole;  // else cut with an ellipsis
};

void PrintTo(const DetailLineCase& row, std::ostream* out) { *out << row.name; }

class DetailLineTest : public testing::TestWithParam<DetailLineCase> {};

TEST_P(DetailLineTest, ALineALittleTooLongIsSetSmallerAndOnlyAFarLongerOneIsCut) {
    const QFont font = QGuiApplication::font();
    const QString line = reasonOfWidth(font, GetParam().share);
    const FittedLine fitted = fitOnOneLine(font, 640, line);
    EXPECT_EQ(fitted.text == line, GetParam().shownWhole) << fitted.text.toStdString();
    EXPECT_EQ(fitted.text.endsWith(QChar(0x2026)), !GetParam().shownWhole) << fitted.text.toStdString();
    EXPECT_EQ(fitted.font.pointSizeF() < font.pointSizeF(), GetParam().setSmaller);
    EXPECT_GE(fitted.font.pointSizeF(), font.pointSizeF() * 0.8 - 0.01) << "never smaller than four fifths";
    EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), 640);
}

INSTANTIATE_TEST_SUITE_P(Widths, DetailLineTest,
                         testing::Values(DetailLineCase{"Fitting", 0.6, false, true},
                                         DetailLineCase{"ALittleTooLong", 1.1, true, true},
                                         DetailLineCase{"FarTooLong", 2.0, true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// The window sets its reason line so, and a screen reader reads it whole.
TEST(ReasonLineTest, TheWindowShowsTheFittedLineAndTellsItWhole) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.build();
    harness.flow().onUpdateClicked();  // the receiver never comes back: a failure with a reason
    FlowFixture::settle();
    harness.resultEngine().tick();
    QLabel* label = harness.detailLabel();
    const QString line = label->accessibleName();
    ASSERT_FALSE(line.isEmpty());
    const FittedLine fitted = fitOnOneLine(harness.form().font(), label->width(), line);
    EXPECT_EQ(label->text(), fitted.text);
    EXPECT_EQ(label->font(), fitted.font);
}

struct AnimationCase {
    const char* name;
    // A pointer serves as an optional value here; the row keeps only the address, so the object it
    // names must outlive the tests.
    ReceiverMode* plugged;  // nullptr: nothing plugged
    // One entry longer than the group, so the last tick proves the wrap: five ticks for four
    // pictures end on PlugInGuide1 again.
    Names frames;
    std::chrono::milliseconds interval;
};

void PrintTo(const AnimationCase& row, std::ostream* out) { *out << row.name; }

// At namespace scope because the parameter row points at it, and not const because the field is a
// pointer to a non-const mode.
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
