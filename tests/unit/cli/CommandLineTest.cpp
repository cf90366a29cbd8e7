// What the command line's arguments ask for, its exit statuses and the forms
// of its output that scripts read.

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "ReceiverUpdate.h"
#include "update/ReceiverAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace updater::cli {
namespace {

using testing::HasSubstr;

ParsedCommandLine parse(std::vector<std::string_view> arguments) { return parseCommandLine(arguments); }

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

    EXPECT_EQ(parse({"--version"}).commandLine->command, Command::Version);
    EXPECT_EQ(parse({"update", "--help"}).commandLine->command, Command::Help);
}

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
    };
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
    const std::vector<Row> rows = {
        {{R::Updated, R::Updated}, false, kExitUpdated},
        {{}, false, kExitUpdated},
        {{R::Updated, R::ProgrammingFailed, R::NoAccess}, false, kExitFailed},
        {{R::NotBack, R::Updated}, false, kExitFailed},
        {{R::NotMatched}, false, kExitFailed},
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

TEST(JsonOutput, EveryEventIsOneObjectALineCarryingTheReceiver) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    const ReceiverName receiver{"/dev/hidraw3", "usb-1.2"};
    output->found(receiver);
    output->connected(receiver, TargetInfo{.bootLoaderVersion = 38, .deviceId = 0x00A31601});
    output->progress(receiver, 48, 18708);
    output->verified(receiver, 0xA34A);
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
    EXPECT_EQ(jsonString(std::string_view("\x01", 1)), "\"\\u0001\"");
}

TEST(AccessAdvice, TheInstalledRuleLeavesTheReplugAndTheGroupOtherwiseTheCommandsInstallIt) {
    const std::string packaged = "/usr/lib/udev/rules.d/70-receiver-updater.rules";
    const std::string installed = noAccessMessage("/dev/hidraw3: Permission denied", packaged);
    EXPECT_THAT(installed, testing::HasSubstr("/dev/hidraw3: Permission denied"));
    EXPECT_THAT(installed, testing::HasSubstr("is installed (" + packaged + ")"));
    EXPECT_THAT(installed, testing::HasSubstr("unplug the receiver and plug it in again"));
    // Nothing that would put a second copy into /etc, where it shadows the
    // package's rule and outlives the package.
    EXPECT_THAT(installed, testing::Not(testing::HasSubstr("/etc/udev")));
    EXPECT_THAT(installed, testing::Not(testing::HasSubstr("udevadm")));

    const std::string missing = noAccessMessage("/dev/hidraw3: Permission denied", std::nullopt);
    EXPECT_THAT(missing, testing::HasSubstr("sudo tee /etc/udev/rules.d/70-receiver-updater.rules"));
    EXPECT_THAT(missing, testing::HasSubstr("udevadm trigger"));

    // Either way, a user without a seat (ssh) is told of the group.
    for (const std::string& message : {installed, missing}) {
        EXPECT_THAT(message, testing::HasSubstr("group plugdev"));
        EXPECT_THAT(message, testing::EndsWith("\nsudo usermod -aG plugdev \"$USER\""));
    }
}

TEST(AccessAdvice, TheRuleIsFoundWhereUdevReadsItAndOnlyThere) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rule-lookup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::vector<std::filesystem::path> directories{root / "usr/lib/udev/rules.d", root / "lib/udev/rules.d",
                                                         root / "etc/udev/rules.d"};
    for (const auto& directory : directories) {
        std::filesystem::create_directories(directory);
    }
    EXPECT_EQ(installedUdevRule(directories), std::nullopt);
    std::filesystem::create_directory(directories[0] / "70-receiver-updater.rules");  // a directory is no rule
    std::ofstream(root / "70-receiver-updater.rules") << "elsewhere\n";
    EXPECT_EQ(installedUdevRule(directories), std::nullopt);

    std::ofstream(directories[1] / "70-receiver-updater.rules") << "rule\n";
    EXPECT_EQ(installedUdevRule(directories), directories[1] / "70-receiver-updater.rules");
    std::filesystem::remove_all(root);
}

TEST(TextOutput, PlainLinesTellTheProgressEachTenthOnce) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 0);
    const ReceiverName receiver{"emu/receiver-1", "usb-1"};
    for (std::uint32_t written = 0; written <= 1000; written += 40) {
        output->progress(receiver, written, 1000);
    }
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 11) << text;  // 0 % to 100 %
    EXPECT_THAT(text, HasSubstr("usb-1 (emu/receiver-1): 50% written (520 of 1000 bytes)"));
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << "no terminal control when not a terminal";
}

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
    EXPECT_EQ(lastRow.size(), 39u + 1u) << lastRow;
}

TEST(TextOutput, ColumnsCountWideCharactersTwice) {
    EXPECT_EQ(displayColumns("boot loader"), 11u);
    EXPECT_EQ(displayColumns("Geräte-ID"), 9u);
    EXPECT_EQ(displayColumns("ブートローダー"), 14u);
    EXPECT_EQ(displayColumns("부트로더"), 8u);
}

TEST(TextOutput, RowsAreCutByColumnsNotCharacters) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 20);
    output->found(ReceiverName{"emu/receiver-1", "ポートポートポートポート"});
    const std::string text = out.str();
    const std::string lastRow = text.substr(text.rfind('\r') + 1);
    // 18 columns: one more character would take the row to 20, past the 19
    // a row may have on a terminal 20 wide.
    EXPECT_EQ(lastRow, "ポートポートポート\n");
}

TEST(WrapText, BreaksAtSpacesAndBetweenChineseAndJapaneseCharacters) {
    using Lines = std::vector<std::string>;
    struct Row {
        std::string_view text;
        std::size_t columns;
        Lines lines;
    };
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
    };
    for (const Row& row : rows) {
        EXPECT_EQ(wrapText(row.text, row.columns), row.lines) << row.text;
    }
}

TEST(ProgressBar, ShowsBytesPercentAndRate) {
    EXPECT_EQ(progressBarText(512, 1024, std::chrono::milliseconds(1000), 10),
              "[#####.....]  50%  512/1024 B  0.5 KiB/s");
    EXPECT_EQ(progressBarText(0, 0, std::chrono::milliseconds(0), 4), "[####] 100%  0/0 B  0.0 KiB/s");
}

}  // namespace
}  // namespace updater::cli
