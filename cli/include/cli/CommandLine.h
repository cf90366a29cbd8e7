#pragma once
// The command line of receiver-updater-cli, read into what it asks for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace updater::cli {

// Exit statuses, documented in --help and the README.
inline constexpr int kExitUpdated = 0;       // every update verified, every receiver back in normal mode
inline constexpr int kExitFailed = 1;        // an update failed
inline constexpr int kExitUsage = 2;         // a usage error or a firmware file that cannot be written; nothing written
inline constexpr int kExitNoReceiver = 3;    // no receiver in boot-loader mode
inline constexpr int kExitNoAccess = 4;      // a receiver is present but cannot be opened (or another process holds it)
inline constexpr int kExitInterrupted = 130;  // Ctrl-C

enum class Command { Help, Version, List, Update };

struct CommandLine {
    Command command = Command::Help;
    bool json = false;
    bool all = false;
    bool watch = false;  // implies all
    bool verbose = false;
    std::optional<std::filesystem::path> firmwareFile;
    std::optional<std::string> devicePath;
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
