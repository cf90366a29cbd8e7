// The command line's reference is its code: the options and exit statuses
// --help lists, and the JSON events it writes. The manual page and
// docs/command-line.md must state the same, and the README's short chapter
// may name no option the code does not take; a test here fails on any
// difference. A new option, status or event goes into the code's --help (and,
// for an event, into eventsWritten below), then into both documents.

#include "cli/CommandLine.h"
#include "cli/Output.h"

#include "FakeHost.h"
#include "image/FirmwareFile.h"
#include "image/FirmwareImage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace updater::cli {
namespace {

using Names = std::set<std::string>;

std::string fileText(const std::string& relative) {
    std::ifstream in(std::string(UPDATER_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of `text` from the line `heading` (exactly) to the first line
// that `ends` matches, without either.
QString section(const std::string& text, const QString& heading, const QRegularExpression& ends) {
    const QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
    QStringList inside;
    bool in = false;
    for (const QString& line : lines) {
        if (in && ends.match(line).hasMatch()) break;
        if (in) inside << line;
        if (line == heading) in = true;
    }
    return inside.join(QLatin1Char('\n'));
}

Names captured(const QString& text, const QString& pattern) {
    Names names;
    const QRegularExpression expression(pattern, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        names.insert(match.captured(1).toStdString());
    }
    return names;
}

// (A roff page writes a hyphen in an option as "\-".)
QString unescapedRoff(QString text) { return text.replace(QStringLiteral("\\-"), QStringLiteral("-")); }

const QRegularExpression kBlankLine(QStringLiteral("^$"));
const QRegularExpression kRoffSection(QStringLiteral("^\\.SH "));
const QRegularExpression kMarkdownChapter(QStringLiteral("^#{1,2} "));

Names operator+(Names names, const Names& more) {
    names.insert(more.begin(), more.end());
    return names;
}

// What --help says: the options and statuses in the first column of their
// sections, every "event" of the JSON forms.
struct Reference {
    Names options;
    Names statuses;
    Names events;
};

Reference helpReference() {
    const std::string help = helpText(1000);
    const QString options = section(help, QStringLiteral("Options:"), kBlankLine);
    return {captured(options, QStringLiteral("^  (?:-[a-z], )?(--[a-z-]+)")),
            captured(section(help, QStringLiteral("Exit status:"), kBlankLine), QStringLiteral("^  (\\d+) ")),
            captured(QString::fromStdString(help), QStringLiteral("\"event\":\"([a-z-]+)\""))};
}

Names shortOptionsOfHelp() {
    return captured(section(helpText(1000), QStringLiteral("Options:"), kBlankLine), QStringLiteral("^  (-[a-z]),"));
}

TEST(Reference, EveryOptionOfTheHelpIsOneTheCommandLineTakes) {
    for (const std::string& option : helpReference().options + shortOptionsOfHelp()) {
        SCOPED_TRACE(option);
        // Alone, after list, update or history; with a value or without (one
        // that every option's value may be: a path, a file, a device ID, a date).
        bool taken = false;
        for (const std::vector<std::string_view>& before :
             {std::vector<std::string_view>{}, {"list"}, {"update"}, {"history"}}) {
            for (const std::string_view value : {"", "1", "2027-01-31"}) {
                std::vector<std::string_view> arguments = before;
                arguments.push_back(option);
                if (!value.empty()) arguments.push_back(value);
                taken = taken || parseCommandLine(arguments).commandLine.has_value();
            }
        }
        EXPECT_TRUE(taken) << option << " is in --help, but the command line takes it nowhere";
    }
}

TEST(Reference, TheManualPageStatesTheOptionsStatusesAndEventsOfTheCode) {
    const Reference code = helpReference();
    const std::string manual = fileText("packaging/man/receiver-updater-cli.1.in");
    const QString options = unescapedRoff(section(manual, QStringLiteral(".SH OPTIONS"), kRoffSection));
    // Each option is the term of a .TP paragraph: ".B --all", ".BI --firmware ...", ".BR -v ", " --verbose".
    const Names manualOptions = captured(options, QStringLiteral("^\\.TP\\n\\.BI? (--[a-z-]+)")) +
                                captured(options, QStringLiteral("^\\.TP\\n\\.BR -[a-z] \", \" (--[a-z-]+)"));
    EXPECT_EQ(manualOptions, code.options) << "OPTIONS";
    EXPECT_EQ(captured(section(manual, QStringLiteral(".SH EXIT STATUS"), kRoffSection),
                       QStringLiteral("^\\.TP\\n\\.B (\\d+)$")),
              code.statuses)
        << "EXIT STATUS";
    EXPECT_EQ(captured(QString::fromStdString(manual), QStringLiteral("\"event\":\"([a-z-]+)\"")), code.events)
        << "JSON LINES";
}

// The options a Markdown text names, leaving out the emulator's command lines
// in its examples (a line that starts one, and the lines it continues onto).
Names optionsNamed(const QString& text) {
    QStringList ownLines;
    bool continued = false;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const bool other = continued || line.contains(QStringLiteral("receiver-emulator --"));
        continued = other && line.endsWith(QLatin1Char('\\'));
        if (!other) ownLines << line;
    }
    return captured(ownLines.join(QLatin1Char('\n')), QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*)"));
}

TEST(Reference, TheCommandLineDocumentStatesTheOptionsStatusesAndEventsOfTheCode) {
    const Reference code = helpReference();
    const std::string document = fileText("docs/command-line.md");
    ASSERT_FALSE(document.empty()) << "docs/command-line.md";
    EXPECT_EQ(optionsNamed(QString::fromStdString(document)), code.options) << "the whole document";
    EXPECT_EQ(captured(section(document, QStringLiteral("## Exit status"), kMarkdownChapter),
                       QStringLiteral("^\\| (\\d+) \\|")),
              code.statuses)
        << "Exit status";
    EXPECT_EQ(captured(section(document, QStringLiteral("## JSON lines"), kMarkdownChapter),
                       QStringLiteral("^\\| `([a-z-]+)`")),
              code.events)
        << "JSON lines";
}

// The README gives the command line in a few lines and leaves the rest to the
// documents above: every option it names must still be one the code takes.
TEST(Reference, TheReadmeNamesOnlyOptionsOfTheCode) {
    const Reference code = helpReference();
    const Names named =
        optionsNamed(section(fileText("README.md"), QStringLiteral("## The command line"), kMarkdownChapter));
    ASSERT_FALSE(named.empty()) << "the README has no chapter \"## The command line\" naming options";
    for (const std::string& option : named) {
        EXPECT_TRUE(code.options.contains(option)) << option << " is in the README, but not in --help";
    }
}

// Every event the JSON output writes, each method called once.
Names eventsWritten() {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    const ReceiverName receiver{"/dev/hidraw3", "usb-1.2"};
    auto image = std::make_unique<FirmwareImage>();
    FakeMessagePump pump;
    const FirmwareCheckResult builtIn = checkBuiltInFirmware(*image, pump);
    output->listed({receiver.path, receiver.port, ListedMode::BootLoader, Identification::Ok, ReceiverIdentity{}, {}});
    if (builtIn.firmware) output->firmware(*builtIn.firmware);
    output->found(receiver);
    output->connected(receiver, ReceiverIdentity{});
    output->progress(receiver, 64, 128);
    output->awaitingAnswer(receiver, std::chrono::seconds(3), std::chrono::seconds(2), true);
    output->verified(receiver, 0x1a2b);
    output->result(receiver, {Reason::Updated, "m"});
    output->result(receiver, {Reason::WouldUpdate, "m"});
    output->tally(1, 0, false);
    output->error(Reason::NoReceiver, "m");
    return captured(QString::fromStdString(out.str()), QStringLiteral("\"event\":\"([a-z-]+)\""));
}

TEST(Reference, TheHelpNamesEveryEventTheJsonOutputWrites) { EXPECT_EQ(helpReference().events, eventsWritten()); }

}  // namespace
}  // namespace updater::cli
