// The history's file operations on Windows, in a folder of the test's own:
// links never followed, what is not a regular file refused, locks tried once
// and excluding as flock's do, appends at the end whoever wrote last, and a
// rotation seen by the file that was renamed.

#include "WideText.h"
#include "host/RecordFiles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

namespace updater {
namespace {

namespace fs = std::filesystem;

// Exercises the record folder and its files against a real file system: opening, locking,
// appending, truncating and renaming. A test makes a TemporaryFolder, opens it with openFolder,
// and opens files in it with openFile, often twice under one name so that two handles compete as
// two processes would. The file calls hand results back through their last argument and return
// something false on success, hence the many EXPECT_FALSE lines. The folder on disk goes when its
// TemporaryFolder does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // The process ID keeps test programs running side by side apart, and the counter keeps
        // apart the folders made within one process.
        path_ = fs::temp_directory_path() /
                (L"record-files-" + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(++count()));
        // A process ID can come round again, so a folder left by an earlier run is cleared first.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a file that cannot be removed; an
        // exception leaving a destructor would end the test program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    static int& count() {
        static int made = 0;
        return made;
    }
    fs::path path_;
};

std::unique_ptr<RecordFolder> openFolder(const fs::path& path, RecordFolderRule rule = RecordFolderRule::Private) {
    std::string problem;
    auto folder = openRecordFolder(path, rule, problem);
    EXPECT_TRUE(folder) << problem;
    return folder;
}

std::unique_ptr<RecordFile> openFile(RecordFolder& folder, std::string_view name, bool create = true) {
    std::string problem;
    auto file = folder.open(name, create, problem);
    EXPECT_TRUE(file) << problem;
    return file;
}

// Reads the whole file through the handle under test: the buffer takes the reported size, then
// shrinks to what readAt delivered, so a short read shows up as shorter content.
std::string contentOf(RecordFile& file) {
    std::uint64_t bytes = 0;
    EXPECT_FALSE(file.size(bytes));
    std::string content(bytes, '\0');
    std::size_t got = 0;
    EXPECT_FALSE(file.readAt(0, content, got));
    content.resize(got);
    return content;
}

TEST(WindowsRecordFiles, APrivateFolderIsMadeAndAMissingFileIsNoProblem) {
    TemporaryFolder temporary;
    const fs::path place = temporary.path() / L"state" / L"receiver-updater";
    const auto folder = openFolder(place);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(fs::is_directory(place));
    // Text is put in beforehand so that the check below proves open() clears it; a null file with
    // an empty problem is how a missing file is told from a refused one.
    std::string problem = "stale";
    EXPECT_EQ(folder->open("history.jsonl", false, problem), nullptr);
    EXPECT_EQ(problem, "") << "missing, not refused";
    // Creating is allowed here, so the null result comes from the name and not from the file being
    // absent.
    EXPECT_EQ(folder->open("..\\history.jsonl", true, problem), nullptr);
    EXPECT_NE(problem.find("not a plain file name"), std::string::npos) << problem;
}

TEST(WindowsRecordFiles, WhatIsNotARegularFileIsRefused) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    ASSERT_TRUE(folder);
    fs::create_directory(temporary.path() / L"history.jsonl");
    std::string problem;
    EXPECT_EQ(folder->open("history.jsonl", true, problem), nullptr);
    EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
    // Device names reach a device in any folder: never opened.
    for (const char* device : {"NUL", "con.jsonl", "COM1", "lpt9.txt"}) {
        EXPECT_EQ(folder->open(device, true, problem), nullptr) << device;
        EXPECT_NE(problem.find("not a regular file"), std::string::npos) << problem;
    }
    // Only the exact device names are refused: COM1 is one, while COM10 merely begins like it and
    // must open as a plain file.
    EXPECT_TRUE(openFile(*folder, "COM10.jsonl")) << "no device has that name";
}

TEST(WindowsRecordFiles, ALinkIsRefusedAndNotFollowed) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    ASSERT_TRUE(folder);
    std::string problem;

    const fs::path target = temporary.path() / L"elsewhere.jsonl";
    const fs::path link = temporary.path() / L"linked.jsonl";
    // wine 8 says it made the link and makes nothing; Windows without the
    // developer mode or the right refuses.
    const bool made = ::CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = ::GetFileAttributesW(link.c_str());
    // The call's own result is not enough to go on: the path must also exist and be a reparse
    // point, or the checks below would run against no link at all.
    if (!made || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "no symbolic link can be made here";
    }
    EXPECT_EQ(folder->open("linked.jsonl", true, problem), nullptr);
    EXPECT_NE(problem.find("a link, not followed"), std::string::npos) << problem;
    // The target was not there before and open() was allowed to create, so following the link
    // would have left a new file behind.
    EXPECT_FALSE(fs::exists(target)) << "the link's target was made through it";
}

