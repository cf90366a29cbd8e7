#pragma once
// The leftover firmware file an older updater left in the directory it was
// started in. This program never writes that file; on close it moves it to
// the user's trash, and only when it is surely such a leftover: a regular
// file of this user whose content is exactly the built-in image, and not a
// file the user offered. A user's own firmware under that name in the home
// directory (where the menu starts the window), a file of another user (the
// window run as root in /tmp), a link or anything else stays. The trash, not
// an unlink: in a build with the receiver's real image a user's own copy of
// that image looks exactly like a leftover. Where there is no trash, it stays.
//
// The directory is held open from the start and the file is checked through
// what was opened, never through a link or a reparse point; it is moved only
// while the directory's path still leads to the directory held, so a
// directory renamed or replaced meanwhile does not redirect the move. On
// Windows the trash is the Recycle Bin; the file is never deleted outright.

#include "host/HeldFolder.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace updater {

inline constexpr std::string_view kLeftoverFirmwareFileName = "HXD3W517_V10_20150203_A34A.hex";

// A file the user offered (on the command line, in the start-up dialog or by
// a drop), taken or refused: never removed as the leftover.
struct OfferedFile {
    std::filesystem::path path;            // absolute
    std::optional<FileIdentity> identity;  // when the path named a file then
};

// Records `file` as offered now: its absolute path and, when it exists, its identity.
OfferedFile offeredFile(const std::filesystem::path& file);

// The directory the program was started in, held open from then on (an
// O_PATH descriptor on Linux, a handle on Windows).
using StartDirectory = HeldFolder;

// What became of the leftover on close.
enum class LeftoverVerdict {
    MovedToTrash,
    Absent,
    NoStartDirectory,
    NotARegularFile,  // a link, a folder, a FIFO, ...
    OwnedByAnotherUser,
    Offered,             // the user offered this file
    NotTheBuiltInImage,  // other content: the user's file
    Unreadable,
    Replaced,             // the name came to name another file during the check
    StartDirectoryMoved,  // its path no longer leads to the directory held open
    NoTrash,              // the trash could not take it
};

std::string_view describe(LeftoverVerdict verdict);

// Moves the leftover from `directory` to the trash when it is one, as above.
LeftoverVerdict removeLeftoverFirmwareFile(const StartDirectory& directory, std::span<const OfferedFile> offered = {});

}  // namespace updater
