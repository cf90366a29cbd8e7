#include "cli/Commands.h"

#include "CliText.h"
#include "host/ShownText.h"
#include "translations/VerdictText.h"
#include "update/RunHistory.h"
#include "update/Verdict.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>
#include <vector>

namespace updater::cli {

namespace {

using jsonline::JsonObject;

// The CSV columns: the record's fields, in this order.
constexpr std::array<std::string_view, 18> kCsvFields = {
    "time",  "run",    "program", "version",  "port",   "path",   "bootLoaderVersion", "deviceId",    "config",
    "image", "length", "start",   "checksum", "sha256", "reason", "durationMs",        "packetsSent", "packetsResent"};

// A field of a record as text: numbers in decimal, true/false, the
// configuration words joined by a space; "" when missing.
std::string fieldText(const JsonObject& record, std::string_view name) {
    const auto found = record.fields().find(name);
    if (found == record.fields().end()) {
        return {};
    }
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
                return {};
            }
        },
        found->second);
}

// A field as a cell a terminal shows and never obeys: every control
// character written as "\xNN", line feed and tab too, which would break the
// table's rows and columns.
std::string cellText(std::string_view value) {
    std::string flat;
    flat.reserve(value.size());
    for (const char c : value) {
        if (c == '\n') {
            flat += "\\x0a";
        } else if (c == '\t') {
            flat += "\\x09";
        } else {
            flat += c;
        }
    }
    return shownText(flat);
}

// One CSV cell, always quoted, so that a spreadsheet takes a comma, a quote
// or a line break in it as part of it; text a spreadsheet would take for a
// formula (a file named "=cmd...") is prefixed with an apostrophe. To a
// terminal, the cell is shown as cellText shows it.
std::string csvCell(std::string value, bool terminal) {
    if (terminal) {
        value = cellText(value);
    }
    if (!value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos) {
        value.insert(0, 1, '\'');
    }
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// A recorded UTC time in the local time zone, to the second: "2027-01-02 01:40:48".
std::string localTime(const std::string& recorded) {
    const auto moment = parseRecordedTime(recorded);
    if (!moment) {
        return cellText(recorded);
    }
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*moment);
    std::tm local{};
    ::localtime_r(&seconds, &local);
    char text[64];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::string orDash(std::string value) { return value.empty() ? "-" : value; }

// The verdict in the user's words; a reason this program does not know (a
// later version's) as recorded.
std::string verdictCell(const RecordedRun& run) {
    if (run.result == nullptr) {
        return text(CliText::tr("no verdict recorded"));
    }
    const std::string reason = fieldText(*run.result, "reason");
    const auto known = std::ranges::find(kVerdicts, reason, &VerdictFacts::reason);
    if (known == kVerdicts.end()) {
        return orDash(cellText(reason));
    }
    return text(verdictNameText(known->verdict));
}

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

void printTable(const std::vector<RecordedRun>& runs, std::ostream& out) {
    std::vector<std::vector<std::string>> rows;
    rows.push_back({text(CliText::tr("Time")), text(CliText::tr("Port")), text(CliText::tr("Device ID")),
                    text(CliText::tr("Image")), text(CliText::tr("Checksum")), text(CliText::tr("Verdict")),
                    text(CliText::tr("Duration"))});
    for (const RecordedRun& run : runs) {
        const JsonObject& facts = run.facts();
        // Every field comes from a file others may have written: shown, never obeyed.
        // A run on the emulator's receivers must not pass for a real receiver's.
        std::string port = orDash(cellText(fieldText(facts, "port")));
        if (facts.boolean("emulator") == true) {
            port = text(CliText::tr("%1 (emulator)").arg(qs(port)));
        }
        const std::string image = fieldText(facts, "image");
        rows.push_back(
            {localTime(run.time()), port, orDash(cellText(fieldText(facts, "deviceId"))),
             image == kBuiltInImageRecordName ? text(CliText::tr("built-in image")) : orDash(cellText(image)),
             orDash(cellText(fieldText(facts, "checksum"))), verdictCell(run), durationText(run)});
    }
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
                line.append(widths[column] - displayColumns(row[column]) + 2, ' ');
            }
        }
        out << line << '\n';
    }
}

void printCsv(const std::vector<RecordedRun>& runs, std::ostream& out, bool terminal) {
    std::string heading;
    for (const std::string_view field : kCsvFields) {
        heading += (heading.empty() ? "" : ",") + csvCell(std::string(field), false);
    }
    out << heading << "," << csvCell("emulator", false) << "\r\n";
    for (const RecordedRun& run : runs) {
        const JsonObject& facts = run.facts();
        std::string row = csvCell(run.time(), terminal);
        for (std::size_t i = 1; i < kCsvFields.size(); ++i) {
            row += "," + csvCell(fieldText(facts, kCsvFields[i]), terminal);
        }
        out << row << "," << csvCell(fieldText(facts, "emulator"), terminal) << "\r\n";
    }
}

}  // namespace

int showHistory(const CommandLine& commandLine, const std::optional<std::filesystem::path>& file, std::ostream& out,
                std::ostream& errors, bool terminal) {
    if (!file) {
        errors << "receiver-updater-cli: "
               << text(CliText::tr("there is no home folder to keep the history in (HOME is not set): name the "
                                   "file with --history FILE"))
               << '\n';
        return kExitUsage;
    }
    // The default place is read as it is written: from a folder that is the user's alone.
    const HistoryReading reading = readHistory(*file, !commandLine.historyFile);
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
            for (const HistoryReading::Line* line : run.lines) {
                out << line->text << '\n';
            }
        }
    } else if (commandLine.csv) {
        printCsv(runs, out, terminal);
    } else if (!runs.empty()) {
        printTable(runs, out);
    } else if (reading.problems.empty() || !reading.lines.empty()) {
        // (A history that could not be read at all has said so above: it is not known to be empty.)
        out << text(reading.lines.empty()
                        ? CliText::tr("No update is recorded in %1.").arg(qs(shownText(file->string())))
                        : CliText::tr("No recorded update matches."))
            << '\n';
    }
    out << std::flush;
    return reading.problems.empty() ? kExitUpdated : kExitFailed;
}

}  // namespace updater::cli
