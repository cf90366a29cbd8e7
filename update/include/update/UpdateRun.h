#pragma once
// The whole update of one receiver, as the window and the command line run
// it: open the receiver in boot-loader mode, connect, prepare the image,
// program and verify it, disconnect (starting the application only after a
// verified programming), and, once the receiver has had time to come back,
// the verdict.

#include "device/HidBus.h"
#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "update/CoalescedProgress.h"
#include "update/FirmwareSource.h"
#include "update/ReturnMatch.h"
#include "update/RunHistory.h"
#include "update/Verdict.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace updater {

// Progress positions the run sets itself; connect and programming set the
// ones between (2 to 13, and 16 up to kProgressHeldAt).
inline constexpr int kProgressReceiverOpen = 1;
inline constexpr int kProgressImagePrepared = 14;
inline constexpr int kProgressConnected = 15;

enum class UpdateOutcome {
    NoReceiver,         // no receiver in boot-loader mode is present
    NoAccess,           // one is present, but this user may not open it
    ReceiverBusy,       // one is present, but another process holds it
    ConnectFailed,      // the boot loader did not answer the connect as it should
    ImageRejected,      // the firmware text did not load; nothing was written
    StandInRefused,     // the demonstration image, and the receiver is not virtual; nothing was written
    WrongDeviceId,      // the boot loader reports a device ID the firmware is not for; nothing was written
    ProgrammingFailed,  // not all written, or not verified; the application was not started
    Unplugged,          // the receiver went during the connect or programming, or before its start
    Stopped,            // the host asked to stop before the programming was verified; nothing started
    Verified,           // written and verified; RunApplication sent (applicationStartSent(): taken)
};

// The verdict of a run that ended before the application was started (any
// outcome but Verified, whose verdict comes with the return).
Verdict verdictOfRun(UpdateOutcome outcome);

// What the run tells its host while it goes.
class UpdateRunObserver {
public:
    virtual ~UpdateRunObserver() = default;
    // The receiver is open and the connect is about to begin.
    virtual void receiverOpened() = 0;
    // The boot loader answered the connect; `target` holds what it reported.
    virtual void connected(const TargetInfo& target) { static_cast<void>(target); }
    // Programming was verified; the application is started next. A host that
    // stops runs lets this start go to its end: cut short, it could not be
    // told whether the receiver got it.
    virtual void programmingVerified() {}
};

// Whether a boot loader that reports `target` is one `firmware` is for.
bool isFirmwareFor(const FirmwareSource& firmware, const TargetInfo& target);

// The rule that keeps the demonstration image off real hardware: it may be
// written only to a virtual receiver (the emulator's, a uhid device); any
// other image to any receiver.
bool mayWriteTo(const FirmwareSource& firmware, const HidHandle& receiver);

// The records that outlive a run, owned by the host.
struct UpdateRecords {
    IspLink& link;
    TargetInfo& target;
    FirmwareImage& image;
};

struct UpdateServices {
    HidBus& bus;
    Clock& clock;
    MessagePump& pump;
    ProgressBar& progress;
    Log& log;
};

class UpdateRun {
public:
    // Readies the records for a first run: no boot loader known, the link
    // closed, no I/O outstanding on a handle the link may hold.
    UpdateRun(UpdateRecords records, UpdateServices services, FirmwareSource firmware);

    // One whole run on a freshly opened receiver. The host's events are
    // handled (through the pump) while the image loads and after each
    // acknowledged data packet, and nowhere else. The link's slot is left
    // released, or empty when no receiver could be opened. An exception that
    // escapes ends the run as a failure: the application is not started.
    UpdateOutcome run(UpdateRunObserver& observer);

    // The receiver the runs from now on work on: the interface at `path`, or,
    // when empty (the default), the first receiver in boot-loader mode found.
    void setReceiverPath(std::string path) { receiverPath_ = std::move(path); }
    // The interface the last run opened or tried to; empty when it found none.
    const std::string& openedPath() const { return openedPath_; }
    // For NoAccess and ReceiverBusy: the node and what was refused, as
    // "/dev/hidraw3: Permission denied"; for NoReceiver, what the node held
    // instead, when it was listed as a receiver (empty when none was).
    const std::string& accessProblem() const { return accessProblem_; }

    // The firmware for the runs from now on (a file the user gave).
    void setFirmware(FirmwareSource firmware) { firmware_ = firmware; }
    const FirmwareSource& firmware() const { return firmware_; }

    // The record the runs from now on fill in (update/RunHistory.h): begun
    // when the receiver is opened, its started line before the first data
    // packet, its result at the run's end when the application was not
    // started, else by verdictOnReturn, or by the host that judges the return
    // itself (or ends the run with an exception). Null, the default, records
    // nothing.
    void setRecord(RunRecord* record) { record_ = record; }
    // The same with a record of the run's own, kept in `history` (null:
    // nowhere): for a host whose verdicts all come from verdictOnReturn.
    void setHistory(RunHistory* history) {
        ownRecord_ = RunRecord(history);
        record_ = nullptr;
    }

    // Starts the application when connected, releases the handle, closes the link.
    void disconnect();
    // Whether the last run's RunApplication was sent and its write taken.
    bool applicationStartSent() const { return applicationStartSent_; }
    // The receiver the last run worked on, as its return is looked for;
    // nullopt when it opened none.
    const std::optional<AwaitedReturn>& awaitedReturn() const { return awaited_; }

    // The verdict once the receiver has had time to re-enumerate, for a run
    // that ended in `outcome`: a verified run's by its return (Updated only
    // when the receiver the last run worked on is back in normal mode,
    // update/ReturnMatch.h: on its port, whatever other receivers are
    // plugged in), any other run's its own. Nothing is opened.
    Verdict verdictOnReturn(UpdateOutcome outcome);

private:
    UpdateOutcome runSteps(UpdateRunObserver& observer);
    // Opens and claims the receiver into the link's slot; an outcome when
    // that failed.
    std::optional<UpdateOutcome> openReceiver();
    // The outcome of a failed connect or programming: Unplugged or Stopped
    // when the exchange ended for that, else `otherwise`.
    UpdateOutcome outcomeOfFailure(UpdateOutcome otherwise) const;
    void raiseProgress();

    UpdateRecords records_;
    UpdateServices services_;
    FirmwareSource firmware_;
    // What the run and the protocol tell of their progress, on its way to
    // services_.progress: coalesced, so that an exchange wakes no other thread.
    CoalescedProgress progress_;
    BootLoaderSession session_;
    std::string receiverPath_;
    std::string openedPath_;
    std::string accessProblem_;
    std::string openedPort_;
    std::optional<AwaitedReturn> awaited_;
    bool applicationStartSent_ = false;
    // Held from the open until the disconnect, so that no other process
    // writes to the receiver in the middle of the run.
    std::unique_ptr<ReceiverClaim> claim_;
    RunRecord* record_ = nullptr;
    RunRecord ownRecord_{nullptr};  // filled in when no record was set; by default it records nothing
    RunRecord& record() { return record_ != nullptr ? *record_ : ownRecord_; }
};

}  // namespace updater
