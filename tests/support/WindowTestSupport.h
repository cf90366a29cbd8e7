#pragma once
// What every window test builds on: the window over a fake bus, a fake clock,
// hand-driven timers and a notice source fed by the test.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "StandInFirmware.h"
#include "device/DeviceNotices.h"
#include "ui/UpdaterWindow.h"
#include "ui/WindowTimer.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <deque>
#include <filesystem>
#include <filesystem>
#include <ostream>
#include <memory>
#include <optional>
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

// A timer engine that ticks only when the test says so.
class ManualTimerEngine final : public TimerEngine {
public:
    explicit ManualTimerEngine(std::function<void()> onTick) : onTick_(std::move(onTick)) {}
    void start(std::chrono::milliseconds interval) override {
        running_ = true;
        interval_ = interval;
        ++starts_;
    }
    void stop() override { running_ = false; }
    // One tick, as the event loop would deliver it; a stopped timer gives none.
    void tick() {
        if (running_) {
            onTick_();
        }
    }
    bool running() const { return running_; }
    std::chrono::milliseconds interval() const { return interval_; }
    int starts() const { return starts_; }

private:
    std::function<void()> onTick_;
    bool running_ = false;
    std::chrono::milliseconds interval_{0};
    int starts_ = 0;
};

// The notices the test sends, behind a pipe that wakes the window's notifier.
struct NoticeFeed {
    NoticeFeed();
    ~NoticeFeed();
    NoticeFeed(const NoticeFeed&) = delete;
    NoticeFeed& operator=(const NoticeFeed&) = delete;

    void send(DeviceNotice notice);
    std::vector<DeviceNotice> take();

    int readEnd = -1;
    int writeEnd = -1;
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

    std::vector<Shown> shown;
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

class WindowHarness {
public:
    explicit WindowHarness(sim::Settings settings = {});
    ~WindowHarness();

    // Builds the window (its constructor makes the first probe).
    UpdaterWindow& build();
    UpdaterWindow& form() { return *form_; }

    // Lets the window handle what is waiting: notices, posted calls.
    static void processEvents();

    // The engines behind the window's timers, in the order the window makes them.
    ManualTimerEngine& animationEngine() { return *engines_.at(0); }
    ManualTimerEngine& presenceEngine() { return *engines_.at(1); }
    ManualTimerEngine& resultEngine() { return *engines_.at(2); }

    // Every picture not hidden (of one kind, when given), in paint order.
    std::vector<Picture> shownPictures(std::optional<PictureKind> kind = std::nullopt) const;
    // The full-window pictures shown besides the backdrop.
    std::vector<Picture> shownScreens() const;
    std::vector<Picture> shownCaptions() const;

    FakeClock clock{0, 1};
    std::shared_ptr<sim::SimulatedBootLoader> simulated;
    FakeHidBus bus;
    std::shared_ptr<NoticeFeed> notices = std::make_shared<NoticeFeed>();
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    // The window writes the stand-in, whatever image the build carries.
    std::uint16_t expectedChecksum = standInFirmwareChecksum();
    std::optional<std::vector<std::uint32_t>> deviceIds;  // set: the image is for these; else any
    std::optional<CheckedFirmware> firmwareFile;  // as --firmware gives it
    std::vector<OfferedFile> offeredFiles;        // as the start-up choice records them
    std::string emulatorSocket;                   // set: the receivers are the emulator's
    // Where the window looks for an installed udev rule: none, unless a test
    // places one, whatever this machine has installed.
    std::vector<std::filesystem::path> udevRuleDirectories;
    std::shared_ptr<RecordingPrompts> prompts = std::make_shared<RecordingPrompts>();
    NullLog log;
    // Every position the progress bar took, in order.
    std::vector<int> positions;

private:
    std::vector<ManualTimerEngine*> engines_;
    std::unique_ptr<UpdaterWindow> form_;
};

}  // namespace updater::test
