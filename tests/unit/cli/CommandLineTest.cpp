// What the command line's arguments ask for, its exit statuses and the forms
// of its output that scripts read.

#include "NoStopRequests.h"
#include "ReceiverUpdate.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "host/ShownText.h"
#include "translations/Translations.h"
#include "translations/VerdictText.h"
#include "update/ReceiverAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QChar>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace updater::cli {
namespace {

using testing::HasSubstr;

// Checks the command line from its arguments to its output without any device: parsed options, the
// exit status drawn from several verdicts, and the text written for people and for scripts.
// Outputs write to two string streams, one for standard output and one for standard error, and the
// tests compare what has gathered there. Tests of translated text first create a QCoreApplication,
// then keep a LocaleTranslations alive while the text is made. The parse helper takes its
// arguments by value so that a test can write them as a braced list.
ParsedCommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

// An option's value may follow as the next argument or after "=", and both forms are used here.
// Each result is asserted before it is dereferenced, as a failed parse leaves commandLine empty.
TEST(CommandLine, ReadsEachCommandAndItsOptions) {
    const ParsedCommandLine list = parse({"list", "--json"});
    ASSERT_TRUE(list.commandLine);
    EXPECT_EQ(list.commandLine->command, Command::List);
    EXPECT_TRUE(list.commandLine->json);

    const ParsedCommandLine one = parse({"update", "--firmware", "app.hex", "--device=/dev/hidraw3"});
    ASSERT_TRUE(one.commandLine);
    EXPECT_EQ(one.commandLine->command, Command::Update);
    EXPECT_EQ(one.commandLine->firmwareFile, std::filesystem::path("app.hex"));
    EXPECT_EQ(one.commandLine->devicePath, "/dev/hidraw3");
    EXPECT_FALSE(one.commandLine->all);

    const ParsedCommandLine watch = parse({"update", "--watch"});
    ASSERT_TRUE(watch.commandLine);
    EXPECT_TRUE(watch.commandLine->watch);
    EXPECT_TRUE(watch.commandLine->all) << "--watch implies --all";

    // Hex digits are read in either case, with or without 0x and without leading zeros, so 7 is a
    // whole device ID.
    const ParsedCommandLine ids = parse({"update", "--device-id", "00a31601,0xA31602,7"});
    ASSERT_TRUE(ids.commandLine);
    EXPECT_EQ(ids.commandLine->deviceIds, (std::vector<std::uint32_t>{0x00A31601, 0x00A31602, 7}));
    EXPECT_FALSE(one.commandLine->deviceIds) << "none named: the firmware's own";

    EXPECT_EQ(parse({"--version"}).commandLine->command, Command::Version);
    // --help wins over the command before it, so the help is given and no update is started.
    EXPECT_EQ(parse({"update", "--help"}).commandLine->command, Command::Help);
}

// The message only has to contain the row's text, so its wording around that may change. The
// conflict of --device with --all or --watch is tried in both orders, so it may not depend on
// which option is read first. An empty value after "=" counts as a missing one, and --devices=x
// shows that an option's name must match whole, not just begin like --device.
TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
    struct Row {
        std::vector<std::string_view> arguments;
        const char* said;
    };
    const std::vector<Row> rows = {
        {{}, "a command is needed"},
        {{"flash"}, "unknown command 'flash'"},
        {{"list", "--all"}, "unknown option '--all' for list"},
        {{"update", "--device", "/dev/hidraw3", "--all"}, "cannot go with --all or --watch"},
        {{"update", "--watch", "--device", "/dev/hidraw3"}, "cannot go with --all or --watch"},
        {{"update", "--firmware"}, "--firmware needs a file"},
        {{"update", "--firmware="}, "--firmware needs a file"},
        {{"update", "--device"}, "--device needs a device path"},
        {{"update", "--devices=x"}, "unknown option '--devices=x'"},
        // The forms a list may take are parseDeviceIds's (DeviceIdsTest).
        {{"update", "--device-id"}, "--device-id needs device IDs in hex"},
        {{"update", "--device-id=0"}, "--device-id needs device IDs in hex"},
        {{"list", "--device-id=00a31601"}, "unknown option '--device-id=00a31601' for list"},
    };
    // The row's text is added to the first check, as a row that parsed by mistake would otherwise
    // not be told from the others.
    for (const Row& row : rows) {
        const ParsedCommandLine parsed = parse(row.arguments);
        EXPECT_FALSE(parsed.commandLine) << row.said;
        EXPECT_THAT(parsed.error, HasSubstr(row.said));
    }
}

