#include "cli/CommandLine.h"

namespace updater::cli {

namespace {

ParsedCommandLine usageError(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    if (arguments.empty()) {
        return usageError("a command is needed: list or update");
    }
    CommandLine line;
    const std::string_view command = arguments.front();
    if (command == "--help" || command == "-h" || command == "help") {
        line.command = Command::Help;
        return {line, {}};
    }
    if (command == "--version") {
        line.command = Command::Version;
        return {line, {}};
    }
    if (command == "list") {
        line.command = Command::List;
    } else if (command == "update") {
        line.command = Command::Update;
    } else {
        return usageError("unknown command '" + std::string(command) + "': use list or update");
    }

    const bool updating = line.command == Command::Update;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The value of an option that takes one: "--option VALUE" or "--option=VALUE".
        const auto valueOf = [&](std::string_view option) -> std::optional<std::string> {
            if (argument == option) {
                if (i + 1 >= arguments.size()) {
                    return std::nullopt;
                }
                return std::string(arguments[++i]);
            }
            return std::string(argument.substr(option.size() + 1));
        };
        const auto isOption = [&](std::string_view option) {
            return argument == option || (argument.starts_with(option) && argument.size() > option.size() &&
                                          argument[option.size()] == '=');
        };
        if (argument == "--help" || argument == "-h") {
            line.command = Command::Help;
            return {line, {}};
        }
        if (argument == "--json") {
            line.json = true;
        } else if (argument == "--verbose" || argument == "-v") {
            line.verbose = true;
        } else if (updating && argument == "--all") {
            line.all = true;
        } else if (updating && argument == "--watch") {
            line.watch = true;
            line.all = true;
        } else if (updating && isOption("--firmware")) {
            const std::optional<std::string> value = valueOf("--firmware");
            if (!value || value->empty()) {
                return usageError("--firmware needs a file (FILE.hex)");
            }
            line.firmwareFile = std::filesystem::path(*value);
        } else if (updating && isOption("--device")) {
            const std::optional<std::string> value = valueOf("--device");
            if (!value || value->empty()) {
                return usageError("--device needs a device path (see receiver-updater-cli list)");
            }
            line.devicePath = *value;
        } else {
            return usageError("unknown option '" + std::string(argument) + "' for " + std::string(command));
        }
    }
    if (line.devicePath && line.all) {
        return usageError("--device names one receiver; it cannot go with --all or --watch");
    }
    return {line, {}};
}

std::string helpText() {
    return R"(usage: receiver-updater-cli list   [--json]
       receiver-updater-cli update [--firmware FILE.hex] [--device PATH | --all] [--watch] [--json]
       receiver-updater-cli --help | --version

Rewrites the application firmware of wireless-controller receivers through
their boot loader. To put a receiver in boot-loader mode, hold its reset
button while you plug it in.

Commands:
  list              every receiver present: its mode (boot loader or normal),
                    device path and port; for one in boot-loader mode also the
                    boot-loader version, device ID and configuration words
                    (read only: nothing is written, the application is not
                    started). "no access": this user may not open it; "busy":
                    another process is updating it.
  update            checks the image, then writes it to the receiver in
                    boot-loader mode, verifies it, starts the application and
                    waits (at most 10 s) until the receiver is back in normal
                    mode. With several receivers present, name one with
                    --device or take all with --all.

Options:
  --firmware FILE   the firmware to write (Intel HEX); default: the built-in
                    image
  --device PATH     update the receiver at PATH only (a path from list)
  --all             update every receiver in boot-loader mode, all at once
  --watch           as --all, then stay and update each receiver that arrives
                    in boot-loader mode, with a running tally. Ctrl-C once:
                    take no more receivers and let the runs under way finish;
                    twice: stop them
  --json            one JSON object a line on standard output (below)
  -v, --verbose     the protocol's diagnostics on standard error
  -h, --help        this text
  --version         the program's version

Ctrl-C during an update stops it at the next packet; the application is not
started, and the receiver stays in boot-loader mode, ready for another try.

JSON lines (--json); every one has "event", and each about a receiver its
"path" and "port" (the port is "" when not known):
  {"event":"receiver","path":P,"port":Q,"mode":"bootloader"|"normal",
   "access":"ok"|"no-access"|"busy"|"no-answer", "bootLoaderVersion":N,
   "deviceId":"00a31601","config":["0x...","0x..."]}          (list)
  {"event":"firmware","file":F,"length":N,"start":"0x...","checksum":"0x..."}
  {"event":"found","path":P,"port":Q,"mode":"bootloader"}
  {"event":"connected","path":P,"port":Q,"bootLoaderVersion":N,"deviceId":"00a31601"}
  {"event":"progress","path":P,"port":Q,"written":N,"total":N}
  {"event":"verified","path":P,"port":Q,"checksum":"0x1a2b"}
  {"event":"result","path":P,"port":Q,"ok":true|false,"reason":R,"message":M}
  {"event":"tally","updated":N,"failed":N}                      (--watch)
  {"event":"error","reason":R,"message":M}                      (no receiver, bad file)
R is one of updated, programming-failed, connect-failed, not-back,
not-matched, no-access, busy, no-receiver, stand-in-refused, bad-firmware,
interrupted.

Exit status:
  0    every update verified and every receiver back in normal mode
  1    an update failed
  2    usage error, or a firmware file that cannot be written (nothing was
       written; also the demonstration image on a real receiver)
  3    no receiver in boot-loader mode
  4    a receiver is present but cannot be opened, or another process holds it
  130  interrupted (Ctrl-C)
With several receivers: 1 if any update failed, else 4 if any could not be
opened, else 0. list exits 0, even with no receiver, or 4 (or 3 when the
HID devices cannot be listed at all).

Environment:
  RECEIVER_UPDATER_EMULATOR=SOCKET  use the receiver emulator behind SOCKET
                                    instead of the real HID bus
)";
}

}  // namespace updater::cli