TEST(WindowsRecordFiles, LocksAreTriedOnceAndExcludeAsFlocksDo) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    ASSERT_TRUE(folder);
    auto first = openFile(*folder, "history.jsonl");
    auto second = openFile(*folder, "history.jsonl");
    ASSERT_TRUE(first && second);
    bool taken = false;
    EXPECT_FALSE(first->tryLock(RecordLock::Shared, taken));
    EXPECT_TRUE(taken);
    EXPECT_FALSE(second->tryLock(RecordLock::Shared, taken));
    EXPECT_TRUE(taken) << "readers share";
    // A busy lock is no error: the call still returns false, and only taken tells that the lock
    // was not got. The first file's change from shared to exclusive fails while the second file
    // holds its shared lock.
    EXPECT_FALSE(first->tryLock(RecordLock::Exclusive, taken));
    EXPECT_FALSE(taken) << "a writer waits for the other reader";
    second.reset();
    EXPECT_FALSE(first->tryLock(RecordLock::Exclusive, taken));
    EXPECT_TRUE(taken) << "the reader's lock went with its file";
    // The first file holds the exclusive lock by now, so even a shared one is out of reach for a
    // new handle.
    auto third = openFile(*folder, "history.jsonl");
    EXPECT_FALSE(third->tryLock(RecordLock::Shared, taken));
    EXPECT_FALSE(taken);
}

TEST(WindowsRecordFiles, AppendsLandAtTheEndWhoeverWroteLastAndATruncateTakesBack) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    ASSERT_TRUE(folder);
    auto one = openFile(*folder, "history.jsonl");
    auto other = openFile(*folder, "history.jsonl");
    ASSERT_TRUE(one && other);
    EXPECT_FALSE(one->append("first\n"));
    EXPECT_FALSE(other->append("second\n"));
    EXPECT_FALSE(one->append("third\n"));
    EXPECT_EQ(contentOf(*other), "first\nsecond\nthird\n");
    // Six bytes are "first" and its line feed, so the cut falls on a record's end; the other
    // handle sees it at once.
    EXPECT_FALSE(one->truncate(6));
    EXPECT_EQ(contentOf(*other), "first\n");
    std::string tail(4, '\0');
    // Starts at a value no read of four bytes could give, so the 0 below must have been written by
    // readAt.
    std::size_t got = 99;
    EXPECT_FALSE(one->readAt(100, tail, got));
    EXPECT_EQ(got, 0U) << "past the end";
}

TEST(WindowsRecordFiles, ARotatedFileKnowsItIsNoLongerNamed) {
    TemporaryFolder temporary;
    const auto folder = openFolder(temporary.path());
    ASSERT_TRUE(folder);
    auto current = openFile(*folder, "history.jsonl");
    ASSERT_TRUE(current);
    bool named = false;
    EXPECT_FALSE(current->stillNamed(named));
    EXPECT_TRUE(named);
    EXPECT_FALSE(folder->rename("history.jsonl", "history.1.jsonl")) << "renamed while open";
    EXPECT_FALSE(current->stillNamed(named));
    EXPECT_FALSE(named);
    // Opening with create puts a new file under the old name. The renamed handle must still answer
    // no, so the answer has to depend on which file bears the name and not on whether the name
    // exists.
    auto fresh = openFile(*folder, "history.jsonl");
    EXPECT_FALSE(current->stillNamed(named));
    EXPECT_FALSE(named) << "another file under the name";
    EXPECT_FALSE(fresh->stillNamed(named));
    EXPECT_TRUE(named);
}

TEST(WindowsRecordFiles, TheUsersStateFolderIsLocalAppData) {
    ASSERT_TRUE(::SetEnvironmentVariableW(L"LOCALAPPDATA", L"C:\\Users\\someone\\AppData\\Local"));
    // An absolute value is taken as it stands, with nothing added to it.
    EXPECT_EQ(userStateFolder(), fs::path(L"C:\\Users\\someone\\AppData\\Local"));
    ASSERT_TRUE(::SetEnvironmentVariableW(L"LOCALAPPDATA", L"relative"));
    const auto known = userStateFolder();
    ASSERT_TRUE(known) << "the known folder stands in for a relative one";
    EXPECT_TRUE(known->is_absolute());
}

}  // namespace
}  // namespace updater
