/*
 * Plays randomly planned firmware updates against a window flow whose bus, clock and boot loader
 * are simulated, and collects each broken promise as text. makePlan turns a seed into a Plan, and
 * a Player then plays that plan: it arms faults, clicks Update, and applies the planned events at
 * the message points the run itself yields. The run, its result wait and its pause are judged in
 * that order, because each check relies on the state the previous stage left. Player keeps request
 * numbers and armed faults across the runs of one plan, while the per-run fields are reset before
 * each click. playSeeds repeats this over a range of seeds, sums the tallies and returns a
 * replayable report for each seed that failed.
 */
#include "Campaign.h"

#include "WindowTestSupport.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspPacket.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>

namespace updater::campaign {

namespace {

using test::FlowHarness;

// Must equal the length of the table below, since makePlan draws an index from 0 to kFaultKinds -
// 1.
constexpr int kFaultKinds = 7;
// The order has to follow the enum's values: the tallies are indexed by the fault cast to an
// integer, while Tally::report names slot i through this table. Reordering it also changes which
// faults a given seed draws.
constexpr sim::Fault kAllFaults[kFaultKinds] = {
    sim::Fault::NoAnswer,     sim::Fault::ShortAnswer,  sim::Fault::WrongEcho, sim::Fault::LateAnswer,
    sim::Fault::ZeroByteRead, sim::Fault::WritePending, sim::Fault::ReadFails,
};

// A run's fake time may not exceed the connect's wait plus, for every request
// it made, the longest write wait and answer wait with their polling.
constexpr std::chrono::milliseconds kTimePerRequest =
    kWriteWait + kAnswerTimeoutProgramming + std::chrono::milliseconds{500};
// Beyond these a run is taken to be stuck: it is ended by pulling the receiver.
constexpr int kMaxRequestsPerRun = 4000;
// A fixed allowance on top of twice the clean run's message points, so that a run lengthened by
// faults is not taken for a stuck one too early.
constexpr int kMessagePointSlack = 1000;

// Where a fault lands: the requests of a connect and the start of programming,
// the data packets, and the last requests (checksum query, RunApplication).
constexpr std::uint32_t kConnectRequests = 7;
// The data range is drawn from 8 to 345 and the last range from 340 to 352, so the two overlap by
// a few requests.
constexpr std::uint32_t kDataRequestsEnd = 345;
constexpr std::uint32_t kLastRequestsEnd = 352;

// What a good run has to leave in the flash, with the number of message points that loading it
// took.
struct StandInImage {
    std::uint32_t startAddress = 0;
    std::vector<std::uint8_t> bytes;
    int loaderMessagePoints = 0;
};

// The function-local static loads the image once, on the first call, and later calls share the
// result. If loading fails, the start address stays 0 and the bytes stay empty, but the message
// points are still recorded.
const StandInImage& standInImage() {
    static const StandInImage image = [] {
        auto firmware = std::make_unique<FirmwareImage>();
        FakeMessagePump pump;
        StandInImage built;
        if (loadApplicationImage(*firmware, standInFirmwareLines(), pump)) {
            built.startAddress = firmware->startAddress;
            // Only the first length bytes belong to the image; whatever the buffer holds after
            // them must not take part in the flash comparison.
            built.bytes.assign(firmware->bytes.begin(), firmware->bytes.begin() + firmware->length);
        }
        built.loaderMessagePoints = pump.calls();
        return built;
    }();
    return image;
}

// The four-iterator form of std::equal also compares the lengths, so a flash holding only a
// correct beginning, or extra bytes at the end, does not pass.
bool flashHoldsTheStandIn(const sim::SimulatedBootLoader& bootLoader) {
    const StandInImage& image = standInImage();
    const auto written = bootLoader.writtenImage();
    return bootLoader.imageComplete() && bootLoader.startAddress() == image.startAddress &&
           std::equal(written.begin(), written.end(), image.bytes.begin(), image.bytes.end());
}

// Tells whether a connect can be expected to succeed with these settings. It feeds only the
// prediction in playRun: false means that success is not demanded, not that failure is.
bool settingsConnect(const sim::Settings& settings) {
    return settings.version != 0 && settings.version <= kMaxBootLoaderVersion && settings.deviceId != 0;
}

// Events that touch the receiver itself make the outcome of a run unpredictable. The others, such
// as an unrelated device coming or going, a close request or a second click, must leave the result
// as it was, so they do not cancel the prediction.
bool disturbsTheReceiver(Event event) {
    return event == Event::PullReceiver || event == Event::ReplugBootLoader || event == Event::ReplugNormal;
}

// Counts the points where a run lets the window handle its messages: an event
// that posts itself again is delivered once at each of them.
class MessagePoints final : public QObject {
public:
    // Registered once for the whole program, so each Player shares the type and it cannot collide
    // with another registered event type.
    static inline const QEvent::Type kType = static_cast<QEvent::Type>(QEvent::registerEventType());

    // Called synchronously from within the event delivery, so its work happens in the middle of
    // the run that is handling messages.
    std::function<void(int point)> onPoint;

