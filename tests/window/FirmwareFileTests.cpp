// Firmware files the user gives the window: dropped on it or named with
// --firmware; the demonstration image kept off real receivers; and the
// choice made before the window opens.

#include "WindowTestSupport.h"

#include "HexRecords.h"
#include "image/FirmwareFile.h"
#include "ui/StartupFirmware.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QLocale>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace updater::test {
namespace {

namespace fs = std::filesystem;

// 1000 bytes at 0x100, in 16-byte records.
std::vector<std::uint8_t> sampleBytes() { return run(0x21, 1000); }

// Writes the sample as Intel HEX. The 1000 bytes make 62 full records and a last one of 8 bytes:
// at offset 992 the count is min(16, 1000 - 992) = 8, and its address is 0x100 + 992 = 0x4E0. With
// the linear address record before them and the end record after, the text has 65 lines.
std::string sampleText() {
    const std::vector<std::uint8_t> bytes = sampleBytes();
    std::string text = linear(0) + "\n";
    for (std::size_t at = 0; at < bytes.size(); at += 16) {
        const std::size_t count = std::min<std::size_t>(16, bytes.size() - at);
        text +=
            data(static_cast<std::uint16_t>(0x100 + at), {bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                                          bytes.begin() + static_cast<std::ptrdiff_t>(at + count)}) +
            "\n";
    }
    return text + endOfFile() + "\n";
}

// The sum the boot loader and the confirmation are expected to show for the sample, kept to 16
// bits.
std::uint16_t sampleSum() {
    std::uint16_t sum = 0;
    // The addition is done in int and cut back to 16 bits at each step, so the sum wraps at 65536.
    // A thousand bytes can add up to as much as 255000, so the wrap is part of the result.
    for (const std::uint8_t byte : sampleBytes()) sum = static_cast<std::uint16_t>(sum + byte);
    return sum;
}

std::string standInText() {
    std::string text;
    for (const std::string_view line : builtInFirmwareLines()) (text += line) += '\n';
    return text;
}

// Gives each test an empty folder of its own files. The process number in its name keeps test
// programs running side by side apart; tests within one process use the same folder one after the
// other.
class FirmwareFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("window-firmware-" + std::to_string(getpid()));
        // Clears what an interrupted process with the same number may have left. Removing a folder
        // that does not exist is no error.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    // Runs after the test body's locals are gone, so a working directory that the body moved into
    // this folder can be put back before the folder is deleted.
    void TearDown() override { fs::remove_all(folder_); }

    // The name may contain a subfolder, which must exist already, since a stream creates no
    // folders. Binary mode keeps each line end a single newline on Windows too.
    fs::path write(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before its path is returned.
        std::ofstream(folder_ / name, std::ios::binary) << text;
        return folder_ / name;
    }

