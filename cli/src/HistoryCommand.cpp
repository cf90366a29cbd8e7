/*
 * Prints the recorded update runs as stored JSON lines, as CSV or as an aligned table. A run goes
 * from the history file through readHistory and then recordedRuns, which takes the since and port
 * filter, to the writer the command line picks. The CSV and table writers read the fields through
 * fieldText, so a missing field becomes empty text and never stops the listing. Read problems and
 * the count of skipped lines go to the error stream, which keeps the output stream fit for a
 * script.
 */
#include "cli/Commands.h"

#include "CliText.h"
#include "host/CivilTime.h"
#include "host/ShownText.h"
#include "update/RunHistory.h"

#include <QLocale>

#include <array>
#include <ctime>
#include <string_view>
#include <vector>

namespace updater::cli {

namespace {

using jsonline::JsonObject;

// The CSV columns: the record's fields, in this order.
constexpr std::array<std::string_view, 18> kCsvFields = {
    "time",   "run",     "program", "version",  "port",   "path",       "bootLoaderVersion", "deviceId",
    "config", "image",   "length",  "start",    "checksum", "sha256",   "reason",            "durationMs",
    "packetsSent", "packetsResent"};

// A field of a record as text: numbers in decimal, true/false, the
// configuration words joined by a space; "" when missing.
std::string fieldText(const JsonObject& record, std::string_view name) {
    const auto found = record.fields().find(name);
    // Missing and empty fields look the same to callers: printTable turns both into a dash through
    // orDash, printCsv leaves an empty cell.
    if (found == record.fields().end()) {
        return {};
    }
    // The visitor is compiled once for each type the field can hold. Its return type is spelled
    // out so that all branches agree on std::string.
    return std::visit(
        [](const auto& value) -> std::string {
            using Value = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                return value ? "true" : "false";
            } else if constexpr (std::is_same_v<Value, std::int64_t>) {
                return std::to_string(value);
            } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
                std::string joined;
                for (const std::string& item : value) {
                    joined += (joined.empty() ? "" : " ") + item;
                }
                return joined;
            } else {
                // A value of any further type counts as missing.
                return {};
            }
        },
        found->second);
}

// One CSV cell: quoted when it holds a comma, a quote or a line break; text
// a spreadsheet would take for a formula (a file named "=cmd...") is
// prefixed with an apostrophe.
std::string csvCell(std::string value) {
    // The emptiness test must come first, since front() needs a character. Only the first
    // character matters: "=1+2" becomes "'=1+2", while "a=b" stays as it is.
    if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos) {
        value.insert(0, 1, '\'');
    }
    // Tested after the apostrophe is in, so that the prefix lands inside the quotes.
    if (value.find_first_of(",\"\r\n") == std::string::npos) {
        return value;
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c;
        // A quote inside a quoted cell is doubled: a"b is written "a""b".
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// A recorded UTC time in the local time zone, to the second: "2027-01-02 01:40:48".
std::string localTime(const std::string& recorded) {
    const auto moment = parseRecordedTime(recorded);
    // A time that does not parse is shown as recorded, so the row keeps it.
    if (!moment) {
        return recorded;
    }
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*moment);
    const std::tm local = localFields(seconds);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The reason is printed as the record's own word; only the phrase for a run without a result is
// translated.
std::string verdictText(const RecordedRun& run) {
    if (run.result == nullptr) {
        return text(CliText::tr("no verdict recorded"));
    }
    return fieldText(*run.result, "reason");
}

// A run without a result, or whose result has no integer duration, gets a dash. Otherwise 12345 ms
// is shown as 12.3 s, with one decimal.
std::string durationText(const RecordedRun& run) {
    if (run.result == nullptr) {
        return "-";
    }
    const std::optional<std::int64_t> milliseconds = run.result->integer("durationMs");
    if (!milliseconds) {
        return "-";
    }
    // In the language's own digits and decimal sign, as the words around it.
    return text(CliText::tr("%1 s").arg(QLocale().toString(static_cast<double>(*milliseconds) / 1000.0, 'f', 1)));
}

std::string orDash(std::string value) { return value.empty() ? "-" : value; }

// All cells are built before the first line is printed, because a column's width depends on every
// row.
void printTable(const std::vector<RecordedRun>& runs, std::ostream& out) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({text(CliText::tr("Time")), text(CliText::tr("Port")), text(CliText::tr("Device ID")),
                    text(CliText::tr("Image")), text(CliText::tr("Checksum")), text(CliText::tr("Verdict")),
                    text(CliText::tr("Duration"))});
    for (const RecordedRun& run : runs) {
        const JsonObject& facts = run.facts();
        // Names come from outside (a device path, a file name): shown, never obeyed.
        // A run on the emulator's receivers must not pass for a real receiver's.
        std::string port = orDash(shownText(fieldText(facts, "port")));
        // The dash for a missing port is already in place here, so such a run reads "-
        // (emulator)".
        if (facts.boolean("emulator") == true) {
            port = text(CliText::tr("%1 (emulator)").arg(qs(port)));
        }
        rows.push_back({localTime(run.time()), port,
                        orDash(fieldText(facts, "deviceId")), orDash(shownText(fieldText(facts, "image"))),
                        orDash(fieldText(facts, "checksum")), verdictText(run), durationText(run)});
    }
    // The heading row is always there, so front() is valid even without runs. Each row must have
    // as many cells as the heading, or the index into widths runs past its end.
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], displayColumns(row[column]));
        }
    }
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += row[column];
            if (column + 1 < row.size()) {
                // The subtraction cannot go below zero, since the width is the largest found in
                // these same rows. A cell of 4 columns in a column of 10 gets 8 spaces; the last
                // cell gets none.
                line.append(widths[column] - displayColumns(row[column]) + 2, ' ');
            }
        }
        out << line << '\n';
    }
}

