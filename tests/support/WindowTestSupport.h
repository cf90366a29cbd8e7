#pragma once
// What every window test builds on: the window's flow over a fake bus, a
// fake clock, hand-driven timers and a notice source fed by the test, with
// its receiver work on a thread of its own as in the program (or in place,
// for a test that says why). FlowHarness shows the flow on a view that
// records what it is told; WindowHarness on the real window's widgets.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "InPlaceWorker.h"
#include "StandInFirmware.h"
#include "device/DeviceNotices.h"
#include "host/Wait.h"
#include "ui/AccessibleTexts.h"
#include "ui/Announcer.h"
#include "ui/QtHost.h"
#include "ui/UpdaterWindow.h"
#include "ui/WindowFlow.h"
#include "ui/WindowTimer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Test failure messages show texts as words, not bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace updater {

// Test failure messages name pictures, not numbers.
inline std::ostream& operator<<(std::ostream& out, Picture picture) { return out << pictureName(picture); }

inline void PrintTo(const AccessibleText& text, std::ostream* out) {
    *out << '{' << text.name.toStdString() << " | " << text.description.toStdString() << '}';
}

}  // namespace updater

namespace updater::test {

// A timer engine that ticks only when the test says so: one tick at a time,
// or as time passes on the fixture's timer clock.
class ManualTimerEngine final : public TimerEngine {
public:
    ManualTimerEngine(std::function<void()> onTick, const std::chrono::milliseconds& now)
        : onTick_(std::move(onTick)), now_(now) {}
    void start(std::chrono::milliseconds interval) override {
        running_ = true;
        interval_ = interval;
        due_ = now_ + interval;
        ++starts_;
    }
    void stop() override { running_ = false; }
    // One tick, as the event loop would deliver it; a stopped timer gives none.
    void tick() {
        if (running_) {
            due_ = now_ + interval_;
            onTick_();
        }
    }
    bool running() const { return running_; }
    std::chrono::milliseconds interval() const { return interval_; }
    std::chrono::milliseconds due() const { return due_; }
    int starts() const { return starts_; }

private:
    std::function<void()> onTick_;
    const std::chrono::milliseconds& now_;
    bool running_ = false;
    std::chrono::milliseconds interval_{0};
    std::chrono::milliseconds due_{0};
    int starts_ = 0;
};

// The notices the test sends, behind an event that wakes the flow's notifier.
struct NoticeFeed {
    void send(DeviceNotice notice);
    std::vector<DeviceNotice> take();
    // The source is gone: what waits is never taken.
    void withdraw();

