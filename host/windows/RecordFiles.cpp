// The record files on Windows. The folder is opened first, without following
// a reparse point (a symbolic link or a junction), and held open without
// FILE_SHARE_DELETE, so that it cannot be renamed, removed or swapped while
// its files are opened by name within it. Each file is opened without
// following a reparse point and without waiting, then checked through its
// handle: a file on disk (not a pipe, a console or a device), not a folder,
// not a link, owned by the user where the volume keeps owners. Locks are
// LockFileEx's over the whole file, tried once (LOCKFILE_FAIL_IMMEDIATELY).

#include "host/RecordFiles.h"

#include "FileChecks.h"
#include "SystemErrorText.h"
#include "UniqueHandle.h"
#include "WideText.h"

#include <aclapi.h>
#include <shlobj.h>
#include <windows.h>

#include <memory>
#include <vector>

namespace updater {

namespace {

// Every byte a file can have: a lock over this covers the whole file, however long it grows.
constexpr DWORD kWholeFileLow = MAXDWORD;
constexpr DWORD kWholeFileHigh = MAXDWORD;

// Others may read and write a record file while it is open (readers and
// writers of the history meet under its locks) and rename it (a writer's
// rotation): what is open stays readable, and stillNamed() tells.
constexpr DWORD kRecordFileSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The folder may be read and written in, never renamed or removed while open.
constexpr DWORD kFolderSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::string shown(const std::filesystem::path& path) { return utf8FromWide(path.native()); }

std::string problemText(std::string_view step, const std::filesystem::path& path, std::string_view reason) {
    return std::string(step) + " " + shown(path) + ": " + std::string(reason);
}

std::string systemProblem(std::string_view step, const std::filesystem::path& path, DWORD error) {
    return problemText(step, path, systemErrorText(error));
}

// A plain name within a folder: no separator, no stream, not "." or "..".
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("\\/:") == std::string_view::npos;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `name` names one of the devices Windows keeps in every folder
// ("NUL", "CON", "COM1", "lpt2.jsonl", ...): its open would reach the device,
// which may act on it, so it is refused before any open.
bool isDeviceName(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = upper(c);
    if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL" || stem == "CONIN$" || stem == "CONOUT$") {
        return true;
    }
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' && stem[3] <= '9';
}

struct FileIdentity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(handle, &information)) {
        return std::nullopt;
    }
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
}

class WindowsRecordFile final : public RecordFile {
public:
    WindowsRecordFile(UniqueHandle file, std::filesystem::path path) : file_(std::move(file)), path_(std::move(path)) {}

    std::optional<std::string> tryLock(RecordLock lock, bool& taken) override {
        // A lock of another kind replaces the one held, as flock's does.
        unlock();
        OVERLAPPED whole{};
        const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (lock == RecordLock::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
        taken = ::LockFileEx(file_.get(), flags, 0, kWholeFileLow, kWholeFileHigh, &whole) != 0;
        if (taken) {
            locked_ = true;
            return std::nullopt;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
            return std::nullopt;
        }
        return systemProblem("lock", path_, error);
    }

    std::optional<std::string> size(std::uint64_t& bytes) override {
        LARGE_INTEGER length{};
        if (!::GetFileSizeEx(file_.get(), &length)) {
            return systemProblem("stat", path_, ::GetLastError());
        }
        bytes = static_cast<std::uint64_t>(length.QuadPart);
        return std::nullopt;
    }

    std::optional<std::string> readAt(std::uint64_t offset, std::span<char> into, std::size_t& got) override {
        got = 0;
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset);
        at.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD read = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(into.size(), MAXDWORD));
        if (!::ReadFile(file_.get(), into.data(), wanted, &read, &at)) {
            const DWORD error = ::GetLastError();
            if (error == ERROR_HANDLE_EOF) {
                return std::nullopt;
            }
            return systemProblem("read", path_, error);
        }
        got = read;
        return std::nullopt;
    }

    std::optional<std::string> append(std::string_view bytes) override {
        while (!bytes.empty()) {
            // Both offsets all ones: at the end of the file, wherever another
            // writer has left it.
            OVERLAPPED atTheEnd{};
            atTheEnd.Offset = MAXDWORD;
            atTheEnd.OffsetHigh = MAXDWORD;
            DWORD written = 0;
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), MAXDWORD));
            if (!::WriteFile(file_.get(), bytes.data(), chunk, &written, &atTheEnd)) {
                return systemProblem("write", path_, ::GetLastError());
            }
            if (written == 0) {
                return systemProblem("write", path_, ERROR_WRITE_FAULT);
            }
            bytes.remove_prefix(written);
        }
        return std::nullopt;
    }

    std::optional<std::string> truncate(std::uint64_t bytes) override {
        FILE_END_OF_FILE_INFO end{};
        end.EndOfFile.QuadPart = static_cast<LONGLONG>(bytes);
        if (!::SetFileInformationByHandle(file_.get(), FileEndOfFileInfo, &end, sizeof end)) {
            return systemProblem("truncate", path_, ::GetLastError());
        }
        return std::nullopt;
    }

    std::optional<std::string> stillNamed(bool& named) override {
        const std::optional<FileIdentity> opened = identityOf(file_.get());
        if (!opened) {
            return systemProblem("stat", path_, ::GetLastError());
        }
        // Whatever the name holds now, a link included, looked at without access to its content.
        const UniqueHandle current(::CreateFileW(path_.c_str(), 0, kRecordFileSharing, nullptr, OPEN_EXISTING,
                                                 FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (!current) {
            const DWORD error = ::GetLastError();
            if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
                return systemProblem("stat", path_, error);
            }
            named = false;
            return std::nullopt;
        }
        named = identityOf(current.get()) == opened;
        return std::nullopt;
    }

    ~WindowsRecordFile() override { unlock(); }

private:
    void unlock() {
        if (locked_) {
            OVERLAPPED whole{};
            ::UnlockFileEx(file_.get(), 0, kWholeFileLow, kWholeFileHigh, &whole);
            locked_ = false;
        }
    }

    UniqueHandle file_;
    std::filesystem::path path_;
    bool locked_ = false;
};

