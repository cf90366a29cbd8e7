// The record files on POSIX: the folder opened with O_DIRECTORY | O_NOFOLLOW
// and checked through its descriptor, the files opened relative to it with
// O_NOFOLLOW | O_NONBLOCK (a FIFO is not waited on) and checked with fstat,
// locks taken with flock(LOCK_NB).

#include "host/RecordFiles.h"

#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace updater {

namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kPrivateFileMode = 0600;

std::string problemText(std::string_view step, const std::filesystem::path& path, std::string_view reason) {
    return std::string(step) + " " + path.string() + ": " + std::string(reason);
}

std::string errnoProblem(std::string_view step, const std::filesystem::path& path, int error) {
    return problemText(step, path, std::generic_category().message(error));
}

// Why `status` is not the user's own regular file; empty when it is.
std::string notTheUsersFile(const struct stat& status) {
    if (!S_ISREG(status.st_mode)) {
        return "not a regular file";
    }
    if (status.st_uid != ::geteuid()) {
        return "owned by another user";
    }
    return {};
}

class PosixRecordFile final : public RecordFile {
public:
    PosixRecordFile(UniqueFd fd, int folder, std::string name, std::filesystem::path path)
        : fd_(std::move(fd)), folder_(folder), name_(std::move(name)), path_(std::move(path)) {}

    std::optional<std::string> tryLock(RecordLock lock, bool& taken) override {
        const int operation = (lock == RecordLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
        int status = 0;
        do {
            status = ::flock(fd_.get(), operation);
        } while (status != 0 && errno == EINTR);
        taken = status == 0;
        if (status != 0 && errno != EWOULDBLOCK) {
            return errnoProblem("lock", path_, errno);
        }
        return std::nullopt;
    }

    std::optional<std::string> size(std::uint64_t& bytes) override {
        struct stat status {};
        if (::fstat(fd_.get(), &status) != 0) {
            return errnoProblem("stat", path_, errno);
        }
        bytes = static_cast<std::uint64_t>(status.st_size);
        return std::nullopt;
    }

    std::optional<std::string> readAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
        ssize_t read = 0;
        do {
            read = ::pread(fd_.get(), into.data(), into.size(), static_cast<off_t>(offset));
        } while (read < 0 && errno == EINTR);
        if (read < 0) {
            return errnoProblem("read", path_, errno);
        }
        got = static_cast<std::size_t>(read);
        return std::nullopt;
    }

    std::optional<std::string> append(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_.get(), bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return errnoProblem("write", path_, written == 0 ? EIO : errno);
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return std::nullopt;
    }

    std::optional<std::string> truncate(std::uint64_t bytes) override {
        if (::ftruncate(fd_.get(), static_cast<off_t>(bytes)) != 0) {
            return errnoProblem("truncate", path_, errno);
        }
        return std::nullopt;
    }

    std::optional<std::string> stillNamed(bool& named) override {
        struct stat opened {};
        struct stat current {};
        if (::fstat(fd_.get(), &opened) != 0) {
            return errnoProblem("stat", path_, errno);
        }
        if (::fstatat(folder_, name_.c_str(), &current, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                return errnoProblem("stat", path_, errno);
            }
            named = false;
            return std::nullopt;
        }
        named = current.st_ino == opened.st_ino && current.st_dev == opened.st_dev;
        return std::nullopt;
    }

private:
    UniqueFd fd_;
    int folder_;  // the folder's descriptor, owned by the folder, which outlives its files' use
    std::string name_;
    std::filesystem::path path_;
};

class PosixRecordFolder final : public RecordFolder {
public:
    PosixRecordFolder(UniqueFd fd, std::filesystem::path path) : fd_(std::move(fd)), path_(std::move(path)) {}