TEST(ExitStatus, SeveralReceiversGiveTheGravestConcern) {
    using R = Reason;
    struct Row {
        std::vector<Reason> verdicts;
        bool interrupted;
        int status;
    };
    // Edge cases among the rows: no verdicts at all count as success, Busy shares the status of
    // NoAccess, and a receiver that is back in its boot loader is a failure. An interruption shows
    // even if each receiver that was reached is updated, and also when it comes as a verdict
    // without the flag.
    const std::vector<Row> rows = {
        {{R::Updated, R::Updated}, false, kExitUpdated},
        {{}, false, kExitUpdated},
        {{R::Updated, R::ProgrammingFailed, R::NoAccess}, false, kExitFailed},
        {{R::NotBack, R::Updated}, false, kExitFailed},
        {{R::NotMatched}, false, kExitFailed},
        {{R::BackInBootLoader, R::Updated}, false, kExitFailed},
        {{R::Updated, R::Busy}, false, kExitNoAccess},
        {{R::NoAccess, R::StandInRefused}, false, kExitUsage},
        {{R::NoReceiver, R::NoAccess}, false, kExitNoAccess},
        {{R::Updated, R::NoReceiver}, false, kExitNoReceiver},
        {{R::Updated, R::Updated}, true, kExitInterrupted},
        {{R::Interrupted}, false, kExitInterrupted},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(combinedExitStatus(row.verdicts, row.interrupted), row.status);
    }
}

// The expected text is compared whole, so the order of the keys is fixed too, not just their
// values. Device IDs are eight lower-case hex digits without a prefix, while the checksum is four
// digits with 0x.
TEST(JsonOutput, EveryEventIsOneObjectALineCarryingTheReceiver) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    const ReceiverName receiver{"/dev/hidraw3", "usb-1.2"};
    output->found(receiver);
    output->connected(receiver, ReceiverIdentity{.bootLoaderVersion = 38, .deviceId = 0x00A31601});
    output->progress(receiver, 48, 18708);
    output->verified(receiver, 0xA34A);
    // The quotes and the line break in the message must come out escaped; a raw line break would
    // split the object over two lines and break a reader that takes one event per line.
    output->result(receiver, Verdict{Reason::ProgrammingFailed, "chunk \"7\"\nfailed"});
    output->note("for people");
    EXPECT_EQ(out.str(),
              "{\"event\":\"found\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"mode\":\"bootloader\"}\n"
              "{\"event\":\"connected\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"bootLoaderVersion\":38,"
              "\"deviceId\":\"00a31601\"}\n"
              "{\"event\":\"progress\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"written\":48,\"total\":18708}\n"
              "{\"event\":\"verified\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"checksum\":\"0xa34a\"}\n"
              "{\"event\":\"result\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"ok\":false,"
              "\"reason\":\"programming-failed\",\"message\":\"chunk \\\"7\\\"\\nfailed\"}\n");
    EXPECT_EQ(errors.str(), "for people\n") << "standard output carries JSON only";
}

// shownText turns a control character into a visible \xNN and leaves line breaks and tabs, which
// text for people needs. A carriage return is not spared, since it would let a name overwrite the
// start of its own line.
TEST(ShownText, ControlsAreShownEscapedAndEverythingElsePasses) {
    // The literals are split after a hex escape where a hex digit follows, as C++ would otherwise
    // read "\x9b2" as one escape. The NUL row gives its length, or the string would end at the
    // NUL. A byte from 0x80 to 0x9f is a control only when it stands alone or follows 0xc2: 0x97
    // passes inside the complete character \xe6\x97\xa5, but is escaped when the sequence is cut
    // short after it.
    const struct {
        std::string text;
        std::string shown;
    } rows[] = {
        {"\x1b]0;owned\x07.hex", "\\x1b]0;owned\\x07.hex"},      // OSC: sets the terminal's title
        {"\x1b]52;c;ZXZpbA==\x07", "\\x1b]52;c;ZXZpbA==\\x07"},  // OSC 52: writes the clipboard
        {"a\x1b[2Jb\rc\x7f", "a\\x1b[2Jb\\x0dc\\x7f"},
        {"line\nnext\tcolumn", "line\nnext\tcolumn"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"\xc2\x9b"
         "2J \xc2\x85",
         "\\x9b2J \\x85"},  // C1 in UTF-8: CSI, NEL
        {"\x9b"
         "2J",
         "\\x9b2J"},  // C1 as a lone byte, obeyed by 8-bit terminals
        {"caf\xc3\xa9 \xc2\xa0 \xe6\x97\xa5 \xf0\x9f\x98\x80", "caf\xc3\xa9 \xc2\xa0 \xe6\x97\xa5 \xf0\x9f\x98\x80"},
        {"caf\xe9.hex", "caf\xe9.hex"},  // Latin-1: not UTF-8, no control
        {"\xe6\x97", "\xe6\\x97"},       // a cut sequence: its last byte is a lone C1
        {"\xe6\x9b"
         "ab",
         "\xe6\\x9b"
         "ab"},
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shownText(row.text), row.shown) << row.shown;
    }
}