void printCsv(const std::vector<RecordedRun>& runs, std::ostream& out) {
    std::string heading;
    for (const std::string_view field : kCsvFields) {
        heading += (heading.empty() ? "" : ",") + std::string(field);
    }
    // The emulator column stands after the fields of kCsvFields, outside the array, so the row
    // loop below must add it by hand too.
    out << heading << ",emulator\r\n";
    for (const RecordedRun& run : runs) {
        const JsonObject& facts = run.facts();
        // The time comes from the run itself and not from its facts, so the loop starts at 1. This
        // holds only while "time" is the first entry of kCsvFields.
        std::string row = csvCell(run.time());
        for (std::size_t i = 1; i < kCsvFields.size(); ++i) {
            row += "," + csvCell(fieldText(facts, kCsvFields[i]));
        }
        out << row << "," << fieldText(facts, "emulator") << "\r\n";
    }
}

}  // namespace

int showHistory(const CommandLine& commandLine, const std::optional<std::filesystem::path>& file, std::ostream& out,
                std::ostream& errors) {
    if (!file) {
        errors << "receiver-updater-cli: "
               << text(CliText::tr("there is no home folder to keep the history in (HOME is not set): name the "
                                   "file with --history FILE"))
               << '\n';
        return kExitUsage;
    }
    const HistoryReading reading = readHistory(*file);
    // A problem does not end the command: what could be read is still printed, and the exit status
    // tells of the problem.
    for (const std::string& problem : reading.problems) {
        errors << "receiver-updater-cli: " << shownText(problem) << '\n';
    }
    if (reading.skipped > 0) {
        errors << "receiver-updater-cli: "
               << text(CliText::tr("%n line(s) of the history skipped: cut short or not a record", nullptr,
                                   reading.skipped))
               << '\n';
    }
    const std::vector<RecordedRun> runs = recordedRuns(reading, RunFilter{commandLine.since, commandLine.port});
    if (commandLine.json) {
        for (const RecordedRun& run : runs) {
            // The stored text is passed on unparsed, so fields this code does not know survive. No
            // matching run means no output at all.
            for (const HistoryReading::Line* line : run.lines) {
                out << line->text << '\n';
            }
        }
    } else if (commandLine.csv) {
        printCsv(runs, out);
    } else if (runs.empty()) {
        // The lines read, before the filter, decide the wording: an empty history is told apart
        // from a filter that matched nothing.
        out << text(reading.lines.empty()
                        ? CliText::tr("No update is recorded in %1.").arg(qs(shownText(file->string())))
                        : CliText::tr("No recorded update matches."))
            << '\n';
    } else {
        printTable(runs, out);
    }
    out << std::flush;
    // Skipped lines alone leave the status at success; only a read problem changes it.
    return reading.problems.empty() ? kExitUpdated : kExitFailed;
}

}  // namespace updater::cli
