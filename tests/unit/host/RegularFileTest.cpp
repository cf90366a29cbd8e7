// A regular file read whole with a bound, on each platform's own calls.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ScratchFolder.h"
#include "host/RegularFile.h"

namespace updater {
namespace {

using Outcome = RegularFileText::Outcome;

// Checks what readRegularFile returns for files around its size limit and for paths that are no
// regular file. The fixture gives a test its scratch folder, write() puts a file there and hands
// back its path, and the tests read with a limit of 100 bytes. folder_ refers into scratch_, so
// scratch_ has to stay declared before it.
class RegularFileTest : public testing::Test {
protected:
    ScratchFolder scratch_{"regular-file-"};
    const std::filesystem::path& folder_ = scratch_.path();

    std::filesystem::path write(const std::string& name, const std::string& text) { return scratch_.write(name, text); }
};

TEST_F(RegularFileTest, AFileOfTheLimitIsReadByteForByteOneLongerIsRefusedUnread) {
    const struct {
        std::size_t bytes;
        Outcome outcome;
    } rows[] = {{0, Outcome::Read}, {100, Outcome::Read}, {101, Outcome::TooLarge}, {200000, Outcome::TooLarge}};
    for (const auto& row : rows) {
        // Every byte value, line ends and a NUL among them, comes back as written.
        std::string text(row.bytes, '\0');
        // The cast wraps at 256: index 38 gives 266, a line feed (10), and index 75 gives 525, a
        // carriage return (13), so the 100-byte row already holds both beside the NUL at index 0.
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7);
        const RegularFileText read = readRegularFile(write("sized.hex", text), 100);
        EXPECT_EQ(read.outcome, row.outcome) << row.bytes;
        if (row.outcome == Outcome::Read) {
            EXPECT_EQ(read.text, text);
        } else {
            // A refused file still reports its full size, 101 or 200000, while its text stays
            // empty.
            EXPECT_EQ(read.size, row.bytes);
            EXPECT_TRUE(read.text.empty());
        }
    }
}

TEST_F(RegularFileTest, WhatIsNoRegularFileIsRefusedWithTheSystemsWords) {
#ifdef _WIN32
    const std::filesystem::path device = "\\\\.\\NUL";
#else
    const std::filesystem::path device = "/dev/null";
#endif
    const struct {
        std::filesystem::path file;
        Outcome outcome;
        bool systemWords;
    } rows[] = {
        {folder_ / "missing.hex", Outcome::CannotOpen, true},
        {folder_, Outcome::NotRegular, false},
        {device, Outcome::NotRegular, false},
    };
    for (const auto& row : rows) {
        const RegularFileText read = readRegularFile(row.file, 100);
        EXPECT_EQ(read.outcome, row.outcome) << row.file;
        EXPECT_EQ(read.systemError.empty(), !row.systemWords) << row.file << ": " << read.systemError;
    }
}

}  // namespace
}  // namespace updater
