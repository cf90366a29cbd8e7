// The leftover firmware file on Linux: moved to the freedesktop.org trash
// only when it is this user's copy of the built-in image, as the start
// directory held open says; links, FIFOs and another user's files stay.

#include "WindowTestSupport.h"

#include "image/BuiltInFirmware.h"
#include "ui/LeftoverFile.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace updater::test {
namespace {

namespace fs = std::filesystem;

class LeftoverFileTest : public testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("window-leftover-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "start");
        fs::create_directories(root_ / "later");
        // The trash is the tests' own (tests/window/main.cpp).
        trash_ = std::filesystem::path(qgetenv("XDG_DATA_HOME").toStdString()) / "Trash";
        fs::remove_all(trash_);
    }
    void TearDown() override {
        fs::remove_all(trash_);
        fs::remove_all(root_);
    }

    // True when the trash holds `name` with its note of where it came from.
    bool trashHolds(const std::string& name) const {
        return fs::exists(trash_ / "files" / name) && fs::exists(trash_ / "info" / (name + ".trashinfo"));
    }

    static void write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // What an older updater left behind: exactly the built-in image.
    static void leaveLeftover(const fs::path& file) { write(file, builtInText()); }
    static std::string builtInText() {
        std::string text;
        for (const std::string_view line : builtInFirmwareLines()) (text += line) += '\n';
        return text;
    }
    static StartDirectory openDirectory(const fs::path& directory) {
        CurrentDirectory restore;
        fs::current_path(directory);
        return StartDirectory::openCurrent();
    }

    fs::path root_;
    fs::path trash_;
    const std::string name_{kLeftoverFirmwareFileName};
};

TEST_F(LeftoverFileTest, RemovedFromTheStartDirectoryOnly) {
    CurrentDirectory restore;
    leaveLeftover(root_ / "start" / name_);
    leaveLeftover(root_ / "later" / name_);
    leaveLeftover(root_ / "start" / (name_ + ".bak"));
    fs::current_path(root_ / "start");
    FlowHarness harness;
    WindowFlow& form = harness.build();
    fs::current_path(root_ / "later");  // a later change of directory does not count

    form.closeRequested();
    EXPECT_FALSE(fs::exists(root_ / "start" / name_));
    EXPECT_TRUE(trashHolds(name_)) << "moved to the trash, not deleted";
    EXPECT_TRUE(fs::exists(root_ / "later" / name_));
    EXPECT_TRUE(fs::exists(root_ / "start" / (name_ + ".bak")));
}

// The directory is held from the start: renamed, and another put in its
// place, nothing is moved from the new one; the trash takes a path, so the
// one the window started in keeps its file too.
TEST_F(LeftoverFileTest, TheStartDirectoryIsHeldNotLookedUpAgain) {
    CurrentDirectory restore;
    leaveLeftover(root_ / "start" / name_);
    fs::current_path(root_ / "start");
    FlowHarness harness;
    WindowFlow& form = harness.build();
    fs::current_path(root_);
    fs::rename(root_ / "start", root_ / "moved");
    fs::create_directories(root_ / "start");
    leaveLeftover(root_ / "start" / name_);

    form.closeRequested();
    EXPECT_TRUE(fs::exists(root_ / "moved" / name_));
    EXPECT_TRUE(fs::exists(root_ / "start" / name_));
    EXPECT_FALSE(trashHolds(name_));
}