// A name from outside (a file's, a device path) reaches the terminal with its
// controls shown, in each text line and on standard error; the program's own
// redrawing still controls the terminal.
TEST(TextOutput, NamesReachTheTerminalWithTheirControlsShown) {
    // Two sequences a terminal would obey: one sets the window's title, the other clears the
    // screen.
    const std::string hostile = "\x1b]0;owned\x07\x1b[2J";
    const std::string shown = "\\x1b]0;owned\\x07\\x1b[2J";
    // Plain lines and terminal rows are both tried. With 80 columns the output writes escape
    // sequences of its own, so the checks below look for the hostile ones rather than for any
    // escape character.
    for (const int columns : {0, 80}) {
        std::ostringstream out;
        std::ostringstream errors;
        const auto output = makeTextOutput(out, errors, columns);
        const ReceiverName receiver{"emu/" + hostile, "usb-" + hostile};
        CheckedFirmware firmware;
        firmware.file = "/tmp/" + hostile + ".hex";
        output->firmware(firmware);
        ListedReceiver listed;
        listed.path = receiver.path;
        listed.port = receiver.port;
        output->listed(listed);
        output->found(receiver);
        output->progress(receiver, 10, 100);
        output->result(receiver, Verdict{Reason::ProgrammingFailed, hostile});
        output->note(hostile);
        output->error(Reason::BadFirmware, hostile);
        output->diagnostic(receiver, hostile);
        // Both streams must hold the escaped form as well. The raw form's absence alone would also
        // be met by an output that had dropped the name.
        for (const std::string& text : {out.str(), errors.str()}) {
            EXPECT_EQ(text.find("\x1b]"), std::string::npos) << columns << ": " << text;
            EXPECT_EQ(text.find('\x07'), std::string::npos) << columns << ": " << text;
            EXPECT_EQ(text.find("\x1b[2J"), std::string::npos) << columns << ": " << text;
            EXPECT_THAT(text, HasSubstr(shown)) << columns;
        }
    }
    // JSON output sends notes and diagnostics to standard error as plain text, so they need the
    // same escaping there. With an empty port the receiver is named by its path alone, without
    // brackets.
    std::ostringstream out;
    std::ostringstream errors;
    const auto json = makeJsonOutput(out, errors);
    json->note(hostile);
    json->diagnostic(ReceiverName{"emu/receiver-1", ""}, hostile);
    EXPECT_EQ(errors.str(), shown + "\nemu/receiver-1: " + shown + "\n");
}

// 26 calls in steps of 4 % give 11 lines, one for each tenth first reached. No step lands on 50 %:
// 240 bytes are 48 % and 260 are 52 %, so the line for that tenth says 50% next to the 260 bytes
// really written.
TEST(TextOutput, PlainLinesTellTheProgressEachTenthOnce) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 0);
    const ReceiverName receiver{"emu/receiver-1", "usb-1"};
    // Sizes below 1000, which no language groups.
    for (std::uint32_t written = 0; written <= 500; written += 20) {
        output->progress(receiver, written, 500);
    }
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << text;  // 0 % to 100 %
    EXPECT_THAT(text, HasSubstr("usb-1 (emu/receiver-1): 50% written (260 of 500 bytes)"));
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << "no terminal control when not a terminal";
}

