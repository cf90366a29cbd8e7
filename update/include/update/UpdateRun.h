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
    DryRunPassed,       // a dry run: every check passed; nothing was written, the receiver left in boot-loader mode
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

    // One whole run on a freshly opened receiver. The link's slot is left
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

    // A dry run from now on: everything the run would check (the receiver,
    // a read-only identify, the device IDs, the stand-in rule, the image),
    // then the receiver is let go before anything that changes it (no
    // SetFlashSize, no data packet, no RunApplication), so it stays in
    // boot-loader mode; it ends DryRunPassed where a run would have written,
    // and records nothing.
    void setDryRun(bool dryRun) { dryRun_ = dryRun; }

    // Where the receiver opened is plugged in, as it says; empty when not known.
    const std::string& openedPort() const { return openedPort_; }

    // The firmware for the runs from now on.
    void setFirmware(FirmwareSource firmware) { firmware_ = std::move(firmware); }

    // The record the runs from now on fill in (update/RunHistory.h): begun
    // when the receiver is opened, its started line before the first data
    // packet; its result is the host's to write, once the verdict is known.
    // Null, the default, records nothing.
    void setRecord(RunRecord* record) { record_ = record; }

    // Starts the application when connected, releases the handle, closes the link.
    void disconnect();
    // Whether the last run's RunApplication was sent and its write taken.
    bool applicationStartSent() const { return applicationStartSent_; }
    // The receiver the last run worked on, as its return is looked for;
    // nullopt when it opened none.
    const std::optional<AwaitedReturn>& awaitedReturn() const { return awaited_; }

    // The step the last run ended at: where it failed, or Start once the
    // application was started.
    RunStep step() const { return step_; }

private:
    UpdateOutcome runSteps(UpdateRunObserver& observer);
    // Opens and claims the receiver into the link's slot; an outcome when
    // that failed.
    std::optional<UpdateOutcome> openReceiver();
    // The outcome of a failed connect or programming: Unplugged or Stopped
    // when the exchange ended for that, else `otherwise`.
    UpdateOutcome outcomeOfFailure(UpdateOutcome otherwise) const;
    void raiseProgress();
    // Loads the image to write and applies the stand-in rule to what it
    // holds; an outcome when it may not be written.
    std::optional<UpdateOutcome> prepareImage();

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
    RunStep step_ = RunStep::Open;
    RunRecord* record_ = nullptr;
    RunRecord noRecord_{nullptr};  // filled in when no record was set, and a dry run's: it records nothing
    bool dryRun_ = false;
    RunRecord& record() { return record_ != nullptr && !dryRun_ ? *record_ : noRecord_; }
};

}  // namespace updater