// Only a regular file of this user holding exactly the built-in image goes,
// to the trash; a user's own firmware under that name, anything else and
// anything offered stays.
TEST_F(LeftoverFileTest, OnlyThisUsersCopyOfTheBuiltInImageIsRemoved) {
    const fs::path leftover = root_ / "start" / name_;
    const std::string otherImage = ":0400000001020304F2\n:00000001FF\n";
    const bool root = ::geteuid() == 0;
    constexpr uid_t kAnotherUser = 65534;
    const struct {
        const char* name;
        std::function<void()> make;
        LeftoverVerdict verdict;
        std::function<std::vector<OfferedFile>()> offered = [] { return std::vector<OfferedFile>{}; };
    } rows[] = {
        {"TheBuiltInImage", [&] { leaveLeftover(leftover); }, LeftoverVerdict::MovedToTrash},
        {"TheBuiltInImageWithWindowsLineEnds",
         [&] {
             std::string text = builtInText();
             for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, "\r");
             write(leftover, text);
         },
         LeftoverVerdict::MovedToTrash},
        {"TheUsersOwnFirmware", [&] { write(leftover, otherImage); }, LeftoverVerdict::NotTheBuiltInImage},
        {"TheBuiltInImageWithOneMoreByte",
         [&] {
             std::string text = builtInText();
             text.insert(text.rfind(":04000005"), ":01491400A200\n");
             write(leftover, text);
         },
         LeftoverVerdict::NotTheBuiltInImage},
        {"NotIntelHex", [&] { write(leftover, "notes\n"); }, LeftoverVerdict::NotTheBuiltInImage},
        {"AnotherUsersCopy",
         [&] {
             leaveLeftover(leftover);
             if (root) {
                 ASSERT_EQ(::chown(leftover.c_str(), kAnotherUser, kAnotherUser), 0);
             }
         },
         root ? LeftoverVerdict::OwnedByAnotherUser : LeftoverVerdict::MovedToTrash},
        {"ALinkToACopy",
         [&] {
             leaveLeftover(root_ / "later" / "target.hex");
             fs::create_symlink(root_ / "later" / "target.hex", leftover);
         },
         LeftoverVerdict::NotARegularFile},
        {"AFolder", [&] { fs::create_directory(leftover); }, LeftoverVerdict::NotARegularFile},
        {"AFifo", [&] { ASSERT_EQ(::mkfifo(leftover.c_str(), 0600), 0); }, LeftoverVerdict::NotARegularFile},
        {"Nothing", [] {}, LeftoverVerdict::Absent},
        {"OfferedByAnotherPath",
         [&] {
             leaveLeftover(leftover);
             fs::create_hard_link(leftover, root_ / "later" / "receiver.hex");
         },
         LeftoverVerdict::Offered, [&] { return std::vector{offeredFile(root_ / "later" / "receiver.hex")}; }},
        {"OfferedByItsPathBeforeItWasThere", [&] { leaveLeftover(leftover); }, LeftoverVerdict::Offered,
         [&] {
             return std::vector{OfferedFile{leftover, std::nullopt}};
         }},
    };
    if (!root) {
        std::cout
            << "Not run as root: another user's file cannot be made; that row expects the move to the trash instead\n";
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(root_ / "start");
        fs::remove_all(root_ / "later");
        fs::remove_all(trash_);
        fs::create_directories(root_ / "start");
        fs::create_directories(root_ / "later");
        row.make();
        const fs::path target = root_ / "later" / "target.hex";
        const bool hadTarget = fs::exists(target);
        const bool wasThere = fs::exists(fs::symlink_status(leftover));
        const std::vector<OfferedFile> offered = row.offered();
        EXPECT_EQ(removeLeftoverFirmwareFile(openDirectory(root_ / "start"), offered), row.verdict);
        EXPECT_EQ(fs::exists(fs::symlink_status(leftover)), wasThere && row.verdict != LeftoverVerdict::MovedToTrash);
        EXPECT_EQ(trashHolds(name_), row.verdict == LeftoverVerdict::MovedToTrash);
        EXPECT_EQ(fs::exists(target), hadTarget) << "what a link points at is never removed";
    }
}

// A user who has no data folder yet (a fresh account, root, a kiosk) gets
// the trash made where it belongs, never files/ and info/ in the start
// directory; where it cannot be made, the file stays.
TEST_F(LeftoverFileTest, TheTrashIsMadeInTheDataHomeOrTheFileStays) {
    const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
    const fs::path dataHome = root_ / "fresh" / "share";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.string()));
    const fs::path leftover = root_ / "start" / name_;
    leaveLeftover(leftover);

    EXPECT_EQ(removeLeftoverFirmwareFile(openDirectory(root_ / "start")), LeftoverVerdict::MovedToTrash);
    EXPECT_TRUE(fs::exists(dataHome / "Trash" / "files" / name_));
    EXPECT_TRUE(fs::exists(dataHome / "Trash" / "info" / (name_ + ".trashinfo")));
    EXPECT_EQ(fs::status(dataHome / "Trash").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(root_ / "start" / "files"));
    EXPECT_FALSE(fs::exists(root_ / "start" / "info"));

    // A trash that is a link is not followed: the file stays where it is.
    fs::remove_all(dataHome / "Trash");
    fs::create_directories(root_ / "elsewhere");
    fs::create_directory_symlink(root_ / "elsewhere", dataHome / "Trash");
    leaveLeftover(leftover);
    EXPECT_EQ(removeLeftoverFirmwareFile(openDirectory(root_ / "start")), LeftoverVerdict::NoTrash);
    EXPECT_TRUE(fs::exists(leftover));
    EXPECT_TRUE(fs::is_empty(root_ / "elsewhere"));
    EXPECT_FALSE(fs::exists(root_ / "start" / "files"));
    qputenv("XDG_DATA_HOME", savedDataHome);
}

TEST_F(LeftoverFileTest, AStartDirectoryThatCannotBeOpenedRemovesNothingLater) {
    CurrentDirectory restore;
    fs::create_directories(root_ / "gone");
    fs::current_path(root_ / "gone");
    fs::remove(root_ / "gone");  // the current directory no longer exists
    FlowHarness harness;
    WindowFlow& form = harness.build();
    EXPECT_TRUE(form.startDirectory().path().empty());
    leaveLeftover(root_ / "later" / name_);
    fs::current_path(root_ / "later");
    form.closeRequested();
    EXPECT_TRUE(fs::exists(root_ / "later" / name_));
    EXPECT_EQ(removeLeftoverFirmwareFile(StartDirectory{}), LeftoverVerdict::NoStartDirectory);
}

}  // namespace
}  // namespace updater::test
