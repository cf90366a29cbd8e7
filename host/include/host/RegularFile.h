#pragma once
// A regular file read whole, with a bound: the firmware file and the window's
// leftover file. Each platform implements it (host/posix, host/windows).

#include <cstdint>
#include <filesystem>
#include <string>

namespace updater {

struct RegularFileText {
    enum class Outcome {
        Read,
        CannotOpen,  // systemError says why
        NotRegular,  // a folder, a device, a pipe: never opened, or closed unread
        TooLarge,    // its size, `size`, says more than the limit: unread
        GoesOn,      // it said less, but went on past the limit when read
        CannotRead,  // systemError says why
    };
    Outcome outcome = Outcome::Read;
    std::string text;         // Read: every byte
    std::uintmax_t size = 0;  // TooLarge: the size the file gives
    std::string systemError;  // the system's own words
};

// Refuses `file` unopened unless its name leads to a regular file (opening a
// device can act on it: a serial port resets its board, a security key
// wakes), opens it without blocking (a FIFO swapped in since cannot hold the
// thread at the open) and reads it as readOpenRegularFile does.
RegularFileText readRegularFile(const std::filesystem::path& file, std::uintmax_t limit);

// Reads the file open on the C library's descriptor `fd`: a regular file
// only, as the descriptor says (a name checked before the open could have
// been swapped since), and never more than `limit` bytes: what a file holds
// beyond its size (a /proc file says 0 and streams) is found by reading past
// the limit.
RegularFileText readOpenRegularFile(int fd, std::uintmax_t limit);

}  // namespace updater
