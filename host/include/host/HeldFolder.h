#pragma once
// A folder held open from the moment it was opened, and a file in it looked
// at without following a link: the window's leftover file in the folder it
// was started in. Each platform implements it (host/posix: a descriptor and
// openat; host/windows: a handle, and reparse points left unfollowed).

#include "host/RegularFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace updater {

// Which file a path named when it was looked up (device and inode, or the
// volume's serial number and the file's index).
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` leads to now (links followed); nullopt
// when it leads nowhere.
std::optional<FileIdentity> identityOfPath(const std::filesystem::path& path);

// A file in a held folder, opened without following a link and read with a bound.
struct FolderEntry {
    enum class Kind {
        Absent,
        Link,        // a symbolic link, a junction or another reparse point: not followed
        NotRegular,  // a folder, a FIFO, a device
        Unreadable,
        Regular,
    };
    Kind kind = Kind::Absent;
    bool ownedByUser = false;  // Regular: this user's (or the volume keeps no owners)
    FileIdentity identity;     // Regular
    RegularFileText text;      // Regular and owned by the user: its bytes, or why not
};

class HeldFolder {
public:
    HeldFolder();  // none
    ~HeldFolder();
    HeldFolder(HeldFolder&&) noexcept;
    HeldFolder& operator=(HeldFolder&&) noexcept;

    // The current folder; none when it cannot be opened.
    static HeldFolder openCurrent();

    bool isOpen() const;
    // Its path when it was opened; empty when that was not known.
    const std::filesystem::path& path() const { return path_; }

    // `name` in the folder, at most `limit` bytes of it read when it is a
    // regular file of this user's.
    FolderEntry readEntry(const std::string& name, std::uintmax_t limit) const;
    // The identity `name` in the folder has now, a link not followed.
    std::optional<FileIdentity> entryIdentity(const std::string& name) const;
    // Whether path() still leads to the folder held.
    bool stillAtItsPath() const;

    struct State;

private:
    std::unique_ptr<State> state_;
    std::filesystem::path path_;
};

// The user's trash stands, made where it must be (Linux: the home trash
// under `dataHome`, as the freedesktop.org trash's rules say; Windows: the
// Recycle Bin is the shell's, and always there). False when it cannot be had.
bool userTrashStands(const std::filesystem::path& dataHome);

}  // namespace updater
