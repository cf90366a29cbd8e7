#pragma once
// Whole update runs of the window under random faults: each run is drawn from
// a seed, played against the window's flow (its view a record of what it is
// told) over the fake bus and the simulated boot loader, and checked against the promises the updater makes whatever
// goes wrong (no false success, no unverified start, no run inside a run, every run ends, the right screen afterwards,
// no leaked handle).

#include "simulated/SimulatedBootLoader.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace updater::campaign {

// What happens at one point where a run lets the window handle its messages,
// or in the five seconds between a run and its result.
enum class Event {
    PullReceiver,      // the receiver is pulled out
    ReplugBootLoader,  // plugged (back) in while its reset button is held
    ReplugNormal,      // plugged (back) in normal mode
    UnrelatedArrival,  // some other HID interface arrives
    UnrelatedRemoval,  // some other HID interface goes
    OtherArrival,      // a device of another kind arrives
    OtherRemoval,      // a device of another kind goes
    CloseRequest,      // the close box
    ClickUpdate,       // "Update" once more
    TimerTicks,        // the window's three timers tick
};
inline constexpr int kEventKinds = 10;

const char* eventName(Event event);

// Faults that the exchange is built to ride out without failing the run.
bool faultIsRiddenOut(sim::Fault fault, std::uint32_t command);

struct PlannedEvent {
    int point;  // message point of the run (0-based), or the order within the result wait
    Event event;
};

struct RunPlan {
    // Request indexes counted from the run's first request (1-based).
    std::vector<sim::ArmedFault> faults;
    std::vector<PlannedEvent> duringRun;
    std::vector<PlannedEvent> resultWait;
    bool pullBeforeClick = false;  // pulled just before "Update", its notice not yet handled
};

struct Plan {
    std::uint64_t seed = 0;
    sim::Settings settings;
    std::uint32_t clockStart = 0;
    int answerLatencyMs = 0;
    std::uint32_t zeroByteReadRun = 3;
    int unrelatedBefore = 0;        // other HID interfaces present at start
    std::size_t receiverIndex = 0;  // enumeration index of the receiver at start
    std::vector<RunPlan> runs;      // the later ones only while the ready screen comes back

    std::string describe() const;
};

// The same seed always gives the same plan.
Plan makePlan(std::uint64_t seed, int messagePointRange);

struct Tally {
    std::uint64_t iterations = 0;
    std::uint64_t updateRuns = 0;
    std::uint64_t successScreens = 0;
    std::uint64_t failureScreens = 0;
    std::uint64_t closedDuringRun = 0;
    std::uint64_t runsPredictedGood = 0;
    std::uint64_t receiverlessRuns = 0;
    std::array<std::uint64_t, 7> faultsArmed{};
    std::array<std::uint64_t, 7> faultsHit{};  // the request they were armed for was sent
    std::array<std::uint64_t, kEventKinds> eventsDuringRun{};
    std::array<std::uint64_t, kEventKinds> eventsInResultWait{};
    std::uint64_t messagePoints = 0;
    std::uint64_t requests = 0;
    std::uint64_t failedIterations = 0;

    void add(const Tally& other);
    std::string report() const;
};

struct Outcome {
    std::vector<std::string> violations;  // empty: every promise held
    Tally tally;
};

// Number of message points of a run without faults: the loader's two passes
// over the built-in text and one per acknowledged data packet.
int cleanRunMessagePoints();

// Plays the plan on a fresh flow and checks it. Needs a QCoreApplication.
Outcome play(const Plan& plan);

// Plays `count` seeds from `firstSeed`; returns the seeds that broke a promise
// with their reports, and adds to `tally`.
std::vector<std::string> playSeeds(std::uint64_t firstSeed, std::uint64_t count, Tally& tally);

}  // namespace updater::campaign
