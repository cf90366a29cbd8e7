/*
 * Turns the argument list into a CommandLine or a usage error, and builds the text of --help.
 * Parsing takes the first argument as the command, reads the rest from left to right against the
 * options that command accepts, and checks combinations only once all of them are in. The help
 * text is built separately, top to bottom, by appending fixed forms and wrapped, translated
 * paragraphs to one string. The two halves share only the sample dates, so an option added to the
 * parser has to be added by hand to the usage forms and the option list as well.
 */
#include "cli/CommandLine.h"

#include "CliText.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "image/DeviceIds.h"
#include "update/RunHistory.h"

#include <vector>

namespace updater::cli {

namespace {

// The empty optional is what marks a failure. The success returns do the reverse, a filled
// CommandLine with an empty error, so a caller tests commandLine and reads error only when it is
// absent.
ParsedCommandLine usageError(const QString& error) { return {std::nullopt, text(error)}; }

// What --since takes, as the help and its usage error show it.
constexpr const char* kSinceDateExample = "2027-01-31";
// Both samples are put into the messages through %1 and %2, so a translation cannot change the
// form the user is told to type.
constexpr const char* kSinceTimeExample = "2027-01-31T14:30";

}  // namespace

// Stops at the first thing it cannot accept, so one error is reported even when several arguments
// are wrong. An option given twice keeps its last value; --device-id too replaces the earlier list
// instead of adding to it. Values are copied into strings and paths, so the result does not depend
// on the arguments staying alive. No file is opened here: a path is only checked for being
// non-empty.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    // Has to come before front(), which is undefined on an empty span.
    if (arguments.empty()) {
        return usageError(CliText::tr("a command is needed: list, update or history"));
    }
    CommandLine line;
    const std::string_view command = arguments.front();
    // Help and --version as the first argument return at once, so whatever follows them is not
    // looked at: "help --bogus" is still help.
    if (command == "--help" || command == "-h" || command == "help") {
        line.command = Command::Help;
        return {line, {}};
    }
    if (command == "--version") {
        line.command = Command::Version;
        return {line, {}};
    }
    if (command == "list") {
        line.command = Command::List;
    } else if (command == "update") {
        line.command = Command::Update;
    } else if (command == "history") {
        line.command = Command::History;
    } else {
        return usageError(
            CliText::tr("unknown command '%1': use list, update or history").arg(qs(std::string(command))));
    }

