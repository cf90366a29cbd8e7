// The command line's reference is its code: the options and exit statuses
// --help lists, and the JSON events it writes. The manual page and the README
// must state the same; a test here fails on any difference. A new option,
// status or event goes into the code's --help (and, for an event, into
// EveryEventWritten below), then into both documents.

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
const QRegularExpression kReadmeChapter(QStringLiteral("^## "));
const QRegularExpression kReadmeSection(QStringLiteral("^#{2,3} "));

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
            captured(QString::fromStdString(help), QStringLiteral("\"event\":\"([a-z]+)\""))};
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
    const Names manualOptions =
        captured(options, QStringLiteral("^\\.TP\\n\\.BI? (--[a-z-]+)")) +
        captured(options, QStringLiteral("^\\.TP\\n\\.BR -[a-z] \", \" (--[a-z-]+)"));
    EXPECT_EQ(manualOptions, code.options) << "OPTIONS";
    EXPECT_EQ(captured(section(manual, QStringLiteral(".SH EXIT STATUS"), kRoffSection),
                       QStringLiteral("^\\.TP\\n\\.B (\\d+)$")),
              code.statuses)
        << "EXIT STATUS";
    EXPECT_EQ(captured(QString::fromStdString(manual), QStringLiteral("\"event\":\"([a-z]+)\"")), code.events)
        << "JSON LINES";
}

TEST(Reference, TheReadmeStatesTheOptionsStatusesAndEventsOfTheCode) {
    const Reference code = helpReference();
    const std::string readme = fileText("README.md");
    const QString chapter =
        section(readme, QStringLiteral("## The command line: `receiver-updater-cli`"), kReadmeChapter);
    const std::string chapterText = chapter.toStdString();
    // Every option the chapter names is the code's, and it names every one;
    // the emulator's command lines in its examples are not.
    QStringList ownLines;
    bool continued = false;
    for (const QString& line : chapter.split(QLatin1Char('\n'))) {
        const bool other = continued || line.contains(QStringLiteral("receiver-emulator --"));
        continued = other && line.endsWith(QLatin1Char('\\'));
        if (!other) ownLines << line;
    }
    EXPECT_EQ(captured(ownLines.join(QLatin1Char('\n')), QStringLiteral("(?<![\\w-])(--[a-z][a-z-]*)")), code.options) << "the command line";
    EXPECT_EQ(captured(section(chapterText, QStringLiteral("### Exit status"), kReadmeSection),
                       QStringLiteral("^\\| (\\d+) \\|")),
              code.statuses)
        << "Exit status";
    EXPECT_EQ(captured(section(chapterText, QStringLiteral("### JSON lines"), kReadmeSection),
                       QStringLiteral("^\\| `([a-z]+)`")),
              code.events)
        << "JSON lines";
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
    output->listed({receiver, ListedMode::BootLoader, ListedAccess::Ok, TargetInfo{}});
    if (builtIn.firmware) output->firmware(*builtIn.firmware);
    output->found(receiver);
    output->connected(receiver, TargetInfo{});
    output->progress(receiver, 64, 128);
    output->awaitingAnswer(receiver, std::chrono::seconds(3), std::chrono::seconds(2), true);
    output->verified(receiver, 0x1a2b);
    output->result(receiver, {Reason::Updated, "m"});
    output->tally(1, 0);
    output->error(Reason::NoReceiver, "m");
    return captured(QString::fromStdString(out.str()), QStringLiteral("\"event\":\"([a-z]+)\""));
}

TEST(Reference, TheHelpNamesEveryEventTheJsonOutputWrites) { EXPECT_EQ(helpReference().events, eventsWritten()); }

}  // namespace
}  // namespace updater::cli
