#include "ui/LeftoverFile.h"

#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "update/FirmwareSource.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <system_error>

namespace updater {
namespace {

FileIdentity identityOf(const struct stat& status) { return {status.st_dev, status.st_ino}; }

}  // namespace

OfferedFile offeredFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    OfferedFile offered{error ? file : absolute, std::nullopt};
    struct stat status {};
    if (::stat(offered.path.c_str(), &status) == 0) {
        offered.identity = identityOf(status);
    }
    return offered;
}

StartDirectory StartDirectory::openCurrent() {
    StartDirectory directory;
    directory.fd_.reset(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::error_code error;
    directory.path_ = std::filesystem::current_path(error);
    if (error) {
        directory.path_.clear();
    }
    return directory;
}

std::string_view describe(LeftoverVerdict verdict) {
    switch (verdict) {
    case LeftoverVerdict::MovedToTrash: return "moved to the trash";
    case LeftoverVerdict::Absent: return "not there";
    case LeftoverVerdict::NoStartDirectory: return "kept: the start directory could not be opened";
    case LeftoverVerdict::NotARegularFile: return "kept: not a regular file";
    case LeftoverVerdict::OwnedByAnotherUser: return "kept: another user's file";
    case LeftoverVerdict::Offered: return "kept: a file the user offered";
    case LeftoverVerdict::NotTheBuiltInImage: return "kept: it does not hold exactly the built-in image";
    case LeftoverVerdict::Unreadable: return "kept: it could not be read";
    case LeftoverVerdict::Replaced: return "kept: it was replaced while it was checked";
    case LeftoverVerdict::StartDirectoryMoved: return "kept: the start directory is no longer at its path";
    case LeftoverVerdict::NoTrash: return "kept: there is no trash to move it to";
    }
    return "?";
}

LeftoverVerdict removeLeftoverFirmwareFile(const StartDirectory& directory, std::span<const OfferedFile> offered) {
    if (!directory.isOpen()) {
        return LeftoverVerdict::NoStartDirectory;
    }
    const std::string name(kLeftoverFirmwareFileName);
    // Opened without following a link and without waiting on a FIFO; what it
    // is comes from the descriptor, so it cannot change between check and read.
    const UniqueFd file(
        ::openat(directory.fd(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file) {
        switch (errno) {
        case ENOENT: return LeftoverVerdict::Absent;
        case ELOOP: return LeftoverVerdict::NotARegularFile;
        default: return LeftoverVerdict::Unreadable;
        }
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) {
        return LeftoverVerdict::Unreadable;
    }
    if (!S_ISREG(opened.st_mode)) {
        return LeftoverVerdict::NotARegularFile;
    }
    if (opened.st_uid != ::geteuid()) {
        return LeftoverVerdict::OwnedByAnotherUser;
    }
    const FileIdentity identity = identityOf(opened);
    const std::filesystem::path asPath = (directory.path() / name).lexically_normal();
    const bool wasOffered = std::any_of(offered.begin(), offered.end(), [&](const OfferedFile& given) {
        return given.identity == identity || (!directory.path().empty() && given.path.lexically_normal() == asPath);
    });
    if (wasOffered) {
        return LeftoverVerdict::Offered;
    }
    FileTextResult text = readRegularFileText(file.get(), name);
    if (!text.text) {
        return LeftoverVerdict::Unreadable;
    }
    if (!holdsTheBuiltInImage(std::move(*text.text))) {
        return LeftoverVerdict::NotTheBuiltInImage;
    }
    // The name must still be the file that was checked.
    struct stat named {};
    if (::fstatat(directory.fd(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || identityOf(named) != identity) {
        return LeftoverVerdict::Replaced;
    }
    // Moved to the trash, never unlinked: in a build with the receiver's real
    // image, a user's own copy of it is exactly such a file. The trash takes
    // a path, so the path must still lead to the directory held open.
    struct stat held {};
    struct stat atPath {};
    if (directory.path().empty() || ::fstat(directory.fd(), &held) != 0 ||
        ::stat(directory.path().c_str(), &atPath) != 0 || identityOf(held) != identityOf(atPath)) {
        return LeftoverVerdict::StartDirectoryMoved;
    }
    if (!QFile::moveToTrash(QString::fromStdString((directory.path() / name).string()))) {
        return LeftoverVerdict::NoTrash;
    }
    return LeftoverVerdict::MovedToTrash;
}

}  // namespace updater
