#pragma once
// The system's own words for a Windows error code, for logs and details:
// "The device is not connected. (error 1167)". English where the system has
// it, else the user's language; the number always, since it is what a
// search for the problem needs.

#include "WideText.h"

#include <windows.h>

#include <string>

namespace updater {

inline std::string systemErrorText(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    DWORD length = ::FormatMessageW(flags, nullptr, error, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US),
                                    reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0) {
        length = ::FormatMessageW(flags, nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    }
    std::string words;
    if (length != 0 && text != nullptr) {
        words = utf8FromWide(std::wstring_view(text, length));
    }
    if (text != nullptr) {
        ::LocalFree(text);
    }
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' ')) {
        words.pop_back();
    }
    const std::string number = "error " + std::to_string(error);
    return words.empty() ? number : words + " (" + number + ")";
}

}  // namespace updater
