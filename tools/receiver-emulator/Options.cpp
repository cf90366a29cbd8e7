/*
 * Turns the emulator's command line into settings, a help request or a usage error, and holds the
 * help text. Parsing has two stages: callbacks first fill in the shared settings and the first
 * receiver, while the text of each --receiver is only stored; once the parser has reported no
 * error, those texts are read in order and appended as further receivers. Both stages use the same
 * small word parsers, so a state or access word means the same in a plain option and in a
 * declaration. Port clashes are looked for last, when the whole list is known.
 */
#include "Options.h"

#include "EmulatorProtocol.h"
#include "toolcommon/OptionParser.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

namespace updater::emulator {

namespace {

using toolcommon::parseInteger;

// Upper limit handed to the parser for --unrelated; the one below serves --zero-byte-reads. The
// help text states neither number.
constexpr int kMostUnrelatedInterfaces = 10000;
constexpr int kMostZeroByteReads = 1000;

// "denied" or "ok": whether the receiver refuses OPEN.
std::optional<bool> parseAccessDenied(std::string_view text) {
    if (text == "denied") return true;
    if (text == "ok") return false;
    // Nothing here means an unknown word, which differs from false: "ok" gives an optional that
    // holds false. Callers must therefore test has_value() for validity, and not mistake a present
    // optional for "denied". The match is exact, so "Denied" is unknown too.
    return std::nullopt;
}

// Same contract as parseAccessDenied: "falls-back" yields a present false, and an unknown word
// yields no value.
std::optional<bool> parseApplicationStarts(std::string_view text) {
    if (text == "starts") return true;
    if (text == "falls-back") return false;
    return std::nullopt;
}

// Reads the words that stateName writes, so a new state needs an entry in both, and in
// kCommandWords if commands take it where a port could stand.
std::optional<ReceiverState> parseState(std::string_view text) {
    if (text == "bootloader") return ReceiverState::BootLoader;
    if (text == "normal") return ReceiverState::Normal;
    if (text == "unplugged") return ReceiverState::Unplugged;
    return std::nullopt;
}

// The words that commands take where a port could stand.
constexpr std::array<std::string_view, 6> kCommandWords{"bootloader", "normal", "receiver",
                                                        "hid",        "other",  "unplugged"};

}  // namespace

// Comma and "=" are barred because they separate the pairs of a --receiver declaration: in
// "port=a,state=normal" the port has to end at the comma. The command words are barred because
// "plug normal" would otherwise have two readings. So "usb-1.2" passes these two tests, while
// "a=b" and "hid" fail.
bool isValidPort(std::string_view port) {
    return isValidPath(port) && port.find_first_of(",=") == std::string_view::npos &&
           std::find(kCommandWords.begin(), kCommandWords.end(), port) == kCommandWords.end();
}

// Starts from the defaults of ReceiverOptions, not from what the plain options gave the first
// receiver, and lets each pair change one setting. With
// "port=usb-1.2,state=bootloader,fault=NoAnswer:20,latency=1" the result has that port,
// boot-loader state, one armed fault and a latency of 1 ms, and keeps the default re-enumeration
// delay of 1000 ms.
std::variant<ReceiverOptions, UsageError> parseReceiverDeclaration(std::string_view declaration, std::size_t number) {
    ReceiverOptions receiver;
    // Set before the pairs are read, so that a port key replaces it. Number 3 gives "usb-3".
    receiver.port = "usb-" + std::to_string(number);
    const std::optional<std::string> refused =
        toolcommon::parseDeclaration(declaration, [&](std::string_view key, std::string_view value) {
            if (key == "port") {
                // Stored before it is checked; this does no harm because a false result makes the
                // whole declaration a usage error and the half-filled receiver is dropped.
                receiver.port = value;
                return isValidPort(value);
            }
            if (key == "state") {
                const auto state = parseState(value);
                // The pattern of the keys below as well: a value that does not parse leaves the
                // setting as it was, and the returned false reports it.
                receiver.startState = state.value_or(receiver.startState);
                return state.has_value();
            }
            if (key == "fault") {
                const auto fault = sim::armedFaultFromText(value);
                // Appends instead of replacing, which is what lets the key be repeated; the faults
                // keep the order in which they were declared.
                if (fault) receiver.faults.push_back(*fault);
                return fault.has_value();
            }
            if (key == "latency" || key == "reenumeration-delay") {
                // Both keys take whole milliseconds and differ only in the field they set, which
                // the conditional below picks as the target of the assignment. A bad number stores
                // 0 there, but the false result discards the receiver anyway.
                const auto ms = parseInteger<unsigned>(value);
                (key == "latency" ? receiver.answerLatency : receiver.reenumerationDelay) =
                    std::chrono::milliseconds(ms.value_or(0));
                return ms.has_value();
            }
            if (key == "access") {
                const auto denied = parseAccessDenied(value);
                receiver.accessDenied = denied.value_or(receiver.accessDenied);
                return denied.has_value();
            }
            if (key == "application") {
                const auto starts = parseApplicationStarts(value);
                receiver.applicationStarts = starts.value_or(receiver.applicationStarts);
                return starts.has_value();
            }
            if (key == "boot-loader-version") {
                const auto version = parseInteger<std::uint8_t>(value);
                receiver.bootLoader.version = version.value_or(receiver.bootLoader.version);
                return version.has_value();
            }
            if (key == "device-id") {
                // Read as base 16, like --device-id: "10" means sixteen.
                const auto id = parseInteger<std::uint32_t>(value, 16);
                receiver.bootLoader.deviceId = id.value_or(receiver.bootLoader.deviceId);
                return id.has_value();
            }
            // An unknown key is refused, so a misspelt one cannot pass unnoticed and leave a
            // default in force.
            return false;
        });
    if (refused) {
        // The refused text is quoted back, so that the user can tell which part of a long
        // declaration was meant.
        return UsageError{"--receiver: cannot take \"" + *refused + "\""};
    }
    return receiver;
}

// These words are also the ones accepted by --state and by the state key, so changing one here
// without parseState would make the emulator print a state that it does not take.
std::string_view stateName(ReceiverState state) {
    switch (state) {
    case ReceiverState::BootLoader: return "bootloader";
    case ReceiverState::Normal: return "normal";
    case ReceiverState::Unplugged: return "unplugged";
    }
    // Reached only with a value outside the enumerators, since each of them returns above. The
    // switch has no default label, so compilers that check enum switches can point out a state
    // added later.
    return "";
}

// Nothing from a failed parse gets out: the callbacks write into a local Options, which is
// returned only after the last check. Callers must handle the three alternatives of the result.
std::variant<Options, HelpRequested, UsageError> parseOptions(const std::vector<std::string>& arguments) {
    using std::chrono::milliseconds;
    Options options;
    // Refers into the receivers vector and is used by the callbacks below. The vector must not
    // grow before parse() has returned, as a reallocation would leave this reference dangling.
    ReceiverOptions& first = options.receivers.front();
    std::vector<std::string> receiverDeclarations;
    toolcommon::OptionParser parser;
    parser.help({"--help", "-h"})
        .option("--socket",
                [&](std::string_view value) {
                    options.socketPath = value;
                    return true;
                })
        .option("--state",
                [&](std::string_view value) {
                    const auto state = parseState(value);
                    first.startState = state.value_or(first.startState);
                    return state.has_value();
                })
        .option("--port",
                [&](std::string_view value) {
                    // Only the form of the port is checked here; whether another receiver has it
                    // cannot be known until the declarations are read.
                    first.port = value;
                    return isValidPort(value);
                })
        .option("--access",
                [&](std::string_view value) {
                    const auto denied = parseAccessDenied(value);
                    first.accessDenied = denied.value_or(first.accessDenied);
                    return denied.has_value();
                })
        .option("--application",
                [&](std::string_view value) {
                    const auto starts = parseApplicationStarts(value);
                    first.applicationStarts = starts.value_or(first.applicationStarts);
                    return starts.has_value();
                })
        .option("--receiver",
                [&](std::string_view value) {
                    // Kept as text for the second stage. Appending a receiver at this point could
                    // move the vector's storage and invalidate `first`.
                    receiverDeclarations.emplace_back(value);
                    return true;
                })
        .integer<std::uint8_t>("--boot-loader-version",
                               [&](std::uint8_t version) { first.bootLoader.version = version; })
        .integer<std::uint32_t>(
            "--device-id", [&](std::uint32_t id) { first.bootLoader.deviceId = id; }, 0,
            std::numeric_limits<std::uint32_t>::max(), 16)
        .integer<unsigned>("--latency", [&](unsigned ms) { first.answerLatency = milliseconds(ms); })
        .option("--fault",
                [&](std::string_view value) {
                    // Each valid --fault adds one more to the first receiver's list. The INDEX
                    // counts that receiver's own requests, so faults of other receivers go into
                    // their declarations.
                    const auto fault = sim::armedFaultFromText(value);
                    if (fault) first.faults.push_back(*fault);
                    return fault.has_value();
                })
        .integer<int>(
            "--unrelated", [&](int count) { options.unrelatedInterfaces = count; }, 0, kMostUnrelatedInterfaces)
        .integer<int>(
            "--receiver-index", [&](int index) { options.receiverIndex = index; }, 0)
        .integer<int>(
            "--exclusive", [&](int index) { options.exclusiveInterfaces.insert(index); }, 0)
        .integer<int>(
            "--no-attributes", [&](int index) { options.attributelessInterfaces.insert(index); }, 0)
        .integer<unsigned>("--reenumeration-delay", [&](unsigned ms) { first.reenumerationDelay = milliseconds(ms); })
        .integer<int>(
            "--zero-byte-reads", [&](int count) { options.zeroByteReadRun = count; }, 0, kMostZeroByteReads)
        .flag("--refuse-watch", [&] { options.refuseWatch = true; });

    // The callbacks run inside this call, so the settings they capture by reference have to be
    // alive and in place until it returns.
    const toolcommon::ParsedCommandLine parsed = parser.parse(arguments);
    // Tested before the error, so a help request wins if the parser reports both.
    if (parsed.helpRequested) {
        return HelpRequested{};
    }
    if (parsed.error) {
        return UsageError{*parsed.error};
    }
    if (options.socketPath.empty()) {
        // getenv gives a null pointer for an unset variable, which defaultSocketPath accepts. An
        // explicit --socket path never gets here, so the environment does not override it.
        options.socketPath = defaultSocketPath(std::getenv("XDG_RUNTIME_DIR"));
    }
    if (options.socketPath.empty()) {
        // Reached when neither source gave a path. This is a usage error because the emulator
        // would have nowhere to listen.
        return UsageError{"--socket PATH is required: XDG_RUNTIME_DIR names no directory to put it in"};
    }
    // After the plain options, which a later --receiver must not see changed.
    for (const std::string& declaration : receiverDeclarations) {
        // The first receiver is already in the list, so the first declaration gets number 2 and
        // the next one 3. The number counts positions, not default ports: after "port=a", a
        // declaration without a port still becomes "usb-3".
        auto receiver = parseReceiverDeclaration(declaration, options.receivers.size() + 1);
        if (const auto* error = std::get_if<UsageError>(&receiver)) {
            return *error;
        }
        // The error alternative has returned above, so std::get cannot throw here.
        options.receivers.push_back(std::move(std::get<ReceiverOptions>(receiver)));
    }
    // Compares each receiver with those before it, so each pair is seen once. Defaults can clash
    // as well as declared ports: "--port usb-2" together with a --receiver that names no port puts
    // two receivers on usb-2. Ports have to differ because commands and output lines identify a
    // receiver by its port.
    for (std::size_t i = 0; i < options.receivers.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (options.receivers[i].port == options.receivers[j].port) {
                return UsageError{"two receivers on port " + options.receivers[i].port};
            }
        }
    }
    return options;
}