    // Drags the files over the window and drops them, as a file manager
    // would; true when the drop was accepted.
    static bool drop(UpdaterWindow& form, const std::vector<fs::path>& files) {
        // The events keep only a pointer to this object, so it has to outlive both of them.
        QMimeData mime;
        QList<QUrl> urls;
        for (const auto& file : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        mime.setUrls(urls);
        const QPoint centre(320, 240);
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
        // A window that declines the drag is never sent a drop, so the drop event is left out here
        // as well and the answer is false.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent event(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &event);
        return event.isAccepted();
    }

    // Puts a file through checkFirmwareFile(), for tests that start the window with a firmware
    // already checked. The file has to be one that passes, because its result is taken out
    // directly; it is returned by value, as the image and the pump end with this function.
    CheckedFirmware checked(const fs::path& file) {
        auto image = makeImage();
        CountingPump pump;
        FirmwareCheckResult result = checkFirmwareFile(file, *image, pump);
        EXPECT_TRUE(result.firmware) << result.error;
        return *result.firmware;
    }

    fs::path folder_;
};

// A second file dropped while the first one's box still stands would stack
// its box on it: it is refused until the box is closed.
TEST_F(FirmwareFileTest, ADropWhileABoxStandsIsRefusedUntilItIsClosed) {
    const fs::path first = write("first.hex", sampleText());
    const fs::path second = write("second.hex", sampleText());
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    ASSERT_TRUE(drop(form, {first}));
    // The recording prompts note a box and return at once, so the box that still stands is
    // imitated with this flag.
    harness.prompts->standing = true;

    EXPECT_FALSE(drop(form, {second}));
    // Still only the first drop's confirmation: the second file is turned away without a box of
    // its own.
    EXPECT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_EQ(form.flow().firmwareFile()->name(), "first.hex");

    harness.prompts->standing = false;  // the user closed it
    EXPECT_TRUE(drop(form, {second}));
    EXPECT_EQ(form.flow().firmwareFile()->name(), "second.hex");
}

// Follows a dropped file from its confirmation through the run to the success screen. The bytes,
// the start address and the sum are compared with the sample, so the built-in image could not pass
// for it.
TEST_F(FirmwareFileTest, ADroppedFileIsConfirmedThenWrittenInsteadOfTheBuiltInImage) {
    const fs::path file = write("receiver.hex", sampleText());
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    const QString caption = form.windowTitle();
    // The size is grouped as the locale groups digits, whatever the machine's.
    struct GermanNumbers {
        // A default-constructed QLocale is the current default, and members are initialised before
        // the constructor's body runs, so this holds the locale from before the change. The
        // destructor puts it back even when an ASSERT leaves the test early.
        QLocale before;
        GermanNumbers() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~GermanNumbers() { QLocale::setDefault(before); }
    } german;

    EXPECT_TRUE(drop(form, {file}));

    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_EQ(harness.prompts->shown[0].kind, PromptKind::Information);
    const std::string& said = harness.prompts->shown[0].text;
    // Exactly large enough: "checksum 0x" takes 11 characters, the four digits of a 16-bit sum 4,
    // and the closing null 1.
    char checksum[16];
    std::snprintf(checksum, sizeof checksum, "checksum 0x%04x", sampleSum());
    // In German the 1000 bytes read "1.000 bytes", which shows that the grouping comes from the
    // locale and is not fixed in the text.
    for (const std::string_view part : {std::string_view("receiver.hex"), std::string_view("1.000 bytes"),
                                        std::string_view("0x00000100"), std::string_view(checksum)}) {
        EXPECT_NE(said.find(part), std::string::npos) << part << " in " << said;
    }
    EXPECT_EQ(form.windowTitle(), caption);
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());  // taking a file writes nothing

    form.flow().onUpdateClicked();
    FlowFixture::settle();
    sim::SimulatedBootLoader& bootLoader = harness.bus.bootLoader();
    EXPECT_EQ(bootLoader.startAddress(), 0x100U);
    EXPECT_TRUE(std::ranges::equal(bootLoader.writtenImage(), sampleBytes()));
    EXPECT_EQ(bootLoader.writtenSum(), sampleSum());
    EXPECT_TRUE(form.flow().updateSucceeded());
    harness.bus.plugReceiver(ReceiverMode::Normal);
    // The run has already succeeded above; the success picture appears only once the receiver is
    // back in Normal mode and the result engine has ticked.
    harness.resultEngine().tick();
    EXPECT_EQ(harness.shownScreens(), std::vector<Picture>{Picture::Success});
}

TEST_F(FirmwareFileTest, ADroppedFileIsForTheDeviceIdsTheWindowWasGiven) {
    WindowHarness harness;
    harness.deviceIds = std::vector<std::uint32_t>{0x12345678};  // --device-id 12345678; the boot loader says another
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    ASSERT_TRUE(drop(form, {write("receiver.hex", sampleText())}));

    form.flow().onUpdateClicked();
    FlowFixture::settle();
    // The mismatch stops the run before a single byte of the image is written.
    EXPECT_TRUE(harness.bus.bootLoader().writtenImage().empty());
    EXPECT_FALSE(form.flow().updateSucceeded());
    // The drop's own confirmation was recorded first, so the refusal is the last box and not the
    // only one.
    const auto& told = harness.prompts->shown.back().text;
    EXPECT_NE(told.find("expected 12345678"), std::string::npos) << told;
}

