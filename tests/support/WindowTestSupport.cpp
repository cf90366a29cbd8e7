#include "WindowTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace updater::test {

namespace {

// How many registered feeds hold notices their flow has not taken yet: on
// Windows Qt learns of a set event on a thread of its own and posts it, so
// that the static processEvents() must wait for them to arrive as it waits
// for the receiver threads.
std::atomic<int>& noticesUndelivered() {
    static std::atomic<int> undelivered{0};
    return undelivered;
}

}  // namespace

// The count is of feeds, not notices, so it rises only when the queue goes from empty to
// non-empty: two sends before a take() add one, and that take() removes one. The test for empty
// must therefore come before the push.
void NoticeFeed::send(DeviceNotice notice) {
    if (withdrawn) {
        return;  // nobody listens any more
    }
    if (registered && waiting.empty()) {
        ++noticesUndelivered();
    }
    waiting.push_back(notice);
    wake.set();
}

// Gives back the feed's share of the count, since nobody will take what waits and settle() would
// otherwise run to its time limit. A second call changes nothing.
void NoticeFeed::withdraw() {
    if (registered && !withdrawn && !waiting.empty()) {
        --noticesUndelivered();
    }
    withdrawn = true;
}

std::vector<DeviceNotice> NoticeFeed::take() {
    wake.clear();
    if (registered && !withdrawn && !waiting.empty()) {
        // A withdrawn feed gave its share back in withdraw(); taking it off again here would drive
        // the count below zero.
        --noticesUndelivered();
    }
    std::vector<DeviceNotice> taken(waiting.begin(), waiting.end());
    waiting.clear();
    return taken;
}

namespace {

class FeedSource final : public DeviceNoticeSource {
public:
    explicit FeedSource(std::shared_ptr<NoticeFeed> feed) : feed_(std::move(feed)) {
        if (!feed_->waiting.empty()) {
            // send() leaves an unregistered feed uncounted, so what already waits is counted here,
            // once however many notices there are.
            ++noticesUndelivered();  // sent before the registration
        }
        feed_->registered = true;
    }
    ~FeedSource() override { feed_->withdraw(); }
    int fileDescriptor() const override { return feed_->wake.waitable().descriptor; }
    void* waitObject() const override { return feed_->wake.waitable().object; }
    std::vector<DeviceNotice> drain() override { return feed_->take(); }

private:
    std::shared_ptr<NoticeFeed> feed_;
};

}  // namespace

std::unique_ptr<DeviceNoticeSource> registerOn(const std::shared_ptr<NoticeFeed>& feed) {
    return std::make_unique<FeedSource>(feed);
}

namespace {

// What every counting receiver thread has still to do: one count, so that
// the static processEvents() can wait for it too.
const std::shared_ptr<std::atomic<int>>& receiverWorkOutstanding() {
    static const auto outstanding = std::make_shared<std::atomic<int>>(0);
    return outstanding;
}

}  // namespace

FlowFixture::FlowFixture(sim::Settings settings)
    : simulated(std::make_shared<sim::SimulatedBootLoader>(settings)), bus(simulated) {}

FlowFixture::~FlowFixture() = default;

WindowServices FlowFixture::services() {
    WindowServices made{bus, [feed = notices] { return registerOn(feed); }, clock, log};
    made.firmware.lines = standInFirmwareLines();
    made.firmware.expectedChecksum = expectedChecksum;
    // The simulated boot loader's device ID is no build's business: only a
    // test that names IDs has the run check them.
    made.firmware.deviceIds = deviceIds.value_or(std::vector<std::uint32_t>{});
    made.deviceIds = deviceIds;  // as --device-id names them: a file dropped later is for them too
    made.firmwareFile = firmwareFile;
    made.offeredFiles = offeredFiles;
    made.emulatorSocket = emulatorSocket;
    made.udevRuleDirectories = udevRuleDirectories;
    made.prompts = prompts;
    made.makeTimer = [this](QObject&, std::function<void()> onTick) {
        // A tick's work on the receiver thread is told before the test looks.
        auto settled = [this, onTick = std::move(onTick)] {
            onTick();
            // Read at each tick, not when the timer is made, so a test can stop the settling after
            // the flow is built.
            if (settles_) {
                settle();
            }
        };
        auto engine = std::make_unique<ManualTimerEngine>(std::move(settled), timerNow_);
        // The flow owns the engine and the fixture keeps a bare pointer. The order of these
        // entries is what animationEngine() and its siblings index by.
        engines_.push_back(engine.get());
        return engine;
    };
    // Decided as the services are made: asking for work in place after build() does not change the
    // worker.
    if (inPlaceBecause_) {
        made.makeWorker = [this](QObject&) { return std::make_unique<InPlaceWorker>(pump_); };
    } else {
        made.makeWorker = [](QObject& window) {
            return std::make_unique<CountingReceiverThread>(window, receiverWorkOutstanding());
        };
    }
    return made;
}

bool FlowFixture::settle() {
    // A job that reports raises the count before its own share falls, so the count goes 1, 2, 1, 0
    // and cannot touch zero between the work and its report.
    const bool settled =
        handleEventsUntil([] { return receiverWorkOutstanding()->load() == 0 && noticesUndelivered().load() == 0; });
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return settled;
}

// Settles whatever settles_ says, being static, and drops the result: a test that must know about
// a timeout calls settle() itself.
void FlowFixture::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    settle();
}

