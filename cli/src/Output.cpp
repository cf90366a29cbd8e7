/*
 * Reports the course of receiver updates through one Output interface, either as a JSON object on
 * each line or as text for people. The JSON side keeps no state between events. The text side
 * keeps a row for each receiver under way, keyed by its path: events change the row, and the
 * result removes it and prints a lasting line above the others. Without a terminal there are no
 * rows, and events become plain lines. Each output has one mutex for both its streams, so lines
 * from several update threads do not mix.
 */
#include "cli/Output.h"

#include "CliText.h"
#include "cli/CommandLine.h"
#include "host/NumberText.h"
#include "host/ShownText.h"
#include "jsonline/JsonLine.h"
#include "translations/VerdictText.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace updater::cli {

namespace {

// The words for JSON stay the same in every language; the text output has translated ones of its
// own.
std::string modeName(ListedMode mode) { return mode == ListedMode::BootLoader ? "bootloader" : "normal"; }

std::string accessName(Identification access) {
    switch (access) {
    case Identification::Ok: return "ok";
    case Identification::NoAccess: return "no-access";
    case Identification::Busy: return "busy";
    case Identification::NoAnswer: return "no-answer";
    case Identification::OtherDevice: return "other-device";
    }
    // Reached only by a value outside the cases above. The switch has no default, so that a
    // compiler can warn when a new enumerator is not handled.
    return "unknown";
}

// One JSON object under construction: "event" first, then the fields in order.
class JsonLine {
public:
    explicit JsonLine(std::string_view event) { line_.field("event", event); }
    // The adders return the line itself so that calls can be chained; fields appear in the order
    // of the calls.
    JsonLine& receiver(const ReceiverName& name) { return string("path", name.path).string("port", name.port); }
    JsonLine& string(std::string_view key, std::string_view value) {
        line_.field(key, value);
        return *this;
    }
    JsonLine& strings(std::string_view key, const std::vector<std::string>& values) {
        line_.field(key, values);
        return *this;
    }
    JsonLine& number(std::string_view key, std::uint64_t value) {
        line_.field(key, value);
        return *this;
    }
    JsonLine& boolean(std::string_view key, bool value) {
        line_.field(key, value);
        return *this;
    }
    // The line end is part of the text, so object and newline go out in one insertion.
    std::string done() const { return line_.text() + "\n"; }

private:
    jsonline::JsonLine line_;
};

class JsonOutput final : public Output {
public:
    JsonOutput(std::ostream& out, std::ostream& errors, bool emulated)
        : out_(out), errors_(errors), emulated_(emulated) {}

