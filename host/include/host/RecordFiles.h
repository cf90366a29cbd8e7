#pragma once
// The file operations the run history is kept with, one implementation for
// each platform (host/posix, host/windows), so that update/ holds no platform
// header. Every call returns at once: nothing here waits on a lock, follows a
// link or opens anything but a regular file owned by the user, so that a
// FIFO, a device or another program's lock at the history's place can never
// hold an update. Waiting for a lock, with its bound, is the caller's, on its
// own clock.
//
// A problem is returned as text for the user, the step, the path and the
// system's reason: "open /x/history.jsonl: Permission denied",
// "open /x/history.jsonl: not a regular file".

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace updater {

enum class RecordLock { Shared, Exclusive };

// One open record file: a regular file owned by the user, opened without
// following a link. Closed, and its lock let go, when destroyed.
class RecordFile {
public:
    virtual ~RecordFile() = default;

    // One attempt at the lock, without waiting. `taken` is false when
    // another descriptor or program holds a lock that excludes it.
    virtual std::optional<std::string> tryLock(RecordLock lock, bool& taken) = 0;
    // The file's size now, in bytes.
    virtual std::optional<std::string> size(std::uint64_t& bytes) = 0;
    // Up to `into.size()` bytes from `offset`; `got` 0 at the end.
    virtual std::optional<std::string> readAt(std::uint64_t offset, std::span<char> into, std::size_t& got) = 0;
    // All of `bytes` at the end of the file, in one write where the system
    // allows it.
    virtual std::optional<std::string> append(std::string_view bytes) = 0;
    // Cuts the file back to `bytes` (a write that failed half-way is taken
    // back).
    virtual std::optional<std::string> truncate(std::uint64_t bytes) = 0;
    // Whether the folder still names this file under the name it was opened
    // by: false once another writer's rotation has renamed it.
    virtual std::optional<std::string> stillNamed(bool& named) = 0;
};

// How a record folder is taken.
enum class RecordFolderRule {
    // The program's own place: made (for the user alone) when missing, and
    // refused unless it is a directory, not a link, owned by the user and
    // neither group- nor world-writable.
    Private,
    // The folder of a file the user names: it must exist and be a directory;
    // the checks fall on the file.
    Named,
};

// One open folder the record files are opened in, by name relative to it,
// so that the folder cannot be swapped between the check and the open.
class RecordFolder {
public:
    virtual ~RecordFolder() = default;

    // Opens `name` (a plain file name) in this folder, never following a
    // link and never waiting (a FIFO is not waited on), then checks what
    // was opened: a regular file owned by the user. With `create`, a missing
    // file is made, for the user alone. nullptr with `problem` left empty:
    // the file is missing and `create` was false.
    virtual std::unique_ptr<RecordFile> open(std::string_view name, bool create, std::string& problem) = 0;
    // Renames `from` to `to` in this folder, replacing `to`; a link at either
    // name is renamed or replaced itself, never followed.
    virtual std::optional<std::string> rename(std::string_view from, std::string_view to) = 0;
};

// Opens `folder` by `rule`. nullptr with the problem in `problem`.
std::unique_ptr<RecordFolder> openRecordFolder(const std::filesystem::path& folder, RecordFolderRule rule,
                                               std::string& problem);

// Where the user's programs keep their state, by the platform's rule:
// $XDG_STATE_HOME, or ~/.local/state, on Linux; %LOCALAPPDATA% on Windows.
// nullopt when the environment names none.
std::optional<std::filesystem::path> userStateFolder();

}  // namespace updater
