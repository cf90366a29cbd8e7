#pragma once
// Everything the window and the command line do with a receiver, in one
// place: what is plugged in, what a boot loader reports, a whole update
// (open with the check of what was opened, identify, prepare, program,
// verify, start), its return, the history's lines, and a result that carries
// what a front end needs to put the end into words. The front ends hold no
// record of the protocol; they ask, and word what they are told.
//
// One service works on one receiver at a time, from one thread at a time:
// the window keeps one on its receiver thread; the command line one on each
// receiver's thread.

#include "device/HidBus.h"
#include "host/Host.h"
#include "host/StopEvent.h"
#include "update/FirmwareSource.h"
#include "update/ReceiverAccess.h"
#include "update/ReturnMatch.h"
#include "update/Verdict.h"
#include "update/VerdictWords.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace updater {

class RunHistory;

// What a boot loader reports of itself when it is identified.
struct ReceiverIdentity {
    std::uint8_t bootLoaderVersion = 0;
    std::uint32_t deviceId = 0;
    std::uint32_t config0 = 0;
    std::uint32_t config1 = 0;
};

// What the run tells its front end while it goes, and what it asks of it.
// Every call comes on the thread that called the service.
class RunHost {
public:
    virtual ~RunHost() = default;
    // True once the front end wants the run to end (Ctrl-C, the window's
    // close): looked at before every request, in every wait and while the
    // return is awaited. Nothing more is written then; the application is
    // started only after a verified programming.
    virtual bool stopRequested() const { return false; }
    // The system's event the host sets with its stop, for a wait on the
    // receiver to watch beside it (host/StopEvent.h); none: the waits look at
    // stopRequested() between short slices.
    virtual StopEvent stopEvent() const { return {}; }
    // Called while the image loads, after each acknowledged data packet and
    // in the exchange's waits (MessagePump::processMessages, host/Host.h):
    // both front ends run the work on a thread of its own and do nothing
    // here; only the window's tests that run the work in place, on the
    // thread of its events, handle them here.
    virtual void handleEvents() {}
    // An answer has been awaited for `waited`, of `limit` in all.
    virtual void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
        static_cast<void>(waited);
        static_cast<void>(limit);
    }
    // The run's progress position (kProgress* in update/UpdateRun.h).
    virtual void position(int position) { static_cast<void>(position); }
    // The bytes of the image the boot loader has taken, of how many.
    virtual void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) {
        static_cast<void>(acknowledged);
        static_cast<void>(total);
    }
    // The receiver is open and checked; the connect begins.
    virtual void opened() {}
    // A listing begins to identify the boot loader at `path` (on `port`):
    // what is logged from now on is about it.
    virtual void identifying(const std::string& path, const std::string& port) {
        static_cast<void>(path);
        static_cast<void>(port);
    }
    // The boot loader answered the connect.
    virtual void connected(const ReceiverIdentity& identity) { static_cast<void>(identity); }
    // Programming was verified; the application is started next, and that
    // start is let go to its end whatever the stop says.
    virtual void verified() {}
    // While the return is awaited: waits until the bus may have changed (a
    // device notice came), a stop is asked or `atMost` has passed. False: the
    // host has no way to wait, and the service looks again after
    // kReturnRecheck on its clock.
    virtual bool awaitBusChange(std::chrono::milliseconds atMost) {
        static_cast<void>(atMost);
        return false;
    }
};

// How long the command line awaits a receiver's return once its application
// was started, and how often the service looks when its host cannot wait on
// the bus.
inline constexpr std::chrono::milliseconds kReturnWait{10000};
inline constexpr std::chrono::milliseconds kReturnRecheck{100};

// How one run ended, with what its words need.
struct RunResult {
    Verdict verdict = Verdict::NoReceiver;
    RunStep step = RunStep::Open;  // where it ended
    bool verified = false;         // programming was verified
    // Verified and started: the verdict (NotBack until then) comes with the
    // return, from judgeReturnNow or awaitReturn.
    bool returnPending = false;
    bool startSent = false;  // RunApplication's write was taken
    // The receiver worked on: the node opened or tried, and its port (empty
    // when not known).
    std::string path;
    std::string port;
    // NoAccess, Busy: the node and what was refused ("/dev/hidraw3:
    // Permission denied"); NoReceiver: what the node held instead, when it
    // was listed as a receiver.
    std::string refused;
    std::optional<AccessAdvice> access;  // NoAccess: what lets the user in
    ReceiverIdentity identity;           // as far as the connect read it
    // A failed connect or programming: the exchange it ended at.
    std::optional<FailedExchange> failure;
    // The bytes of the image the boot loader had taken, of how many.
    std::uint32_t acknowledged = 0;
    std::uint32_t total = 0;
    // The firmware's checksum and the device IDs it is for.
    std::uint16_t expectedChecksum = 0;
    std::vector<std::uint32_t> deviceIds;
    // The log's English line that says what failed and where; empty when
    // nothing failed in the protocol or the image.
    std::string detail;
    // What an error that ended the run said; empty when none did. The run
    // is a failure then, its application not started.
    std::string unexpected;
    // Return: how long it was awaited, whether the stop came while it was,
    // and whether a receiver back in boot-loader mode is passed over until
    // it has been unplugged (--watch).
    std::chrono::milliseconds returnWait{0};
    bool stoppedAwaitingReturn = false;
    bool passedOverUntilUnplugged = false;