    // These two flags decide which options a command knows. An option of another command fails its
    // condition and falls through to the unknown-option error, as in "list --all"; --json and
    // --verbose are tested without them and go with list, update and history alike.
    const bool updating = line.command == Command::Update;
    const bool showingHistory = line.command == Command::History;
    // Starts at 1 because argument 0 is the command. valueOf below may advance i as well, so one
    // pass can use up two arguments.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The value of an option that takes one: "--option VALUE" or "--option=VALUE".
        const auto valueOf = [&](std::string_view option) -> std::optional<std::string> {
            // The separate form takes the next argument whatever it looks like: in "--firmware
            // --json" the file is named "--json". With nothing left to take, the result is
            // nullopt.
            if (argument == option) {
                if (i + 1 >= arguments.size()) {
                    return std::nullopt;
                }
                // Advances the loop's own index, captured by reference, so the value is not read
                // again as an option. For the same reason valueOf may be called only once for an
                // argument.
                return std::string(arguments[++i]);
            }
            // Relies on isOption having matched, so that a '=' stands right after the name. For
            // "--port=A" the name is 6 characters long and the value starts at 7, giving "A";
            // "--port=" gives an empty string, not nullopt, so callers test for both.
            return std::string(argument.substr(option.size() + 1));
        };
        // A name matches only when the argument ends there or goes on with '='. Without the check
        // on that character, "--device-id" would also match "--device": it starts with those 8
        // characters, but the next one is '-'. This makes the order of the two branches below
        // irrelevant.
        const auto isOption = [&](std::string_view option) {
            return argument == option ||
                   (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=');
        };
        // Help after a command wins over everything to its right, but not over an error to its
        // left: "list --bogus --help" is still a usage error.
        if (argument == "--help" || argument == "-h") {
            line.command = Command::Help;
            return {line, {}};
        }
        if (argument == "--json") {
            line.json = true;
        } else if (argument == "--verbose" || argument == "-v") {
            line.verbose = true;
        } else if (updating && argument == "--all") {
            line.all = true;
        } else if (updating && argument == "--dry-run") {
            line.dryRun = true;
        } else if (updating && argument == "--watch") {
            // Setting all as well lets the check after the loop refuse --device with --watch
            // without a case of its own.
            line.watch = true;
            line.all = true;
        } else if (updating && isOption("--firmware")) {
            const std::optional<std::string> value = valueOf("--firmware");
            // Covers both ways of giving no value: nullopt when --firmware is the last argument,
            // an empty string for "--firmware=".
            if (!value || value->empty()) {
                return usageError(CliText::tr("--firmware needs a file (FILE.hex)"));
            }
            line.firmwareFile = std::filesystem::path(*value);
        } else if (updating && isOption("--device-id")) {
            const std::optional<std::string> value = valueOf("--device-id");
            // A missing value and one that parseDeviceIds refuses both end as nullopt here, so one
            // message serves both.
            std::optional<std::vector<std::uint32_t>> ids = value ? parseDeviceIds(*value) : std::nullopt;
            if (!ids) {
                return usageError(
                    CliText::tr("--device-id needs device IDs in hex, apart by commas, as "
                                "receiver-updater-cli list shows them (00a31601,00a31602)"));
            }
            line.deviceIds = std::move(*ids);
        } else if (updating && isOption("--device")) {
            const std::optional<std::string> value = valueOf("--device");
            if (!value || value->empty()) {
                return usageError(CliText::tr("--device needs a device path (see receiver-updater-cli list)"));
            }
            line.devicePath = *value;
        } else if ((updating || showingHistory) && isOption("--history")) {
            // Accepted by two commands with different meanings: for update the file to record in,
            // for history the file to show.
            const std::optional<std::string> value = valueOf("--history");
            if (!value || value->empty()) {
                return usageError(CliText::tr("--history needs a file (FILE.jsonl)"));
            }
            line.historyFile = std::filesystem::path(*value);
        } else if (updating && argument == "--no-history") {
            line.noHistory = true;
        } else if (showingHistory && argument == "--csv") {
            line.csv = true;
        } else if (showingHistory && isOption("--since")) {
            const std::optional<std::string> value = valueOf("--since");
            // Assigned before it is tested, which is harmless because a failed parse returns an
            // error and the half-filled line is dropped.
            line.since = value ? parseSinceDate(*value) : std::nullopt;
            if (!line.since) {
                return usageError(CliText::tr("--since needs a date: %1, or a date and a time, %2 (local time; "
                                              "UTC with a Z at the end)")
                                      .arg(QLatin1String(kSinceDateExample), QLatin1String(kSinceTimeExample)));
            }
        } else if (showingHistory && isOption("--port")) {
            const std::optional<std::string> value = valueOf("--port");
            if (!value || value->empty()) {
                return usageError(CliText::tr("--port needs a port, as list shows it"));
            }
            line.port = *value;
        } else {
            // Reached by unknown options, options of another command, stray words, and flags
            // written with a value such as "--json=1", since flags are compared whole. The
            // two-argument arg() replaces both places in one pass, so a "%2" typed by the user is
            // shown as typed and not filled in.
            return usageError(
                CliText::tr("unknown option '%1' for %2").arg(qs(std::string(argument)), qs(std::string(command))));
        }
    }
    // The combination checks wait until the loop is done, so they give the same answer whichever
    // option came first.
    if (line.devicePath && line.all) {
        return usageError(CliText::tr("--device names one receiver; it cannot go with --all or --watch"));
    }
    if (line.historyFile && line.noHistory) {
        return usageError(CliText::tr("--history and --no-history cannot go together"));
    }
    // Only the history command can get here with csv set, so update and list never see this error.
    if (line.json && line.csv) {
        return usageError(CliText::tr("--json and --csv cannot go together"));
    }
    // A line with no --firmware, --device or --all is valid too; the optionals left empty tell the
    // command to use its defaults.
    return {line, {}};
}