    // Has to come before the click, because the first event must already be queued when the run
    // first handles its messages.
    void start() {
        count_ = 0;
        active_ = true;
        QCoreApplication::postEvent(this, new QEvent(kType));
    }
    // Removes the event still queued from the last delivery, which would otherwise turn up when
    // messages are processed after the run. The count stays readable until the next start.
    void stop() {
        active_ = false;
        QCoreApplication::removePostedEvents(this, kType);
    }
    int count() const { return count_; }

protected:
    void customEvent(QEvent* event) override {
        if (event->type() != kType || !active_) {
            return;
        }
        // Points are numbered from 0, matching the range 0 to messagePointRange - 1 from which
        // makePlan draws.
        const int point = count_++;
        // Queued again before the callback runs. Qt leaves an event posted during a delivery pass
        // for the next pass, so this counts passes instead of looping within one.
        QCoreApplication::postEvent(this, new QEvent(kType));
        if (onPoint) {
            onPoint(point);
        }
    }

private:
    int count_ = 0;
    bool active_ = false;
};

// Draws a value with a chance proportional to its weight, by walking the list and taking each
// weight off the roll until the roll falls inside one. With weights 4, 1, 2, 2, 1, 1 the roll lies
// in 0 to 10; a roll of 5 becomes 1 after the first weight and 0 after the second, and so takes
// the third value. The weights must add up to at least 1.
template <typename T>
T pick(std::mt19937_64& rng, std::initializer_list<std::pair<T, int>> weighted) {
    int total = 0;
    for (const auto& [value, weight] : weighted) {
        total += weight;
    }
    int roll = std::uniform_int_distribution<int>(0, total - 1)(rng);
    for (const auto& [value, weight] : weighted) {
        if (roll < weight) {
            return value;
        }
        roll -= weight;
    }
    // With positive weights the roll is below their total, so the loop has already returned; this
    // gives the function a value on its last path.
    return weighted.begin()->first;
}

// Both ends are included, so callers indexing a table or a position pass the size minus one.
int uniform(std::mt19937_64& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool chance(std::mt19937_64& rng, double probability) { return std::bernoulli_distribution(probability)(rng); }

// Plays a single plan once. It holds the plan by reference, so the plan must outlive it, and
// play() moves the outcome out, so a second call would not start from a fresh state.
class Player {
public:
    explicit Player(const Plan& plan) : plan_(plan), harness_(plan.settings) {
        harness_.runReceiverWorkInPlace(
            "plays its events at the points where a run lets the window handle its messages, counted by the "
            "run's own waits, and checks what stands between the run's end and its verdict");
    }

    Outcome play();

private:
    // Returns false once the window has closed.
    bool playRun(std::size_t number, const RunPlan& run);
    // Runs inside onUpdateClicked, called through MessagePoints, and is where both the mid-run
    // checks and the planned events take place.
    void atMessagePoint(int point);
    void apply(const PlannedEvent& planned, bool duringRun);
    void expectPresence(const char* when);
    void expectClosed(const char* when);
    // Only records the violation and lets the run go on, so one seed can report several broken
    // promises.
    void fail(const std::string& what);
    // Reports a broken promise at message points once per run, not at every point.
    void failOnce(const char* kind, const std::string& what);
    sim::SimulatedBootLoader& bootLoader() { return harness_.bus.bootLoader(); }
    // Gives the index of the latest request, 0 when there is none. Indexes run on through all runs
    // of the plan, so a run's own requests are found by subtracting its base.
    std::uint32_t requestsSoFar() {
        const auto& requests = bootLoader().requests();
        return requests.empty() ? 0 : requests.back().index;
    }
    // The window withdrawing from the device notices is taken as the sign that it has closed.
    bool closed() const { return harness_.notices->withdrawn; }
    bool shows(Picture picture) const {
        const auto screens = harness_.shownScreens();
        const auto captions = harness_.shownCaptions();
        return std::find(screens.begin(), screens.end(), picture) != screens.end() ||
               std::find(captions.begin(), captions.end(), picture) != captions.end();
    }

    const Plan& plan_;
    FlowHarness harness_;
    WindowFlow* form_ = nullptr;
    Outcome outcome_;
    MessagePoints points_;
    std::vector<sim::ArmedFault> armed_;  // request indexes counted from the first run

    // The run being played.
    std::size_t runNumber_ = 0;
    // Set only while onUpdateClicked is running. The sleep hook uses null to tell that no run is
    // being timed.
    const RunPlan* run_ = nullptr;
    // Index of the first event not yet applied; this works because makePlan sorts the events by
    // point.
    std::size_t nextEvent_ = 0;
    std::uint32_t runFirstRequest_ = 0;
    std::uint32_t runStartTime_ = 0;
    // Set by a pull before the click or by an event during the run that touches the receiver. It
    // lifts the demand for success and the demand that RunApplication was sent. Events in the
    // result wait are tracked separately in playRun.
    bool receiverDisturbed_ = false;
    // Set when either watchdog pulls the receiver, so that the run is reported as stuck once and
    // not at each further sleep or message point.
    bool stuck_ = false;
    std::set<std::string> reportedThisRun_;
};

// The number is 0 until the first run begins, so a violation found right after the window is built
// reads "run 0: at start".
void Player::fail(const std::string& what) {
    std::ostringstream line;
    line << "run " << runNumber_ << ": " << what;
    outcome_.violations.push_back(line.str());
}

// The kind is the key and not the text, since the text carries the message point and would differ
// each time.
void Player::failOnce(const char* kind, const std::string& what) {
    if (reportedThisRun_.insert(kind).second) {
        fail(what + " (reported once per run)");
    }
}

// Prepares the clock and the bus before the window is built, so that the window's first look finds
// the receiver in place, and then plays the runs until the plan ends, the window closes or Update
// is no longer offered.
Outcome Player::play() {
    Tally& tally = outcome_.tally;
    tally.iterations = 1;
    // The clock is replaced before its onSleep hook is set further down, because assigning a whole
    // new clock would replace the hook too.
    harness_.clock = FakeClock(plan_.clockStart, 1);
    CarrierSettings& carrier = harness_.bus.carrier();
    carrier.clock = &harness_.clock;
    carrier.answerLatency = std::chrono::milliseconds{plan_.answerLatencyMs};
    carrier.zeroByteReadRun = plan_.zeroByteReadRun;
    for (int i = 0; i < plan_.unrelatedBefore; ++i) {
        harness_.bus.plugUnrelated();
    }
    // Plugged in after the unrelated interfaces so that its index, at most unrelatedBefore, can
    // place it in front of, between or behind them.
    harness_.bus.plugReceiver(ReceiverMode::BootLoader, plan_.receiverIndex);
    // Watchdog for a run that keeps sleeping; atMessagePoint has the one for a run that keeps
    // handling messages. It works on fake time, so a hang shows without any real waiting.
    harness_.clock.onSleep = [this](std::chrono::milliseconds) {
        if (run_ == nullptr || stuck_) {
            return;
        }
        // With a base of 10 the run's first request is 11, so a latest index of 13 gives 3
        // requests. Before the first request the sum is 10 - 11 + 1, which unsigned arithmetic
        // brings back to 0.
        const std::uint32_t requests = requestsSoFar() - runFirstRequest_ + 1;
        const auto elapsed = std::chrono::milliseconds{harness_.clock.now() - runStartTime_};
        // The extra request in the bound covers the one that may be under way and not yet counted.
        if (elapsed > kConnectWait + kTimePerRequest * (requests + 1)) {
            stuck_ = true;
            fail("the run has not ended after " + std::to_string(elapsed.count()) + " ms");
            harness_.bus.unplugReceiver();
        }
    };
    points_.onPoint = [this](int point) { atMessagePoint(point); };

    form_ = &harness_.build();
    FlowHarness::processEvents();
    expectPresence("at start");

    for (std::size_t number = 0; number < plan_.runs.size(); ++number) {
        runNumber_ = number + 1;
        if (!harness_.updateOffered()) {
            break;  // "Update" is not offered: the user cannot start another run
        }
        if (!playRun(number, plan_.runs[number])) {
            break;
        }
    }
    // Counts the seed once, however many promises it broke.
    if (!outcome_.violations.empty()) {
        tally.failedIterations = 1;
    }
    // The move is spelled out because outcome_ is a member, which a return statement would
    // otherwise copy.
    return std::move(outcome_);
}

// Plays one run from arming its faults to the end of the result pause. The whole exchange happens
// inside onUpdateClicked; afterwards this method drives the timers by hand, so it decides when the
// verdict falls due and can check the state on either side of it.
bool Player::playRun(std::size_t number, const RunPlan& run) {
    Tally& tally = outcome_.tally;
    sim::SimulatedBootLoader& simulated = bootLoader();
    const std::uint32_t base = requestsSoFar();
    for (const sim::ArmedFault& fault : run.faults) {
        // Plans number requests from the start of their own run, while the simulation counts
        // through all runs: with a base of 350, request 5 of this run is armed as 355.
        const sim::ArmedFault absolute{fault.fault, base + fault.requestIndex};
        // A fault an earlier run armed and never reached keeps its place.
        if (std::none_of(armed_.begin(), armed_.end(),
                         [&](const sim::ArmedFault& a) { return a.requestIndex == absolute.requestIndex; })) {
            simulated.arm(absolute);
            armed_.push_back(absolute);
            ++tally.faultsArmed[static_cast<std::size_t>(fault.fault)];
        }
    }
    // Taken before the click so that a RunApplication from an earlier run is not mistaken for one
    // from this run.
    const int runApplicationsBefore = simulated.runApplicationCount();

    run_ = &run;
    runNumber_ = number + 1;
    nextEvent_ = 0;
    runFirstRequest_ = base + 1;
    runStartTime_ = harness_.clock.now();
    receiverDisturbed_ = run.pullBeforeClick;
    stuck_ = false;
    reportedThisRun_.clear();
    // play() checked that Update was offered before this pull, so the click below still goes
    // through and the run starts without a receiver.
    if (run.pullBeforeClick) {
        harness_.bus.unplugReceiver();
        harness_.notices->send(DeviceNotice::RemovalHid);
        ++tally.receiverlessRuns;
    }

    points_.start();
    form_->onUpdateClicked();
    points_.stop();
    run_ = nullptr;
    ++tally.updateRuns;
    tally.messagePoints += static_cast<std::uint64_t>(points_.count());

    // What this run sent, and which of its faults it met.
    int runApplications = 0;
    // Stays true when no fault is met, so an undisturbed run is also held to succeed. Faults left
    // over from an earlier run count here too, since armed_ covers the whole plan.
    bool onlyRiddenOut = true;
    std::uint32_t requests = 0;
    for (const sim::RequestRecord& request : simulated.requests()) {
        if (request.index < runFirstRequest_) {
            continue;
        }
        ++requests;
        if (request.command == code(IspCommand::RunApplication)) {
            ++runApplications;
            // Comparing with the latest request of all works because this loop runs right after
            // the click, before anything else can send.
            if (request.index != simulated.requests().back().index) {
                fail("a request followed RunApplication");
            }
        }
        for (const sim::ArmedFault& fault : armed_) {
            if (fault.requestIndex == request.index) {
                ++tally.faultsHit[static_cast<std::size_t>(fault.fault)];
                onlyRiddenOut = onlyRiddenOut && faultIsRiddenOut(fault.fault, request.command);
            }
        }
    }
    tally.requests += requests;
    // Judged now, before the result wait's events can unplug or replug the receiver.
    const bool flashGood = flashHoldsTheStandIn(simulated);
    const bool updated = form_->updateSucceeded();
    bool verdictDisturbed = false;
    // Success may be demanded only if each fault met is one the exchange rides out, nobody touched
    // the receiver and the settings allow a connect. A false value leaves the outcome open.
    const bool predictedGood = onlyRiddenOut && !receiverDisturbed_ && settingsConnect(plan_.settings);
    if (predictedGood) {
        ++tally.runsPredictedGood;
    }

    if (form_->runInProgress()) {
        fail("the run still counts as in progress after onUpdateClicked returned");
    }
    if (runApplications > 1) {
        fail("RunApplication sent " + std::to_string(runApplications) + " times");
    }
    if (runApplications > 0 && !(updated && flashGood)) {
        fail("RunApplication sent although programming was not verified (flash holds the stand-in: " +
             std::string(flashGood ? "yes" : "no") + ")");
    }
    if (updated && !flashGood) {
        fail("programming verified although the flash does not hold the stand-in");
    }
    // A receiver pulled or replugged during the run may be gone before the request can be sent, so
    // only an undisturbed run must show exactly one.
    if (updated && !receiverDisturbed_ && runApplications != 1) {
        fail("programming verified but RunApplication was not sent");
    }
    if (predictedGood && !updated) {
        fail("a run that met only faults the exchange rides out did not program the receiver");
    }
    // The sleep hook checks the same bound only while the run sleeps; this covers the time up to
    // its end.
    const auto elapsed = std::chrono::milliseconds{harness_.clock.now() - runStartTime_};
    if (elapsed > kConnectWait + kTimePerRequest * (requests + 1)) {
        fail("the run took " + std::to_string(elapsed.count()) + " fake ms for " + std::to_string(requests) +
             " requests");
    }

    // Read before the result wait so that a close held back during the run is known when the
    // verdict comes.
    const bool closeWaited = form_->closeDeferred();
    if (closed()) {
        // A run that started nothing has its verdict at once, and the close with it.
        ++tally.closedDuringRun;
        if (updated) {
            fail("closed before the return of a verified run was judged");
        }
        expectClosed("after a close requested during the run");
        return false;
    }
    if (!updated) {
        // Nothing was started, so nothing is awaited: the result stands at once.
        if (form_->resultPending() || harness_.resultEngine().running()) {
            fail("a run that started no application waits for a return");
        }
    } else {
        if (!form_->resultPending()) {
            fail("no result pending after the run");
        }
        if (harness_.bus.openHandleCount() != 0) {
            fail(std::to_string(harness_.bus.openHandleCount()) + " handles open after the run");
        }
        if (!harness_.resultEngine().running()) {
            fail("the result timer does not run after the run");
        }

        // The receiver leaves its boot loader when told to start the application:
        // it comes back in normal mode with a whole image, and not at all without.
        if (simulated.runApplicationCount() > runApplicationsBefore &&
            harness_.bus.receiverMode() == ReceiverMode::BootLoader) {
            harness_.bus.unplugReceiver();
            harness_.notices->send(DeviceNotice::RemovalHid);
            if (simulated.imageComplete()) {
                harness_.bus.plugReceiver(ReceiverMode::Normal);
                harness_.notices->send(DeviceNotice::ArrivalHid);
            }
        }
        FlowHarness::processEvents();

        bool closeAsked = closeWaited;
        // These events are played in order with no regard to time; their point only serves to
        // choose a position or a device in apply().
        for (const PlannedEvent& planned : run.resultWait) {
            verdictDisturbed = verdictDisturbed || disturbsTheReceiver(planned.event);
            closeAsked = closeAsked || planned.event == Event::CloseRequest;
            apply(planned, false);
            FlowHarness::processEvents();
            if (closed()) {
                fail("closed in the result wait before the verdict");
                return false;
            }
        }
        if (!form_->resultPending()) {
            fail("the result wait was cut short before the result timer");
        }
        // Holds even after a ReplugBootLoader event: the window must not open the receiver while a
        // verdict is pending.
        if (harness_.bus.openHandleCount() != 0) {
            fail(std::to_string(harness_.bus.openHandleCount()) + " handles open in the result wait");
        }
        if (shows(Picture::Success) || shows(Picture::Failure)) {
            fail("a result shown before the result timer");
        }

        // Fires the result timer by hand, which makes this the moment the verdict falls due.
        harness_.resultEngine().tick();
        if (closeAsked) {
            // The close waited for the verdict, and is made with it.
            ++tally.closedDuringRun;
            if (!closed()) {
                fail("a close asked for during the run or its result wait was not made once the verdict was in");
            }
            if (!shows(Picture::Success) && !shows(Picture::Failure)) {
                fail("the window closed without showing the verdict");
            }
            expectClosed("after the verdict of a run whose close waited");
            return false;
        }
    }
    // A result counts only when its picture and its caption are both shown; a picture alone ends
    // up in the check for neither.
    const bool success = shows(Picture::Success) && shows(Picture::SuccessCaption);
    const bool failure = shows(Picture::Failure) && shows(Picture::FailureCaption);
    if (success == failure) {
        fail("the result timer showed neither or both results");
    }
    const bool normalModeBack = harness_.bus.receiverMode() == ReceiverMode::Normal;
    if (success && !(flashGood && normalModeBack && updated)) {
        fail(std::string("success shown although ") +
             (!flashGood ? "the flash does not hold the stand-in" : "the receiver is not back in normal mode"));
    }
    // A pull or replug in the result wait can spoil the return of a well-programmed receiver, so
    // such a run may end on either screen.
    if (predictedGood && !verdictDisturbed && !success) {
        fail("a run that met only faults the exchange rides out ended on the failure screen");
    }
    (success ? tally.successScreens : tally.failureScreens) += 1;
    // The progress bar must be visible exactly when the result is a success.
    if (harness_.progressShown() != success || form_->resultPending() || !form_->pausingOnResult()) {
        fail(
            "the result left the bar behind a failure or hid it on a success, left the pending result behind, "
            "or did not pause on the result");
    }
    if (success && harness_.progressPosition() != kProgressMaximum) {
        fail("the bar does not stand full on the success screen");
    }
    const bool bootLoaderThere = harness_.bus.receiverMode() == ReceiverMode::BootLoader;
    // Once the result is shown, a receiver still in boot-loader mode must be open again through
    // one handle; in any other case nothing may be open.
    if (harness_.bus.openHandleCount() != (bootLoaderThere ? 1 : 0)) {
        fail("after the result: " + std::to_string(harness_.bus.openHandleCount()) +
             " handles open, boot-loader receiver " + (bootLoaderThere ? "present" : "absent"));
    }

    // The pause ends, and the presence tick falls due with it.
    harness_.pauseEngine().tick();
    if (closed()) {
        expectClosed("after a close held in the result pause");
        return false;
    }
    if (harness_.resultEngine().running() || form_->pausingOnResult()) {
        fail("the result timer or the pause outlived the pause");
    }
    // Lets the presence check and the guide's animation catch up, so that the window is judged in
    // its resting state, from which the next run may start.
    harness_.presenceEngine().tick();
    harness_.animationEngine().tick();
    expectPresence("after the result");
    return true;
}

// Checks the promises that hold throughout a run, ends a run that is stuck, and then applies the
// events due at this point.
void Player::atMessagePoint(int point) {
    if (!form_->runInProgress()) {
        failOnce("outside", "message point " + std::to_string(point) + " outside a run");
    }
    if (form_->resultPending() || shows(Picture::Success) || shows(Picture::Failure) ||
        shows(Picture::SuccessCaption) || shows(Picture::FailureCaption)) {
        failOnce("result", "a result shown in the middle of the run, at message point " + std::to_string(point));
    }
    // One handle is expected for the whole run, even after the receiver has been pulled.
    if (harness_.bus.openHandleCount() != 1) {
        failOnce("count", std::to_string(harness_.bus.openHandleCount()) + " handles open at message point " +
                              std::to_string(point));
    }
    const int runRequests = static_cast<int>(requestsSoFar() - runFirstRequest_ + 1);
    // Either too many message points or too many requests marks a run as stuck, which catches
    // loops that send nothing as well as those that keep sending.
    if (!stuck_ && (point > 2 * cleanRunMessagePoints() + kMessagePointSlack || runRequests > kMaxRequestsPerRun)) {
        stuck_ = true;
        fail("the run has not ended after " + std::to_string(point) + " message points and " +
             std::to_string(runRequests) + " requests");
        harness_.bus.unplugReceiver();
    }
    // Pulling the receiver did not end the run, so control would not come back to report it. The
    // plan is printed first because aborting loses everything collected so far.
    if (point > 20 * cleanRunMessagePoints()) {
        std::fprintf(stderr, "seed %llu never ends; plan:\n%s\n", static_cast<unsigned long long>(plan_.seed),
                     plan_.describe().c_str());
        std::abort();
    }
    const auto& events = run_->duringRun;
    // Several events may share a point and are then applied in their sorted order. Events planned
    // for a point the run does not reach are left unplayed.
    while (nextEvent_ < events.size() && events[nextEvent_].point <= point) {
        apply(events[nextEvent_], true);
        ++nextEvent_;
    }
}

// Carries out one event on the bus and sends the notices that go with it. duringRun selects the
// tally and also what is expected of a close, a click and the timer ticks.
void Player::apply(const PlannedEvent& planned, bool duringRun) {
    Tally& tally = outcome_.tally;
    ++(duringRun ? tally.eventsDuringRun : tally.eventsInResultWait)[static_cast<std::size_t>(planned.event)];
    FakeHidBus& bus = harness_.bus;
    test::NoticeFeed& notices = *harness_.notices;
    if (duringRun && disturbsTheReceiver(planned.event)) {
        receiverDisturbed_ = true;
    }
    switch (planned.event) {
    case Event::PullReceiver:
        if (bus.unplugReceiver()) {
            notices.send(DeviceNotice::RemovalHid);
        }
        break;
    case Event::ReplugBootLoader:
    case Event::ReplugNormal: {
        // Read before plugging, because afterwards the receiver is there in any case.
        const bool wasThere = bus.receiverPath().has_value();
        // Folds the planned number onto a valid position. With 3 paths, point 7 gives 7 % 4 = 3,
        // the place after the last one; the added 1 also keeps the divisor above 0 on an empty
        // bus.
        const std::size_t index = static_cast<std::size_t>(planned.point) % (bus.paths().size() + 1);
        bus.plugReceiver(planned.event == Event::ReplugNormal ? ReceiverMode::Normal : ReceiverMode::BootLoader, index);
        if (wasThere) {
            notices.send(DeviceNotice::RemovalHid);
        }
        notices.send(DeviceNotice::ArrivalHid);
        break;
    }
    case Event::UnrelatedArrival:
        bus.plugUnrelated(static_cast<std::size_t>(planned.point) % (bus.paths().size() + 1));
        notices.send(DeviceNotice::ArrivalHid);
        break;
    case Event::UnrelatedRemoval: {
        std::vector<std::string> others;
        for (const std::string& path : bus.paths()) {
            // With no receiver plugged in, the empty optional equals no path, so all paths count
            // as unrelated.
            if (path != bus.receiverPath()) {
                others.push_back(path);
            }
        }
        if (!others.empty()) {
            bus.unplug(others[static_cast<std::size_t>(planned.point) % others.size()]);
        }
        // Sent even if there was nothing to unplug, so the window also meets a removal notice with
        // an unchanged bus.
        notices.send(DeviceNotice::RemovalHid);
        break;
    }
    case Event::OtherArrival: notices.send(DeviceNotice::ArrivalOther); break;
    case Event::OtherRemoval: notices.send(DeviceNotice::RemovalOther); break;
    case Event::CloseRequest:
        // During a run the request must be put off. In the result wait its return value is not
        // checked here; playRun looks at whether the window has closed.
        if (duringRun) {
            if (form_->closeRequested()) {
                fail("the window closed in the middle of the run");
            }
            if (!form_->closeDeferred() || closed()) {
                fail("a close requested during the run was not deferred");
            }
        } else {
            form_->closeRequested();
        }
        break;
    // The second click must neither send a request nor enumerate the bus, and the first run must
    // still be in progress. makePlan draws this event only for duringRun, as the last condition
    // would not hold in a result wait.
    case Event::ClickUpdate: {
        const std::uint32_t requestsBefore = requestsSoFar();
        const int enumerationsBefore = bus.enumerationCount();
        form_->onUpdateClicked();
        if (requestsSoFar() != requestsBefore || bus.enumerationCount() != enumerationsBefore ||
            !form_->runInProgress()) {
            fail("a second run started inside the run");
        }
        break;
    }
    case Event::TimerTicks:
        harness_.animationEngine().tick();
        if (duringRun) {
            // Ticks already on their way when the run stopped the timers.
            form_->onPresenceRecheck();
            form_->onResultDue();
        } else {
            // The result timer is left out on purpose of the check in playRun: ticking it here
            // would bring the verdict before the wait is over.
            harness_.presenceEngine().tick();
        }
        break;
    }
}

// Compares the whole window with what the receiver's current mode calls for: pictures, captions,
// the Update button and the open handles. Exact list comparison also catches a leftover picture
// shown beside the right one.
void Player::expectPresence(const char* when) {
    using Names = std::vector<Picture>;
    const std::optional<ReceiverMode> mode = harness_.bus.receiverMode();
    Names screens = harness_.shownScreens();
    Names overlays = harness_.shownCaptions();
    if (mode == std::nullopt && form_->animationTimer().enabled() && screens.empty()) {
        harness_.animationEngine().tick();  // the plug-in guide shows its first picture at the first tick
        screens = harness_.shownScreens();
    }
    const bool buttonOffered = harness_.updateOffered();
    std::string expected;
    bool right = false;
    if (mode == ReceiverMode::BootLoader) {
        expected = "ready screen";
        right = screens == Names{Picture::Ready} && overlays == Names{Picture::ReadyCaption} && buttonOffered &&
                harness_.bus.openHandleCount() == 1;
    } else if (mode == ReceiverMode::Normal) {
        expected = "re-plug guide";
        // Either picture of this guide is accepted, since the animation may stand at any step when
        // the check is made.
        right = (screens == Names{Picture::ReplugGuide1} || screens == Names{Picture::ReplugGuide2}) &&
                overlays.empty() && !buttonOffered && harness_.bus.openHandleCount() == 0;
    } else {
        expected = "plug-in guide";
        right = screens == Names{Picture::PlugInGuide1} && overlays.empty() && !buttonOffered &&
                harness_.bus.openHandleCount() == 0;
    }
    if (!right) {
        std::ostringstream shown;
        for (const auto& name : screens) shown << name << ' ';
        for (const auto& name : overlays) shown << name << ' ';
        fail(std::string(when) + ": expected the " + expected + ", shown: " + shown.str() + "button " +
             (buttonOffered ? "offered" : "not offered") + ", " + std::to_string(harness_.bus.openHandleCount()) +
             " handles open");
    }
}

// A closed window may hold no handle and keep none of its four timers running.
void Player::expectClosed(const char* when) {
    if (harness_.bus.openHandleCount() != 0 || form_->animationTimer().enabled() || form_->presenceTimer().enabled() ||
        form_->resultTimer().enabled() || form_->pauseTimer().enabled()) {
        fail(std::string(when) + ": the window did not close cleanly");
    }
}

}  // namespace

// The names appear in plans and reports. The question mark is for a value outside the enumerators.
const char* eventName(Event event) {
    switch (event) {
    case Event::PullReceiver: return "PullReceiver";
    case Event::ReplugBootLoader: return "ReplugBootLoader";
    case Event::ReplugNormal: return "ReplugNormal";
    case Event::UnrelatedArrival: return "UnrelatedArrival";
    case Event::UnrelatedRemoval: return "UnrelatedRemoval";
    case Event::OtherArrival: return "OtherArrival";
    case Event::OtherRemoval: return "OtherRemoval";
    case Event::CloseRequest: return "CloseRequest";
    case Event::ClickUpdate: return "ClickUpdate";
    case Event::TimerTicks: return "TimerTicks";
    }
    return "?";
}

// Tells whether a fault met on this command must leave the run's result unchanged. The command
// matters: a short answer to a data packet is ridden out, while the same fault on a connect
// request is not. False only withdraws the prediction, so such a run may still succeed.
bool faultIsRiddenOut(sim::Fault fault, std::uint32_t command) {
    const bool dataPacket = command == code(IspCommand::ContinueData);
    // RunApplication gets no answer, so nothing that happens to one matters.
    const bool start = command == code(IspCommand::RunApplication);
    switch (fault) {
    case sim::Fault::LateAnswer:
    case sim::Fault::ZeroByteRead: return true;
    case sim::Fault::ShortAnswer:
    case sim::Fault::WrongEcho: return dataPacket || start;
    case sim::Fault::NoAnswer:
    case sim::Fault::ReadFails: return start;
    case sim::Fault::WritePending: return false;
    }
    return false;
}

// Adds up the message points of an undisturbed run: the connect's wait, the loading of the image
// and one for each data packet. It scales both the planned events and the limits for a stuck run.
int cleanRunMessagePoints() {
    const StandInImage& image = standInImage();
    const auto length = static_cast<int>(image.bytes.size());
    // Rounds up the bytes beyond the first 48 to packets of 56. For 160 bytes this is (112 + 55) /
    // 56 = 2, and one byte more gives 168 / 56 = 3.
    const int dataPackets = length > 48 ? (length - 48 + 55) / 56 : 0;
    // The connect's wait lets the window handle its events once a slice.
    const auto connectWaitSlices = static_cast<int>(kConnectWait / kWaitSlice);
    return connectWaitSlices + image.loaderMessagePoints + dataPackets;
}

// Writes the plan for a person to read. Events in the result wait appear without their number, so
// an exact replay goes through the seed.
std::string Plan::describe() const {
    std::ostringstream out;
    // The version is widened to int because a stream would print a byte-sized integer as a
    // character.
    out << "seed " << seed << ": boot loader version " << int{settings.version} << ", device ID " << settings.deviceId
        << ", clock from " << clockStart << ", answer latency " << answerLatencyMs << " ms, zero-byte run "
        << zeroByteReadRun << ", " << unrelatedBefore << " other interfaces, receiver at index " << receiverIndex
        << '\n';
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const RunPlan& run = runs[i];
        out << "  run " << i + 1 << ":" << (run.pullBeforeClick ? " pulled before Update;" : "")
            << " faults (at the run's own request numbers)";
        for (const auto& fault : run.faults)
            out << ' ' << sim::faultName(fault.fault) << "@request" << fault.requestIndex;
        out << "; during the run";
        for (const auto& event : run.duringRun) out << ' ' << eventName(event.event) << "@point" << event.point;
        out << "; in the result wait";
        for (const auto& event : run.resultWait) out << ' ' << eventName(event.event);
        out << '\n';
    }
    return out.str();
}

// Derives everything from one generator, so the same seed and range give the same plan. Adding,
// removing or reordering a draw changes all that follow it, and with them what an already reported
// seed plays. The standard distributions may also differ between library implementations.
// messagePointRange must be at least 1.
Plan makePlan(std::uint64_t seed, int messagePointRange) {
    std::mt19937_64 rng(seed);
    Plan plan;
    plan.seed = seed;
    if (chance(rng, 0.04)) {
        plan.settings.version = chance(rng, 0.5) ? 0 : 39;
    } else {
        plan.settings.version = pick<std::uint8_t>(rng, {{38, 4}, {37, 1}, {35, 2}, {34, 2}, {20, 1}, {1, 1}});
    }
    if (chance(rng, 0.01)) {
        plan.settings.deviceId = 0;
    }
    // A fifth of the plans start within 60000 of the largest 32-bit value, so that the clock can
    // wrap around to 0 while a run is being timed.
    plan.clockStart = chance(rng, 0.2) ? 0xFFFFFFFFU - static_cast<std::uint32_t>(uniform(rng, 0, 60000))
                                       : static_cast<std::uint32_t>(rng());
    plan.answerLatencyMs = uniform(rng, 0, 3);
    plan.zeroByteReadRun = static_cast<std::uint32_t>(uniform(rng, 1, 4));
    plan.unrelatedBefore = uniform(rng, 0, 3);
    plan.receiverIndex = static_cast<std::size_t>(uniform(rng, 0, plan.unrelatedBefore));

    const int runCount = chance(rng, 0.3) ? 2 : 1;
    for (int r = 0; r < runCount; ++r) {
        RunPlan run;
        run.pullBeforeClick = chance(rng, 0.04);
        // This is the number of attempts: a request index drawn twice is dropped below, so a run
        // may end up with fewer faults.
        const int faults = chance(rng, 0.25) ? 0 : uniform(rng, 1, 4);
        for (int f = 0; f < faults; ++f) {
            std::uint32_t index = 0;
            const double where = std::uniform_real_distribution<double>(0, 1)(rng);
            // About 15 percent of the faults fall on requests 1 to 7, 75 percent on 8 to 345 and
            // 10 percent on 340 to 352. A run that ends early does not meet the later ones.
            if (where < 0.15) {
                index = static_cast<std::uint32_t>(uniform(rng, 1, kConnectRequests));
            } else if (where < 0.9) {
                index = static_cast<std::uint32_t>(uniform(rng, kConnectRequests + 1, kDataRequestsEnd));
            } else {
                index = static_cast<std::uint32_t>(uniform(rng, kDataRequestsEnd - 5, kLastRequestsEnd));
            }
            const sim::Fault fault = kAllFaults[uniform(rng, 0, kFaultKinds - 1)];
            const bool taken = std::any_of(run.faults.begin(), run.faults.end(),
                                           [&](const sim::ArmedFault& armed) { return armed.requestIndex == index; });
            if (!taken) {
                run.faults.push_back({fault, index});
            }
        }
        const int events = chance(rng, 0.4) ? 0 : uniform(rng, 1, 3);
        for (int e = 0; e < events; ++e) {
            // These weights add up to 100, so each can be read as a percentage; the ones for the
            // result wait add up to 48.
            const Event event = pick<Event>(rng, {{Event::PullReceiver, 15},
                                                  {Event::ReplugBootLoader, 5},
                                                  {Event::ReplugNormal, 5},
                                                  {Event::UnrelatedArrival, 15},
                                                  {Event::UnrelatedRemoval, 15},
                                                  {Event::OtherArrival, 7},
                                                  {Event::OtherRemoval, 8},
                                                  {Event::CloseRequest, 8},
                                                  {Event::ClickUpdate, 10},
                                                  {Event::TimerTicks, 12}});
            run.duringRun.push_back({uniform(rng, 0, messagePointRange - 1), event});
        }
        // atMessagePoint walks the list once from front to back, so it must be ordered by point.
        // The stable sort keeps events with equal points in the order they were drawn.
        std::stable_sort(run.duringRun.begin(), run.duringRun.end(),
                         [](const PlannedEvent& a, const PlannedEvent& b) { return a.point < b.point; });
        const int waitEvents = chance(rng, 0.5) ? 0 : uniform(rng, 1, 2);
        for (int e = 0; e < waitEvents; ++e) {
            const Event event = pick<Event>(rng, {{Event::PullReceiver, 4},
                                                  {Event::ReplugBootLoader, 2},
                                                  {Event::ReplugNormal, 2},
                                                  {Event::UnrelatedArrival, 10},
                                                  {Event::UnrelatedRemoval, 10},
                                                  {Event::OtherArrival, 5},
                                                  {Event::OtherRemoval, 5},
                                                  {Event::CloseRequest, 2},
                                                  {Event::TimerTicks, 8}});
            // The number is not a time here; apply() reduces it to a position or a device.
            run.resultWait.push_back({uniform(rng, 0, 1000), event});
        }
        plan.runs.push_back(std::move(run));
    }
    return plan;
}

Outcome play(const Plan& plan) { return Player(plan).play(); }

// Adds to the caller's tally without resetting it, so several ranges can be summed. The result has
// one entry for each failing seed and is empty when all promises held.
std::vector<std::string> playSeeds(std::uint64_t firstSeed, std::uint64_t count, Tally& tally) {
    std::vector<std::string> failures;
    const int range = cleanRunMessagePoints();
    for (std::uint64_t seed = firstSeed; seed < firstSeed + count; ++seed) {
        const Plan plan = makePlan(seed, range);
        Outcome outcome = play(plan);
        // Added before the violations are looked at, so that failing seeds count in the totals
        // too.
        tally.add(outcome.tally);
        if (!outcome.violations.empty()) {
            std::ostringstream report;
            report << plan.describe();
            for (const std::string& violation : outcome.violations) report << "  broken: " << violation << '\n';
            report << "  replay: CAMPAIGN_SEED=" << seed << '\n';
            failures.push_back(report.str());
        }
    }
    return failures;
}

// A counter missing here would keep its value within one seed but drop out of the sums that
// playSeeds builds.
void Tally::add(const Tally& other) {
    iterations += other.iterations;
    updateRuns += other.updateRuns;
    successScreens += other.successScreens;
    failureScreens += other.failureScreens;
    closedDuringRun += other.closedDuringRun;
    runsPredictedGood += other.runsPredictedGood;
    receiverlessRuns += other.receiverlessRuns;
    // One index serves both fault arrays, and likewise both event arrays below, so each pair must
    // have equal lengths.
    for (std::size_t i = 0; i < faultsArmed.size(); ++i) {
        faultsArmed[i] += other.faultsArmed[i];
        faultsHit[i] += other.faultsHit[i];
    }
    for (std::size_t i = 0; i < eventsDuringRun.size(); ++i) {
        eventsDuringRun[i] += other.eventsDuringRun[i];
        eventsInResultWait[i] += other.eventsInResultWait[i];
    }
    messagePoints += other.messagePoints;
    requests += other.requests;
    failedIterations += other.failedIterations;
}

// Shows for each fault and event how often it really occurred, which reveals a kind that was armed
// but seldom met.
std::string Tally::report() const {
    std::ostringstream out;
    out << "seeds played: " << iterations << ", update runs: " << updateRuns << " (" << receiverlessRuns
        << " without a receiver), seeds that broke a promise: " << failedIterations << '\n'
        << "results: " << successScreens << " success, " << failureScreens << " failure, " << closedDuringRun
        << " closed during the run; runs expected to succeed: " << runsPredictedGood << '\n'
        << "requests: " << requests << ", message points: " << messagePoints << '\n'
        << "faults (armed / met):";
    std::uint64_t armedTotal = 0;
    std::uint64_t hitTotal = 0;
    for (std::size_t i = 0; i < faultsArmed.size(); ++i) {
        out << ' ' << sim::faultName(kAllFaults[i]) << ' ' << faultsArmed[i] << '/' << faultsHit[i];
        armedTotal += faultsArmed[i];
        hitTotal += faultsHit[i];
    }
    out << "; total " << armedTotal << '/' << hitTotal << '\n' << "events (during runs / in result waits):";
    for (std::size_t i = 0; i < eventsDuringRun.size(); ++i) {
        // Turning the index back into an Event relies on the enumerators being numbered from 0
        // without gaps, just as apply() relies on it when counting.
        out << ' ' << eventName(static_cast<Event>(i)) << ' ' << eventsDuringRun[i] << '/' << eventsInResultWait[i];
    }
    out << '\n';
    return out.str();
}

}  // namespace updater::campaign