    void listed(const ListedReceiver& receiver) override {
        JsonLine line("receiver");
        line.receiver(ReceiverName{receiver.path, receiver.port})
            .string("mode", modeName(receiver.mode))
            .string("access", accessName(receiver.access));
        // Without an identity the three fields are left out, not written empty; a reader must test
        // for them.
        if (receiver.identity) {
            line.number("bootLoaderVersion", receiver.identity->bootLoaderVersion)
                .string("deviceId", hex32(receiver.identity->deviceId))
                .strings("config",
                         {"0x" + hex32(receiver.identity->config0), "0x" + hex32(receiver.identity->config1)});
        }
        write(line);
    }
    void firmware(const CheckedFirmware& firmware) override {
        write(JsonLine("firmware")
                  .string("file", firmware.name())
                  .number("length", firmware.summary.length)
                  .string("start", hexAddress(firmware.summary.startAddress))
                  .string("checksum", hex16(firmware.expectedChecksum)));
    }
    void found(const ReceiverName& receiver) override {
        write(JsonLine("found").receiver(receiver).string("mode", "bootloader"));
    }
    void connected(const ReceiverName& receiver, const ReceiverIdentity& target) override {
        write(JsonLine("connected")
                  .receiver(receiver)
                  .number("bootLoaderVersion", target.bootLoaderVersion)
                  .string("deviceId", hex32(target.deviceId)));
    }
    // Nothing is held back here: each call gives a line, unlike the text output, which thins them
    // out.
    void progress(const ReceiverName& receiver, std::uint32_t written, std::uint32_t total) override {
        write(JsonLine("progress").receiver(receiver).number("written", written).number("total", total));
    }
    // One line a wait: its time-out follows from these two.
    void awaitingAnswer(const ReceiverName& receiver, std::chrono::milliseconds waited,
                        std::chrono::milliseconds remaining, bool first) override {
        if (first) {
            write(JsonLine("waiting")
                      .receiver(receiver)
                      .number("waitedMs", static_cast<std::uint64_t>(waited.count()))
                      .number("timeoutInMs", static_cast<std::uint64_t>(remaining.count())));
        }
    }
    void verified(const ReceiverName& receiver, std::uint16_t checksum) override {
        write(JsonLine("verified").receiver(receiver).string("checksum", hex16(checksum)));
    }
    void result(const ReceiverName& receiver, const Verdict& verdict) override {
        // A dry run has its own event name, so a reader that counts "result" lines does not count
        // it as an update.
        JsonLine line(verdict.reason == Reason::WouldUpdate ? "dry-run" : "result");
        line.receiver(receiver)
            .boolean("ok", verdict.ok())
            .string("reason", reasonName(verdict.reason))
            .string("message", verdict.message);
        if (!verdict.detail.empty()) {
            line.string("detail", verdict.detail);
        }
        write(line);
    }
    // The key changes with the mode as well, from "updated" to "wouldUpdate".
    void tally(int updated, int failed, bool dryRun) override {
        write(JsonLine("tally")
                  .number(dryRun ? "wouldUpdate" : "updated", static_cast<std::uint64_t>(updated))
                  .number("failed", static_cast<std::uint64_t>(failed)));
    }
    void error(Reason reason, const std::string& message) override {
        write(JsonLine("error").string("reason", reasonName(reason)).string("message", message));
    }
    // Notes are sentences, not JSON, so they go to the error stream and the output stream stays
    // parseable line by line.
    void note(const std::string& message) override {
        const std::lock_guard lock(mutex_);
        errors_ << shownText(message) << '\n' << std::flush;
    }
    void diagnostic(const ReceiverName& receiver, std::string_view line) override {
        const std::lock_guard lock(mutex_);
        errors_ << shownText((receiver.port.empty() ? receiver.path : receiver.port) + ": " + std::string(line)) << '\n'
                << std::flush;
    }

private:
    // Taken by value, because the emulator field is added here and because callers pass a chain
    // that began with a temporary. The copy is made while that temporary still lives.
    void write(JsonLine line) {
        if (emulated_) {
            line.boolean("emulator", true);  // every line, so that none passes for a real receiver's
        }
        // Locked only for the writing; the line was put together before, without holding up other
        // threads.
        const std::lock_guard lock(mutex_);
        out_ << line.done() << std::flush;
    }

    std::mutex mutex_;
    std::ostream& out_;
    std::ostream& errors_;
    bool emulated_;
};

// A tenth of the image: how often a plain line tells the progress.
constexpr std::uint32_t kPlainProgressSteps = 10;
// The bar of a receiver in the terminal, and how often it is redrawn.
constexpr int kBarWidth = 24;
constexpr std::chrono::milliseconds kRedrawInterval{100};
// The spaces at least between two columns of a list row.
constexpr std::size_t kColumnGap = 2;

using SteadyClock = std::chrono::steady_clock;

// Methods take the mutex once and then call only helpers that expect it held. The mutex is not
// recursive, so calling printLine from code that already holds it would deadlock.
class TextOutput final : public Output {
public:
    // The column count is also the switch: zero or less means no terminal, hence plain lines
    // without rows or escape sequences.
    TextOutput(std::ostream& out, std::ostream& errors, int terminalColumns, bool emulated)
        : out_(out), errors_(errors), terminal_(terminalColumns > 0), columns_(terminalColumns), emulated_(emulated) {}