namespace {

// Descriptions in --help start in these columns.
constexpr std::size_t kOptionColumn = 20;
// Wide enough for the longest status: "  130" takes 5 characters and needs one space after it,
// which fits below 7.
constexpr std::size_t kStatusColumn = 7;

// The name is a view, so it must point to text that outlives the Term; the callers here pass
// string literals.
struct Term {
    std::string_view name;
    QString description;
};

// Ends each line with a newline but adds no blank line after the paragraph; callers append that
// themselves where they want a gap.
void appendParagraph(std::string& help, const QString& paragraph, std::size_t columns) {
    for (const std::string& line : wrapText(text(paragraph), columns)) {
        help += line + '\n';
    }
}

// Each term indented by two, its description beside it from `column` on (or
// below it when the term reaches that far).
void appendTerms(std::string& help, const QString& heading, const std::vector<Term>& terms, std::size_t column,
                 std::size_t columns) {
    // The heading is not wrapped, so a translation of it has to fit the width by itself.
    help += text(heading) + '\n';
    const std::string indent(column, ' ');
    for (const Term& term : terms) {
        std::string first = "  " + std::string(term.name);
        // Descriptions get what is left beside the name column, 59 of 79 columns for the options.
        // `columns` must be larger than `column`: both are unsigned, and a smaller one would wrap
        // round to a huge width.
        const std::vector<std::string> lines = wrapText(text(term.description), columns - column);
        // The extra 1 keeps at least one space between name and description. "  --firmware FILE"
        // is 17 characters, 18 with the space, and stays on the line at column 20; "  --device-id
        // ID[,ID...]" is 24, so it gets a line of its own and the description starts below it. The
        // length is counted in bytes, which equals columns only while the names are ASCII.
        if (first.size() + 1 > column) {
            help += first + '\n';
            first = indent;
        } else {
            first.resize(column, ' ');
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Only the first line carries the padded name, or the plain indent when the name
            // already has its own line; the others line up under it.
            help += (i == 0 ? first : indent) + lines[i] + '\n';
        }
    }
}

// The forms of --json output: names and values a program reads, the same in
// every language.
constexpr std::string_view kJsonForms =
    R"(  {"event":"receiver","path":P,"port":Q,"mode":"bootloader"|"normal",
   "access":"ok"|"no-access"|"busy"|"no-answer"|"other-device",
   "bootLoaderVersion":N, "deviceId":"00a31601","config":["0x...","0x..."]}
                                                                     (list)
  {"event":"firmware","file":F,"length":N,"start":"0x...","checksum":"0x..."}
  {"event":"found","path":P,"port":Q,"mode":"bootloader"}
  {"event":"connected","path":P,"port":Q,"bootLoaderVersion":N,
   "deviceId":"00a31601"}
  {"event":"progress","path":P,"port":Q,"written":N,"total":N}
  {"event":"waiting","path":P,"port":Q,"waitedMs":N,"timeoutInMs":N}
  {"event":"verified","path":P,"port":Q,"checksum":"0x1a2b"}
  {"event":"result","path":P,"port":Q,"ok":true|false,"reason":R,"message":M,
   "detail":D}                 (D, when known: what failed, in the log's words)
  {"event":"dry-run","path":P,"port":Q,"ok":true,"reason":"would-update",
   "message":M}                (--dry-run: a receiver the update would take)
  {"event":"tally","updated":N,"failed":N}    (--watch)
  {"event":"tally","wouldUpdate":N,"failed":N}    (--watch --dry-run)
  {"event":"error","reason":R,"message":M}    (no receiver, bad file)
)";

}  // namespace