class WindowsRecordFolder final : public RecordFolder {
public:
    WindowsRecordFolder(UniqueHandle folder, std::filesystem::path path)
        : folder_(std::move(folder)), path_(std::move(path)) {}

    std::unique_ptr<RecordFile> open(std::string_view name, bool create, std::string& problem) override {
        problem.clear();
        const std::filesystem::path path = path_ / wideFromUtf8(name);
        if (!isPlainName(name)) {
            problem = problemText("open", path, "not a plain file name");
            return nullptr;
        }
        if (isDeviceName(name)) {
            problem = problemText("open", path, "not a regular file");
            return nullptr;
        }
        // A reparse point is opened itself, never what it points at; a
        // regular file's open does not wait. Read and write: an appender
        // reads the last byte to end a line cut short.
        const DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
        UniqueHandle file(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, kRecordFileSharing, nullptr,
                                        create ? OPEN_ALWAYS : OPEN_EXISTING, flags, nullptr));
        DWORD error = file ? ERROR_SUCCESS : ::GetLastError();
        if (!file && error == ERROR_ACCESS_DENIED && !create) {
            // A reader may read a history it may not write.
            file.reset(
                ::CreateFileW(path.c_str(), GENERIC_READ, kRecordFileSharing, nullptr, OPEN_EXISTING, flags, nullptr));
            error = file ? ERROR_SUCCESS : ::GetLastError();
        }
        if (!file) {
            if ((error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) && !create) {
                return nullptr;
            }
            // A folder refuses an open as a file with ERROR_ACCESS_DENIED: say what it is.
            const DWORD attributes = ::GetFileAttributesW(path.c_str());
            if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
                (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                problem = problemText("open", path, "not a regular file");
                return nullptr;
            }
            problem = systemProblem("open", path, error);
            return nullptr;
        }
        if (std::string why = kindProblem(file.get(), false); !why.empty()) {
            problem = problemText("open", path, why);
            return nullptr;
        }
        if (std::string why = notTheUsersOwn(file.get()); !why.empty()) {
            problem = problemText("open", path, why);
            return nullptr;
        }
        return std::make_unique<WindowsRecordFile>(std::move(file), path);
    }

    std::optional<std::string> rename(std::string_view from, std::string_view to) override {
        const std::filesystem::path source = path_ / wideFromUtf8(from);
        const std::filesystem::path target = path_ / wideFromUtf8(to);
        if (!isPlainName(from) || !isPlainName(to)) {
            return problemText("rename", source, "not a plain file name");
        }
        // MoveFileEx renames a link itself, and replaces one at the target.
        if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
            return systemProblem("rename", source, ::GetLastError());
        }
        return std::nullopt;
    }

private:
    UniqueHandle folder_;  // held so that the folder stays where it was checked
    std::filesystem::path path_;
};

UniqueHandle openFolder(const std::filesystem::path& folder) {
    return UniqueHandle(::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | READ_CONTROL, kFolderSharing, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr));
}

}  // namespace

std::unique_ptr<RecordFolder> openRecordFolder(const std::filesystem::path& folder, RecordFolderRule rule,
                                               std::string& problem) {
    problem.clear();
    const std::filesystem::path path = folder.empty() ? std::filesystem::path(L".") : folder;
    UniqueHandle handle = openFolder(path);
    if (!handle && rule == RecordFolderRule::Private &&
        (::GetLastError() == ERROR_FILE_NOT_FOUND || ::GetLastError() == ERROR_PATH_NOT_FOUND)) {
        // The parents as they come; the folder itself inherits the rights of
        // the user's own application data, which others may not enter.
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (!::CreateDirectoryW(path.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS) {
            problem = systemProblem("mkdir", path, ::GetLastError());
            return nullptr;
        }
        handle = openFolder(path);
    }
    if (!handle) {
        problem = systemProblem("open", path, ::GetLastError());
        return nullptr;
    }
    if (std::string why = kindProblem(handle.get(), true); !why.empty()) {
        problem = problemText("open", path, why);
        return nullptr;
    }
    if (rule == RecordFolderRule::Private) {
        if (std::string why = notTheUsersOwn(handle.get()); !why.empty()) {
            problem = problemText("open", path, why);
            return nullptr;
        }
    }
    return std::make_unique<WindowsRecordFolder>(std::move(handle), path);
}

std::optional<std::filesystem::path> userStateFolder() {
    // %LOCALAPPDATA%: the user's own data of this machine, never roamed to another.
    std::vector<wchar_t> value(MAX_PATH + 1, L'\0');
    DWORD length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    if (length >= value.size()) {
        value.assign(length + 1, L'\0');
        length = ::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), static_cast<DWORD>(value.size()));
    }
    if (length > 0 && length < value.size()) {
        const std::filesystem::path folder(std::wstring(value.data(), length));
        if (folder.is_absolute()) {
            return folder;
        }
    }
    wchar_t* known = nullptr;
    std::optional<std::filesystem::path> folder;
    if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &known) == S_OK && known != nullptr) {
        folder = std::filesystem::path(known);
    }
    ::CoTaskMemFree(known);
    return folder;
}

}  // namespace updater
