#include "host/RegularFile.h"

#include "BoundedRead.h"
#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace updater {
namespace {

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
    // errno of the failed read, kept past the buffer's release.
    int readError = 0;
    const std::optional<RegularFileText> read = readWithinLimit(limit, [&](char* into, std::size_t bytes) {
        const ssize_t got = readSome(fd, into, bytes);
        readError = errno;
        return got;
    });
    if (read) {
        return *read;
    }
    errno = readError;
    return failed(Outcome::CannotRead);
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
