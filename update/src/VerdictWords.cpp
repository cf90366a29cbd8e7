#include "update/VerdictWords.h"

#include "protocol/IspLink.h"
#include "protocol/IspPacket.h"
#include "update/FirmwareSource.h"

#include <cstdio>

namespace updater {

namespace {

#define VERDICT_WORDS(text) UPDATER_WORDING("Verdict", text)

// English text the program did not write, passed on as it is.
Wording verbatim(std::string text) { return {"%1", {std::move(text)}}; }

std::string checksumDigits(std::uint16_t checksum) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(checksum));
    return digits;
}

const Wording kStaysInBootLoader{
    VERDICT_WORDS("the application was not started: the receiver stays in boot-loader mode, ready for another try"),
    {}};

// What stopped the connect or the programming: the exchange's failure, or,
// when every exchange went through, what the last answer said that cannot be
// taken (the sums differ, a version or device ID that is none).
Wording exchangeFailure(const FailedExchange& exchange, Verdict verdict, std::uint16_t expectedChecksum) {
    switch (exchange.error) {
    case IspError::Ok:
        if (verdict == Verdict::ProgrammingFailed) {
            return {VERDICT_WORDS("the boot loader reports another checksum than the image's, 0x%1"),
                    {checksumDigits(expectedChecksum)}};
        }
        return {VERDICT_WORDS("the answer holds no value this program can take"), {}};
    case IspError::ShortAnswer: return {VERDICT_WORDS("the answer was shorter than a whole packet"), {}};
    case IspError::EchoMismatch: return {VERDICT_WORDS("the answer echoed another checksum than the request's"), {}};
    case IspError::Timeout: return {VERDICT_WORDS("no answer came within the time-out"), {}};
    case IspError::WriteRefused: return {VERDICT_WORDS("the request could not be written"), {}};
    case IspError::WriteUnfinished: return {VERDICT_WORDS("the request's write did not finish in time"), {}};
    case IspError::ReadFailed: return {VERDICT_WORDS("the answer could not be read"), {}};
    case IspError::NoDevice: return {VERDICT_WORDS("no receiver was open to send to"), {}};
    // A stop and a pulled receiver have verdicts of their own, worded there.
    case IspError::Unplugged:
    case IspError::Stopped: break;
    }
    return verbatim(std::string(errorName(exchange.error)));
}

VerdictWords failedRun(Verdict verdict, const VerdictContext& context) {
    if (!context.unexpected.empty()) {
        return {context.verified ? Wording{VERDICT_WORDS("the update ended unexpectedly (%1) after programming was "
                                                         "verified; the application may have started: check it "
                                                         "with receiver-updater-cli list"),
                                           {context.unexpected}}
                                 : Wording{VERDICT_WORDS("the update ended unexpectedly (%1); the receiver stays in "
                                                         "boot-loader mode, ready for another try"),
                                           {context.unexpected}},
                std::nullopt,
                {},
                std::nullopt};
    }
    // Where programming stopped, as the chunk does in the log: the bytes the
    // boot loader had taken by then.
    const bool stoppedInTheImage = context.total != 0 && context.acknowledged < context.total;
    VerdictWords words{
        verdict == Verdict::ConnectFailed ? Wording{VERDICT_WORDS("the boot loader did not answer as it should"), {}}
        : stoppedInTheImage               ? Wording{VERDICT_WORDS("programming failed after %1 of %2 bytes"),
                                      {std::to_string(context.acknowledged), std::to_string(context.total)}}
                                          : Wording{VERDICT_WORDS("programming failed"), {}},
        std::nullopt,
        {},
        kStaysInBootLoader};
    if (context.exchange) {
        words.cause = exchangeFailure(*context.exchange, verdict, context.expectedChecksum);
        const bool sumsDiffer = context.exchange->error == IspError::Ok && verdict == Verdict::ProgrammingFailed;
        if (!sumsDiffer) {
            words.command = std::string(commandName(context.exchange->command));
        }
    }
    return words;
}

VerdictWords said(Wording wording) { return {std::move(wording), std::nullopt, {}, std::nullopt}; }

}  // namespace

Wording verdictName(Verdict verdict) {
    switch (verdict) {
    case Verdict::Updated: return {VERDICT_WORDS("updated"), {}};
    case Verdict::ProgrammingFailed: return {VERDICT_WORDS("programming failed"), {}};
    case Verdict::ConnectFailed: return {VERDICT_WORDS("connect failed"), {}};
    case Verdict::Unplugged: return {VERDICT_WORDS("unplugged"), {}};
    case Verdict::NotBack: return {VERDICT_WORDS("did not come back"), {}};
    case Verdict::NotMatched: return {VERDICT_WORDS("return not confirmed"), {}};
    case Verdict::BackInBootLoader: return {VERDICT_WORDS("back in boot-loader mode"), {}};
    case Verdict::NoAccess: return {VERDICT_WORDS("no access"), {}};
    case Verdict::Busy: return {VERDICT_WORDS("busy"), {}};
    case Verdict::NoReceiver: return {VERDICT_WORDS("no receiver in boot-loader mode"), {}};
    case Verdict::StandInRefused: return {VERDICT_WORDS("demonstration image refused"), {}};
    case Verdict::WrongDeviceId: return {VERDICT_WORDS("wrong device ID"), {}};
    case Verdict::BadFirmware: return {VERDICT_WORDS("firmware refused"), {}};
    case Verdict::BadSignature: return {VERDICT_WORDS("signature refused"), {}};
    case Verdict::Interrupted: return {VERDICT_WORDS("interrupted"), {}};
    case Verdict::CannotStart: return {VERDICT_WORDS("could not start"), {}};
    case Verdict::WouldUpdate: return {VERDICT_WORDS("would be updated"), {}};
    }
    return verbatim(std::string(reasonName(verdict)));
}

