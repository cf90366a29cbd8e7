#pragma once
// How one receiver's update ended: the one list of verdicts that the command
// line puts into its JSON `reason` and exit status and the window into its
// screen, and the one rule that makes one exit status of several verdicts.

#include "update/ReturnMatch.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace updater {

// The command line's exit statuses.
inline constexpr int kExitUpdated = 0;     // every update verified, every receiver back in normal mode
inline constexpr int kExitFailed = 1;      // an update failed
inline constexpr int kExitUsage = 2;       // a usage error or a firmware file that cannot be written; nothing written
inline constexpr int kExitNoReceiver = 3;  // no receiver in boot-loader mode
inline constexpr int kExitNoAccess = 4;    // a receiver is present but cannot be opened (or another process holds it)
inline constexpr int kExitInterrupted = 130;  // Ctrl-C

enum class Verdict {
    Updated,            // verified, and back in normal mode
    ProgrammingFailed,  // not all written or not verified; the application was not started
    ConnectFailed,      // the boot loader did not answer the connect as it should
    Unplugged,          // the receiver was pulled out during the run; the application was not started
    NotBack,            // verified and started, but not back in normal mode in time
    NotMatched,         // something came back, but it cannot be told whether it is this receiver
    BackInBootLoader,   // verified and started, but back on its port in boot-loader mode: the application did not start
    NoAccess,           // present, but this user may not open it
    Busy,               // present, but another process holds it
    NoReceiver,         // no receiver in boot-loader mode (or it went away)
    SeveralReceivers,   // several in boot-loader mode, and none named: a usage error; nothing written
    StandInRefused,     // the demonstration image and a real receiver; nothing written
    WrongDeviceId,      // a boot loader whose device ID the firmware is not for; nothing written
    BadFirmware,        // the firmware failed its checks; nothing written
    BadSignature,       // the firmware file's signature is missing or fails (a build with keys); nothing written
    Interrupted,        // stopped by the user
    CannotStart,        // what watches Ctrl-C or the runs could not be made; nothing opened
    WouldUpdate,        // a dry run: every check passed; nothing written, left in boot-loader mode
};

// The steps of a run, in their order: where it ended.
enum class RunStep {
    Open,      // open the receiver and check that it is what was listed; the image's rule for it
    Identify,  // synchronise, read the version, the device ID and the configuration: nothing changes on it
    Prepare,   // the flash size (old boot loaders), the image loaded from its lines
    Program,   // the image's data packets
    Verify,    // the boot loader's checksum against the image's
    Start,     // RunApplication, after a verified programming only
    Return,    // the receiver's return in normal mode
};

// What the window shows for a verdict once the run is judged (a run that
// wrote nothing is told why in a message box besides).
enum class VerdictScreen {
    Success,  // the success screen
    Failure,  // the failure screen
};

struct VerdictFacts {
    Verdict verdict;
    std::string_view reason;  // the JSON `reason`
    int exitStatus;           // a command that ended for this reason alone
    VerdictScreen screen;
};

inline constexpr std::array<VerdictFacts, 18> kVerdicts = {{
    {Verdict::Updated, "updated", kExitUpdated, VerdictScreen::Success},
    {Verdict::ProgrammingFailed, "programming-failed", kExitFailed, VerdictScreen::Failure},
    {Verdict::ConnectFailed, "connect-failed", kExitFailed, VerdictScreen::Failure},
    {Verdict::Unplugged, "unplugged", kExitFailed, VerdictScreen::Failure},
    {Verdict::NotBack, "not-back", kExitFailed, VerdictScreen::Failure},
    {Verdict::NotMatched, "not-matched", kExitFailed, VerdictScreen::Failure},
    {Verdict::BackInBootLoader, "back-in-bootloader", kExitFailed, VerdictScreen::Failure},
    {Verdict::NoAccess, "no-access", kExitNoAccess, VerdictScreen::Failure},
    {Verdict::Busy, "busy", kExitNoAccess, VerdictScreen::Failure},
    {Verdict::NoReceiver, "no-receiver", kExitNoReceiver, VerdictScreen::Failure},
    {Verdict::SeveralReceivers, "several-receivers", kExitUsage, VerdictScreen::Failure},
    {Verdict::StandInRefused, "stand-in-refused", kExitUsage, VerdictScreen::Failure},
    {Verdict::WrongDeviceId, "wrong-device-id", kExitUsage, VerdictScreen::Failure},
    {Verdict::BadFirmware, "bad-firmware", kExitUsage, VerdictScreen::Failure},
    {Verdict::BadSignature, "bad-signature", kExitUsage, VerdictScreen::Failure},
    {Verdict::Interrupted, "interrupted", kExitInterrupted, VerdictScreen::Failure},
    {Verdict::CannotStart, "cannot-start", kExitFailed, VerdictScreen::Failure},
    {Verdict::WouldUpdate, "would-update", kExitUpdated, VerdictScreen::Success},
}};

const VerdictFacts& factsOf(Verdict verdict);
inline std::string_view reasonName(Verdict verdict) { return factsOf(verdict).reason; }
inline int exitStatusOf(Verdict verdict) { return factsOf(verdict).exitStatus; }
inline VerdictScreen screenOf(Verdict verdict) { return factsOf(verdict).screen; }

// Every reason, in the table's order, joined by ", ".
std::string reasonList();

// The exit statuses of failures, the one that wins first: when several
// receivers were updated, the command exits with the first of these that
// one of their verdicts has, else 0; an interruption gives 130 whatever the
// verdicts.
inline constexpr std::array<int, 4> kExitStatusPrecedence = {kExitFailed, kExitUsage, kExitNoAccess, kExitNoReceiver};

int combinedExitStatus(std::span<const Verdict> verdicts, bool interrupted);

// The verdict of a verified run once its receiver's return is judged.
Verdict verdictOfReturn(ReturnState state);

}  // namespace updater