TEST_F(FirmwareFileTest, ADroppedFileThatFailsIsNamedAndTheFirmwareStaysAsItWas) {
    const fs::path damaged =
        write("damaged.hex", data(0, {1, 2}) + "\n" + record(0x00, 2, {3}, 0x4C) + "\n" + endOfFile() + "\n");
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();

    drop(form, {damaged});

    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_EQ(harness.prompts->shown[0].kind, PromptKind::Warning);
    EXPECT_NE(harness.prompts->shown[0].text.find(damaged.string() + ":2: record checksum 0x4c, expected 0xfa"),
              std::string::npos)
        << harness.prompts->shown[0].text;
    EXPECT_FALSE(form.flow().firmwareFile());
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());

    // With no file taken, the run writes the built-in image, which the receiver on this simulated
    // bus accepts.
    form.flow().onUpdateClicked();
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.bootLoader().writtenSum(), standInFirmwareChecksum());
}

TEST_F(FirmwareFileTest, ADropWhileARunIsUnderWayIsRefusedAndTheRunKeepsItsImage) {
    const fs::path file = write("receiver.hex", sampleText());
    WindowHarness harness;
    harness.bus.plugReceiver(ReceiverMode::BootLoader);
    UpdaterWindow& form = harness.build();
    // Optional, so that a drop that was never handled (no value) can be told from one that was
    // refused (false).
    std::optional<bool> accepted;
    // Handled where the run lets the window handle its events.
    QMetaObject::invokeMethod(
        &form, [&] { accepted = drop(form, {file}); }, Qt::QueuedConnection);

    // The drop is already queued, so it is handled inside this run. Its refusal shows no box, and
    // the sum at the end is still that of the image the run began with.
    form.flow().onUpdateClicked();
    FlowFixture::settle();

    ASSERT_TRUE(accepted.has_value());
    EXPECT_FALSE(*accepted);
    EXPECT_TRUE(harness.prompts->shown.empty());
    EXPECT_FALSE(form.flow().firmwareFile());
    EXPECT_EQ(harness.bus.bootLoader().writtenSum(), standInFirmwareChecksum());
    EXPECT_TRUE(form.flow().updateSucceeded());
}

TEST_F(FirmwareFileTest, OnlyASingleLocalHexFileIsADrop) {
    const fs::path hex = write("receiver.hex", sampleText());
    // Where the file system ignores case, this is the same file as the one above, written again
    // with the same text. The checks still hold, because they look at the list of URLs and the
    // ending of the name.
    const fs::path upper = write("RECEIVER.HEX", sampleText());
    // The content is a good firmware file, so only the ending of its name can be the reason for
    // refusing it.
    const fs::path text = write("notes.txt", sampleText());
    // Asks droppedFirmwareFile() directly, without a window, so that each list of URLs is judged
    // alone.
    const auto brings = [](const QList<QUrl>& urls) {
        QMimeData mime;
        mime.setUrls(urls);
        return droppedFirmwareFile(&mime).has_value();
    };
    const auto local = [](const fs::path& file) { return QUrl::fromLocalFile(QString::fromStdString(file.string())); };
    EXPECT_TRUE(brings({local(hex)}));
    EXPECT_TRUE(brings({local(upper)}));
    EXPECT_FALSE(brings({local(text)}));
    EXPECT_FALSE(brings({local(hex), local(upper)}));
    EXPECT_FALSE(brings({QUrl(QStringLiteral("https://example.org/receiver.hex"))}));
    EXPECT_FALSE(brings({}));

    WindowHarness harness;
    UpdaterWindow& form = harness.build();
    // The window itself keeps to the same rule, and a file of another kind is declined without a
    // box.
    EXPECT_FALSE(drop(form, {text}));
    EXPECT_TRUE(harness.prompts->shown.empty());
}