    // Set while notices wait: a descriptor here, an event on Windows, as the
    // platform's own notices signal them.
    WakeEvent wake;
    std::deque<DeviceNotice> waiting;
    bool registered = false;
    bool withdrawn = false;
};

std::unique_ptr<DeviceNoticeSource> registerOn(const std::shared_ptr<NoticeFeed>& feed);

// Message boxes and the file dialog as a test plays them: what was said is
// recorded, the dialog answers with the files queued (then cancels).
class RecordingPrompts final : public Prompts {
public:
    struct Shown {
        PromptKind kind;
        std::string text;
    };
    void show(PromptKind kind, const QString& text) override { shown.push_back({kind, text.toStdString()}); }
    void explain(const QString& text) override { explained.push_back(text.toStdString()); }
    std::optional<std::filesystem::path> chooseFirmwareFile() override {
        ++dialogs;
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    // Whether the last box still stands, as the test says.
    bool showing() const override { return standing; }

    std::vector<Shown> shown;
    bool standing = false;
    std::vector<std::string> explained;
    std::vector<std::filesystem::path> answers;
    int dialogs = 0;
};

// Restores the process's current directory when it goes out of scope.
class CurrentDirectory {
public:
    CurrentDirectory() : saved_(std::filesystem::current_path()) {}
    ~CurrentDirectory() { std::filesystem::current_path(saved_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    std::filesystem::path saved_;
};

// What a flow is built over: the fakes and what the test sets before building.
class FlowFixture {
public:
    explicit FlowFixture(sim::Settings settings = {});
    virtual ~FlowFixture();
    FlowFixture(const FlowFixture&) = delete;
    FlowFixture& operator=(const FlowFixture&) = delete;

    WindowFlow& flow() { return *flow_; }

    // Lets the flow handle what is waiting: notices, posted calls, and what
    // the receiver thread has still to do and tell (30 s at most).
    static void processEvents();
    // Handles events as they come until `condition` holds, for 30 s at most
    // (a loaded machine): false when it never did.
    static bool handleEventsUntil(const std::function<bool()>& condition);

    // The engines behind the flow's timers, in the order the flow makes them.
    ManualTimerEngine& animationEngine() { return *engines_.at(0); }
    ManualTimerEngine& presenceEngine() { return *engines_.at(1); }
    ManualTimerEngine& resultEngine() { return *engines_.at(2); }
    ManualTimerEngine& pauseEngine() { return *engines_.at(3); }
    // Lets `duration` pass on the timers: each ticks when it falls due, in
    // the order they fall due.
    void advance(std::chrono::milliseconds duration);

    // The full-window pictures shown besides the backdrop, and the captions.
    virtual std::vector<Picture> shownScreens() const = 0;
    virtual std::vector<Picture> shownCaptions() const = 0;
    // "Update" enabled and visible.
    virtual bool updateOffered() const = 0;
    virtual bool progressShown() const = 0;
    // The bar's last position; 0 when the bar never moved.
    int progressPosition() const {
        settleBeforeLooking();
        return positions.empty() ? 0 : positions.back();
    }
    // Whether `picture` (a screen or a caption) is shown.
    bool shows(Picture picture) const;
    // The line under the screen's picture; empty when none stands.
    virtual std::string detailLine() const = 0;

    FakeClock clock{0, 1};
    std::shared_ptr<sim::SimulatedBootLoader> simulated;
    FakeHidBus bus;
    std::shared_ptr<NoticeFeed> notices = std::make_shared<NoticeFeed>();
    // The window writes the stand-in, whatever image the build carries.
    std::uint16_t expectedChecksum = standInFirmwareChecksum();
    std::optional<std::vector<std::uint32_t>> deviceIds;  // set: the image is for these; else any
    std::optional<CheckedFirmware> firmwareFile;          // as --firmware gives it
    std::vector<OfferedFile> offeredFiles;                // as the start-up choice records them
    std::string emulatorSocket;                           // set: the receivers are the emulator's
    // Where the window looks for an installed udev rule: none, unless a test
    // places one, whatever this machine has installed.
    std::vector<std::filesystem::path> udevRuleDirectories;
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    NullLog log;
    // The receiver work runs on its own thread, as in the program, unless a
    // test runs it in place, on the window's thread, its waits handing their
    // slices to the event loop: only for a test that must act at the points
    // where a run lets the window handle its events, and it says why.
    void runReceiverWorkInPlace(std::string why) {
        inPlaceBecause_ = std::move(why);
        settles_ = false;  // in place, the work has ended when the call that asked for it returns
    }
    bool receiverWorkInPlace() const { return inPlaceBecause_.has_value(); }
    // Handles events until the receiver work asked for so far has ended and
    // told the window what it found (30 s at most): false when it never did.
    // Building the flow, a timer's tick and every look at what the view shows
    // do it first, unless a test looks at what stands while work is still
    // under way (it says so with keepsReceiverWorkUnderWay()).
    static bool settle();
    void keepsReceiverWorkUnderWay() { settles_ = false; }
    // Every position the progress bar took, in order.
    std::vector<int> positions;

protected:
    WindowServices services();
    void flowBuilt(WindowFlow& flow) { flow_ = &flow; }
    void forgetEngines() { engines_.clear(); }

private:
    std::chrono::milliseconds timerNow_{0};
    std::optional<std::string> inPlaceBecause_;
    bool settles_ = true;
    // In place, a run's slices hand the waiting Qt events to the flow.
    QtEventPump pump_;

protected:
    // Before a look at the view: what the receiver thread has to tell first.
    void settleBeforeLooking() const {
        if (settles_) {
            settle();
        }
    }

private:
    std::vector<ManualTimerEngine*> engines_;
    WindowFlow* flow_ = nullptr;
};

// The flow over a view that records what it is told.
class FlowHarness final : public FlowFixture, private WindowView {
public:
    explicit FlowHarness(sim::Settings settings = {}) : FlowFixture(settings) {}
    ~FlowHarness() override;

    WindowFlow& build();

    std::vector<Picture> shownScreens() const override;
    std::vector<Picture> shownCaptions() const override;
    bool updateOffered() const override { return settleBeforeLooking(), updateOffered_; }
    bool progressShown() const override { return settleBeforeLooking(), progressShown_; }
    std::string detailLine() const override { return settleBeforeLooking(), detail_; }
    // Every screen announced, in order, and what was told with each.
    const std::vector<Picture>& announced() const { return settleBeforeLooking(), announced_; }
    const std::vector<std::string>& announcedDetails() const { return settleBeforeLooking(), announcedDetails_; }
    int focusGiven() const { return focusGiven_; }
    int repaints() const { return repaints_; }
    // Whether the flow closed its window, when it was asked to.
    bool windowClosed() const { return windowClosed_; }
    // How many times the view was told something on a thread other than the window's.
    int toldOffTheWindowsThread() const { return offThread_; }

private:
    void showScreen(std::optional<Picture> screen) override { told(), screen_ = screen; }
    void showCaption(std::optional<Picture> caption) override { told(), caption_ = caption; }
    void offerUpdate(bool offered) override;
    void showProgress(bool shown) override { told(), progressShown_ = shown; }
    void setProgress(int position) override { told(), positions.push_back(position); }
    void showDetail(const QString& line) override { told(), detail_ = line.toStdString(); }
    void announce(Picture screen, const QString& detail) override {
        told(), announced_.push_back(screen), announcedDetails_.push_back(detail.toStdString());
    }
    void prompt(PromptKind kind, const QString& text) override { told(), prompts->show(kind, text); }
    void repaintNow() override { told(), ++repaints_; }
    void closeWindow() override { told(), windowClosed_ = flow().closeRequested(); }
    void told();

    std::unique_ptr<WindowFlow> flow_;
    std::optional<Picture> screen_;
    std::optional<Picture> caption_;
    std::string detail_;
    bool updateOffered_ = false;
    bool progressShown_ = false;
    std::vector<Picture> announced_;
    std::vector<std::string> announcedDetails_;
    int focusGiven_ = 0;
    int repaints_ = 0;
    bool windowClosed_ = false;
    int offThread_ = 0;
};

// The flow on the real window's widgets (offscreen).
class WindowHarness final : public FlowFixture {
public:
    explicit WindowHarness(sim::Settings settings = {}) : FlowFixture(settings) {}
    ~WindowHarness() override;

    // Builds the window (its flow makes the first look).
    UpdaterWindow& build();
    UpdaterWindow& form() { return *form_; }

    QLabel* picture(Picture which) const;
    QPushButton* button() const;
    QProgressBar* progressBar() const;
    Announcer* announcer() const;

    // Every picture not hidden (of one kind, when given), in paint order.
    std::vector<Picture> shownPictures(std::optional<PictureKind> kind = std::nullopt) const;
    std::vector<Picture> shownScreens() const override { return shownPictures(PictureKind::Screen); }
    std::vector<Picture> shownCaptions() const override { return shownPictures(PictureKind::Caption); }
    bool updateOffered() const override {
        return settleBeforeLooking(), button()->isVisible() && button()->isEnabled();
    }
    bool progressShown() const override { return settleBeforeLooking(), !progressBar()->isHidden(); }
    std::string detailLine() const override;
    QLabel* detailLabel() const;

private:
    std::unique_ptr<UpdaterWindow> form_;
};

}  // namespace updater::test
