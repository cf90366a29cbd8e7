#pragma once
// The command line of receiver-updater-cli, read into what it asks for.

#include "update/Verdict.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater::cli {

// Exit statuses, documented in --help and the README.
// The exit statuses (kExitUpdated and the others) are update/Verdict.h's.

enum class Command { Help, Version, List, Update };

struct CommandLine {
    Command command = Command::Help;
    bool json = false;
    bool all = false;
    bool watch = false;  // implies all
    bool verbose = false;
    std::optional<std::filesystem::path> firmwareFile;
    std::optional<std::string> devicePath;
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