TEST_F(FirmwareFileTest, AFileNamedLikeTheLeftoverSurvivesTheClose) {
    // The working directory belongs to the whole process, and other tests here build paths from
    // it, so it is kept before current_path() changes it.
    CurrentDirectory restore;
    const std::string leftover{kLeftoverFirmwareFileName};
    // Its name declares the stand-in's checksum, which it holds.
    fs::create_directories(folder_ / "start");
    const fs::path given = write("start/" + leftover, standInText());
    // On closing, the window looks for the leftover in the working directory, so the user's file
    // has to lie there under that very name to be at risk.
    fs::current_path(folder_ / "start");

    WindowHarness harness;
    // Set before build(), as a file named at the start would be; the window then opens with it
    // already taken.
    harness.firmwareFile = checked(given);
    UpdaterWindow& form = harness.build();
    form.flow().confirmFirmwareFile();
    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_NE(harness.prompts->shown[0].text.find(leftover), std::string::npos);
    form.close();
    EXPECT_TRUE(fs::exists(given));
}

TEST_F(FirmwareFileTest, ADroppedFileIsNeverTheLeftoverEvenByAnotherPath) {
    CurrentDirectory restore;
    const std::string leftover{kLeftoverFirmwareFileName};
    fs::create_directories(folder_ / "start");
    const fs::path inStart = write("start/" + leftover, standInText());
    fs::current_path(folder_ / "start");
    WindowHarness harness;
    UpdaterWindow& form = harness.build();
    // By another name elsewhere (a hard link, which wine can make too): the same file.
    fs::create_hard_link(inStart, folder_ / "link.hex");
    // The dropped path shares neither folder nor name with the leftover, so comparing paths would
    // miss that they are one file. The leftover must survive because the file itself is
    // recognised.
    drop(form, {folder_ / "link.hex"});
    form.close();
    EXPECT_TRUE(fs::exists(inStart));

#ifdef Q_OS_WIN
    // Wine's shell has no Recycle Bin that Qt's move to the trash can use
    // (IFileOperation): there the leftover stays, as the rule allows.
    GTEST_SKIP() << "no Recycle Bin under wine";
#endif
    // Without the drop the leftover goes, as before.
    fs::current_path(folder_ / "start");
    // The counterpart of the first half: a window that was given nothing removes the file from the
    // same place, so it was the drop that saved it above.
    WindowHarness other;
    other.build().close();
    EXPECT_FALSE(fs::exists(inStart));
}

TEST_F(FirmwareFileTest, TheStandInIsRefusedForAReceiverOnARealBusBeforeAnyWrite) {
    WindowHarness harness;
    const std::string path = harness.bus.plugReceiver(ReceiverMode::BootLoader);
    harness.bus.find(path)->isVirtual = false;
    UpdaterWindow& form = harness.build();

    form.flow().onUpdateClicked();
    FlowFixture::settle();

    // The refusal has to come before the first request, since a boot loader that has been asked
    // nothing cannot have been changed.
    EXPECT_TRUE(harness.bus.bootLoader().requests().empty());
    EXPECT_FALSE(form.flow().updateSucceeded());
    ASSERT_EQ(harness.prompts->shown.size(), 1U);
    EXPECT_EQ(harness.prompts->shown[0].kind, PromptKind::Warning);
    EXPECT_NE(harness.prompts->shown[0].text.find("demonstration image"), std::string::npos);
    EXPECT_EQ(harness.shownScreens(), std::vector<Picture>{Picture::Failure});

    // The receiver's own firmware, dropped once the ready screen is back, goes to the same receiver.
    harness.pauseEngine().tick();
    harness.presenceEngine().tick();
    ASSERT_EQ(harness.shownScreens(), std::vector<Picture>{Picture::Ready});
    drop(form, {write("receiver.hex", sampleText())});
    form.flow().onUpdateClicked();
    FlowFixture::settle();
    EXPECT_EQ(harness.bus.bootLoader().writtenSum(), sampleSum());
    EXPECT_TRUE(form.flow().updateSucceeded());
}

// ---- before the window opens ----

class StartupFirmwareTest : public FirmwareFileTest {
protected:
    // Runs the choice with recorded prompts and a captured error stream. Both members gather over
    // several calls within one test, so counts and searches cover all the calls made so far.
    StartupFirmware choose(const WindowCommandLine& line, bool realHidBus) {
        return chooseStartupFirmware(line, realHidBus, prompts_, errors_);
    }
    RecordingPrompts prompts_;
    std::ostringstream errors_;
};

