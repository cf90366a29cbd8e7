// The one list of verdicts, as each front end words it: the JSON reason, the
// exit status and the window's screen; and the one rule that makes one exit
// status of several verdicts, as --help, the manual page and the command line's
// document (docs/command-line.md) state it.

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "update/Verdict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace updater::cli {
namespace {

using testing::HasSubstr;

// The enumeration; the command line's Verdict is a reason with its message.
struct VerdictRow {
    updater::Verdict verdict;
    // The exact text the JSON output must carry under "reason", so a renamed reason fails here
    // even if code and documents change together.
    const char* reason;
    int exitStatus;
    VerdictScreen screen;
};

// Checks each verdict by three routes that must agree: the table's facts, the combined exit status
// of a run with this one verdict, and the JSON line written for it.
TEST(VerdictTable, EachVerdictHasOneReasonOneExitStatusAndOneScreen) {
    using enum updater::Verdict;
    // The order of these rows does not matter, as each is looked up by its verdict. The values are
    // written out and not taken from kVerdicts, or the table would be compared with itself.
    const VerdictRow rows[] = {
        {Updated, "updated", 0, VerdictScreen::Success},
        {ProgrammingFailed, "programming-failed", 1, VerdictScreen::Failure},
        {ConnectFailed, "connect-failed", 1, VerdictScreen::Failure},
        {Unplugged, "unplugged", 1, VerdictScreen::Failure},
        {NotBack, "not-back", 1, VerdictScreen::Failure},
        {NotMatched, "not-matched", 1, VerdictScreen::Failure},
        {BackInBootLoader, "back-in-bootloader", 1, VerdictScreen::Failure},
        {NoAccess, "no-access", 4, VerdictScreen::Failure},
        {Busy, "busy", 4, VerdictScreen::Failure},
        {NoReceiver, "no-receiver", 3, VerdictScreen::Failure},
        {SeveralReceivers, "several-receivers", 2, VerdictScreen::Failure},
        {StandInRefused, "stand-in-refused", 2, VerdictScreen::Failure},
        {WrongDeviceId, "wrong-device-id", 2, VerdictScreen::Failure},
        {BadFirmware, "bad-firmware", 2, VerdictScreen::Failure},
        {BadSignature, "bad-signature", 2, VerdictScreen::Failure},
        {Interrupted, "interrupted", 130, VerdictScreen::Failure},
        {CannotStart, "cannot-start", 1, VerdictScreen::Failure},
        {WouldUpdate, "would-update", 0, VerdictScreen::Success},
    };
    // A verdict added to kVerdicts stops the test here until it gets a row, since the loop below
    // sees only the verdicts listed above.
    ASSERT_EQ(std::size(rows), kVerdicts.size()) << "a verdict without a row";
    for (const VerdictRow& row : rows) {
        SCOPED_TRACE(row.reason);
        // Comes before the value checks: if the lookup hands back another verdict's entry, this
        // names the cause, where the lines below would only show wrong values.
        EXPECT_EQ(factsOf(row.verdict).verdict, row.verdict) << "the table is in the enumeration's order";
        EXPECT_EQ(exitStatusOf(row.verdict), row.exitStatus);
        // A verdict on its own must combine to its own status, so Busy gives 4 by both routes. The
        // Interrupted row gives 130 even though the flag passed is false.
        EXPECT_EQ(combinedExitStatus(std::vector<updater::Verdict>{row.verdict}, false), row.exitStatus);
        EXPECT_EQ(screenOf(row.verdict), row.screen);

        // New streams for each row, so a match cannot come from the line of an earlier verdict.
        std::ostringstream out;
        std::ostringstream errors;
        const auto output = makeJsonOutput(out, errors);
        output->result({"/dev/hidraw3", "usb-1.2"}, {row.verdict, "m"});
        EXPECT_THAT(out.str(), HasSubstr(std::string("\"reason\":\"") + row.reason + "\""));
        // Only the two verdicts with exit status 0 count as ok; would-update is one of them
        // although its reason is not "updated".
        EXPECT_THAT(out.str(),
                    HasSubstr(row.verdict == Updated || row.verdict == WouldUpdate ? "\"ok\":true" : "\"ok\":false"));
    }
}

// A file that cannot be opened gives an empty string and no error of its own; the comparisons in
// the callers then fail, as an empty text holds no rule and no reason.
std::string fileText(const std::string& relative) {
    std::ifstream in(std::string(UPDATER_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The exit statuses of the sentence that begins "With several receivers:" in
// `text`, in the order it names them; empty when there is none. (Qt's regular
// expressions: GCC 12 warns inside <regex> at -O1, which the sanitizer build uses.)
std::vector<int> statusesOfTheRule(const std::string& text) {
    // Runs of spaces and line breaks become single spaces, so the rule is found however a document
    // wraps it.
    const QString words = QString::fromStdString(text).simplified();
    const qsizetype start = words.indexOf(QStringLiteral("With several receivers:"));
    if (start < 0) {
        return {};
    }
    // The sentence ends before the first full stop, so the rule must stand in one sentence: a
    // status named after a full stop would not be collected.
    const QString sentence = words.mid(start, words.indexOf(QLatin1Char('.'), start) - start);
    std::vector<int> statuses;
    // Takes only numbers followed by "if" or "when". From "1 if a, else 0; 130 when b" it collects
    // 1 and 130; the 0 has neither word after it and is fetched separately below.
    static const QRegularExpression status(QStringLiteral("(\\d+) (if|when)"));
    for (const QRegularExpressionMatch& match : status.globalMatch(sentence)) {
        statuses.push_back(match.captured(1).toInt());
    }
    static const QRegularExpression otherwise(QStringLiteral("else (\\d+)[;.]"));
    const QRegularExpressionMatch found = otherwise.match(sentence);
    if (found.hasMatch()) {
        // In the example above, {1, 130} becomes {1, 0, 130}, the order in which the sentence
        // names them.
        statuses.insert(statuses.end() - 1, found.captured(1).toInt());  // "else 0" comes before "130 when"
    }
    return statuses;
}

TEST(VerdictTable, TheHelpTheManualPageAndTheDocumentStateTheRuleTheCodeFollows) {
    // Built in the order statusesOfTheRule returns: the failures by precedence, then the status
    // for success, then the one for an interruption. Changing the precedence in the code thus
    // fails the test until all three texts follow.
    std::vector<int> expected(kExitStatusPrecedence.begin(), kExitStatusPrecedence.end());
    expected.push_back(kExitUpdated);
    expected.push_back(kExitInterrupted);
    // The rule itself: each status wins over those after it.
    for (std::size_t i = 0; i + 1 < kExitStatusPrecedence.size(); ++i) {
        // Any verdict with the wanted status will do, so the first in the table is taken.
        const auto verdictWith = [](int status) {
            for (const VerdictFacts& facts : kVerdicts) {
                if (facts.exitStatus == status) {
                    return facts.verdict;
                }
            }
            // Stands in for a status that no verdict has. Where that status should win, the
            // combined status then differs from it and the check below fails.
            return updater::Verdict::Updated;
        };
        // The winner is put in the middle, with the weaker failure before it and a success after
        // it, so a rule that simply took the first or the last verdict would not pass.
        const std::vector<updater::Verdict> both = {verdictWith(kExitStatusPrecedence[i + 1]),
                                                    verdictWith(kExitStatusPrecedence[i]), updater::Verdict::Updated};
        EXPECT_EQ(combinedExitStatus(both, false), kExitStatusPrecedence[i]);
        // With the flag set, the interruption outranks the same failures that decided the status
        // one line above.
        EXPECT_EQ(combinedExitStatus(both, true), kExitInterrupted);
    }

    EXPECT_EQ(statusesOfTheRule(helpText(1000)), expected) << "--help";
    EXPECT_EQ(statusesOfTheRule(fileText("packaging/man/receiver-updater-cli.1.in")), expected) << "manual page";
    EXPECT_EQ(statusesOfTheRule(fileText("docs/command-line.md")), expected) << "docs/command-line.md";
}

TEST(VerdictTable, EveryReasonIsNamedInTheHelpTheManualPageAndTheDocument) {
    const std::string help = helpText(1000);
    const std::string manual = fileText("packaging/man/receiver-updater-cli.1.in");
    const std::string document = fileText("docs/command-line.md");
    // Goes through the code's own table, so a new verdict must be named in all three texts before
    // this passes.
    for (const VerdictFacts& facts : kVerdicts) {
        const std::string reason(facts.reason);
        EXPECT_THAT(help, HasSubstr(reason));
        // The manual page sets a reason in bold, with .B or with .BR when punctuation follows. The
        // word boundary at the end keeps a longer word that begins with the reason from counting.
        // Reasons are letters and hyphens, so they need no escaping in the pattern.
        const QRegularExpression named(QStringLiteral("\\.BR? ") + QString::fromStdString(reason) +
                                       QStringLiteral("\\b"));
        EXPECT_TRUE(named.match(QString::fromStdString(manual)).hasMatch()) << reason;
        // The backquotes make the match exact: a longer reason that contains this one does not
        // satisfy it.
        EXPECT_THAT(document, HasSubstr("`" + reason + "`")) << reason;
    }
}

}  // namespace
}  // namespace updater::cli
