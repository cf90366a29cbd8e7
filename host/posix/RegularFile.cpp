#include "host/RegularFile.h"

#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace updater {
namespace {

// Bytes asked of the kernel at a time.
constexpr std::size_t kReadChunkBytes = 64 * 1024;
// Bytes read past the limit to learn whether the file goes on: 8, not 1,
// because some kernel files (/proc/<pid>/pagemap) answer only reads of a
// multiple of 8 bytes and would otherwise fail instead of showing their excess.
constexpr std::size_t kBeyondLimitProbeBytes = 8;

RegularFileText failed(RegularFileText::Outcome outcome) {
    return {outcome, {}, 0, outcome == RegularFileText::Outcome::NotRegular ? "" : std::strerror(errno)};
}

// read() that resumes after a signal; -1 with errno otherwise.
ssize_t readSome(int fd, char* into, std::size_t bytes) {
    for (;;) {
        const ssize_t got = ::read(fd, into, bytes);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

}  // namespace

RegularFileText readOpenRegularFile(int fd, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return failed(Outcome::CannotRead);
    }
    if (!S_ISREG(status.st_mode)) {
        return failed(Outcome::NotRegular);
    }
    if (status.st_size > 0 && static_cast<std::uintmax_t>(status.st_size) > limit) {
        return {Outcome::TooLarge, {}, static_cast<std::uintmax_t>(status.st_size), {}};
    }
    std::string text;
    for (;;) {
        const std::size_t room = text.size() < limit ? std::min<std::uintmax_t>(kReadChunkBytes, limit - text.size())
                                                     : kBeyondLimitProbeBytes;
        const std::size_t had = text.size();
        text.resize(had + room);
        const ssize_t got = readSome(fd, text.data() + had, room);
        if (got < 0) {
            return failed(Outcome::CannotRead);
        }
        text.resize(had + static_cast<std::size_t>(got));
        if (got == 0) {
            return {Outcome::Read, std::move(text), 0, {}};
        }
        if (text.size() > limit) {
            return {Outcome::GoesOn, {}, 0, {}};
        }
    }
}

RegularFileText readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    struct stat named {};
    if (::stat(file.c_str(), &named) != 0) {
        return failed(Outcome::CannotOpen);
    }
    if (!S_ISREG(named.st_mode)) {
        return failed(Outcome::NotRegular);
    }
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        return failed(Outcome::CannotOpen);
    }
    return readOpenRegularFile(fd.get(), limit);
}

}  // namespace updater
