#pragma once
// What receiver-updater-cli tells its user, in one of three forms: progress
// bars that redraw in place on a terminal, plain lines when standard output
// is not a terminal, or one JSON object a line (--json). Every call may come
// from any receiver's thread.

#include "image/FirmwareFile.h"
#include "update/ReceiverService.h"
#include "update/Verdict.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace updater::cli {

// A receiver as the user names it: its device path and where it is plugged in.
struct ReceiverName {
    std::string path;
    std::string port;  // empty when not known
};

// How one receiver's update ended, or why a command ended without one: the
// verdicts of update/Verdict.h, with their JSON reasons and exit statuses.
using Reason = updater::Verdict;

struct Verdict {
    Reason reason = Reason::NoReceiver;
    std::string message;  // what happened and what to do, in the user's language
    // The failure in the words of the part that found it (the exchange's log
    // line), in English: --json carries it beside the message. Often empty.
    std::string detail{};
    bool ok() const { return exitStatusOf(reason) == kExitUpdated; }  // updated, or a dry run that would update
};

class Output {
public:
    virtual ~Output() = default;

    virtual void listed(const ListedReceiver& receiver) = 0;
    virtual void firmware(const CheckedFirmware& firmware) = 0;
    virtual void found(const ReceiverName& receiver) = 0;
    virtual void connected(const ReceiverName& receiver, const ReceiverIdentity& identity) = 0;
    virtual void progress(const ReceiverName& receiver, std::uint32_t written, std::uint32_t total) = 0;
    // The receiver has not answered for `waited`; the answer time-out comes
    // in `remaining`. Told about once a second while the wait lasts, `first`
    // the first time for this wait; the next progress, verified or result
    // ends it.
    virtual void awaitingAnswer(const ReceiverName& receiver, std::chrono::milliseconds waited,
                                std::chrono::milliseconds remaining, bool first) = 0;
    virtual void verified(const ReceiverName& receiver, std::uint16_t checksum) = 0;
    virtual void result(const ReceiverName& receiver, const Verdict& verdict) = 0;
    // In a dry run, `updated` counts the receivers that would be updated.
    virtual void tally(int updated, int failed, bool dryRun) = 0;
    // The command ends without an update: no receiver, a bad file.
    virtual void error(Reason reason, const std::string& message) = 0;
    // Something the user should know that is no event of a receiver.
    virtual void note(const std::string& message) = 0;
    // A line of the protocol's diagnostics (--verbose).
    virtual void diagnostic(const ReceiverName& receiver, std::string_view line) = 0;
};

// --json: every event as one line on `out`. With `emulated` (the receivers
// are the receiver emulator's), every line carries "emulator":true.
std::unique_ptr<Output> makeJsonOutput(std::ostream& out, std::ostream& errors, bool emulated = false);

// Text in the user's language: on a terminal `terminalColumns` wide,
// progress bars that redraw in place; with 0 (not a terminal), plain lines
// (a line each tenth of the image). With `emulated`, the firmware line and
// every result line begin with a mark that says so.
std::unique_ptr<Output> makeTextOutput(std::ostream& out, std::ostream& errors, int terminalColumns,
                                       bool emulated = false);

// The terminal columns UTF-8 text takes, by Unicode's East Asian width:
// Chinese, Japanese and Korean characters two each, combining marks none.
std::size_t displayColumns(std::string_view text);

// The longest start of `text` that takes at most `columns` terminal columns.
std::string cutToColumns(std::string_view text, std::size_t columns);

// `text` in lines of at most `columns` terminal columns, broken where
// Unicode's line-breaking rules allow: at spaces, and between Chinese or
// Japanese characters but not before a closing mark or after an opening one,
// never at a no-break space; Korean only at spaces. A word longer than a
// line has a line of its own.
std::vector<std::string> wrapText(std::string_view text, std::size_t columns);

// "[#####.....]  50%  30,720/61,440 B  15.0 KiB/s" for a bar `width` marks wide,
// the numbers as the user's language writes them.
std::string progressBarText(std::uint32_t written, std::uint32_t total, std::chrono::milliseconds elapsed, int width);

}  // namespace updater::cli
