#pragma once
// The texts that the updater and a receiver emulator exchange over a Unix
// SOCK_SEQPACKET socket. Each connection begins with one request datagram:
//   LIST         -> one datagram: the present HID interfaces' paths in
//                   enumeration order, each ending in "\n" (empty: none);
//                   then the emulator closes.
//   LIST IDS     -> as LIST, each line "<path> <vid> <pid> <port>" (IDs as
//                   four lower-case hex digits, port "-" when not known).
//                   An emulator that predates it answers "ERR": the client
//                   then knows no IDs, and plain LIST still serves it.
//   OPEN <path>  -> "OK <vid> <pid> <version>" (four lower-case hex digits
//                   each), "OK" when the attribute query fails, or "ERR" and
//                   a close ("ERR denied" for an interface that refuses this
//                   user, as a node without the right to write it does). After OK the connection is the open handle:
//                   each datagram sent is one output report, each datagram received one completed read of that many
//                   bytes (0 included). The emulator closes it when the device goes away.
//   ACCESS <path> -> "OK" (it would open), "DENIED" (present, but it refuses
//                   this user), "GONE" (not present); then a close. An
//                   emulator that predates it answers "ERR": the client then
//                   takes every present interface as open to it.
//   WATCH        -> one datagram per device notice: "ARRIVAL hid",
//                   "ARRIVAL other", "REMOVAL hid", "REMOVAL other".
// A process's claim of a receiver is flock's lock on a file beside the socket
// (see lockFileOf), so that other processes and tests can take it too.
// Shared by the emulator backend and the receiver-emulator program.

#include "device/DeviceNotices.h"
#include "device/HidBus.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater::emulator {

inline constexpr std::string_view kList = "LIST";
inline constexpr std::string_view kListDescribed = "LIST IDS";
inline constexpr std::string_view kUnknownPort = "-";
inline constexpr std::string_view kOpen = "OPEN";
inline constexpr std::string_view kWatch = "WATCH";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kErr = "ERR";
inline constexpr std::string_view kAccess = "ACCESS";
inline constexpr std::string_view kDeniedReason = "denied";

inline constexpr std::size_t kMaxPathLength = 64;
// Large enough for a LIST of far more interfaces than a search examines.
inline constexpr std::size_t kMaxDatagram = 65536;

// A path is 1 to 64 printable ASCII characters without spaces.
bool isValidPath(std::string_view path);

std::string formatList(const std::vector<std::string>& paths);
// nullopt when the datagram is not a well-formed list.
std::optional<std::vector<std::string>> parseList(std::string_view datagram);

// A port is named as a path is; an empty one (not known) is sent as "-".
std::string formatDescribedList(const std::vector<HidInterfaceInfo>& interfaces);
// nullopt when the datagram is not a well-formed described list.
std::optional<std::vector<HidInterfaceInfo>> parseDescribedList(std::string_view datagram);

// The path of an "OPEN <path>" request; nullopt for anything else.
std::optional<std::string> parseOpenRequest(std::string_view datagram);

enum class OpenOutcome { Opened, OpenedWithoutAttributes, Refused };

struct OpenReply {
    OpenOutcome outcome = OpenOutcome::Refused;
    HidAttributes attributes;  // for Opened
    bool denied = false;       // for Refused: the interface refuses this user
};

std::string formatOpenReply(const OpenReply& reply);
std::optional<OpenReply> parseOpenReply(std::string_view datagram);

// The path of an "ACCESS <path>" request; nullopt for anything else.
std::optional<std::string> parseAccessRequest(std::string_view datagram);

enum class Access { Allowed, Denied, Gone };
std::string_view accessReplyText(Access access);
// nullopt for anything else, "ERR" of an older emulator included.
std::optional<Access> parseAccessReply(std::string_view datagram);

// The lock file of the receiver at `path` behind the emulator at
// `socketPath`: "<socketPath>.lock.<path, each '/' as '_'>".
std::string lockFileOf(std::string_view socketPath, std::string_view path);

std::string_view noticeText(DeviceNotice notice);
std::optional<DeviceNotice> parseNotice(std::string_view datagram);

}  // namespace updater::emulator
