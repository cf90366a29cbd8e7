/*
 * Reads a regular file into memory on Windows, up to a byte limit, or tells why it could not. A
 * path, a descriptor and a handle all end in readHandle(), which judges the open handle itself, so
 * what is checked is what is read. The path version first refuses some names without opening them,
 * and closes its handle on return; the other two leave theirs open.
 */
#include "host/RegularFile.h"

#include "BoundedRead.h"
#include "RegularFileHandle.h"
#include "UniqueHandle.h"

#include <io.h>
#include <windows.h>

#include <optional>
#include <string_view>

namespace updater {
namespace {

// The system's words for `error`, in UTF-8, without the closing line break.
std::string systemWords(DWORD error) {
    wchar_t* words = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::string text;
    if (length > 0) {
        const int bytes =
            WideCharToMultiByte(CP_UTF8, 0, words, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(bytes));
        WideCharToMultiByte(CP_UTF8, 0, words, static_cast<int>(length), text.data(), bytes, nullptr, nullptr);
    }
    LocalFree(words);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text.empty() ? "error " + std::to_string(error) : text;
}

// The default argument is evaluated at the call, so no other system call may come between the
// failure and failed(), or its error would be reported instead.
RegularFileText failed(RegularFileText::Outcome outcome, DWORD error = GetLastError()) {
    return {outcome, {}, 0, outcome == RegularFileText::Outcome::NotRegular ? "" : systemWords(error)};
}

RegularFileText readHandle(HANDLE handle, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    // A disk file that is no folder: consoles, pipes and devices are not.
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        return failed(Outcome::NotRegular);
    }
    if (!GetFileInformationByHandle(handle, &information)) {
        return failed(Outcome::CannotRead);
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failed(Outcome::NotRegular);
    }
    // The size comes in two 32-bit halves: high 1 and low 5 give 4294967301. Over the limit, the
    // file is refused before a byte is read.
    const std::uintmax_t size = (std::uintmax_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow;
    if (size > limit) {
        return {Outcome::TooLarge, {}, size, {}};
    }
    // The failed read's error, kept past the buffer's release.
    DWORD readError = 0;
    // Without an OVERLAPPED, ReadFile starts at the handle's current position and moves it on, so
    // each call continues the last. At the end of the file it succeeds with 0 bytes; -1 stands for
    // a failure.
    const std::optional<RegularFileText> read = readWithinLimit(limit, [&](char* into, std::size_t bytes) {
        DWORD got = 0;
        if (!ReadFile(handle, into, static_cast<DWORD>(bytes), &got, nullptr)) {
            readError = GetLastError();
            return -1LL;
        }
        return static_cast<long long>(got);
    });
    return read ? *read : failed(Outcome::CannotRead, readError);
}

}  // namespace

RegularFileText readOpenRegularHandle(void* handle, std::uintmax_t limit) { return readHandle(handle, limit); }

RegularFileText readOpenRegularFile(int fd, std::uintmax_t limit) {
    // The descriptor keeps ownership of this handle, so it is not closed here. _get_osfhandle
    // reports through errno, not GetLastError(), hence the error given by hand.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE) {
        return failed(RegularFileText::Outcome::CannotRead, ERROR_INVALID_HANDLE);
    }
    return readHandle(handle, limit);
}

RegularFileText readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
    using Outcome = RegularFileText::Outcome;
    // The device namespace (\\.\COM1, \\.\PhysicalDrive0) is never opened.
    const std::wstring_view name = file.native();
    if (name.starts_with(L"\\\\.\\") || name.starts_with(L"//./")) {
        return failed(Outcome::NotRegular);
    }
    // Asked before the open because CreateFileW refuses a folder with an access error, which would
    // come out as CannotOpen instead of NotRegular.
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return failed(Outcome::CannotOpen);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return failed(Outcome::NotRegular);
    }
    const UniqueHandle handle(CreateFileW(file.c_str(), GENERIC_READ,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) {
        return failed(Outcome::CannotOpen);
    }
    return readHandle(handle.get(), limit);
}

}  // namespace updater
