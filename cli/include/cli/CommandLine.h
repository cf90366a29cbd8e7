#pragma once
// The command line of receiver-updater-cli, read into what it asks for.

#include "update/Verdict.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater::cli {

// Exit statuses, documented in --help, the manual page and docs/command-line.md.
// The exit statuses (kExitUpdated and the others) are update/Verdict.h's.

enum class Command { Help, Version, List, Update, History };

struct CommandLine {
    Command command = Command::Help;
    bool json = false;
    bool all = false;
    bool watch = false;  // implies all
    // update --dry-run: everything checked, nothing written (ReceiverService's RunMode::DryRun).
    bool dryRun = false;
    bool verbose = false;
    std::optional<std::filesystem::path> firmwareFile;
    std::optional<std::string> devicePath;
    // update and history: --history FILE, the history kept elsewhere than
    // its default place; update: --no-history, no record at all.
    std::optional<std::filesystem::path> historyFile;
    bool noHistory = false;
    // history: --csv, and the filters --since DATE and --port PORT.
    bool csv = false;
    std::optional<std::chrono::system_clock::time_point> since;
    std::optional<std::string> port;
    // --device-id: the device IDs the firmware is for, in place of the build's.
    std::optional<std::vector<std::uint32_t>> deviceIds;
};

struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;  // when commandLine is empty: what is wrong, for a usage error
};

// Reads the arguments after the program's name.
ParsedCommandLine parseCommandLine(std::span<const std::string_view> arguments);

// The terminal width --help is laid out for.
inline constexpr std::size_t kHelpColumns = 79;

// The text of --help, its paragraphs wrapped to `columns` (the forms of the
// command line and of the JSON lines are as they are).
std::string helpText(std::size_t columns = kHelpColumns);

}  // namespace updater::cli
