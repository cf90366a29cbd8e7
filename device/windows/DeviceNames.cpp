#include "DeviceNames.h"

#include <algorithm>
#include <cstdio>

namespace updater {

namespace {

char folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool startsWithFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(),
                                                      [](char p, char t) { return folded(p) == folded(t); });
}

// Four hex digits at the start of `text`.
std::optional<std::uint16_t> hex4(std::string_view text) {
    if (text.size() < 4) {
        return std::nullopt;
    }
    std::uint16_t value = 0;
    for (const char c : text.substr(0, 4)) {
        const char f = folded(c);
        int digit = 0;
        if (f >= '0' && f <= '9') {
            digit = f - '0';
        } else if (f >= 'a' && f <= 'f') {
            digit = f - 'a' + 10;
        } else {
            return std::nullopt;
        }
        value = static_cast<std::uint16_t>(value * 16 + digit);
    }
    return value;
}

// "VID_xxxx&PID_yyyy" at the start of `text`, ended by the end, "&" or `end`.
std::optional<UsbIds> idsAt(std::string_view text, char end) {
    constexpr std::string_view kVendor = "vid_";
    constexpr std::string_view kProduct = "&pid_";
    if (!startsWithFolded(text, kVendor)) {
        return std::nullopt;
    }
    text.remove_prefix(kVendor.size());
    const std::optional<std::uint16_t> vendor = hex4(text);
    if (!vendor) {
        return std::nullopt;
    }
    text.remove_prefix(4);
    if (!startsWithFolded(text, kProduct)) {
        return std::nullopt;
    }
    text.remove_prefix(kProduct.size());
    const std::optional<std::uint16_t> product = hex4(text);
    if (!product) {
        return std::nullopt;
    }
    text.remove_prefix(4);
    if (!text.empty() && text.front() != '&' && text.front() != end) {
        return std::nullopt;  // more digits: not the four-digit form
    }
    return UsbIds{*vendor, *product};
}

// FNV-1a, 64 bits: a name's digest, not a secret.
std::uint64_t digestOf(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

constexpr std::string_view kClaimPrefix = "Global\\receiver-updater.claim.";
// Kernel object names are at most MAX_PATH (260) characters.
constexpr std::size_t kLongestClaimName = 250;

}  // namespace

std::optional<UsbIds> usbIdsOfHardwareId(std::string_view hardwareId) {
    constexpr std::string_view kEnumerator = "hid\\";
    if (!startsWithFolded(hardwareId, kEnumerator)) {
        return std::nullopt;
    }
    return idsAt(hardwareId.substr(kEnumerator.size()), '\\');
}

std::optional<UsbIds> usbIdsOfInterfacePath(std::string_view path) {
    constexpr std::string_view kPrefix = "\\\\?\\hid#";
    if (!startsWithFolded(path, kPrefix)) {
        return std::nullopt;
    }
    return idsAt(path.substr(kPrefix.size()), '#');
}

std::vector<std::string> multiStrings(std::string_view value) {
    std::vector<std::string> strings;
    while (!value.empty()) {
        const std::size_t end = std::min(value.find('\0'), value.size());
        if (end == 0) {
            break;
        }
        strings.emplace_back(value.substr(0, end));
        value.remove_prefix(std::min(end + 1, value.size()));
    }
    return strings;
}

bool isUsbDeviceInstance(std::string_view instanceId) {
    constexpr std::string_view kEnumerator = "usb\\";
    if (!startsWithFolded(instanceId, kEnumerator)) {
        return false;
    }
    const std::string_view rest = instanceId.substr(kEnumerator.size());
    const std::string_view hardwarePart = rest.substr(0, rest.find('\\'));
    // A hub's root ("USB\ROOT_HUB30\...") is not a plugged-in device either.
    return idsAt(hardwarePart, '\\') && foldedDevicePath(hardwarePart).find("&mi_") == std::string::npos;
}

std::string foldedDevicePath(std::string_view path) {
    std::string result(path);
    std::transform(result.begin(), result.end(), result.begin(), folded);
    return result;
}

bool sameDevicePath(std::string_view one, std::string_view other) {
    return one.size() == other.size() && startsWithFolded(one, other);
}

std::string claimObjectName(std::string_view devicePath) {
    std::string key = foldedDevicePath(devicePath);
    std::replace(key.begin(), key.end(), '\\', '/');
    if (kClaimPrefix.size() + key.size() > kLongestClaimName) {
        char digest[17];
        std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(digestOf(key)));
        key = digest;
    }
    return std::string(kClaimPrefix) + key;
}

}  // namespace updater