// No answers are prepared, so the first dialog is cancelled. An exitStatus that holds a value
// means the program ends without opening a window; an empty one means that it goes on.
TEST_F(StartupFirmwareTest, TheStandInOnTheRealBusAsksForAFileAndCancellingEndsBeforeAnyDevice) {
    const StartupFirmware chosen = choose({}, /*realHidBus=*/true);
    EXPECT_EQ(chosen.exitStatus, kExitUpdated);
    EXPECT_EQ(prompts_.explained.size(), 1U);
    EXPECT_NE(prompts_.explained[0].find("demonstration image"), std::string::npos);
    EXPECT_EQ(prompts_.dialogs, 1);
    EXPECT_NE(errors_.str().find("demonstration image"), std::string::npos) << errors_.str();
}

TEST_F(StartupFirmwareTest, TheDialogAsksAgainUntilAFilePasses) {
    prompts_.answers = {write("damaged.hex", ":00000001FE\n"), write("again.hex", standInText()),
                        write("receiver.hex", sampleText())};
    const StartupFirmware chosen = choose({}, true);
    // Asks whether there is an exit status at all, not whether it is zero: a status of zero would
    // fail here too.
    EXPECT_FALSE(chosen.exitStatus);
    ASSERT_TRUE(chosen.file);
    EXPECT_EQ(chosen.file->file.filename(), "receiver.hex");
    EXPECT_FALSE(chosen.source.standIn);
    EXPECT_EQ(chosen.source.expectedChecksum, sampleSum());
    EXPECT_EQ(prompts_.dialogs, 3);
    ASSERT_EQ(prompts_.explained.size(), 3U);  // the notice, then each refused file
    EXPECT_NE(prompts_.explained[1].find("damaged.hex:1: record checksum 0xfe, expected 0xff"), std::string::npos);
    EXPECT_NE(prompts_.explained[2].find("the demonstration image again"), std::string::npos);
    // All three were offered, the refused ones too.
    ASSERT_EQ(chosen.offered.size(), 3U);
    EXPECT_EQ(chosen.offered[0].path, folder_ / "damaged.hex");
    EXPECT_EQ(chosen.offered[1].path, folder_ / "again.hex");
    EXPECT_TRUE(chosen.offered[1].identity);
}

// A file the user picked in the dialog and that was refused (the stand-in,
// under the leftover's name) is the user's: the window keeps it on close.
TEST_F(StartupFirmwareTest, AFileRefusedInTheDialogSurvivesTheClose) {
    CurrentDirectory restore;
    const std::string leftover{kLeftoverFirmwareFileName};
    fs::create_directories(folder_ / "start");
    const fs::path picked = write("start/" + leftover, standInText());
    prompts_.answers = {picked, write("receiver.hex", sampleText())};
    // Not const, because the chosen file is moved out of it into the harness below.
    StartupFirmware chosen = choose({}, /*realHidBus=*/true);
    ASSERT_TRUE(chosen.file);
    // Changed only now, before the window exists: the picked file's path is absolute, and it is
    // the window's close that looks in the working directory.
    fs::current_path(folder_ / "start");
    WindowHarness harness;
    harness.firmwareFile = std::move(chosen.file);
    // The list holds the refused file as well as the accepted one. It is the only thing that tells
    // the window that the file in its working directory is the user's.
    harness.offeredFiles = chosen.offered;
    harness.build().close();
    EXPECT_TRUE(fs::exists(picked));

#ifdef Q_OS_WIN
    // Wine's shell has no Recycle Bin that Qt's move to the trash can use
    // (IFileOperation): there the leftover stays, as the rule allows.
    GTEST_SKIP() << "no Recycle Bin under wine";
#endif
    // Not offered, the same file is the leftover and goes.
    WindowHarness other;
    other.build().close();
    EXPECT_FALSE(fs::exists(picked));
}