    void listed(const ListedReceiver& receiver) override {
        const std::string bootLoader = text(CliText::tr("boot loader"));
        const std::string normal = text(CliText::tr("normal"));
        // As wide as the wider mode word in the language, so that the paths line up.
        const std::size_t modeColumn = std::max(displayColumns(bootLoader), displayColumns(normal)) + kColumnGap;
        // 16 and 14 are least widths, not limits; a longer path or port pushes the rest of its
        // line to the right.
        std::string line = pad(receiver.mode == ListedMode::BootLoader ? bootLoader : normal, modeColumn) +
                           pad(shownText(receiver.path), 16) +
                           pad(receiver.port.empty() ? "-" : shownText(receiver.port), 14);
        switch (receiver.access) {
        case Identification::Ok:
            if (receiver.identity) {
                line += text(CliText::tr("version %1, device ID %2, configuration 0x%3 0x%4")
                                 .arg(receiver.identity->bootLoaderVersion)
                                 .arg(qs(hex32(receiver.identity->deviceId)), qs(hex32(receiver.identity->config0)),
                                      qs(hex32(receiver.identity->config1))));
            }
            break;
        case Identification::NoAccess: line += text(CliText::tr("no access")); break;
        case Identification::Busy: line += text(CliText::tr("busy (another program is using it)")); break;
        case Identification::NoAnswer: line += text(CliText::tr("no answer from the boot loader")); break;
        case Identification::OtherDevice:
            line += text(CliText::tr("another device holds this node now; nothing was sent to it"));
            break;
        }
        printLine(out_, line);
    }
    void firmware(const CheckedFirmware& firmware) override {
        // An empty path means the image came from no file. Otherwise only the file name is shown,
        // without its folders.
        const QString name =
            firmware.file.empty() ? CliText::tr("the built-in image") : qs(firmware.file.filename().string());
        printLine(out_, marked() + text(CliText::tr("Firmware: %1: %2")
                                            .arg(name, wordingText(firmwareSummary(firmware), kFirmwareWordsContext))));
    }
    void found(const ReceiverName& receiver) override {
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            // The whole row is replaced, so a percentage or wait left from an earlier use of this
            // path is gone.
            rows_[key(receiver)] =
                Row{label(receiver) + "  " + text(CliText::tr("found, connecting")), SteadyClock::now()};
            redraw(true);
        } else {
            out_ << labelled(receiver, text(CliText::tr("found in boot-loader mode"))) << '\n' << std::flush;
        }
    }
    void connected(const ReceiverName& receiver, const ReceiverIdentity& target) override {
        const std::string line =
            text(CliText::tr("connected: boot loader version %1, device ID %2, configuration "
                             "0x%3 0x%4")
                     .arg(target.bootLoaderVersion)
                     .arg(qs(hex32(target.deviceId)), qs(hex32(target.config0)), qs(hex32(target.config1))));
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            Row& row = rows_[key(receiver)];
            row.text = label(receiver) + "  " + line;
            // The clock starts again here, so that the rate shown later leaves out the time spent
            // connecting.
            row.started = SteadyClock::now();
            redraw(true);
        } else {
            out_ << labelled(receiver, line) << '\n' << std::flush;
        }
    }
    void progress(const ReceiverName& receiver, std::uint32_t written, std::uint32_t total) override {
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            Row& row = rows_[key(receiver)];
            const auto elapsed =
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - row.started);
            row.text = label(receiver) + "  " + progressBarText(written, total, elapsed, kBarWidth);
            // Widened to 64 bits, since written * 100 overflows 32 bits from about 43 million
            // bytes on. 3000 of 4000 bytes gives 75, and an empty image counts as complete.
            row.percent = total == 0 ? 100 : static_cast<int>(std::uint64_t{written} * 100 / total);
            // Drawn at once at the end, or the full bar could fall to the redraw limit, and after
            // a wait, so that the countdown does not linger. The flag may be cleared only after
            // this test.
            redraw(written == total || row.waiting);
            row.waiting = false;
            return;
        }
        // A line at each tenth passed, and at the end.
        const std::uint32_t step =
            total == 0 ? kPlainProgressSteps
                       : static_cast<std::uint32_t>(std::uint64_t{written} * kPlainProgressSteps / total);
        // A receiver not seen before starts at 0.
        std::uint32_t& told = plainSteps_[key(receiver)];
        // With 1000 bytes in total, 99 written is step 0 and says nothing, 100 is step 1 and
        // prints. A jump from 100 to 350 prints one line, not two. Zero bytes written always
        // prints, which gives the opening 0% line and sets the count back.
        if (step <= told && written != 0) {
            return;
        }
        told = step;
        // The percentage comes from the step and is a multiple of ten, while the byte counts are
        // exact: 257 of 1000 reads as 20%.
        out_ << labelled(receiver, text(CliText::tr("%1% written (%2 of %3 bytes)")
                                            .arg(QString::number(step * 100 / kPlainProgressSteps),
                                                 shownNumber(written), shownNumber(total))))
             << '\n'
             << std::flush;
    }
    // On a terminal the row shows the wait in place of the bar, counting
    // down; in plain lines it is told once a wait.
    void awaitingAnswer(const ReceiverName& receiver, std::chrono::milliseconds waited,
                        std::chrono::milliseconds remaining, bool first) override {
        static_cast<void>(waited);
        // Rounded up, so that 1 s stays on show until the time is out: 1500 ms gives 2, 1 ms gives
        // 1, 0 gives 0.
        const auto seconds = static_cast<int>((remaining.count() + 999) / 1000);
        const std::string line = text(CliText::tr("waiting for an answer, time-out in %1 s").arg(seconds));
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            Row& row = rows_[key(receiver)];
            // The last percentage stays in view during the wait; -1 means no progress has come
            // yet, so none is shown.
            row.text = label(receiver) + "  " + (row.percent >= 0 ? std::to_string(row.percent) + "%  " : "") + line;
            // Makes the next progress call redraw without regard to the interval.
            row.waiting = true;
            redraw(true);
            return;
        }
        if (first) {
            out_ << labelled(receiver, line) << '\n' << std::flush;
        }
    }
    void verified(const ReceiverName& receiver, std::uint16_t checksum) override {
        const std::string line =
            text(CliText::tr("verified (checksum %1), waiting for it to come back").arg(qs(hex16(checksum))));
        const std::lock_guard lock(mutex_);
        if (terminal_) {
            rows_[key(receiver)].text = label(receiver) + "  " + line;
            redraw(true);
        } else {
            out_ << labelled(receiver, line) << '\n' << std::flush;
        }
    }
    void result(const ReceiverName& receiver, const Verdict& verdict) override {
        // The dry run is tested before ok(), so it gets its own wording whatever ok() says of it.
        // An interruption is told as a stop, not as a failure.
        const std::string line =
            marked() +
            labelled(receiver,
                     verdict.reason == Reason::WouldUpdate ? text(CliText::tr("dry run: %1").arg(qs(verdict.message)))
                     : verdict.ok()                        ? (verdict.message.empty() ? text(CliText::tr("updated"))
                                                                                      : joined(text(CliText::tr("updated")), verdict.message))
                     : verdict.reason == Reason::Interrupted
                         ? text(CliText::tr("update stopped: %1").arg(qs(verdict.message)))
                         : text(CliText::tr("update failed: %1").arg(qs(verdict.message))));
        const std::lock_guard lock(mutex_);
        // Erased before printing, so that the redraw below the new line leaves this receiver out.
        // Its old row still goes from the screen, because clearRows counts the rows drawn last and
        // not those in the map.
        rows_.erase(key(receiver));
        // A later receiver at the same path then begins its tenths afresh.
        plainSteps_.erase(key(receiver));
        printAboveRows(out_, line);
    }
    void tally(int updated, int failed, bool dryRun) override {
        printLine(out_, dryRun ? text(CliText::tr("Tally: %1 would be updated, %2 failed").arg(updated).arg(failed))
                               : text(CliText::tr("Tally: %1 updated, %2 failed").arg(updated).arg(failed)));
    }
    // The reason is not shown in text; the message has to say it all.
    void error(Reason reason, const std::string& message) override {
        static_cast<void>(reason);
        printLine(errors_, message);
    }
    void note(const std::string& message) override { printLine(out_, message); }
    void diagnostic(const ReceiverName& receiver, std::string_view line) override {
        printLine(errors_, label(receiver) + ": " + std::string(line));
    }