    // What the end's words need of it, and the words (update/VerdictWords.h).
    VerdictContext context() const;
    VerdictWords words() const { return verdictWords(verdict, context()); }
};

// What a look found, as the window shows it.
struct ReceiverPresence {
    enum class Kind { BootLoader, NormalMode, Nothing };
    Kind kind = Kind::Nothing;
    // Receivers listed in boot-loader mode that this user may not open, with
    // what the user is told; empty for BootLoader (one that opens is there to
    // update).
    std::vector<AccessAdvice> refusingOpen;
};

// How an identification of a listed receiver ended (the command line's
// listing shows it as the receiver's access).
enum class Identification {
    Ok,           // it answered, the target holds what it reported; or a receiver in normal mode, never opened
    NoAccess,     // this user may not open it
    Busy,         // another process holds it
    NoAnswer,     // it did not answer, or is gone
    OtherDevice,  // its node holds another device now: nothing was sent to it
};

enum class ListedMode { BootLoader, Normal };

// One receiver of a listing.
struct ListedReceiver {
    std::string path;
    std::string port;  // empty when not known
    ListedMode mode = ListedMode::BootLoader;
    Identification access = Identification::Ok;
    std::optional<ReceiverIdentity> identity;  // what a boot loader reported
    std::string problem;                       // for the others: what was refused, with the node
};

struct Listing {
    std::vector<ListedReceiver> receivers;  // in the bus's order, both modes together
    // The verdicts of the receivers that could not be identified for want
    // of access (NoAccess, Busy); the listing's exit status comes from them.
    std::vector<Verdict> verdicts;
    // NoAccess's receivers together: what lets the user in.
    std::optional<AccessAdvice> access;
};

// What the return wait needs beyond the service: the receivers awaited at
// the same time without a port (shared by the command line's runs), and
// whether a receiver back in boot-loader mode is passed over from then on.
struct ReturnWaitOptions {
    std::chrono::milliseconds limit = kReturnWait;
    bool passedOverUntilUnplugged = false;
};

enum class RunMode {
    Write,   // the update
    DryRun,  // everything it would check, and nothing written
};

class ReceiverService {
public:
    // Each run is recorded in `history` (update/RunHistory.h; null:
    // nowhere). `portless` counts the receivers awaited back at the same time
    // whose port is not known (null: this service's alone). An installed
    // udev rule is looked for in `udevRuleDirectories`.
    ReceiverService(HidBus& bus, Clock& clock, Log& log, RunHistory* history = nullptr,
                    PortlessReturns* portless = nullptr,
                    std::vector<std::filesystem::path> udevRuleDirectories = updater::udevRuleDirectories());
    ~ReceiverService();
    ReceiverService(const ReceiverService&) = delete;
    ReceiverService& operator=(const ReceiverService&) = delete;

    // Which receiver is plugged in. With `holdBootLoader`, a receiver in
    // boot-loader mode found stays open until the next look, run or letGo.
    ReceiverPresence look(bool holdBootLoader);

    // Every receiver present, each boot loader identified without anything
    // changed on it; nullopt when the bus cannot be listed.
    std::optional<Listing> list(RunHost& host);

    // One whole run with `firmware` on the receiver at `path` (empty: the
    // first in boot-loader mode that opens). It ends at its verdict, or, once
    // verified and started, at the Start step with its return to judge
    // (verdict NotBack until then). Its history is begun at the open and
    // finished with the verdict.
    // RunMode::DryRun checks everything a run would and writes nothing: the
    // receiver is let go in boot-loader mode before SetFlashSize, with no
    // data packet and no RunApplication, and nothing is recorded; it ends
    // WouldUpdate where a run would have written.
    RunResult update(const FirmwareSource& firmware, const std::string& path, RunHost& host,
                     RunMode mode = RunMode::Write);

    // The last run's verdict now: one look at what is present, as the window
    // makes after `waited` (nothing is opened). A run that ended before its
    // start gives its own verdict again.
    RunResult judgeReturnNow(std::chrono::milliseconds waited);

    // The last run's return awaited for at most `options.limit` on the
    // service's clock, looking at each change the host reports; a stop asked
    // meanwhile ends it as Interrupted.
    RunResult awaitReturn(RunHost& host, const ReturnWaitOptions& options = {});

    // Ends the conversation with the receiver (a connected boot loader is
    // told to start its application) and closes every handle.
    void letGo();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace updater
