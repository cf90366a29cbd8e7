#pragma once
// The receiver side of a front end that shows which receiver is plugged in
// and updates it on request, one thing at a time: the looks at what is
// present, the runs and their verdicts. It owns the protocol's records and
// the run, so that its host holds none of them. It is used from one thread
// at a time (the window's receiver thread), never from two at once.

#include "device/HidBus.h"
#include "host/Host.h"
#include "update/FirmwareSource.h"
#include "update/ReceiverAccess.h"
#include "update/Verdict.h"
#include "update/VerdictWords.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace updater {

class RunHistory;

// What a look found, as its host shows it.
struct ReceiverPresence {
    enum class Kind { BootLoader, NormalMode, Nothing };
    Kind kind = Kind::Nothing;
    // Receivers listed in boot-loader mode that this user may not open, with
    // what the user is told; empty for BootLoader (one that opens is there to
    // update).
    std::vector<AccessAdvice> refusingOpen;
};

// How one run ended, before its return is judged.
struct RunReport {
    // The run's own verdict; a verified run's comes with its return.
    Verdict verdict = Verdict::NoReceiver;
    bool verified = false;
    // For NoAccess: what the user is told.
    std::optional<AccessAdvice> refusedAccess;
    // For Busy: the node and what was refused.
    std::string accessProblem;
    // For WrongDeviceId: the device ID the boot loader reported.
    std::uint32_t deviceId = 0;
    // What an error that ended the run said; empty when none did. The run
    // is a failure then, its application not started.
    std::string error;
    // What the run's words need of it (update/VerdictWords.h).
    VerdictContext context;
};

class ReceiverDesk {
public:
    // Each run is recorded in `history` (update/RunHistory.h), verdict
    // included; null: nowhere.
    ReceiverDesk(HidBus& bus, Clock& clock, Log& log, std::vector<std::filesystem::path> udevRuleDirectories,
                 RunHistory* history);
    ~ReceiverDesk();
    ReceiverDesk(const ReceiverDesk&) = delete;
    ReceiverDesk& operator=(const ReceiverDesk&) = delete;

    // Looks at what is present. With `holdBootLoader`, a receiver in
    // boot-loader mode found stays open until the next look, run or letGo;
    // without, it is closed at once.
    ReceiverPresence look(bool holdBootLoader);

    // One whole run with `firmware`. `pump` is asked between the run's
    // waits, `progress` told every position, and `receiverOpened` called
    // once the receiver is open and the connect about to begin.
    RunReport run(const FirmwareSource& firmware, MessagePump& pump, ProgressBar& progress,
                  const std::function<void()>& receiverOpened);

    // The last run's verdict now: a verified run's by its receiver's return.
    // Nothing is opened.
    Verdict judgeReturn();

    // Ends the conversation with the receiver (a connected boot loader is
    // told to start its application) and closes every handle.
    void letGo();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace updater