// Builds the path from text alone and does not check that the directory exists. "/run/user/1000//"
// gives "/run/user/1000/receiver-emulator.sock".
std::string defaultSocketPath(const char* runtimeDirectory) {
    // The user's own directory for sockets; a relative one is invalid there.
    if (runtimeDirectory == nullptr || runtimeDirectory[0] != '/') {
        // The null test comes first because the second test reads a character. An empty string is
        // refused by that second test, as its first character is the terminator.
        return {};
    }
    // A copy, since the trailing slashes are cut from it below; the loop stops at one character,
    // so "/" itself survives.
    std::string directory(runtimeDirectory);
    while (directory.size() > 1 && directory.back() == '/') directory.pop_back();
    return (directory == "/" ? "" : directory) + "/" + std::string(kDefaultSocketName);
}

// Written by hand and not derived from the parser: a changed default, option, key or fault name
// must be changed here too. For example, the 1000 ms delay and the usb-1 port also stand in
// Options.h.
std::string helpText() {
    // The raw string ends at the first closing parenthesis followed directly by a double quote, so
    // the text must not contain that pair.
    return R"(usage: receiver-emulator [--socket PATH] [options]

Plays one or more wireless-controller receivers, plus any number of unrelated
HID interfaces, behind a Unix SOCK_SEQPACKET socket at PATH. The updater uses it
instead of the real HID bus when RECEIVER_UPDATER_EMULATOR=PATH is set.

Options (--port, --state, --access, --application, --boot-loader-version,
--device-id, --latency, --fault and --reenumeration-delay set the first
receiver):
  --refuse-watch                answer WATCH with ERR and close it: no device notices
  --socket PATH                 where to listen (default $XDG_RUNTIME_DIR/receiver-emulator.sock);
                                a socket there is replaced, anything else refused
  --port PORT                   the port the first receiver is plugged into (default usb-1)
  --state STATE                 bootloader (0416:a316, default), normal (0c12:1cf6)
                                or unplugged
  --access ok|denied            denied: the receiver is listed but refuses every
                                open, as a node the user may not write to does
                                (OPEN answers "ERR denied", ACCESS "DENIED"); a
                                claim of it is NoAccess (default ok)
  --application starts|falls-back
                                falls-back: the application written does not
                                start; after RunApplication the receiver comes
                                back in boot-loader mode (default starts)
  --boot-loader-version N       version the boot loader reports (decimal, default 38)
  --device-id HEX               device ID it reports (default 00a31601)
  --latency MS                  delay before each answer is sent (default 0)
  --fault NAME:INDEX            plays a fault at the INDEX-th request (1-based,
                                counted over the receiver's whole run); repeatable.
                                NAME is one of
                                NoAnswer, ShortAnswer, WrongEcho, LateAnswer,
                                ZeroByteRead, WritePending, ReadFails
  --zero-byte-reads N           0-byte reads sent for ZeroByteRead (default 3)
  --unrelated N                 unrelated HID interfaces present (default 0)
  --receiver-index K            the enumeration index of the receivers (together,
                                in the order declared) among them (default: after them)
  --exclusive K                 unrelated interface K refuses every open (ERR); repeatable
  --no-attributes K             unrelated interface K opens, but its attribute
                                query fails (a bare OK); repeatable
  --reenumeration-delay MS      time from RunApplication until the receiver leaves
                                boot-loader mode (default 1000)
  --receiver KEY=VALUE,...      adds a receiver after the first; repeatable. Keys:
                                port (default usb-N, N its number counting the first
                                as 1; each receiver's port differs), state, access,
                                latency, fault (repeatable), reenumeration-delay,
                                application, boot-loader-version, device-id, each
                                as the option of that name. Example:
                                --receiver port=usb-1.2,state=bootloader,fault=NoAnswer:20,latency=1
  --help                        this text

Each receiver has its own boot loader, request count, faults and latency, and
keeps its port in either mode; its path changes at each plug-in. A port is
printable text without spaces, commas or "=", and none of the words the
commands below take in its place (bootloader, normal, receiver, hid, other,
unplugged). The bus lists the receivers together, in the order declared.

A process claims a receiver (so that no other process writes to it meanwhile)
by flock's exclusive lock on PATH.lock.<its path, each "/" as "_">, say
PATH.lock.emu_receiver-1; the lock file is made by the first claim and removed
when the emulator ends. A receiver whose lock another process holds is
reported busy.

After RunApplication a receiver leaves boot-loader mode on its own: when the
image it received was complete, it re-enumerates in normal mode on the same
port under a new path (a removal, then 100 ms later an arrival), or, with
--application falls-back, in boot-loader mode again; when it was not, it
disappears.

Faults: NoAnswer (no answer comes), ShortAnswer (the answer is 64 bytes),
WrongEcho (the checksum echo is off by one), LateAnswer (an answer with an
earlier number comes first), ZeroByteRead (0-byte reads, then the answer),
WritePending (the emulator stops reading that connection, so the write of the
request is never taken; the request does not count), ReadFails (the connection
is closed: the pending read and every later one fail).

Commands on standard input, one a line (without PORT: the first receiver):
  plug [PORT] bootloader|normal plugs the receiver in (re-plugs it if present)
  unplug [PORT]                 pulls the receiver out
  plug hid | unplug hid         adds / removes an unrelated HID interface (the last)
  plug other | unplug other     a device of another kind: notices only
  fault [PORT] NAME INDEX       arms a fault as --fault does
  quit                          ends the emulator (as SIGTERM and SIGINT do; the end
                                of standard input does not)

Standard output, one JSON object a line; "port" names the receiver (or the
unrelated interface) concerned:
  {"event":"listening","socket":PATH,"state":STATE,"paths":[P...],"ports":[PORT...]}
                                once, when ready: the first receiver's state, the
                                present interfaces and their ports
  {"event":"plugged","mode":"bootloader"|"normal"|"hid","path":P,"port":PORT}
  {"event":"unplugged","path":P,"port":PORT}
  {"event":"notice","notice":"ARRIVAL hid"}                    each notice sent to watchers
  {"event":"request","command":"0xA6","name":"GetVersion","number":N,"payloadLength":L,"index":I,"port":PORT}
  {"event":"fault","fault":NAME,"index":I,"port":PORT}         a transport fault played
  {"event":"runApplication","length":L,"sum":S,"complete":true|false,"port":PORT}
                                length and 16-bit sum of the image bytes in flash
  {"event":"error","message":TEXT}                              a command not understood
)";
}

}  // namespace updater::emulator
