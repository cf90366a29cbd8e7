#include "host/HeldFolder.h"

#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace updater {

struct HeldFolder::State {
    UniqueFd fd;
};

namespace {

FileIdentity identityOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

// A folder of this user's own, made with mode 0700 if it is not there: not a
// link (a link at a trash folder would send the file elsewhere), not another's.
bool ownFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

}  // namespace

std::optional<FileIdentity> identityOfPath(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return identityOf(status);
}

HeldFolder::HeldFolder() = default;
HeldFolder::~HeldFolder() = default;
HeldFolder::HeldFolder(HeldFolder&&) noexcept = default;
HeldFolder& HeldFolder::operator=(HeldFolder&&) noexcept = default;

HeldFolder HeldFolder::openCurrent() {
    HeldFolder folder;
    UniqueFd fd(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (fd) {
        folder.state_ = std::make_unique<State>(State{std::move(fd)});
    }
    std::error_code error;
    folder.path_ = std::filesystem::current_path(error);
    if (error) {
        folder.path_.clear();
    }
    return folder;
}

bool HeldFolder::isOpen() const { return state_ != nullptr; }

FolderEntry HeldFolder::readEntry(const std::string& name, std::uintmax_t limit) const {
    FolderEntry entry;
    if (!state_) {
        entry.kind = FolderEntry::Kind::Unreadable;
        return entry;
    }
    // Opened without following a link and without waiting on a FIFO; what it
    // is comes from the descriptor, so it cannot change between check and read.
    const UniqueFd file(
        ::openat(state_->fd.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        switch (errno) {
        case ENOENT: entry.kind = FolderEntry::Kind::Absent; break;
        case ELOOP: entry.kind = FolderEntry::Kind::Link; break;
        default: entry.kind = FolderEntry::Kind::Unreadable; break;
        }
        return entry;
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) {
        entry.kind = FolderEntry::Kind::Unreadable;
        return entry;
    }
    if (!S_ISREG(opened.st_mode)) {
        entry.kind = FolderEntry::Kind::NotRegular;
        return entry;
    }
    entry.kind = FolderEntry::Kind::Regular;
    entry.identity = identityOf(opened);
    entry.ownedByUser = opened.st_uid == ::geteuid();
    if (entry.ownedByUser) {
        entry.text = readOpenRegularFile(file.get(), limit);
    }
    return entry;
}

std::optional<FileIdentity> HeldFolder::entryIdentity(const std::string& name) const {
    struct stat named {};
    if (!state_ || ::fstatat(state_->fd.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return identityOf(named);
}

bool HeldFolder::stillAtItsPath() const {
    struct stat held {};
    if (!state_ || path_.empty() || ::fstat(state_->fd.get(), &held) != 0) {
        return false;
    }
    return identityOfPath(path_) == identityOf(held);
}

bool userTrashStands(const std::filesystem::path& dataHome) {
    if (dataHome.empty() || !dataHome.is_absolute()) {
        return false;
    }
    // The data home itself may be a link (a home on another disk), but a
    // folder it is; its missing parents are made 0700, as the XDG base
    // directories' rule asks.
    std::error_code error;
    if (!std::filesystem::is_directory(dataHome, error)) {
        std::filesystem::path made;
        for (const std::filesystem::path& part : dataHome) {
            made /= part;
            if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
        if (!std::filesystem::is_directory(dataHome, error)) {
            return false;
        }
    }
    const std::filesystem::path trash = dataHome / "Trash";
    return ownFolder(trash) && ownFolder(trash / "files") && ownFolder(trash / "info");
}

}  // namespace updater
