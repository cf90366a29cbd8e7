#include "Options.h"

#include "toolcommon/OptionParser.h"

#include <limits>

namespace updater::emulator {

namespace {

using toolcommon::parseInteger;

constexpr int kMostUnrelatedInterfaces = 10000;
constexpr int kMostZeroByteReads = 1000;

std::optional<ReceiverState> parseState(std::string_view text) {
    if (text == "bootloader") return ReceiverState::BootLoader;
    if (text == "normal") return ReceiverState::Normal;
    if (text == "unplugged") return ReceiverState::Unplugged;
    return std::nullopt;
}

// NAME:INDEX, the index 1-based.
std::optional<sim::ArmedFault> parseFault(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto fault = sim::faultFromName(text.substr(0, colon));
    const auto index =
        colon == std::string_view::npos ? std::nullopt : parseInteger<std::uint32_t>(text.substr(colon + 1));
    if (!fault || !index || *index == 0) {
        return std::nullopt;
    }
    return sim::ArmedFault{*fault, *index};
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
    using std::chrono::milliseconds;
    Options options;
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
                    options.startState = state.value_or(options.startState);
                    return state.has_value();
                })
        .integer<std::uint8_t>("--boot-loader-version",
                               [&](std::uint8_t version) { options.bootLoader.version = version; })
        .integer<std::uint32_t>(
            "--device-id", [&](std::uint32_t id) { options.bootLoader.deviceId = id; }, 0,
            std::numeric_limits<std::uint32_t>::max(), 16)
        .integer<unsigned>("--latency", [&](unsigned ms) { options.answerLatency = milliseconds(ms); })
        .option("--fault",
                [&](std::string_view value) {
                    const auto fault = parseFault(value);
                    if (fault) options.faults.push_back(*fault);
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
        .integer<unsigned>("--reenumeration-delay", [&](unsigned ms) { options.reenumerationDelay = milliseconds(ms); })
        .integer<int>(
            "--zero-byte-reads", [&](int count) { options.zeroByteReadRun = count; }, 0, kMostZeroByteReads);

    const toolcommon::ParsedCommandLine parsed = parser.parse(arguments);
    if (parsed.helpRequested) {
        return HelpRequested{};
    }
    if (parsed.error) {
        return UsageError{*parsed.error};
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
