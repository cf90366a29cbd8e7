#pragma once
// Which image the window writes, settled before it opens: a file named with
// --firmware, or the built-in image; and a build that carries only the
// demonstration image, started on the real HID bus, asks for the receiver's
// firmware file before it touches any device.

#include "image/FirmwareFile.h"
#include "ui/LeftoverFile.h"
#include "ui/Prompts.h"
#include "update/FirmwareSource.h"
#include "update/Verdict.h"

#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace updater {

// The window's exit statuses are the command line's (update/Verdict.h):
// kExitUsage for a bad argument, or a firmware file that fails its checks.

struct WindowCommandLine {
    std::optional<std::filesystem::path> firmwareFile;  // --firmware FILE, made absolute
    bool help = false;
    std::optional<std::filesystem::path> historyFile = {};  // --history FILE: the runs recorded there
    bool noHistory = false;                                 // --no-history: recorded nowhere
    // --device-id ID[,ID...]: the receivers every image is for, instead of the build's.
    std::optional<std::vector<std::uint32_t>> deviceIds = {};
};

// The shape of the command line's cli::ParsedCommandLine.
struct ParsedWindowCommandLine {
    std::optional<WindowCommandLine> commandLine;
    std::string error;  // when commandLine is empty: what is wrong, for a usage error
};

// Reads the arguments after the program's name (Qt's own already taken out):
// --firmware FILE, --firmware=FILE, --history FILE, --history=FILE,
// --no-history, --device-id IDS, --device-id=IDS, --help. A --help before
// a wrong argument wins: the usage is what was asked for, not a refusal.
ParsedWindowCommandLine parseWindowCommandLine(const QStringList& arguments);

// The usage text for --help and for a bad argument.
std::string usageText();

struct StartupFirmware {
    FirmwareSource source;                // what the window writes
    std::optional<CheckedFirmware> file;  // a file the user gave, to confirm and never delete
    std::vector<OfferedFile> offered;     // every file offered (argument, dialog), taken or refused
    std::optional<int> exitStatus;        // set: do not open the window, exit with this
};

// Settles the image: the named file (refused with its error, on standard
// error and in a box, with kExitUsage), or the built-in image; on the real
// HID bus (`realHidBus`) a build whose built-in image is the demonstration
// stand-in says so and asks for a file until one passes or the user cancels
// (kExitUpdated, nothing touched).
StartupFirmware chooseStartupFirmware(const WindowCommandLine& commandLine, bool realHidBus, Prompts& prompts,
                                      std::ostream& errors);

}  // namespace updater
