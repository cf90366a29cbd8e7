#pragma once
// What a verdict tells the user, in English with the values apart
// (image/Wording.h), so that the window, the command line and the history
// say it alike and each in the user's language: the verdict's name, for a
// table's cell, and the words a run that ended with it gives, from what is
// known of that run. Their translations are kept under the context
// kVerdictWordsContext in resources/translations/words.json.

#include "image/Wording.h"
#include "update/Verdict.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace updater {

inline constexpr const char* kVerdictWordsContext = "Verdict";

// The verdict's name: "updated", "unplugged", "did not come back", ...
Wording verdictName(Verdict verdict);

enum class IspError : std::int32_t;  // protocol/IspLink.h

// The exchange a connect or programming ended at: the command under way and
// what its exchange came to (IspLink's currentCommand and lastError).
struct FailedExchange {
    std::uint32_t command = 0;
    IspError error{};  // IspError::Ok
};

// What is known of a run's end, as far as its words need it; what a front
// end does not know stays at its default.
struct VerdictContext {
    // Programming was verified: after that, an unplug or a stop may have
    // left the application started.
    bool verified = false;
    // The stop came while the return was awaited, and whether
    // RunApplication's write had been taken then.
    bool awaitingReturn = false;
    bool startSent = false;
    // --watch: a receiver back in boot-loader mode is passed over until it
    // has been unplugged.
    bool watching = false;
    // The bytes of the image the boot loader had taken, of how many (0 of 0:
    // programming did not begin).
    std::uint32_t acknowledged = 0;
    std::uint32_t total = 0;
    std::optional<FailedExchange> exchange;
    // The image's checksum, which the boot loader's differed from when every
    // exchange went through.
    std::uint16_t expectedChecksum = 0;
    // For WrongDeviceId: the device ID reported and those the firmware is for.
    std::uint32_t deviceId = 0;
    std::vector<std::uint32_t> deviceIds;
    // For Busy: the node another process holds.
    std::string node;
    // For BadFirmware and BadSignature: the check's English line, what failed and where.
    std::string detail;
    // What an error that ended the run said; empty when none did.
    std::string unexpected;
    // How long the return was awaited.
    std::chrono::milliseconds returnWait{0};
};

// A run's end in words: what happened, why (the exchange's failure, the
// checksum the boot loader reported, the loader's line), and what follows
// or what to do. A front end joins them as the language joins "%1 (%2)" and
// "%1; %2"; english() does it in English. Wordings whose format is "%1"
// carry English text the program did not write (an error's, the loader's).
struct VerdictWords {
    Wording said;
    std::optional<Wording> cause;
    // The boot-loader command the cause happened at ("GetVersion"), put
    // before it as "%1: %2"; empty when none.
    std::string command;
    std::optional<Wording> then;

    std::string english() const;
};

VerdictWords verdictWords(Verdict verdict, const VerdictContext& context = {});

}  // namespace updater
