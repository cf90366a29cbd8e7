// The held folder on Windows: a handle to the folder (shared for reading,
// writing and deleting, so that the user's own work goes on), and the file
// in it opened by the held path without following a reparse point (a
// symbolic link or a junction), then checked through its handle. The file's
// path is the folder's path and its name, so each use first asks whether the
// path still leads to the folder held.

#include "host/HeldFolder.h"

#include "FileChecks.h"
#include "RegularFileHandle.h"
#include "UniqueHandle.h"

#include <windows.h>

#include <system_error>

namespace updater {

struct HeldFolder::State {
    UniqueHandle folder;
};

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<FileIdentity> identityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information)) {
        return std::nullopt;
    }
    return FileIdentity{information.dwVolumeSerialNumber,
                        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}

// `path` opened for its attributes alone; `flags` say whether a reparse point is followed.
UniqueHandle openForAttributes(const std::filesystem::path& path, DWORD flags) {
    return UniqueHandle(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES | READ_CONTROL, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr));
}

}  // namespace

std::optional<FileIdentity> identityOfPath(const std::filesystem::path& path) {
    const UniqueHandle handle = openForAttributes(path, 0);
    return handle ? identityOf(handle.get()) : std::nullopt;
}

HeldFolder::HeldFolder() = default;
HeldFolder::~HeldFolder() = default;
HeldFolder::HeldFolder(HeldFolder&&) noexcept = default;
HeldFolder& HeldFolder::operator=(HeldFolder&&) noexcept = default;

HeldFolder HeldFolder::openCurrent() {
    HeldFolder held;
    std::error_code error;
    held.path_ = std::filesystem::current_path(error);
    if (error) {
        held.path_.clear();
        return held;
    }
    UniqueHandle folder = openForAttributes(held.path_, 0);
    if (folder) {
        held.state_ = std::make_unique<State>(State{std::move(folder)});
    }
    return held;
}

bool HeldFolder::isOpen() const { return state_ != nullptr; }

FolderEntry HeldFolder::readEntry(const std::string& name, std::uintmax_t limit) const {
    FolderEntry entry;
    if (!stillAtItsPath()) {
        entry.kind = FolderEntry::Kind::Unreadable;
        return entry;
    }
    const std::filesystem::path file = path_ / std::filesystem::u8path(name);
    const UniqueHandle handle(::CreateFileW(file.c_str(), GENERIC_READ | READ_CONTROL, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                            nullptr));
    if (!handle) {
        const DWORD error = ::GetLastError();
        entry.kind = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FolderEntry::Kind::Absent
                                                                                    : FolderEntry::Kind::Unreadable;
        return entry;
    }
    if (const std::string problem = kindProblem(handle.get(), false); !problem.empty()) {
        FILE_ATTRIBUTE_TAG_INFO tags{};
        const bool reparse = ::GetFileInformationByHandleEx(handle.get(), FileAttributeTagInfo, &tags, sizeof tags) &&
                             (tags.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
        entry.kind = reparse ? FolderEntry::Kind::Link : FolderEntry::Kind::NotRegular;
        return entry;
    }
    const std::optional<FileIdentity> identity = identityOf(handle.get());
    if (!identity) {
        entry.kind = FolderEntry::Kind::Unreadable;
        return entry;
    }
    entry.kind = FolderEntry::Kind::Regular;
    entry.identity = *identity;
    entry.ownedByUser = notTheUsersOwn(handle.get()).empty();
    if (entry.ownedByUser) {
        entry.text = readOpenRegularHandle(handle.get(), limit);
    }
    return entry;
}

std::optional<FileIdentity> HeldFolder::entryIdentity(const std::string& name) const {
    if (!stillAtItsPath()) {
        return std::nullopt;
    }
    const UniqueHandle handle = openForAttributes(path_ / std::filesystem::u8path(name), FILE_FLAG_OPEN_REPARSE_POINT);
    return handle ? identityOf(handle.get()) : std::nullopt;
}

bool HeldFolder::stillAtItsPath() const {
    if (!state_ || path_.empty()) {
        return false;
    }
    const std::optional<FileIdentity> held = identityOf(state_->folder.get());
    return held && identityOfPath(path_) == held;
}

bool userTrashStands(const std::filesystem::path&) { return true; }

}  // namespace updater