// A file's name is printed on standard error with its controls shown: an
// escape sequence in it would set the terminal's title or clear the screen.
TEST_F(StartupFirmwareTest, ANameWithControlsIsShownNotObeyedOnStandardError) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows allows no control characters in a file's name";
#endif
    WindowCommandLine line;
    // The name holds real escape and bell characters. Each \x escape in the literal is followed by
    // a character that is no hex digit, so it ends where it should. The bad checksum in the
    // content forces an error message that has to print the name.
    line.firmwareFile = write("\x1b]0;owned\x07\x1b[2J.hex", ":00000001FE\n");
    const StartupFirmware chosen = choose(line, false);
    EXPECT_EQ(chosen.exitStatus, kExitUsage);
    EXPECT_EQ(errors_.str().find('\x1b'), std::string::npos) << errors_.str();
    // The doubled backslashes stand for the visible text \x1b and \x07, so the message must spell
    // the controls out. Leaving them out altogether would not pass.
    EXPECT_NE(errors_.str().find("\\x1b]0;owned\\x07\\x1b[2J.hex:1: record checksum"), std::string::npos)
        << errors_.str();
}

TEST_F(StartupFirmwareTest, TheEmulatorTakesTheStandInWithoutAsking) {
    const StartupFirmware chosen = choose({}, /*realHidBus=*/false);
    EXPECT_FALSE(chosen.exitStatus);
    // The built-in image needs no file, so this stays empty although the choice succeeded; the
    // source alone says what will be written.
    EXPECT_FALSE(chosen.file);
    EXPECT_TRUE(chosen.source.standIn);
    EXPECT_EQ(chosen.source.expectedChecksum, kBuiltInFirmwareChecksum);
    EXPECT_TRUE(prompts_.explained.empty());
    EXPECT_EQ(prompts_.dialogs, 0);
}

TEST_F(StartupFirmwareTest, ANamedFileIsTakenOrRefusedWithItsLineAndReason) {
    const fs::path good = write("receiver.hex", sampleText());
    // The first field is the file's path. With a file named on the command line no dialog opens,
    // even on the real bus.
    const StartupFirmware taken = choose({good, false, {}}, true);
    EXPECT_FALSE(taken.exitStatus);
    ASSERT_TRUE(taken.file);
    EXPECT_EQ(taken.source.expectedChecksum, sampleSum());
    EXPECT_EQ(prompts_.dialogs, 0);

    // The stand-in named on purpose (as the virtual receivers' tests do) is
    // taken; the run still refuses it for a real receiver.
    const StartupFirmware standIn = choose({write("demo.hex", standInText()), false, {}}, true);
    ASSERT_TRUE(standIn.file);
    EXPECT_TRUE(standIn.source.standIn);

    const fs::path bad = write("bad.hex", data(0, {1}) + "\n" + record(0x07, 0, {}) + "\n" + endOfFile() + "\n");
    const StartupFirmware refused = choose({bad, false, {}}, true);
    EXPECT_EQ(refused.exitStatus, kExitUsage);
    const std::string reason = bad.string() + ":2: record type 0x07; only types 00 to 05 are known";
    EXPECT_NE(errors_.str().find(reason), std::string::npos) << errors_.str();
    // One box after three calls: the two files that were taken were not explained at all, and the
    // refused one was explained once.
    ASSERT_EQ(prompts_.explained.size(), 1U);
    EXPECT_NE(prompts_.explained[0].find(reason), std::string::npos);
}

