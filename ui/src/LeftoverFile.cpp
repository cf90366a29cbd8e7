#include "ui/LeftoverFile.h"

#include "host/Host.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareFile.h"

#include <QFile>
#include <QStandardPaths>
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

// True when `text` is Intel HEX whose image is exactly the built-in one
// (start, length and every byte), however its records are laid out.
bool holdsTheBuiltInImage(std::string text) {
    const FirmwareText lines(std::move(text));
    auto image = std::make_unique<FirmwareImage>();  // 512 KiB: kept off the stack
    NullMessagePump noEvents;
    return checkFirmwareImage(lines.lines(), *image, noEvents) &&
           digestText(imageDigest(*image)) == kBuiltInImageDigest;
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

// The user's home trash, made as the freedesktop.org trash's rules say
// ($XDG_DATA_HOME/Trash with its files/ and info/, each 0700) where it is not
// there: Qt's move to the trash would otherwise fall back to files/ and info/
// folders in the current directory. False when it cannot be had: then the
// file stays where it is.
bool homeTrashStands() {
    const std::filesystem::path dataHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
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
    if (!homeTrashStands() || !QFile::moveToTrash(QString::fromStdString((directory.path() / name).string()))) {
        return LeftoverVerdict::NoTrash;
    }
    return LeftoverVerdict::MovedToTrash;
}

}  // namespace updater
