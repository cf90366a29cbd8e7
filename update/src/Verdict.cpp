/*
 * Turns what one update run ended with into a verdict, and a set of verdicts into one exit status.
 * A run is judged in two steps: verdictOfRun takes the outcome of programming, and when that is
 * Verified, verdictOfReturn decides from how the receiver came back.
 */
#include "update/Verdict.h"

#include "update/UpdateRun.h"

#include <algorithm>

namespace updater {

const VerdictFacts& factsOf(Verdict verdict) {
    // The table is in the enumeration's order (checked by the tests).
    return kVerdicts[static_cast<std::size_t>(verdict)];
}

std::string reasonList() {
    std::string list;
    for (const VerdictFacts& facts : kVerdicts) {
        list += (list.empty() ? "" : ", ") + std::string(facts.reason);
    }
    return list;
}

int combinedExitStatus(std::span<const Verdict> verdicts, bool interrupted) {
    // An interruption outranks the precedence table, whether the caller flags it or one of the
    // verdicts carries it.
    if (interrupted || std::ranges::find(verdicts, Verdict::Interrupted) != verdicts.end()) {
        return kExitInterrupted;
    }
    // The table's order decides, not the order of the verdicts: the first status in it that some
    // verdict has is returned.
    for (const int status : kExitStatusPrecedence) {
        if (std::ranges::any_of(verdicts, [&](Verdict verdict) { return exitStatusOf(verdict) == status; })) {
            return status;
        }
    }
    // Also the answer for an empty span, which matches nothing above.
    return kExitUpdated;
}

Verdict verdictOfRun(UpdateOutcome outcome) {
    switch (outcome) {
    case UpdateOutcome::NoReceiver: return Verdict::NoReceiver;
    case UpdateOutcome::NoAccess: return Verdict::NoAccess;
    case UpdateOutcome::ReceiverBusy: return Verdict::Busy;
    case UpdateOutcome::ConnectFailed: return Verdict::ConnectFailed;
    case UpdateOutcome::ImageRejected: return Verdict::BadFirmware;
    case UpdateOutcome::StandInRefused: return Verdict::StandInRefused;
    case UpdateOutcome::WrongDeviceId: return Verdict::WrongDeviceId;
    case UpdateOutcome::ProgrammingFailed: return Verdict::ProgrammingFailed;
    case UpdateOutcome::Unplugged: return Verdict::Unplugged;
    case UpdateOutcome::Stopped: return Verdict::Interrupted;
    case UpdateOutcome::DryRunPassed: return Verdict::WouldUpdate;
    case UpdateOutcome::Verified: break;  // judged by the return
    }
    // Verified lands here, so NotBack stands unless the return says better.
    return Verdict::NotBack;
}

Verdict verdictOfReturn(ReturnState state) {
    switch (state) {
    case ReturnState::Back: return Verdict::Updated;
    case ReturnState::Unconfirmed: return Verdict::NotMatched;
    case ReturnState::BackInBootLoader: return Verdict::BackInBootLoader;
    case ReturnState::Pending: break;
    }
    // A return still pending when it is judged counts as not back.
    return Verdict::NotBack;
}

}  // namespace updater