// Each receiver still at work has a row at the bottom. A result is written as a lasting line above
// the rows, and its receiver's row is gone from the next drawing.
TEST(TextOutput, BarsOnATerminalRedrawInPlaceAndFitItsWidth) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 40);
    const ReceiverName first{"emu/receiver-1", "usb-1"};
    const ReceiverName second{"emu/receiver-2", "usb-2"};
    output->found(first);
    output->found(second);
    output->result(first, Verdict{Reason::Updated, "back in normal mode"});
    const std::string text = out.str();
    // Two rows drawn, then taken back (cursor up, line cleared) before each redraw.
    EXPECT_THAT(text, HasSubstr("\x1b[1A\x1b[2K\x1b[1A\x1b[2K"));
    EXPECT_THAT(text, HasSubstr("usb-1 (emu/receiver-1): updated; back in normal mode\n"));
    // The last drawing holds the second receiver's row alone, cut to 39 characters.
    const std::string lastRow = text.substr(text.rfind("usb-2"));
    // Bytes can stand for columns here because the row is plain ASCII. A row may take 39 of the 40
    // columns; the extra 1 is the line break.
    EXPECT_EQ(lastRow.size(), 39u + 1u) << lastRow;
}

// Columns are neither bytes nor characters: the seven kana of ブートローダー take two each, 14 in all,
// while a combining accent adds none. A byte that is not valid UTF-8 counts as one column, so a
// broken file name still gets a width.
TEST(TextOutput, ColumnsComeFromEachCharactersEastAsianWidth) {
    const struct {
        const char* what;
        std::string_view text;
        std::size_t columns;
    } rows[] = {
        {"English", "boot loader", 11},
        {"German", "Geräte-ID", 9},
        {"Russian", "загрузчик", 9},
        {"Japanese kana", "ブートローダー", 14},
        {"Chinese", "引导加载程序", 12},
        {"Korean syllables", "부트로더", 8},
        {"full-width Latin and punctuation", "ＡＢ，。", 8},
        {"a combining accent takes none", "e\u0301", 1},
        {"a character beyond 16 bits", "\U0001F600", 2},
        {"a byte that is not UTF-8", "caf\xe9", 4},
        {"no-break spaces", "10\u00a0s 10\u202fs", 9},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(displayColumns(row.text), row.columns) << row.what;
    }
    // Two kana take 4 columns and a third would end at 6, so the result is one column short of the
    // 5 allowed. A caller that needs an exact width has to pad it.
    EXPECT_EQ(cutToColumns("ブートローダー", 5), "ブー") << "a wide character that would pass the edge stays out";
    // The letters up to a fill the 4 columns. The accent after them has no width and must still be
    // taken, or the a would lose it.
    EXPECT_EQ(cutToColumns("Gera\u0301t", 4), "Gera\u0301") << "the accent goes with its letter";
}

TEST(TextOutput, RowsAreCutByColumnsNotCharacters) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 20);
    output->found(ReceiverName{"emu/receiver-1", "ポートポートポートポート"});
    const std::string text = out.str();
    // A drawing's row begins after the last carriage return. If there is none, npos + 1 wraps to 0
    // and the whole text is compared.
    const std::string lastRow = text.substr(text.rfind('\r') + 1);
    // 18 columns: one more character would take the row to 20, past the 19
    // a row may have on a terminal 20 wide.
    EXPECT_EQ(lastRow, "ポートポートポート\n");
}

