// Reading a file given by the user, where POSIX has its own ways to go
// wrong: FIFOs, devices, /proc files without a size, and descriptors.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FirmwareFileTest.h"
#include "UniqueFd.h"
#include "image/FirmwareFile.h"

namespace updater {
namespace {

// Input that a size taken before the read does not bound: each is refused
// without the thread blocking and without reading past the limit.
TEST_F(FirmwareFileTest, InputWithoutABoundIsRefused) {
    const auto fifo = folder_ / "swapped.hex";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* what;
        std::filesystem::path file;
        const char* errorPart;
    } rows[] = {
        // A FIFO with no writer: an open without O_NONBLOCK waits for one.
        {"FIFO", fifo, "not a regular file"},
        {"character device", "/dev/zero", "not a regular file"},
        // A regular file whose size says 0 and that streams without end.
        {"/proc stream", "/proc/self/pagemap", "more than the 4194304 bytes an image file may have"},
    };
    for (const auto& row : rows) {
        const FirmwareCheckResult result = check(row.file);
        EXPECT_FALSE(result.firmware) << row.what;
        EXPECT_NE(result.error.find(row.errorPart), std::string::npos) << row.what << ": " << result.error;
    }
    EXPECT_EQ(pump_.calls, 0);
}

// A name that leads to a device, a FIFO or a folder is refused before it is
// opened: opening some devices acts on them (a serial port resets its board).
// inotify tells whether anything opened it.
TEST_F(FirmwareFileTest, ANameThatIsNoRegularFileIsRefusedUnopened) {
    const auto fifo = folder_ / "port.hex";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = folder_ / "folder.hex";
    std::filesystem::create_directory(folder);
    const auto link = folder_ / "link.hex";
    std::filesystem::create_symlink(fifo, link);
    const struct {
        std::filesystem::path given;
        std::filesystem::path watched;
    } rows[] = {{fifo, fifo}, {folder, folder}, {link, fifo}};
    for (const auto& row : rows) {
        const UniqueFd watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        ASSERT_TRUE(watch);
        ASSERT_GE(::inotify_add_watch(watch.get(), row.watched.c_str(), IN_OPEN), 0);
        const FirmwareCheckResult result = check(row.given);
        EXPECT_EQ(result.error, row.given.string() + ": not a file that can be read (not a regular file)");
        alignas(inotify_event) char events[4096];
        EXPECT_LT(::read(watch.get(), events, sizeof events), 0) << row.given << " was opened";
    }
}

TEST_F(FirmwareFileTest, AFileOfTheLimitIsReadOneLongerIsNot) {
    const struct {
        std::size_t bytes;
        bool read;
    } rows[] = {{0, true}, {100, true}, {101, false}, {200000, false}};
    for (const auto& row : rows) {
        const auto file = write("sized.hex", std::string(row.bytes, ':'));
        const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        const FileTextResult result = readRegularFileText(fd.get(), "sized.hex", 100);
        EXPECT_EQ(result.text.has_value(), row.read) << row.bytes << ": " << result.error;
        if (result.text) {
            EXPECT_EQ(result.text->size(), row.bytes);
        } else {
            EXPECT_NE(result.error.find("more than the 100"), std::string::npos) << result.error;
        }
    }
}

}  // namespace
}  // namespace updater