// Sections are appended in the order they are read, with the blank lines between them added here.
// The text is built anew on each call, so it follows the language in force at that moment.
std::string helpText(std::size_t columns) {
    std::string help;
    // The forms under a heading of their own: a longer word for "usage" in
    // another language does not push them past the width.
    help += text(CliText::tr("usage:")) + '\n';
    // Literal text, neither translated nor wrapped, with the continuation lines aligned by hand; a
    // new option must be fitted within kHelpColumns here.
    help += "  receiver-updater-cli list   [--json]\n";
    help += "  receiver-updater-cli update [--firmware FILE.hex] [--device PATH | --all]\n";
    help += "                              [--device-id ID[,ID...]] [--watch] [--dry-run]\n";
    help += "                              [--json]\n";
    help += "                              [--history FILE | --no-history]\n";
    help += "  receiver-updater-cli history [--json | --csv] [--since DATE] [--port PORT]\n";
    help += "                              [--history FILE]\n";
    help += "  receiver-updater-cli --help | --version\n\n";

    appendParagraph(help,
                    CliText::tr("Rewrites the application firmware of wireless-controller receivers through "
                                "their boot loader. To put a receiver in boot-loader mode, hold its reset "
                                "button while you plug it in."),
                    columns);
    help += '\n';
    appendTerms(help, CliText::tr("Commands:"),
                {{"list", CliText::tr("every receiver present: its mode (boot loader or normal), device path and "
                                      "port; for one in boot-loader mode also the boot-loader version, device ID "
                                      "and configuration words (read only: nothing is written, the application is "
                                      "not started). A receiver this user may not open is shown with no access; one "
                                      "that another program is updating, as busy.")},
                 {"update", CliText::tr("checks the image, then writes it to the receiver in boot-loader mode, "
                                        "verifies it, starts the application and waits (at most 10 s) until the "
                                        "receiver is back in normal mode. With several receivers present, name one "
                                        "with --device or take all with --all.")},
                 {"history", CliText::tr("the updates recorded, newest first: when, the port, the device ID, the "
                                         "image and its checksum, the verdict and how long it took; with --json, the "
                                         "records as written. Both programs "
                                         "record every update in %1 (the time, the program, the port and device "
                                         "path, what the boot loader reported, the image with its SHA-256, the "
                                         "verdict, the packets sent and resent); nothing in it names the user.")
                                 .arg(QStringLiteral("$XDG_STATE_HOME/receiver-updater/history.jsonl"))}},
                kOptionColumn, columns);
    help += '\n';
    appendTerms(
        help, CliText::tr("Options:"),
        {{"--firmware FILE", CliText::tr("the firmware to write (Intel HEX); default: the built-in image")},
         {"--device PATH", CliText::tr("update the receiver at PATH only (a path from list)")},
         {"--device-id ID[,ID...]",
          CliText::tr("write only to a receiver whose boot loader reports one of these device IDs (hex, as list "
                      "shows them); another is refused before anything is written. Default: the IDs the build "
                      "names, for the built-in image and a file alike (any, when it names none)")},
         {"--all", CliText::tr("update every receiver in boot-loader mode, at most %1 at once (the others wait "
                               "their turn)")
                       .arg(kMostUpdatesAtOnce)},
         {"--watch", CliText::tr("as --all, then stay and update each receiver that arrives in boot-loader mode, "
                                 "with a running tally. Ctrl-C once: take no more receivers and let the runs under "
                                 "way finish; twice: stop them")},
         {"--dry-run", CliText::tr("update: check everything an update would (the file, its signature, the receiver, "
                                   "its device ID, the image) with read-only requests only, then let the receiver "
                                   "go in boot-loader mode, nothing written, nothing recorded; exit status 0 when "
                                   "the update would go ahead")},
         {"--history FILE", CliText::tr("the history to record in or show: FILE instead of the default")},
         {"--no-history", CliText::tr("update without recording anything")},
         {"--since DATE", CliText::tr("history: the updates started at DATE or later (%1, or %2; local time, "
                                      "or UTC with a Z at the end)")
                              .arg(QLatin1String(kSinceDateExample), QLatin1String(kSinceTimeExample))},
         {"--port PORT", CliText::tr("history: the updates on PORT only")},
         {"--csv", CliText::tr("history: comma-separated values with a heading row, for a spreadsheet")},
         {"--json", CliText::tr("one JSON object a line on standard output, in English (below)")},
         {"-v, --verbose", CliText::tr("the protocol's diagnostics on standard error")},
         {"-h, --help", CliText::tr("this text")},
         {"--version", CliText::tr("the program's version")}},
        kOptionColumn, columns);
    help += '\n';
    appendParagraph(help,
                    CliText::tr("Ctrl-C during an update stops it at the next packet; the application is not started, "
                                "and the receiver stays in boot-loader mode, ready for another try."),
                    columns);
    help += '\n';
    appendParagraph(help,
                    CliText::tr("JSON lines (--json); every one has \"event\", and each about a receiver its "
                                "\"path\" and \"port\" (the port is \"\" when not known):"),
                    columns);
    // Already ends with a newline, so the paragraph about R starts on a line of its own.
    help += kJsonForms;
    // The reasons come from reasonList() and not from the translated sentence, so a new one needs
    // no change to the translations.
    appendParagraph(help, CliText::tr("R, the reason, is one of: %1.").arg(qs(reasonList())), columns);
    help += '\n';
    // The numbers are written out here and not taken from the kExit constants, so a changed status
    // has to be changed here too.
    appendTerms(help, CliText::tr("Exit status:"),
                {{"0", CliText::tr("every update verified and every receiver back in normal mode")},
                 {"1", CliText::tr("an update failed")},
                 {"2", CliText::tr("usage error, or a firmware file that cannot be written (nothing was written; "
                                   "also the demonstration image on a real receiver, or a receiver the firmware "
                                   "is not for)")},
                 {"3", CliText::tr("no receiver in boot-loader mode")},
                 {"4", CliText::tr("a receiver is present but cannot be opened, or another process holds it")},
                 {"130", CliText::tr("interrupted (Ctrl-C)")}},
                kStatusColumn, columns);
    // The order is kExitStatusPrecedence's; a test holds the two together.
    appendParagraph(help,
                    CliText::tr("With several receivers: 1 if any update failed, else 2 if the firmware could "
                                "not be written to any, else 4 if any could not be opened, else 3 if any went "
                                "away, else 0; 130 when interrupted. list exits 0, even with no receiver, or 4 "
                                "(or 3 when the HID devices cannot be listed at all)."),
                    columns);
    help += '\n';
    // The name is far longer than kOptionColumn, so appendTerms puts its description on the lines
    // below.
    appendTerms(help, CliText::tr("Environment:"),
                {{"RECEIVER_UPDATER_EMULATOR=SOCKET",
                  CliText::tr("use the receiver emulator behind SOCKET instead of the real HID bus; the firmware line "
                              "and every result line then begin with [receiver emulator]")}},
                kOptionColumn, columns);
    return help;
}

}  // namespace updater::cli