VerdictWords verdictWords(Verdict verdict, const VerdictContext& context) {
    switch (verdict) {
    case Verdict::Updated: return said({VERDICT_WORDS("back in normal mode"), {}});
    case Verdict::ProgrammingFailed:
    case Verdict::ConnectFailed: return failedRun(verdict, context);
    case Verdict::Unplugged:
        return said(context.verified
                        ? Wording{VERDICT_WORDS("the receiver was unplugged after its firmware was verified, before "
                                                "its application was started: plug it in again and check it with "
                                                "receiver-updater-cli list"),
                                  {}}
                        : Wording{VERDICT_WORDS("the receiver was unplugged; the application was not started: plug "
                                                "it in again and start the update again"),
                                  {}});
    case Verdict::NotBack:
        return said({VERDICT_WORDS("verified and started, but the receiver did not come back in normal mode within "
                                   "%1 s: unplug it, plug it in again and check it with receiver-updater-cli list"),
                     {std::to_string(context.returnWait.count() / 1000)}});
    case Verdict::NotMatched:
        return said({VERDICT_WORDS("verified and started, but the receiver that came back cannot be told from "
                                   "another (its port is not known): check it with receiver-updater-cli list"),
                     {}});
    case Verdict::BackInBootLoader:
        return said(context.watching
                        ? Wording{VERDICT_WORDS("came back in boot-loader mode: the application did not start; it "
                                                "is not updated again until it has been unplugged"),
                                  {}}
                        : Wording{VERDICT_WORDS("came back in boot-loader mode: the application did not start"), {}});
    case Verdict::NoAccess: return said({VERDICT_WORDS("the receiver cannot be opened (%1)"), {context.node}});
    case Verdict::Busy:
        return {{VERDICT_WORDS("%1 is in use by another process"), {context.node}},
                std::nullopt,
                {},
                Wording{VERDICT_WORDS("another program (the window, or another receiver-updater-cli) is updating "
                                      "this receiver: wait for it to finish"),
                        {}}};
    case Verdict::NoReceiver: return said({VERDICT_WORDS("the receiver is no longer there in boot-loader mode"), {}});
    case Verdict::StandInRefused:
        return said({VERDICT_WORDS("nothing was written: the built-in image is demonstration data and is never "
                                   "written to a real receiver; give the receiver's firmware with --firmware "
                                   "FILE.hex"),
                     {}});
    case Verdict::WrongDeviceId:
        return said({VERDICT_WORDS("not the receiver this firmware is for: device ID %1, expected %2; nothing was "
                                   "written"),
                     {deviceIdText(context.deviceId), deviceIdsText(context.deviceIds)}});
    case Verdict::BadFirmware: {
        VerdictWords words = said({VERDICT_WORDS("the image did not load; nothing was written"), {}});
        if (!context.detail.empty()) {
            words.cause = verbatim(context.detail);
        }
        return words;
    }
    case Verdict::BadSignature: {
        VerdictWords words = said({VERDICT_WORDS("the firmware file has no good signature; nothing was written"), {}});
        if (!context.detail.empty()) {
            words.cause = verbatim(context.detail);
        }
        return words;
    }
    case Verdict::Interrupted:
        // A stop that came while RunApplication was on its way waited for
        // its write: started when that write was taken.
        if (context.awaitingReturn && context.startSent) {
            return said({VERDICT_WORDS("interrupted while waiting for the receiver to come back; its firmware was "
                                       "verified and started: check it with receiver-updater-cli list"),
                         {}});
        }
        if (context.awaitingReturn || context.verified) {
            return said({VERDICT_WORDS("interrupted after programming was verified; the application may have "
                                       "started: check it with receiver-updater-cli list"),
                         {}});
        }
        return said({VERDICT_WORDS("interrupted; the application was not started: the receiver stays in "
                                   "boot-loader mode, ready for another try"),
                     {}});
    case Verdict::CannotStart:
        return said({VERDICT_WORDS("the update could not be started (%1); nothing was written"), {context.unexpected}});
    case Verdict::WouldUpdate:
        return said({VERDICT_WORDS("every check passed; nothing was written: the receiver stays in boot-loader mode, "
                                   "ready for the update"),
                     {}});
    }
    return said(verdictName(verdict));
}

std::string VerdictWords::english() const {
    std::string text = said.english();
    if (cause) {
        text += " (" + (command.empty() ? std::string() : command + ": ") + cause->english() + ")";
    }
    if (then) {
        text += "; " + then->english();
    }
    return text;
}

}  // namespace updater
