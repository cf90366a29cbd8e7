// What a screen reader finds in the window and hears of it, and the keyboard.

#include "WindowTestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <functional>

namespace updater::test {
namespace {

using Names = std::vector<Picture>;

// An object without an interface gives a placeholder text, so that an exact comparison fails with
// readable words and no null pointer is followed.
QString accessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible == nullptr ? QStringLiteral("<no interface>") : accessible->text(which);
}

// The receiver is plugged in before build(), so the window opens on its ready screen, and the
// announcer's name checked at the end depends on that. The loop takes in the pictures of screens
// that are not up at the moment too, since their words must be there before their screen comes.
TEST(ScreenReaderTest, EveryPictureAndControlIsNamedAndDescribed) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();

    for (const PicturePlace& place : kPictures) {
        // Adds the picture's name to a failure's message; without it a failure inside the loop
        // would not tell which picture lacks its words.
        SCOPED_TRACE(place.name);
        EXPECT_FALSE(accessibleText(harness.picture(place.picture), QAccessible::Name).isEmpty());
        EXPECT_FALSE(accessibleText(harness.picture(place.picture), QAccessible::Description).isEmpty());
    }
    // The words the screens draw, in the words a listener hears.
    EXPECT_EQ(accessibleText(harness.picture(Picture::PlugInGuide3), QAccessible::Description),
              "Press and hold the reset button on the underside of the receiver while you plug it into a USB port");
    EXPECT_EQ(accessibleText(harness.picture(Picture::Updating2), QAccessible::Description),
              "Updating. Do not remove the receiver.");
    EXPECT_EQ(accessibleText(harness.picture(Picture::SuccessCaption), QAccessible::Name), "Update successful");
    EXPECT_EQ(accessibleText(harness.picture(Picture::Failure), QAccessible::Name), "Update failed");

    EXPECT_EQ(accessibleText(&form, QAccessible::Name), form.windowTitle());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Dialog);
    EXPECT_FALSE(form.windowTitle().isEmpty());
    EXPECT_EQ(accessibleText(harness.button(), QAccessible::Name), "Update");
    EXPECT_FALSE(accessibleText(harness.button(), QAccessible::Description).isEmpty());
    EXPECT_FALSE(accessibleText(harness.progressBar(), QAccessible::Name).isEmpty());

    QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(harness.announcer());
    ASSERT_NE(announcer, nullptr);
    // The role matters as much as the words: assistive software treats an alert message as
    // something to speak unasked, which it does not do for an ordinary label.
    EXPECT_EQ(announcer->role(), QAccessible::AlertMessage);
    EXPECT_EQ(announcer->text(QAccessible::Name), "Ready to update firmware");
    EXPECT_FALSE(announcer->text(QAccessible::Description).isEmpty());
}

// The order carries this test. The look inside the run is queued first, the click then starts the
// run, and settle() sees it through before the recorded values are compared. The success screen
// takes two more steps: the receiver back in Normal mode and a tick of the result engine.
TEST(ScreenReaderTest, AGoodRunIsAnnouncedScreenByScreenAndTheBarTellsItsValue) {
    WindowHarness harness;
    harness.runReceiverWorkInPlace(
        "reads the announcer and the bar at a point inside the run, where the run lets "
        "the window handle its events");
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    form.show();
    EXPECT_EQ(harness.announcer()->announced(), AccessibleTexts::ofPicture(Picture::Ready));

    AccessibleText duringRun;
    // The starting values are chosen to fail. If the queued look never ran, the bar would stand at
    // -1, which is not above 0, and -2 would not equal -1; a maximum of 0 would differ from
    // kProgressMaximum.
    int barValue = -1;
    int exposedValue = -2;
    int exposedMaximum = 0;
    // Where the run first lets the window handle events, as a listener would look.
    QMetaObject::invokeMethod(
        &form,
        [&] {
            // This body runs when the event queue is next handled, not when it is posted. Queued
            // before the click, it is already waiting when the run first lets events through, so
            // it finds the first updating picture and a bar that has moved.
            duringRun = harness.announcer()->announced();
            barValue = harness.progressBar()->value();
            QAccessibleValueInterface* value =
                QAccessible::queryAccessibleInterface(harness.progressBar())->valueInterface();
            // A bar without a value interface leaves exposedValue at -2, and the comparison after
            // the run then fails.
            if (value != nullptr) {
                exposedValue = value->currentValue().toInt();
                exposedMaximum = value->maximumValue().toInt();
            }
        },
        Qt::QueuedConnection);
    form.flow().onUpdateClicked();
    FlowFixture::settle();

    EXPECT_GT(barValue, 0);
    EXPECT_EQ(duringRun, AccessibleTexts::ofPicture(Picture::Updating1));
    EXPECT_EQ(exposedValue, barValue);
    EXPECT_EQ(exposedMaximum, kProgressMaximum);

    // The boot loader goes and the same bus brings a receiver in Normal mode, as after a restart.
    // The tick comes last, because it has to find the receiver already back to show success.
    harness.bus.unplugReceiver();
    harness.bus.plugReceiver(ReceiverMode::Normal);
    harness.resultEngine().tick();
    // The whole list is compared, so a picture of an earlier screen left standing beside the
    // success picture would fail here as well.
    EXPECT_EQ(harness.shownScreens(), Names{Picture::Success});
    EXPECT_EQ(harness.announcer()->announced(), AccessibleTexts::ofPicture(Picture::Success));
    EXPECT_EQ(accessibleText(harness.announcer(), QAccessible::Name), "Update successful");
    EXPECT_FALSE(harness.announcer()->isHidden()) << "shown afresh, so that the bridge tells of it";
}

