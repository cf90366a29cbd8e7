#include "ui/LeftoverFile.h"

#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "update/FirmwareSource.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <algorithm>
#include <memory>
#include <string>
#include <system_error>

namespace updater {

OfferedFile offeredFile(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    OfferedFile offered{error ? file : absolute, std::nullopt};
    offered.identity = identityOfPath(offered.path);
    return offered;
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
    // is comes from what was opened, so it cannot change between check and read.
    FolderEntry entry = directory.readEntry(name, kMaxFirmwareFileBytes);
    switch (entry.kind) {
    case FolderEntry::Kind::Absent: return LeftoverVerdict::Absent;
    case FolderEntry::Kind::Link:
    case FolderEntry::Kind::NotRegular: return LeftoverVerdict::NotARegularFile;
    case FolderEntry::Kind::Unreadable: return LeftoverVerdict::Unreadable;
    case FolderEntry::Kind::Regular: break;
    }
    if (!entry.ownedByUser) {
        return LeftoverVerdict::OwnedByAnotherUser;
    }
    const FileIdentity identity = entry.identity;
    const std::filesystem::path asPath = (directory.path() / name).lexically_normal();
    const bool wasOffered = std::any_of(offered.begin(), offered.end(), [&](const OfferedFile& given) {
        return given.identity == identity || (!directory.path().empty() && given.path.lexically_normal() == asPath);
    });
    if (wasOffered) {
        return LeftoverVerdict::Offered;
    }
    if (entry.text.outcome != RegularFileText::Outcome::Read) {
        return LeftoverVerdict::Unreadable;
    }
    if (!holdsTheBuiltInImage(std::move(entry.text.text))) {
        return LeftoverVerdict::NotTheBuiltInImage;
    }
    // The name must still be the file that was checked.
    if (directory.entryIdentity(name) != identity) {
        return LeftoverVerdict::Replaced;
    }
    // Moved to the trash, never unlinked: in a build with the receiver's real
    // image, a user's own copy of it is exactly such a file. The trash takes
    // a path, so the path must still lead to the directory held open.
    if (!directory.stillAtItsPath()) {
        return LeftoverVerdict::StartDirectoryMoved;
    }
    // On Linux the home trash is made as the freedesktop.org trash's rules
    // say where it is not there: Qt's move would otherwise fall back to
    // files/ and info/ folders in the current directory.
    const std::filesystem::path dataHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    const QString leftover = QString::fromStdU16String((directory.path() / name).u16string());
    if (!userTrashStands(dataHome) || !QFile::moveToTrash(leftover)) {
        return LeftoverVerdict::NoTrash;
    }
    return LeftoverVerdict::MovedToTrash;
}

}  // namespace updater