private:
    struct Row {
        std::string text;
        SteadyClock::time_point started;
        int percent = -1;      // of the image acknowledged; -1 before the first
        bool waiting = false;  // the row shows an answer wait
    };

    // The path and not the port, since a port can be empty and receivers without one would then
    // share a row.
    static std::string key(const ReceiverName& receiver) { return receiver.path; }
    // The lines a script reads for what was updated: one that cannot pass
    // for a real receiver's, even with standard error (where the command
    // says so too) thrown away.
    std::string marked() const { return emulated_ ? text(CliText::tr("[receiver emulator]")) + " " : std::string(); }
    // Names come from outside (a device path, an emulator's answer): shown, never obeyed.
    static std::string label(const ReceiverName& receiver) {
        // A port "usb-1" at path "/dev/hidraw3" reads "usb-1 (/dev/hidraw3)"; without a port the
        // path stands alone.
        return shownText(receiver.port.empty() ? receiver.path : receiver.port + " (" + receiver.path + ")");
    }
    // The label, then what is said of the receiver, with the colon as the
    // language writes it (French "usb-1 (…) : …", Chinese "usb-1 (…)：…").
    static std::string labelled(const ReceiverName& receiver, const std::string& said) {
        return text(CliText::tr("%1: %2").arg(qs(label(receiver)), qs(said)));
    }
    static std::string pad(std::string value, std::size_t width) {
        const std::size_t columns = displayColumns(value);
        // A long value still stands apart from the next.
        value.append(columns + kColumnGap < width ? width - columns : kColumnGap, ' ');
        return value;
    }

    // A row cut to the terminal's width: a row that wrapped would take two
    // lines, and the next redraw would go up one too few.
    std::string fitted(const std::string& row) const {
        // One column is left free, so 80 columns hold 79 of text. The lower bound of 1 keeps the
        // cast from turning zero or less into an unusable width.
        return cutToColumns(row, static_cast<std::size_t>(std::max(columns_ - 1, 1)));
    }

    // For callers that do not hold the mutex; those that do call printAboveRows directly.
    void printLine(std::ostream& stream, const std::string& line) {
        const std::lock_guard lock(mutex_);
        printAboveRows(stream, line);
    }
    // With the mutex held: a lasting line; on a terminal above the bars.
    void printAboveRows(std::ostream& stream, const std::string& line) {
        // The rows must go first, or the line would be printed below them and stay mixed in. This
        // also flushes out_ before a line that may go to the other stream, where both share a
        // terminal.
        clearRows();
        stream << shownText(line) << '\n' << std::flush;
        redraw(true);
    }
    // With the mutex held.
    void clearRows() {
        if (!terminal_) {
            return;
        }
        // Each row ended in a newline, so the cursor stands below the last one. Each step goes up
        // one line and erases it; three rows take three steps.
        for (int i = 0; i < drawnRows_; ++i) {
            out_ << "\x1b[1A\x1b[2K";
        }
        // Set to zero so that clearing twice is harmless: printAboveRows clears, and the redraw it
        // calls clears again. Without this the second pass would erase the line just printed.
        drawnRows_ = 0;
        out_ << '\r' << std::flush;
    }
    // With the mutex held. Progress alone redraws at most every kRedrawInterval.
    void redraw(bool now) {
        if (!terminal_) {
            return;
        }
        const SteadyClock::time_point at = SteadyClock::now();
        // A redraw passed over is not made up for by a timer; the changed text waits in its row
        // for the next redraw.
        if (!now && at - lastRedraw_ < kRedrawInterval) {
            return;
        }
        lastRedraw_ = at;
        clearRows();
        // The map is sorted by path, so rows keep their order from one redraw to the next.
        for (const auto& [path, row] : rows_) {
            out_ << fitted(row.text) << '\n';
        }
        // Must match the lines just written, since the next clearing goes up by this number.
        drawnRows_ = static_cast<int>(rows_.size());
        out_ << std::flush;
    }

    std::mutex mutex_;
    std::ostream& out_;
    std::ostream& errors_;
    const bool terminal_;
    const int columns_;
    const bool emulated_;
    // Filled only on a terminal; plainSteps_ below is its counterpart for plain lines.
    std::map<std::string, Row> rows_;
    std::map<std::string, std::uint32_t> plainSteps_;
    int drawnRows_ = 0;
    SteadyClock::time_point lastRedraw_;
};

}  // namespace