// Columns are counted as displayColumns does, so a line of 12 holds six Chinese characters. Line
// breaks are returned as separate strings, without the spaces they replace.
TEST(WrapText, BreaksAtSpacesAndBetweenChineseAndJapaneseCharactersNeverAtANoBreakSpace) {
    using Lines = std::vector<std::string>;
    struct Row {
        std::string_view text;
        std::size_t columns;
        Lines lines;
    };
    // In the first rows, a run of spaces becomes one, a word longer than the width gets a line of
    // its own and is not cut, and empty text gives one empty line rather than none. Marks may move
    // a break back: 按住复位按钮 fills 12 columns exactly, but the comma after it may not start a line,
    // so 钮 goes down with it. After USBポート, 9 columns wide, the opening bracket would still fit at
    // 11, yet it may not end the line and moves on.
    const std::vector<Row> rows = {
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        {"the  quick", 20, {"the quick"}},
        {"a unbreakablewordhere b", 8, {"a", "unbreakablewordhere", "b"}},
        {"", 10, {""}},
        // Korean breaks at spaces only.
        {"부트로더 모드의 수신기", 12, {"부트로더", "모드의", "수신기"}},
        // Between Japanese characters, but "。" and "ー" never start a line.
        {"レシーバーです。", 6, {"レシー", "バーで", "す。"}},
        // "（" never ends one; a Latin word stays whole next to kana.
        {"USBポート（底面）", 12, {"USBポート", "（底面）"}},
        // A closing mark goes down with the character before it.
        {"按住复位按钮，同时插入", 12, {"按住复位按", "钮，同时插入"}},
        // French keeps a no-break space (U+00A0, or the narrow U+202F) before
        // its colons and semicolons, inside « » and between a number and %: a
        // line never breaks there, so no « or ; is left alone at a line's end
        // or start.
        {"avec «\u00a0accès refusé\u00a0»", 8, {"avec", "«\u00a0accès", "refusé\u00a0»"}},
        {"terminé\u202f; rien n'a", 10, {"terminé\u202f;", "rien n'a"}},
        {"Options\u00a0: list", 9, {"Options\u00a0:", "list"}},
        {"50\u00a0% écrit", 5, {"50\u00a0%", "écrit"}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(wrapText(row.text, row.columns), row.lines) << row.text;
    }
}

// Help texts in each script the help is written in: words between spaces,
// Chinese and Japanese without them, Korean with them. "10 s" has a no-break
// space in German and a narrow one in Russian.
TEST(WrapText, EachLanguageBreaksWhereItsLinesMayBreak) {
    const struct {
        const char* language;
        std::string_view text;
        bool spaced;  // breaks only at spaces
    } rows[] = {
        {"en",
         "checks the image, then writes it to the receiver in boot-loader mode, verifies it, starts the "
         "application and waits (at most 10 s) until the receiver is back in normal mode.",
         true},
        {"de",
         "kontrolliert das Abbild, schreibt es dann auf den Empfänger im Bootloader-Modus, prüft es, startet "
         "die Anwendung und wartet (höchstens 10\u00a0s), bis der Empfänger wieder im Normalmodus ist.",
         true},
        {"ru",
         "проверяет образ, затем записывает его в приёмник в режиме загрузчика, проверяет записанное, "
         "запускает программу приёмника и ждёт (не более 10\u202fс), пока приёмник не вернётся в обычный режим.",
         true},
        {"ko",
         "이미지를 확인한 다음 부트로더 모드의 수신기에 기록하고 검증한 뒤, 애플리케이션을 시작하고 수신기가 일반 "
         "모드로 돌아올 때까지 (최대 10초) 기다립니다.",
         true},
        // French sets spaces inside « » and before ";": the marks stay with their words.
        {"fr",
         "Un récepteur que cet utilisateur n'a pas le droit d'ouvrir est affiché avec « accès refusé » ; un "
         "récepteur qu'un autre programme met à jour, avec « occupé ».",
         true},
        {"ja",
         "イメージを確認してから、ブートローダーモードのレシーバーに書き込んで検証し、アプリケーションを起動して、"
         "レシーバーが通常モードに戻るまで（最大 10 秒）待ちます。",
         false},
        {"zh_CN",
         "检查映像，然后将其写入处于引导加载程序模式的接收器并加以校验，再启动应用程序，并等待（最多 10 秒）接收器"
         "恢复正常模式。",
         false},
    };
    // Puts the lines back together; the separator goes between lines only, not before the first.
    const auto joined = [](const std::vector<std::string>& lines, std::string_view between) {
        std::string text;
        for (const std::string& line : lines) {
            text += (text.empty() ? "" : std::string(between)) + line;
        }
        return text;
    };
    // Chinese and Japanese texts hold a few spaces, as around the 10 in 最大 10 秒. A break at one of
    // them swallows it, so both sides are compared without spaces.
    const auto withoutSpaces = [](std::string text) {
        std::erase(text, ' ');
        return text;
    };
    for (const auto& row : rows) {
        // 79 is the widest case, and each text is long enough to need more than one line even
        // there.
        for (const std::size_t columns : {40u, 60u, 79u}) {
            const std::vector<std::string> lines = wrapText(row.text, columns);
            const std::string where = std::string(row.language) + " at " + std::to_string(columns);
            // With a single line the checks below would say nothing about breaking, so the test
            // stops here.
            ASSERT_GT(lines.size(), 1u) << where;
            for (const std::string& line : lines) {
                EXPECT_LE(displayColumns(line), columns) << where << ": " << line;
                // As a QString, since QChar knows the category of a character beyond ASCII, which
                // a byte of UTF-8 does not have.
                const QString shown = QString::fromStdString(line);
                const QChar first = shown.front();
                const QChar last = shown.back();
                // The comma, the full stop and the semicolon are named one by one because Unicode
                // puts them in the category of other punctuation, not of closing marks.
                EXPECT_FALSE(first.category() == QChar::Punctuation_Close ||
                             first.category() == QChar::Punctuation_FinalQuote || first == u'、' || first == u'。' ||
                             first == u'，' || first == u';')
                    << where << ": a closing mark starts " << line;
                EXPECT_FALSE(last.category() == QChar::Punctuation_Open ||
                             last.category() == QChar::Punctuation_InitialQuote)
                    << where << ": an opening mark ends " << line;
            }
            if (row.spaced) {
                // Joining with one space gives the text back only if each break took the place of
                // exactly one space; a break inside a Korean word would add one.
                EXPECT_EQ(joined(lines, " "), row.text) << where << ": broken only at spaces, none lost";
            } else {
                EXPECT_EQ(withoutSpaces(joined(lines, "")), withoutSpaces(std::string(row.text))) << where;
                // At least one break must fall between two characters. If this text were broken at
                // its spaces only, joining with spaces would restore it.
                EXPECT_NE(joined(lines, " "), row.text) << where << ": broken between characters";
            }
        }
    }
}

// Whole --help, translated, at each width: every paragraph and description
// within it; the forms (usage, JSON lines) are as they are, and within the
// width the program prints at.
TEST(HelpText, FitsEachWidthInEachLanguage) {
    // QCoreApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // are locals declared before it. The name is an array because argv takes pointers to
    // characters that may be changed.
    int argc = 1;
    char name[] = "cli_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Tells a form by how it starts after its indent: the program's name, or a brace, bracket or
    // quote of a JSON line. A form translated or indented differently is still found, but one with
    // a new beginning has to be added here.
    const auto isForm = [](std::string_view line) {
        const std::size_t start = line.find_first_not_of(' ');
        return start != std::string_view::npos && (line.substr(start).starts_with("receiver-updater-cli") ||
                                                   line[start] == '{' || line[start] == '"' || line[start] == '[');
    };
    for (const char* language : {"en", "de", "ru", "ja", "zh_CN", "ko"}) {
        const LocaleTranslations translations(QStringList{QString::fromLatin1(language)});
        // English is the language of the source texts and loads no translation, so its name is
        // empty. For the others this stops the test if the translation was not loaded; the widths
        // would otherwise be measured on English text and prove nothing.
        ASSERT_EQ(translations.language(), language == std::string_view("en") ? QString() : QString(language));
        for (const std::size_t columns : {40u, 60u, 79u}) {
            std::istringstream help(helpText(columns));
            std::size_t wide = 0;
            for (std::string line; std::getline(help, line);) {
                if (line.empty() || isForm(line)) {
                    continue;
                }
                // Wider only when it is one word that cannot be broken.
                const std::string words = line.substr(line.find_first_not_of(' '));
                // At width 1 the text breaks wherever it may. If it still comes back as one line
                // it has no place to break, and only then may it pass the width.
                if (wrapText(words, 1).size() > 1) {
                    EXPECT_LE(displayColumns(line), columns) << language << " at " << columns << ": " << line;
                }
                wide = std::max(wide, displayColumns(line));
            }
            // Guards against lines broken too early, which the upper limit alone would let pass:
            // at 40 columns the widest line must take at least 31.
            EXPECT_GT(wide, columns - 10) << language << " at " << columns << ": lines fill the width";
        }
        // What the program prints: every line within the width, the forms too.
        std::istringstream printed(helpText());
        for (std::string line; std::getline(printed, line);) {
            EXPECT_LE(displayColumns(line), kHelpColumns) << language << ": " << line;
        }
    }
}

// The list's rows in each language: the path starts at the same column
// whatever the mode word, the widest translated one included (ブートローダー
// takes 14 columns).
TEST(TextOutput, ListRowsLineUpInEveryLanguage) {
    int argc = 1;
    char name[] = "cli_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // The list comes from the program, so a newly added translation is tested without a change
    // here. English is put in front by hand.
    QStringList languages = translatedLanguages();
    languages.prepend(QStringLiteral("en"));
    for (const QString& language : languages) {
        const LocaleTranslations translations(QStringList{language});
        std::ostringstream out;
        std::ostringstream errors;
        const auto output = makeTextOutput(out, errors, 0);
        for (const ListedMode mode : {ListedMode::BootLoader, ListedMode::Normal}) {
            ListedReceiver listed;
            listed.path = "/dev/hidraw7";
            listed.port = "usb-1.2";
            listed.mode = mode;
            listed.access = Identification::NoAccess;
            output->listed(listed);
        }
        std::istringstream rows(out.str());
        std::vector<std::size_t> pathColumns;
        for (std::string row; std::getline(rows, row);) {
            // Measured in columns, not bytes: a translated mode word in kana takes three bytes but
            // two columns for each character.
            pathColumns.push_back(displayColumns(row.substr(0, row.find("/dev/hidraw7"))));
        }
        // Stops before the comparison, which reads both elements.
        ASSERT_EQ(pathColumns.size(), 2u) << out.str();
        EXPECT_EQ(pathColumns[0], pathColumns[1]) << language.toStdString() << ":\n" << out.str();
    }
}

// A size for a person to read is grouped as the language groups digits; the
// JSON line keeps the plain number.
TEST(TextOutput, SizesAreGroupedAsTheLanguageGroupsDigits) {
    int argc = 1;
    char name[] = "cli_tests";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    // Russian groups with a no-break space and French with a narrow one, written as escapes
    // because they look like plain spaces in the source.
    const struct {
        const char* language;
        std::string grouped;
    } rows[] = {{"en", "18,708"}, {"de", "18.708"}, {"ru", "18\u00a0708"}, {"fr", "18\u202f708"}};
    CheckedFirmware firmware;
    firmware.summary.length = 18708;
    const ReceiverName receiver{"emu/receiver-1", "usb-1"};
    for (const auto& row : rows) {
        const LocaleTranslations translations(QStringList{QString::fromLatin1(row.language)});
        std::ostringstream out;
        std::ostringstream errors;
        const auto text = makeTextOutput(out, errors, 0);
        text->firmware(firmware);
        text->progress(receiver, 18708, 18708);
        // Writes to the same stream as the text output, so its object is the third line read back,
        // after the firmware's line and the single progress line.
        const auto json = makeJsonOutput(out, errors);
        json->firmware(firmware);
        std::istringstream lines(out.str());
        std::string firmwareLine, progressLine, jsonLine;
        std::getline(lines, firmwareLine);
        std::getline(lines, progressLine);
        std::getline(lines, jsonLine);
        EXPECT_THAT(firmwareLine, HasSubstr(row.grouped)) << row.language;
        EXPECT_THAT(progressLine, HasSubstr(row.grouped)) << row.language;
        EXPECT_THAT(jsonLine, HasSubstr("\"length\":18708,")) << row.language;
    }
}

TEST(ProgressBar, ShowsBytesPercentAndRate) {
    // Numbers as the locale writes them: here the C locale's, and German's.
    struct DefaultLocale {
        // Default-constructed, so it holds the default locale of that moment. Members are
        // initialized before the constructor's body runs, which is why it still gets the old one.
        QLocale before;
        explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
        ~DefaultLocale() { QLocale::setDefault(before); }
    };
    {
        // In a block of its own, so that the German locale is taken back before the C locale is
        // set.
        const DefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
        // 1536 of 2048 bytes is 75 %, three of the four cells, and 1536 bytes in one second are
        // 1.5 KiB/s. German writes the point for groups and the comma for decimals.
        EXPECT_EQ(progressBarText(1536, 2048, std::chrono::milliseconds(1000), 4),
                  "[###.]  75%  1.536/2.048 B  1,5 KiB/s");
    }
    const DefaultLocale c(QLocale::c());
    // Half of the ten cells, and 512 bytes in one second are 0.5 KiB/s. The C locale does not
    // group digits, so 1024 stays as it is.
    EXPECT_EQ(progressBarText(512, 1024, std::chrono::milliseconds(1000), 10),
              "[#####.....]  50%  512/1024 B  0.5 KiB/s");
    // Nothing to write counts as complete, with a full bar and 100%, and no time passed gives a
    // rate of 0.0. Both would otherwise be divisions by zero.
    EXPECT_EQ(progressBarText(0, 0, std::chrono::milliseconds(0), 4), "[####] 100%  0/0 B  0.0 KiB/s");
}

}  // namespace
}  // namespace updater::cli
