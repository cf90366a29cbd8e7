/*
 * Puts verdicts into words: verdictName gives a short label, verdictWords the full explanation for
 * one receiver. An explanation has a main sentence, and optionally a cause, the command that cause
 * belongs to and a closing clause. They stay separate Wording values with their arguments, so that
 * a front end can translate them, and VerdictWords::english joins them into one line. The
 * context's flags, such as verified, awaitingReturn and startSent, choose between sentences that
 * tell the user different things about the receiver's state, so they must describe how far the run
 * really got.
 */
#include "update/VerdictWords.h"

#include "host/NumberText.h"
#include "protocol/IspLink.h"
#include "protocol/IspPacket.h"
#include "update/FirmwareSource.h"

#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace updater {

namespace {

// English text the program did not write, passed on as it is.
Wording verbatim(std::string text) { return {"%1", {std::move(text)}}; }

// Device IDs as list writes them (00a31602), for a front end to join as the
// user's language joins a list.
WordingValue deviceIdItems(std::span<const std::uint32_t> deviceIds) {
    // Each ID becomes its own item and the order is kept; no separator is put in here, because
    // that belongs to the language.
    std::vector<std::string> items;
    for (const std::uint32_t deviceId : deviceIds) items.push_back(hex32(deviceId));
    return WordingValue::list(std::move(items));
}

// The closing clause for failed runs. failedRun leaves it out when the run ended unexpectedly,
// since those sentences say themselves where the receiver stands.
const Wording kStaysInBootLoader{
    UPDATER_WORDING("Verdict",
                    "the application was not started: the receiver stays in boot-loader mode, ready for another try"),
    {}};

// What stopped the connect or the programming: the exchange's failure, or,
// when every exchange went through, what the last answer said that cannot be
// taken (the sums differ, a version or device ID that is none).
Wording exchangeFailure(const FailedExchange& exchange, Verdict verdict, std::uint16_t expectedChecksum) {
    // The verdict matters only for Ok, where the exchange itself does not tell what went wrong.
    // Every other error is worded from its code alone.
    switch (exchange.error) {
    case IspError::Ok:
        // Under ProgrammingFailed, an exchange that went through means the checksum comparison
        // failed. The sentence gives the image's sum, the one that was expected, and not the sum
        // the boot loader reported.
        if (verdict == Verdict::ProgrammingFailed) {
            return {UPDATER_WORDING("Verdict", "the boot loader reports another checksum than the image's, %1"),
                    {hex16(expectedChecksum)}};
        }
        // Ok with ConnectFailed: an answer arrived intact, but its content could not be used.
        return {UPDATER_WORDING("Verdict", "the answer holds no value this program can take"), {}};
    case IspError::ShortAnswer: return {UPDATER_WORDING("Verdict", "the answer was shorter than a whole packet"), {}};
    case IspError::EchoMismatch:
        return {UPDATER_WORDING("Verdict", "the answer echoed another checksum than the request's"), {}};
    case IspError::Timeout: return {UPDATER_WORDING("Verdict", "no answer came within the time-out"), {}};
    case IspError::WriteRefused: return {UPDATER_WORDING("Verdict", "the request could not be written"), {}};
    case IspError::WriteUnfinished:
        return {UPDATER_WORDING("Verdict", "the request's write did not finish in time"), {}};
    case IspError::ReadFailed: return {UPDATER_WORDING("Verdict", "the answer could not be read"), {}};
    case IspError::NoDevice: return {UPDATER_WORDING("Verdict", "no receiver was open to send to"), {}};
    // A stop and a pulled receiver have verdicts of their own, worded there.
    case IspError::Unplugged:
    case IspError::Stopped: break;
    }
    // Reached by the two errors above and by a value that has no case. The error's name goes out
    // untranslated, so the cause is still not left blank.
    return verbatim(std::string(errorName(exchange.error)));
}

// Words for ConnectFailed and ProgrammingFailed, the two verdicts verdictWords sends here. An
// unexpected end is told first and alone; otherwise the sentence says how far the run got, and the
// failed exchange, if there is one, supplies the cause.
VerdictWords failedRun(Verdict verdict, const VerdictContext& context) {
    if (!context.unexpected.empty()) {
        // The verified flag decides what may be promised. Before verification the receiver is said
        // to be still in boot-loader mode; after it the application may already be running, so the
        // user is told to check instead.
        return {context.verified ? Wording{UPDATER_WORDING("Verdict",
                                                           "the update ended unexpectedly (%1) after programming was "
                                                           "verified; the application may have started: check it "
                                                           "with receiver-updater-cli list"),
                                           {context.unexpected}}
                                 : Wording{UPDATER_WORDING("Verdict",
                                                           "the update ended unexpectedly (%1); the receiver stays in "
                                                           "boot-loader mode, ready for another try"),
                                           {context.unexpected}},
                std::nullopt,
                {},
                std::nullopt};
    }
    // Where programming stopped, as the chunk does in the log: the bytes the
    // boot loader had taken by then.
    const bool stoppedInTheImage = context.total != 0 && context.acknowledged < context.total;
    // ConnectFailed is tested first, so byte counts play no part in it. With 4096 of 65536 bytes
    // acknowledged the sentence is "programming failed after 4096 of 65536 bytes". With all 65536
    // acknowledged, or a total of 0, it is only "programming failed", because the failure was not
    // within the image.
    VerdictWords words{verdict == Verdict::ConnectFailed
                           ? Wording{UPDATER_WORDING("Verdict", "the boot loader did not answer as it should"), {}}
                       : stoppedInTheImage
                           ? Wording{UPDATER_WORDING("Verdict", "programming failed after %1 of %2 bytes"),
                                     {WordingValue::count(context.acknowledged), WordingValue::count(context.total)}}
                           : Wording{UPDATER_WORDING("Verdict", "programming failed"), {}},
                       std::nullopt,
                       {},
                       kStaysInBootLoader};
    // Without a recorded exchange the cause stays unset and english() prints no brackets.
    if (context.exchange) {
        words.cause = exchangeFailure(*context.exchange, verdict, context.expectedChecksum);
        const bool sumsDiffer = context.exchange->error == IspError::Ok && verdict == Verdict::ProgrammingFailed;
        // The command is named for every cause but differing checksums: there the request was
        // answered properly, and it is the sum that is wrong.
        if (!sumsDiffer) {
            words.command = std::string(commandName(context.exchange->command));
        }
    }
    return words;
}

// For verdicts that need one sentence only: no cause, no command and no closing clause. Callers
// may still set a cause afterwards, as the firmware and signature cases do.
VerdictWords said(Wording wording) { return {std::move(wording), std::nullopt, {}, std::nullopt}; }

}  // namespace