// ---- the keyboard ----

// A key pressed and released where Qt delivers it: to the focused widget,
// whose parents see it when it declines it.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    // A failed ASSERT leaves only this function, not the test that called it: no key is sent, and
    // the caller's own expectations still run.
    ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
    // Both halves are needed, since a Qt button is clicked by Space at the release and not at the
    // press. sendEvent() delivers at once and takes no ownership, so the events can live on the
    // stack.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// QApplication::focusWidget() is null until one of the application's windows is active, and
// activation arrives as an event. Without handling events here, pressKey() could find no target.
void showActive(UpdaterWindow& form) {
    form.show();
    form.activateWindow();
    WindowHarness::processEvents();
}

// One way to the ready screen and one key to press there. The name becomes the end of the test's
// name, so it may hold only letters and digits.
struct ReadyPathCase {
    const char* name;
    // Brings the window to its ready screen, from wherever it starts.
    std::function<void(WindowHarness&)> reachReady;
    Qt::Key key;  // that starts the update once there
};

// GoogleTest finds this by the type of the argument and prints the row's name with a failure;
// otherwise it would print the raw bytes of the struct.
void PrintTo(const ReadyPathCase& row, std::ostream* out) { *out << row.name; }

class UpdateKeyTest : public testing::TestWithParam<ReadyPathCase> {};

TEST_P(UpdateKeyTest, UpdateHasTheFocusWheneverItStandsAndTheKeyPressesIt) {
    const ReadyPathCase& row = GetParam();
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    showActive(form);
    row.reachReady(harness);
    ASSERT_EQ(harness.shownScreens(), Names{Picture::Ready});
    // Counted after reachReady(), because the path through a failed run has already used the boot
    // loader. Comparing with this number, and not with zero, lets the same check serve each row.
    const int runsBefore = harness.bus.bootLoader().runApplicationCount();

    EXPECT_EQ(QApplication::focusWidget(), harness.button());
    pressKey(row.key);
    FlowFixture::settle();

    EXPECT_EQ(harness.bus.bootLoader().runApplicationCount(), runsBefore + 1) << "one run, from the key";
    // Nothing has been plugged in again and no result tick has run since the key, so this tells of
    // the run itself and not of the result screen.
    EXPECT_TRUE(form.flow().updateSucceeded());
}

// The rows pair three ways to the ready screen with three keys: Space, Return on the main keyboard
// and Enter on the keypad, which Qt reports as different keys.
INSTANTIATE_TEST_SUITE_P(
    Paths, UpdateKeyTest,
    testing::Values(ReadyPathCase{"AtStartWithSpace", [](WindowHarness&) {}, Qt::Key_Space},
                    ReadyPathCase{"AfterThePlugInGuideWithReturn",
                                  [](WindowHarness& h) {
                                      // Each change is made on the bus before its notice is sent,
                                      // so that the window, once told, finds the new state there.
                                      // Events are handled after each notice, so that the removal
                                      // is dealt with before the arrival.
                                      h.bus.unplugReceiver();
                                      h.notices->send(DeviceNotice::RemovalHid);
                                      WindowHarness::processEvents();
                                      h.bus.plugReceiver(ReceiverMode::BootLoader);
                                      h.notices->send(DeviceNotice::ArrivalHid);
                                      WindowHarness::processEvents();
                                  },
                                  Qt::Key_Return},
                    ReadyPathCase{"AfterAFailedRunWithEnter",
                                  [](WindowHarness& h) {
                                      h.flow().onUpdateClicked();  // the receiver never comes back: a failure
                                      FlowFixture::settle();
                                      h.resultEngine().tick();
                                      // Why, first: the line under the picture, then what to do, then the picture.
                                      const AccessibleText said = h.announcer()->announced();
                                      const AccessibleText failure = AccessibleTexts::ofPicture(Picture::Failure);
                                      const QString line = QString::fromStdString(h.detailLine());
                                      EXPECT_FALSE(line.isEmpty());
                                      EXPECT_EQ(h.detailLabel()->accessibleName(), line);
                                      EXPECT_EQ(said.name, failure.name);
                                      EXPECT_TRUE(said.description.startsWith(line)) << said.description.toStdString();
                                      EXPECT_TRUE(said.description.endsWith(failure.description));
                                      // These ticks, the pause engine's and then the presence
                                      // engine's, bring the ready screen back. The receiver has
                                      // stayed plugged in throughout, and the test asserts the
                                      // ready picture straight afterwards.
                                      h.pauseEngine().tick();
                                      h.presenceEngine().tick();
                                  },
                                  Qt::Key_Enter}),
    [](const auto& row) { return std::string(row.param.name); });

// The key goes to whichever widget has the focus and must reach the window from there. Closing and
// withdrawing the notices are checked right after the key, with no settle(), so both have to
// happen while the key is handled; only the open handles may take longer.
TEST(EscapeKeyTest, ClosesAtOnceWhenNoRunIsUnderWay) {
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    showActive(form);

    pressKey(Qt::Key_Escape);

    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(harness.notices->withdrawn);
    FlowFixture::settle();  // the receiver is let go on its own thread
    EXPECT_EQ(harness.bus.openHandleCount(), 0);
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty()) << "Escape never starts an update";
}

}  // namespace
}  // namespace updater::test
