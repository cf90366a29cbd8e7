/*
 * Turns the emulator's messages into text datagrams and back, for both ends of the socket. Lists
 * hold one newline-terminated line per interface, while requests and replies are a word with
 * optional space-separated fields. Parsers are strict: one malformed field rejects the whole
 * datagram with nullopt, so a caller never acts on part of a list. Nothing here does I/O or keeps
 * state.
 */
#include "EmulatorProtocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace updater::emulator {

namespace {

// Exactly four lower-case hex digits.
std::optional<std::uint16_t> parseHex4(std::string_view text) {
    if (text.size() != 4 || !std::all_of(text.begin(), text.end(),
                                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return std::nullopt;
    }
    // The result of from_chars needs no check: four hex digits were just verified, and the largest
    // value, ffff, fits 16 bits.
    std::uint16_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

}  // namespace

// Space and newline separate fields and lines in the protocol, so neither may occur in a path; a
// port must pass the same test. Bytes from 0x80 up fail whether char is signed or not.
bool isValidPath(std::string_view path) {
    return !path.empty() && path.size() <= kMaxPathLength &&
           std::all_of(path.begin(), path.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

std::string formatList(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        text += path;
        text += '\n';
    }
    return text;
}

// An empty datagram is a valid list of no paths, distinct from the nullopt of a malformed one.
std::optional<std::vector<std::string>> parseList(std::string_view datagram) {
    std::vector<std::string> paths;
    while (!datagram.empty()) {
        const std::size_t end = datagram.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // a line without its end
        }
        const std::string_view path = datagram.substr(0, end);
        if (!isValidPath(path)) {
            return std::nullopt;
        }
        paths.emplace_back(path);
        datagram.remove_prefix(end + 1);
    }
    return paths;
}

std::string formatDescribedList(const std::vector<HidInterfaceInfo>& interfaces) {
    std::string text;
    for (const HidInterfaceInfo& interface : interfaces) {
        // Space, four digits, space, four digits, space: 11 characters and the terminating null
        // fit in 16.
        std::array<char, 16> ids{};
        std::snprintf(ids.data(), ids.size(), " %04x %04x ", interface.vendorId, interface.productId);
        text += interface.path;
        text += ids.data();
        // An empty port would leave the line without its last field, so a marker stands in for it;
        // parseDescribedList turns the marker back into an empty string.
        text += interface.port.empty() ? kUnknownPort : std::string_view(interface.port);
        text += '\n';
    }
    return text;
}

std::optional<std::vector<HidInterfaceInfo>> parseDescribedList(std::string_view datagram) {
    std::vector<HidInterfaceInfo> interfaces;
    while (!datagram.empty()) {
        const std::size_t end = datagram.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;  // a line without its end
        }
        std::string_view line = datagram.substr(0, end);
        datagram.remove_prefix(end + 1);
        // "<path> vvvv pppp <port>"
        const std::size_t pathEnd = line.find(' ');
        // Searched from the end, so that a further space inside the port moves portStart and fails
        // the test below.
        const std::size_t portStart = line.rfind(' ');
        // For "/a 1234 abcd p", pathEnd is 2, the middle space is at 7 and portStart is 12, that
        // is pathEnd + 10. The distance is tested before line[pathEnd + 5] is read, which proves
        // that the index lies inside the line.
        if (pathEnd == std::string_view::npos || portStart != pathEnd + 10 || line[pathEnd + 5] != ' ') {
            return std::nullopt;
        }
        const std::string_view path = line.substr(0, pathEnd);
        const std::string_view port = line.substr(portStart + 1);
        const auto vendor = parseHex4(line.substr(pathEnd + 1, 4));
        const auto product = parseHex4(line.substr(pathEnd + 6, 4));
        if (!isValidPath(path) || !isValidPath(port) || !vendor || !product) {
            return std::nullopt;
        }
        interfaces.push_back({std::string(path), *vendor, *product, port == kUnknownPort ? "" : std::string(port)});
    }
    return interfaces;
}

namespace {

// The path of "<verb> <path>"; nullopt for anything else.
std::optional<std::string> parsePathRequest(std::string_view verb, std::string_view datagram) {
    // The length test demands at least one character after the space, and keeps the index
    // datagram[verb.size()] in range.
    if (datagram.size() <= verb.size() + 1 || datagram.substr(0, verb.size()) != verb || datagram[verb.size()] != ' ') {
        return std::nullopt;
    }
    const std::string_view path = datagram.substr(verb.size() + 1);
    if (!isValidPath(path)) {
        return std::nullopt;
    }
    return std::string(path);
}

constexpr std::string_view kAccessDenied = "DENIED";
constexpr std::string_view kAccessGone = "GONE";

}  // namespace

std::optional<std::string> parseOpenRequest(std::string_view datagram) { return parsePathRequest(kOpen, datagram); }

std::optional<std::string> parseAccessRequest(std::string_view datagram) { return parsePathRequest(kAccess, datagram); }

std::string_view accessReplyText(Access access) {
    switch (access) {
    case Access::Allowed: return kOk;
    case Access::Denied: return kAccessDenied;
    case Access::Gone: return kAccessGone;
    }
    // Reached only by a value outside the enumeration; parseAccessReply does not recognise this
    // text.
    return kErr;
}

std::optional<Access> parseAccessReply(std::string_view datagram) {
    // Compares with the very texts accessReplyText writes, so both directions stay in step when a
    // word changes. The match is exact: trailing characters give nullopt, after which
    // EmulatorBus::claim goes on to the lock file.
    for (const Access access : {Access::Allowed, Access::Denied, Access::Gone}) {
        if (datagram == accessReplyText(access)) {
            return access;
        }
    }
    return std::nullopt;
}

// Each slash of the path becomes an underscore, which keeps the lock file beside the socket
// instead of naming directories that may not exist: socket "/run/emu" and path "/dev/hidraw0" give
// "/run/emu.lock._dev_hidraw0". Processes exclude one another only if they derive the same name,
// so a change here must reach all of them.
std::string lockFileOf(std::string_view socketPath, std::string_view path) {
    std::string file(socketPath);
    file += ".lock.";
    for (const char c : path) {
        file += c == '/' ? '_' : c;
    }
    return file;
}

std::string formatOpenReply(const OpenReply& reply) {
    switch (reply.outcome) {
    case OpenOutcome::Opened: {
        std::array<char, 32> text{};
        std::snprintf(text.data(), text.size(), "OK %04x %04x %04x", reply.attributes.vendorId,
                      reply.attributes.productId, reply.attributes.versionNumber);
        return text.data();
    }
    case OpenOutcome::OpenedWithoutAttributes: return std::string(kOk);
    case OpenOutcome::Refused:
        // The reason is added only for a denial; parseOpenReply recovers the denied flag from it.
        return reply.denied ? std::string(kErr) + ' ' + std::string(kDeniedReason) : std::string(kErr);
    }
    return std::string(kErr);
}

std::optional<OpenReply> parseOpenReply(std::string_view datagram) {
    if (datagram == kErr) {
        return OpenReply{OpenOutcome::Refused, {}, false};
    }
    // The total length is compared first, so the index and substr that follow stay within the
    // datagram.
    if (datagram.size() == kErr.size() + 1 + kDeniedReason.size() && datagram.substr(0, kErr.size()) == kErr &&
        datagram[kErr.size()] == ' ' && datagram.substr(kErr.size() + 1) == kDeniedReason) {
        return OpenReply{OpenOutcome::Refused, {}, true};
    }
    if (datagram == kOk) {
        return OpenReply{OpenOutcome::OpenedWithoutAttributes, {}, false};
    }
    // "OK vvvv pppp rrrr"
    if (datagram.size() != 17 || datagram.substr(0, 3) != "OK " || datagram[7] != ' ' || datagram[12] != ' ') {
        return std::nullopt;
    }
    // The fields start at 3, 8 and 13, with spaces at 7 and 12, and the last ends at 17: "OK 1234
    // abcd 0100" gives 0x1234, 0xabcd and 0x0100. Upper-case digits are refused by parseHex4.
    const auto vendor = parseHex4(datagram.substr(3, 4));
    const auto product = parseHex4(datagram.substr(8, 4));
    const auto version = parseHex4(datagram.substr(13, 4));
    if (!vendor || !product || !version) {
        return std::nullopt;
    }
    return OpenReply{OpenOutcome::Opened, {*vendor, *product, *version}, false};
}

std::string_view noticeText(DeviceNotice notice) {
    switch (notice) {
    case DeviceNotice::ArrivalHid: return "ARRIVAL hid";
    case DeviceNotice::ArrivalOther: return "ARRIVAL other";
    case DeviceNotice::RemovalHid: return "REMOVAL hid";
    case DeviceNotice::RemovalOther: return "REMOVAL other";
    }
    return "";
}

std::optional<DeviceNotice> parseNotice(std::string_view datagram) {
    // A new kind of notice must be added to this list as well as to noticeText, or it would be
    // sent but not recognised here. An empty datagram matches none of the four.
    for (const DeviceNotice notice :
         {DeviceNotice::ArrivalHid, DeviceNotice::ArrivalOther, DeviceNotice::RemovalHid, DeviceNotice::RemovalOther}) {
        if (datagram == noticeText(notice)) {
            return notice;
        }
    }
    return std::nullopt;
}

}  // namespace updater::emulator