Wording verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Updated: return {UPDATER_WORDING("Verdict", "updated"), {}};
    case Verdict::ProgrammingFailed: return {UPDATER_WORDING("Verdict", "programming failed"), {}};
    case Verdict::ConnectFailed: return {UPDATER_WORDING("Verdict", "connect failed"), {}};
    case Verdict::Unplugged: return {UPDATER_WORDING("Verdict", "unplugged"), {}};
    case Verdict::NotBack: return {UPDATER_WORDING("Verdict", "did not come back"), {}};
    case Verdict::NotMatched: return {UPDATER_WORDING("Verdict", "return not confirmed"), {}};
    case Verdict::BackInBootLoader: return {UPDATER_WORDING("Verdict", "back in boot-loader mode"), {}};
    case Verdict::NoAccess: return {UPDATER_WORDING("Verdict", "no access"), {}};
    case Verdict::Busy: return {UPDATER_WORDING("Verdict", "busy"), {}};
    case Verdict::NoReceiver: return {UPDATER_WORDING("Verdict", "no receiver in boot-loader mode"), {}};
    case Verdict::SeveralReceivers: return {UPDATER_WORDING("Verdict", "several receivers"), {}};
    case Verdict::StandInRefused: return {UPDATER_WORDING("Verdict", "demonstration image refused"), {}};
    case Verdict::WrongDeviceId: return {UPDATER_WORDING("Verdict", "wrong device ID"), {}};
    case Verdict::BadFirmware: return {UPDATER_WORDING("Verdict", "firmware refused"), {}};
    case Verdict::BadSignature: return {UPDATER_WORDING("Verdict", "signature refused"), {}};
    case Verdict::Interrupted: return {UPDATER_WORDING("Verdict", "interrupted"), {}};
    case Verdict::CannotStart: return {UPDATER_WORDING("Verdict", "could not start"), {}};
    case Verdict::WouldUpdate: return {UPDATER_WORDING("Verdict", "would be updated"), {}};
    }
    // Only a value without a case above gets here; it is shown by its reason name, untranslated.
    return verbatim(std::string(reasonName(verdict)));
}