    std::unique_ptr<RecordFile> open(std::string_view name, bool create, std::string& problem) override {
        problem.clear();
        const std::string file(name);
        const std::filesystem::path path = path_ / file;
        // What is not a regular file is refused without being opened: opening
        // some devices does something by itself. The check after the open
        // holds should the name change in between.
        struct stat named {};
        if (::fstatat(fd_.get(), file.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(named.st_mode)) {
            problem = problemText("open", path,
                                  S_ISLNK(named.st_mode) ? "a symbolic link, not followed" : "not a regular file");
            return nullptr;
        }
        // Read and write: an appender reads the last byte to end a line cut
        // short. O_NONBLOCK: a FIFO opens at once and is refused below.
        int flags = O_RDWR | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        if (create) {
            flags |= O_CREAT;
        }
        UniqueFd fd(::openat(fd_.get(), file.c_str(), flags, kPrivateFileMode));
        if (!fd && (errno == EACCES || errno == EROFS) && !create) {
            // A reader may read a history it may not write.
            fd.reset(::openat(fd_.get(), file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        }
        if (!fd) {
            const int error = errno;
            if (error == ENOENT && !create) {
                return nullptr;
            }
            // O_NOFOLLOW refuses a link with ELOOP: say what it is.
            problem = error == ELOOP ? problemText("open", path, "a symbolic link, not followed")
                                     : errnoProblem("open", path, error);
            return nullptr;
        }
        struct stat status {};
        if (::fstat(fd.get(), &status) != 0) {
            problem = errnoProblem("stat", path, errno);
            return nullptr;
        }
        if (const std::string why = notTheUsersFile(status); !why.empty()) {
            problem = problemText("open", path, why);
            return nullptr;
        }
        // Opened without waiting; its reads and writes are a regular file's.
        const int fileFlags = ::fcntl(fd.get(), F_GETFL);
        if (fileFlags >= 0) {
            static_cast<void>(::fcntl(fd.get(), F_SETFL, fileFlags & ~O_NONBLOCK));
        }
        return std::make_unique<PosixRecordFile>(std::move(fd), fd_.get(), file, path);
    }

    std::optional<std::string> rename(std::string_view from, std::string_view to) override {
        const std::string source(from);
        const std::string target(to);
        if (::renameat(fd_.get(), source.c_str(), fd_.get(), target.c_str()) != 0) {
            return errnoProblem("rename", path_ / source, errno);
        }
        return std::nullopt;
    }

private:
    UniqueFd fd_;
    std::filesystem::path path_;
};

UniqueFd openFolder(const std::filesystem::path& folder) {
    return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

}  // namespace

std::unique_ptr<RecordFolder> openRecordFolder(const std::filesystem::path& folder, RecordFolderRule rule,
                                               std::string& problem) {
    problem.clear();
    const std::filesystem::path path = folder.empty() ? std::filesystem::path(".") : folder;
    UniqueFd fd = rule == RecordFolderRule::Private
                      ? openFolder(path)
                      : UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd && errno == ENOENT && rule == RecordFolderRule::Private) {
        // Its parents as the user's umask makes them; the folder itself for
        // the user alone.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (::mkdir(path.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) {
            problem = errnoProblem("mkdir", path, errno);
            return nullptr;
        }
        fd = openFolder(path);
    }
    if (!fd) {
        const int error = errno;
        // O_DIRECTORY | O_NOFOLLOW refuses a link with ENOTDIR or ELOOP: say what it is.
        struct stat status {};
        const bool link =
            (error == ELOOP || error == ENOTDIR) && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
        problem = link ? problemText("open", path, "a symbolic link, not followed") : errnoProblem("open", path, error);
        return nullptr;
    }
    if (rule == RecordFolderRule::Private) {
        struct stat status {};
        if (::fstat(fd.get(), &status) != 0) {
            problem = errnoProblem("stat", path, errno);
            return nullptr;
        }
        if (status.st_uid != ::geteuid()) {
            problem = problemText("open", path, "owned by another user");
            return nullptr;
        }
        if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
            problem = problemText("open", path, "others may write in it; it must be the user's alone (chmod 700)");
            return nullptr;
        }
    }
    return std::make_unique<PosixRecordFolder>(std::move(fd), path);
}

std::optional<std::filesystem::path> userStateFolder() {
    // As the XDG base directories have it: a relative path is to be ignored.
    if (const char* xdgState = std::getenv("XDG_STATE_HOME"); xdgState != nullptr && xdgState[0] == '/') {
        return std::filesystem::path(xdgState);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state";
    }
    return std::nullopt;
}

}  // namespace updater
