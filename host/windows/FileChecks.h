#pragma once
// Checks of a file or folder open as a handle, for the record files and the
// window's leftover file: whose it is, and what it is.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace updater {

// The token's information of `kind`, or empty.
std::vector<std::uint8_t> tokenInformation(TOKEN_INFORMATION_CLASS kind);

// Why the object open as `handle` is not the user's: owned by another
// account than the user or the owner the user's new files get (the
// Administrators group, for an elevated administrator). Empty when it is the
// user's, and when the volume keeps no owners (FAT, exFAT).
std::string notTheUsersOwn(HANDLE handle);

// What the object open as `handle` is, as the checks need it; a problem's
// reason, or empty when it is a regular file (`folder` false) or a folder.
std::string kindProblem(HANDLE handle, bool folder);

}  // namespace updater
