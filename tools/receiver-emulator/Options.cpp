#include "Options.h"

#include <charconv>

namespace updater::emulator {

namespace {

template <typename T>
std::optional<T> parseNumber(std::string_view text, int base = 10) {
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<ReceiverState> parseState(std::string_view text) {
    if (text == "bootloader") return ReceiverState::BootLoader;
    if (text == "normal") return ReceiverState::Normal;
    if (text == "unplugged") return ReceiverState::Unplugged;
    return std::nullopt;
}

}  // namespace

std::string_view stateName(ReceiverState state) {
    switch (state) {
    case ReceiverState::BootLoader: return "bootloader";
    case ReceiverState::Normal: return "normal";
    case ReceiverState::Unplugged: return "unplugged";
    }
    return "";
}

std::variant<Options, HelpRequested, UsageError> parseOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--help" || option == "-h") {
            return HelpRequested{};
        }
        if (i + 1 >= arguments.size()) {
            return UsageError{"missing value after " + option};
        }
        const std::string& value = arguments[++i];
        const auto bad = [&] { return UsageError{"bad value for " + option + ": " + value}; };

        if (option == "--socket") {
            options.socketPath = value;
        } else if (option == "--state") {
            const auto state = parseState(value);
            if (!state) return bad();
            options.startState = *state;
        } else if (option == "--boot-loader-version") {
            const auto version = parseNumber<std::uint8_t>(value);
            if (!version) return bad();
            options.bootLoader.version = *version;
        } else if (option == "--device-id") {
            const auto id = parseNumber<std::uint32_t>(value, 16);
            if (!id) return bad();
            options.bootLoader.deviceId = *id;
        } else if (option == "--latency") {
            const auto ms = parseNumber<unsigned>(value);
            if (!ms) return bad();
            options.answerLatency = std::chrono::milliseconds(*ms);
        } else if (option == "--fault") {
            const std::size_t colon = value.find(':');
            const auto fault = sim::faultFromName(std::string_view(value).substr(0, colon));
            const auto index =
                colon == std::string::npos ? std::nullopt : parseNumber<std::uint32_t>(value.substr(colon + 1));
            if (!fault || !index || *index == 0) return bad();
            options.faults.push_back({*fault, *index});
        } else if (option == "--unrelated") {
            const auto count = parseNumber<int>(value);
            if (!count || *count < 0 || *count > 10000) return bad();
            options.unrelatedInterfaces = *count;
        } else if (option == "--receiver-index") {
            const auto index = parseNumber<int>(value);
            if (!index || *index < 0) return bad();
            options.receiverIndex = *index;
        } else if (option == "--exclusive" || option == "--no-attributes") {
            const auto index = parseNumber<int>(value);
            if (!index || *index < 0) return bad();
            (option == "--exclusive" ? options.exclusiveInterfaces : options.attributelessInterfaces).insert(*index);
        } else if (option == "--reenumeration-delay") {
            const auto ms = parseNumber<unsigned>(value);
            if (!ms) return bad();
            options.reenumerationDelay = std::chrono::milliseconds(*ms);
        } else if (option == "--zero-byte-reads") {
            const auto count = parseNumber<int>(value);
            if (!count || *count < 0 || *count > 1000) return bad();
            options.zeroByteReadRun = *count;
        } else {
            return UsageError{"unknown option " + option};
        }
    }
    if (options.socketPath.empty()) {
        return UsageError{"--socket PATH is required"};
    }
    return options;
}

std::string helpText() {
    return R"(usage: receiver-emulator --socket PATH [options]

Plays one wireless-controller receiver, plus any number of unrelated HID
interfaces, behind a Unix SOCK_SEQPACKET socket at PATH. The updater uses it
instead of the real HID bus when RECEIVER_UPDATER_EMULATOR=PATH is set.

Options:
  --socket PATH                 where to listen (an old socket file there is replaced)
  --state STATE                 bootloader (0416:a316, default), normal (0c12:1cf6)
                                or unplugged
  --boot-loader-version N       version the boot loader reports (decimal, default 38)
  --device-id HEX               device ID it reports (default 00a31601)
  --latency MS                  delay before each answer is sent (default 0)
  --fault NAME:INDEX            plays a fault at the INDEX-th request (1-based,
                                counted over the whole run); repeatable. NAME is one of
                                NoAnswer, ShortAnswer, WrongEcho, LateAnswer,
                                ZeroByteRead, WritePending, ReadFails
  --zero-byte-reads N           0-byte reads sent for ZeroByteRead (default 3)
  --unrelated N                 unrelated HID interfaces present (default 0)
  --receiver-index K            the receiver's enumeration index among them
                                (default: after them)
  --exclusive K                 unrelated interface K refuses every open (ERR); repeatable
  --no-attributes K             unrelated interface K opens, but its attribute
                                query fails (a bare OK); repeatable
  --reenumeration-delay MS      time from RunApplication until the receiver leaves
                                boot-loader mode (default 1000)
  --help                        this text

After RunApplication the receiver leaves boot-loader mode: when the image it
received was complete, it re-enumerates in normal mode (a removal, then 100 ms
later an arrival); when it was not, it disappears.

Faults: NoAnswer (no answer comes), ShortAnswer (the answer is 64 bytes),
WrongEcho (the checksum echo is off by one), LateAnswer (an answer with an
earlier number comes first), ZeroByteRead (0-byte reads, then the answer),
WritePending (the emulator stops reading that connection, so the write of the
request is never taken; the request does not count), ReadFails (the connection
is closed: the pending read and every later one fail).

Commands on standard input, one a line:
  plug bootloader|normal        plugs the receiver in (re-plugs it if present)
  unplug                        pulls the receiver out
  plug hid | unplug hid         adds / removes an unrelated HID interface (the last)
  plug other | unplug other     a device of another kind: notices only
  fault NAME INDEX              arms a fault as --fault does
  quit                          ends the emulator (as SIGTERM and SIGINT do; the end
                                of standard input does not)

Standard output, one JSON object a line:
  {"event":"listening","socket":PATH,"state":STATE}            once, when ready
  {"event":"plugged","mode":"bootloader"|"normal","path":P}
  {"event":"unplugged","path":P}
  {"event":"notice","notice":"ARRIVAL hid"}                    each notice sent to watchers
  {"event":"request","command":"0xA6","name":"GetVersion","number":N,"payloadLength":L,"index":I}
  {"event":"fault","fault":NAME,"index":I}                     a transport fault played
  {"event":"runApplication","length":L,"sum":S,"complete":true|false}
                                length and 16-bit sum of the image bytes in flash
  {"event":"error","message":TEXT}                              a command not understood
)";
}

}  // namespace updater::emulator