// The condition is tested before any event is handled, so one that already holds returns at once
// with the events still waiting. It is also tested before the deadline, so success on the last
// pass counts.
bool FlowFixture::handleEventsUntil(const std::function<bool()>& condition) {
    constexpr std::chrono::seconds kLimit{30};
    constexpr std::chrono::milliseconds kLookAgain{50};
    const QDeadlineTimer deadline(kLimit);
    // Wakes the wait below when nothing else comes.
    QTimer wake;
    wake.start(kLookAgain);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Blocks until an event comes. The repeating 50 ms timer bounds that wait, so a count that
        // falls on another thread without posting an event is still noticed, and so is the
        // deadline.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Picks the earliest due timer afresh after each tick, so a callback may start, stop or re-time
// any of them. With timers of 100 and 250 ms both started at 0, advance(300) ticks at 100, 200,
// 250 and 300. On a tie the engine made first goes first.
void FlowFixture::advance(std::chrono::milliseconds duration) {
    const std::chrono::milliseconds end = timerNow_ + duration;
    for (;;) {
        ManualTimerEngine* next = nullptr;
        for (ManualTimerEngine* engine : engines_) {
            // A running timer with a zero interval would stay due at the same moment and the loop
            // would never end, so it is left to tick() by hand.
            if (engine->running() && engine->interval().count() > 0 && engine->due() <= end &&
                (next == nullptr || engine->due() < next->due())) {
                next = engine;
            }
        }
        if (next == nullptr) {
            break;
        }
        // The clock moves before the tick because the engine reads it by reference to work out its
        // next due time.
        timerNow_ = next->due();
        next->tick();
    }
    timerNow_ = end;
}

bool FlowFixture::shows(Picture picture) const {
    const std::vector<Picture> screens = shownScreens();
    const std::vector<Picture> captions = shownCaptions();
    return std::ranges::find(screens, picture) != screens.end() ||
           std::ranges::find(captions, picture) != captions.end();
}

// The flow goes first, while the view and fakes it refers to still stand. Handling events
// afterwards brings the shared counts down before the next test uses them.
FlowHarness::~FlowHarness() {
    flow_.reset();
    processEvents();
}

WindowFlow& FlowHarness::build() {
    flow_ = std::make_unique<WindowFlow>(static_cast<WindowView&>(*this), services());
    // flow() is usable only from here on, not while the flow's constructor runs.
    flowBuilt(*flow_);
    settleBeforeLooking();
    return *flow_;
}

void FlowHarness::told() {
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        ++offThread_;
    }
}

// Counts each offer, even when one already stands: true, false, true gives two.
void FlowHarness::offerUpdate(bool offered) {
    told();
    updateOffered_ = offered;
    if (offered) {
        ++focusGiven_;
    }
}

std::vector<Picture> FlowHarness::shownScreens() const {
    settleBeforeLooking();
    return screen_ ? std::vector<Picture>{*screen_} : std::vector<Picture>{};
}

std::vector<Picture> FlowHarness::shownCaptions() const {
    settleBeforeLooking();
    return caption_ ? std::vector<Picture>{*caption_} : std::vector<Picture>{};
}

WindowHarness::~WindowHarness() {
    form_.reset();
    processEvents();
}

UpdaterWindow& WindowHarness::build() {
    form_ = std::make_unique<UpdaterWindow>(services());
    flowBuilt(form_->flow());
    // Connected after construction, so positions set by the constructor are not recorded. The
    // signal comes only on a change: setting 5, 5, 7 on a bar at 0 records 5, 7, whereas
    // FlowHarness records every call.
    QObject::connect(progressBar(), &QProgressBar::valueChanged, [this](int value) { positions.push_back(value); });
    settleBeforeLooking();
    return *form_;
}

QLabel* WindowHarness::picture(Picture which) const {
    return form_->findChild<QLabel*>(
        QString::fromUtf8(pictureName(which).data(), static_cast<qsizetype>(pictureName(which).size())));
}

QPushButton* WindowHarness::button() const { return form_->findChild<QPushButton*>(QStringLiteral("updateButton")); }

QProgressBar* WindowHarness::progressBar() const {
    return form_->findChild<QProgressBar*>(QStringLiteral("progressBar"));
}

QLabel* WindowHarness::detailLabel() const { return form_->findChild<QLabel*>(QStringLiteral("detailLine")); }

std::string WindowHarness::detailLine() const {
    settleBeforeLooking();
    const QLabel* line = detailLabel();
    // The words are read from the accessible name, not from the label's text.
    return line->isHidden() ? std::string() : line->accessibleName().toStdString();
}

Announcer* WindowHarness::announcer() const { return form_->findChild<Announcer*>(QStringLiteral("announcer")); }

std::vector<Picture> WindowHarness::shownPictures(std::optional<PictureKind> kind) const {
    settleBeforeLooking();
    std::vector<Picture> shown;
    for (const PicturePlace& place : kPictures) {
        // isHidden() tells whether the label itself was hidden, whatever the state of its parent
        // window. Each entry of kPictures needs a label of its name in the form, as the lookup's
        // result is used unchecked.
        if (!picture(place.picture)->isHidden() && (!kind || place.kind == *kind)) {
            shown.push_back(place.picture);
        }
    }
    return shown;
}

}  // namespace updater::test