TEST(CommandLineTest, ReadsTheFirmwareOption) {
    // Passes the words as they stand, without a program name in front, since
    // parseWindowCommandLine() reads the first word as an argument already.
    const auto parse = [](std::initializer_list<const char*> words) {
        QStringList arguments;
        for (const char* word : words) arguments << QString::fromUtf8(word);
        return parseWindowCommandLine(arguments);
    };
    // An absolute path as the platform writes it (under wine "/a" is Z:\a).
    EXPECT_EQ(parse({"--firmware", "/a/b.hex"}).commandLine->firmwareFile, fs::absolute("/a/b.hex"));
    EXPECT_EQ(parse({"--firmware=/a/b.hex"}).commandLine->firmwareFile, fs::absolute("/a/b.hex"));
    EXPECT_EQ(parse({"--firmware", "b.hex"}).commandLine->firmwareFile, fs::current_path() / "b.hex");
    // Every character kept, on Windows too, where a path of UTF-8 bytes would
    // be read in the ANSI code page.
    EXPECT_EQ(parse({"--firmware",
                     "Pr\xc3\xbc"
                     "fung.hex"})
                  .commandLine->firmwareFile,
              fs::current_path() / fs::path(u"Pr\u00fc"
                                            "fung.hex"));
    EXPECT_FALSE(parse({}).commandLine->firmwareFile);
    EXPECT_TRUE(parse({"--help"}).commandLine->help);
    EXPECT_TRUE(parse({"--help", "b.hex"}).commandLine->help);  // asked for the usage, not refused
    EXPECT_EQ(parse({"--firmware"}).error, "--firmware needs a file");
    // An empty value after the equals sign counts as a missing one and gets the same message.
    EXPECT_EQ(parse({"--firmware="}).error, "--firmware needs a file");
    EXPECT_EQ(parse({"--firmware", "a.hex", "--firmware", "b.hex"}).error, "--firmware given twice");
    EXPECT_EQ(parse({"b.hex"}).error, "unknown argument: b.hex");

    EXPECT_EQ(parse({"--history", "/s/h.jsonl"}).commandLine->historyFile, fs::absolute("/s/h.jsonl"));
    EXPECT_EQ(parse({"--history=h.jsonl", "--firmware", "/a/b.hex"}).commandLine->historyFile,
              fs::current_path() / "h.jsonl");
    EXPECT_TRUE(parse({"--no-history"}).commandLine->noHistory);
    // Giving neither option is a state of its own, different from switching the history off.
    EXPECT_FALSE(parse({}).commandLine->historyFile || parse({}).commandLine->noHistory);
    EXPECT_EQ(parse({"--history"}).error, "--history needs a file");
    EXPECT_EQ(parse({"--history="}).error, "--history needs a file");
    EXPECT_EQ(parse({"--history", "h.jsonl", "--no-history"}).error, "--history and --no-history cannot go together");

    using Ids = std::vector<std::uint32_t>;
    // IDs are read as hexadecimal, with or without 0x, in either case, and separated by commas.
    // Leading zeros change nothing.
    EXPECT_EQ(parse({"--device-id", "00a31601,0xA31602"}).commandLine->deviceIds, (Ids{0x00A31601, 0x00A31602}));
    // Eight digits without a prefix are hexadecimal too: the value is 0x12345678 and not the
    // decimal number.
    EXPECT_EQ(parse({"--device-id=12345678"}).commandLine->deviceIds, Ids{0x12345678});
    EXPECT_FALSE(parse({}).commandLine->deviceIds);
    // Refused in turn: no value, an empty value, zero, a comma with nothing after it, and nine hex
    // digits, which are more than 32 bits can hold. The first entry spells out its type, and the
    // loop takes the type of the others from it.
    for (const auto& bad : {std::vector<const char*>{"--device-id"},
                            {"--device-id="},
                            {"--device-id", "0"},
                            {"--device-id", "a31601,"},
                            {"--device-id", "123456789"}}) {
        // The list is built by hand here because parse() accepts only a braced list, not a vector.
        QStringList arguments;
        for (const char* word : bad) arguments << QString::fromUtf8(word);
        EXPECT_NE(parseWindowCommandLine(arguments).error.find("--device-id needs device IDs"), std::string::npos)
            << arguments.join(u' ').toStdString();
    }
    EXPECT_EQ(parse({"--device-id", "1", "--device-id", "2"}).error, "--device-id given twice");
}

TEST_F(StartupFirmwareTest, TheDeviceIdsGivenHoldForTheNamedFileAndTheBuiltInImage) {
    WindowCommandLine line{write("receiver.hex", sampleText()), false, {}};
    line.deviceIds = std::vector<std::uint32_t>{0x12345678};
    EXPECT_EQ(choose(line, false).source.deviceIds, *line.deviceIds);
    // Without a file the choice falls to the built-in image; realHidBus is false, so no dialog
    // comes in between, and the IDs must still reach the source.
    line.firmwareFile.reset();
    EXPECT_EQ(choose(line, false).source.deviceIds, *line.deviceIds);
}

}  // namespace
}  // namespace updater::test