std::string progressBarText(std::uint32_t written, std::uint32_t total, std::chrono::milliseconds elapsed, int width) {
    // Held at 1 even if more is written than the total. Otherwise width - filled could go negative
    // and become a huge length in the cast below.
    const double fraction = total == 0 ? 1.0 : std::min(1.0, static_cast<double>(written) / total);
    // Rounded down, so the bar is full only at the end: 3000 of 4000 bytes at width 24 gives 18
    // marks and 6 dots.
    const int filled = static_cast<int>(fraction * width);
    std::string bar = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                      std::string(static_cast<std::size_t>(width - filled), '.') + "]";
    const double seconds = static_cast<double>(elapsed.count()) / 1000.0;
    // No time elapsed gives a rate of 0 instead of a division by zero. 2048 bytes in 2000 ms is
    // 1.0 KiB/s.
    const double kibPerSecond = seconds > 0 ? written / 1024.0 / seconds : 0.0;
    char percent[16];
    // The number takes three places, so the text after it does not shift between 5% and 100%.
    std::snprintf(percent, sizeof percent, " %3d%%  ", static_cast<int>(fraction * 100));
    // Sizes and the rate as the user's language writes numbers, as in the plain lines.
    const QLocale locale;
    return bar + percent + text(shownNumber(written)) + "/" + text(shownNumber(total)) + " B  " +
           text(locale.toString(kibPerSecond, 'f', 1)) + " KiB/s";
}

// The output keeps references to both streams, so they must outlive it; the same holds for
// makeTextOutput.
std::unique_ptr<Output> makeJsonOutput(std::ostream& out, std::ostream& errors, bool emulated) {
    return std::make_unique<JsonOutput>(out, errors, emulated);
}

std::unique_ptr<Output> makeTextOutput(std::ostream& out, std::ostream& errors, int terminalColumns, bool emulated) {
    return std::make_unique<TextOutput>(out, errors, terminalColumns, emulated);
}

}  // namespace updater::cli