// Explains a verdict using the facts in the context. Each case reads only the fields it needs, so
// the caller has to fill those that belong to the verdict, such as node for NoAccess and Busy or
// deviceId and deviceIds for WrongDeviceId.
VerdictWords verdictWords(Verdict verdict, const VerdictContext& context) {
    switch (verdict) {
    case Verdict::Updated: return said({UPDATER_WORDING("Verdict", "back in normal mode"), {}});
    case Verdict::ProgrammingFailed:
    case Verdict::ConnectFailed: return failedRun(verdict, context);
    case Verdict::Unplugged:
        // Verification separates the two pieces of advice: with verified firmware a check is
        // enough, without it the update has to be started again.
        return said(context.verified
                        ? Wording{UPDATER_WORDING("Verdict",
                                                  "the receiver was unplugged after its firmware was verified, before "
                                                  "its application was started: plug it in again and check it with "
                                                  "receiver-updater-cli list"),
                                  {}}
                        : Wording{UPDATER_WORDING("Verdict",
                                                  "the receiver was unplugged; the application was not started: plug "
                                                  "it in again and start the update again"),
                                  {}});
    case Verdict::NotBack:
        // The wait is divided by 1000 to give the seconds in the sentence, and the remainder is
        // dropped: a count of 2500 reads as "2 s".
        return said({UPDATER_WORDING("Verdict",
                                     "verified and started, but the receiver did not come back in normal mode within "
                                     "%1 s: unplug it, plug it in again and check it with receiver-updater-cli list"),
                     {WordingValue::count(static_cast<std::uint64_t>(context.returnWait.count() / 1000))}});
    case Verdict::NotMatched:
        return said({UPDATER_WORDING("Verdict",
                                     "verified and started, but the receiver that came back cannot be told from "
                                     "another (its port is not known): check it with receiver-updater-cli list"),
                     {}});
    case Verdict::BackInBootLoader:
        // Only a watching run adds that the receiver is left alone until it is unplugged;
        // otherwise the sentence ends with the failed start.
        return said(
            context.watching
                ? Wording{UPDATER_WORDING("Verdict",
                                          "came back in boot-loader mode: the application did not start; it "
                                          "is not updated again until it has been unplugged"),
                          {}}
                : Wording{UPDATER_WORDING("Verdict", "came back in boot-loader mode: the application did not start"),
                          {}});
    case Verdict::NoAccess:
        return said({UPDATER_WORDING("Verdict", "the receiver cannot be opened (%1)"), {context.node}});
    case Verdict::Busy:
        // Built in full instead of with said(), because this verdict has a closing clause: what to
        // do while the other program holds the receiver.
        return {{UPDATER_WORDING("Verdict", "%1 is in use by another process"), {context.node}},
                std::nullopt,
                {},
                Wording{UPDATER_WORDING("Verdict",
                                        "another program (the window, or another receiver-updater-cli) is updating "
                                        "this receiver: wait for it to finish"),
                        {}}};
    case Verdict::NoReceiver:
        return said({UPDATER_WORDING("Verdict", "the receiver is no longer there in boot-loader mode"), {}});
    // Told with the receivers found, by the front end that met them.
    case Verdict::SeveralReceivers: break;
    case Verdict::StandInRefused:
        return said({UPDATER_WORDING("Verdict",
                                     "nothing was written: the built-in image is demonstration data and is never "
                                     "written to a real receiver; give the receiver's firmware with --firmware "
                                     "FILE.hex"),
                     {}});
    case Verdict::WrongDeviceId:
        // The second argument is a list value, so that several accepted IDs fit into the one
        // placeholder.
        return said({UPDATER_WORDING("Verdict",
                                     "not the receiver this firmware is for: device ID %1, expected %2; nothing was "
                                     "written"),
                     {hex32(context.deviceId), deviceIdItems(context.deviceIds)}});
    case Verdict::BadFirmware: {
        VerdictWords words = said({UPDATER_WORDING("Verdict", "the image did not load; nothing was written"), {}});
        // An empty detail leaves the cause unset; setting it anyway would make english() print
        // empty brackets.
        if (!context.detail.empty()) {
            words.cause = verbatim(context.detail);
        }
        return words;
    }
    case Verdict::BadSignature: {
        VerdictWords words =
            said({UPDATER_WORDING("Verdict", "the firmware file has no good signature; nothing was written"), {}});
        // The same rule as for BadFirmware: the detail becomes the cause only when there is one.
        if (!context.detail.empty()) {
            words.cause = verbatim(context.detail);
        }
        return words;
    }
    case Verdict::Interrupted:
        // A stop that came while RunApplication was on its way waited for
        // its write: started when that write was taken.
        if (context.awaitingReturn && context.startSent) {
            // The narrowest case has to come first, since the next condition holds for it as well.
            // Only here is it known that the start was sent, so only here does the text say
            // "started".
            return said({UPDATER_WORDING("Verdict",
                                         "interrupted while waiting for the receiver to come back; its firmware was "
                                         "verified and started: check it with receiver-updater-cli list"),
                         {}});
        }
        // Either flag means that programming was verified, but not that the start went out, hence
        // "may have started".
        if (context.awaitingReturn || context.verified) {
            return said({UPDATER_WORDING("Verdict",
                                         "interrupted after programming was verified; the application may have "
                                         "started: check it with receiver-updater-cli list"),
                         {}});
        }
        // Neither waiting for the return nor verified: the stop came before the application could
        // be started, so the update can be tried again.
        return said({UPDATER_WORDING("Verdict",
                                     "interrupted; the application was not started: the receiver stays in "
                                     "boot-loader mode, ready for another try"),
                     {}});
    case Verdict::CannotStart:
        // The context's unexpected text gives the reason here, inside the sentence and not as a
        // separate cause.
        return said({UPDATER_WORDING("Verdict", "the update could not be started (%1); nothing was written"),
                     {context.unexpected}});
    case Verdict::WouldUpdate:
        return said({UPDATER_WORDING("Verdict",
                                     "every check passed; nothing was written: the receiver stays in "
                                     "boot-loader mode, ready for the update"),
                     {}});
    }
    // SeveralReceivers comes here, and so does a value without a case; the short name then serves
    // as the whole sentence.
    return said(verdictName(verdict));
}

// Joins the parts as "sentence (command: cause); closing clause", leaving out what is not set. A
// connect that timed out reads "the boot loader did not answer as it should", then the command and
// "no answer came within the time-out" in brackets, then the clause about boot-loader mode.
std::string VerdictWords::english() const {
    std::string text = said.english();
    if (cause) {
        // The command is printed only together with a cause; without one it is dropped, even if it
        // is set.
        text += " (" + (command.empty() ? std::string() : command + ": ") + cause->english() + ")";
    }
    if (then) {
        text += "; " + then->english();
    }
    return text;
}

}  // namespace updater
