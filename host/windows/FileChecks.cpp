#include "FileChecks.h"

#include "SystemErrorText.h"
#include "UniqueHandle.h"

#include <aclapi.h>

#include <memory>

namespace updater {

namespace {

struct LocalFreer {
    void operator()(void* memory) const { ::LocalFree(memory); }
};

}  // namespace

// The token's information of `kind`, or empty.
std::vector<std::uint8_t> tokenInformation(TOKEN_INFORMATION_CLASS kind) {
    HANDLE raw = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &raw)) {
        return {};
    }
    const UniqueHandle token(raw);
    DWORD size = 0;
    ::GetTokenInformation(token.get(), kind, nullptr, 0, &size);
    std::vector<std::uint8_t> information(size);
    if (size == 0 || !::GetTokenInformation(token.get(), kind, information.data(), size, &size)) {
        return {};
    }
    return information;
}

// Why the object open as `handle` is not the user's: owned by another
// account than the user or the owner the user's new files get (the
// Administrators group, for an elevated administrator). Empty when it is the
// user's, and when the volume keeps no owners (FAT, exFAT).
std::string notTheUsersOwn(HANDLE handle) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD status = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                           nullptr, &descriptor);
    const std::unique_ptr<void, LocalFreer> held(descriptor);
    if (status == ERROR_NOT_SUPPORTED || (status == ERROR_SUCCESS && owner == nullptr)) {
        return {};
    }
    if (status != ERROR_SUCCESS) {
        return "its owner cannot be read: " + systemErrorText(status);
    }
    const std::vector<std::uint8_t> user = tokenInformation(TokenUser);
    const std::vector<std::uint8_t> defaultOwner = tokenInformation(TokenOwner);
    const bool usersOwn =
        (!user.empty() && ::EqualSid(owner, reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid)) ||
        (!defaultOwner.empty() && ::EqualSid(owner, reinterpret_cast<const TOKEN_OWNER*>(defaultOwner.data())->Owner));
    return usersOwn ? std::string() : "owned by another user";
}

// What the object open as `handle` is, as the checks need it; a problem's
// reason, or empty when it is a regular file (`folder` false) or a folder.
std::string kindProblem(HANDLE handle, bool folder) {
    FILE_ATTRIBUTE_TAG_INFO tags{};
    if (::GetFileType(handle) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tags, sizeof tags)) {
        return folder ? "not a folder" : "not a regular file";
    }
    if ((tags.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return "a link, not followed";
    }
    const bool isFolder = (tags.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (isFolder != folder) {
        return folder ? "not a folder" : "not a regular file";
    }
    return {};
}

}  // namespace updater
