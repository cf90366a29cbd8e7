#include "ui/StartupFirmware.h"

#include "ui/PathText.h"

#include "host/ShownText.h"
#include "image/DeviceIds.h"
#include "translations/Translations.h"

#include <QCoreApplication>

#include <system_error>

namespace updater {
namespace {

constexpr std::string_view kFirmwareOption = "--firmware";
constexpr std::string_view kHistoryOption = "--history";
constexpr std::string_view kDeviceIdOption = "--device-id";

// Made absolute at once, so that the path goes on naming the same file if the current directory
// changes later. If that fails, the path stays as it was given and the error shows up when the
// file is used.
std::filesystem::path absolutePath(const std::string& given) {
    const std::filesystem::path named = pathFromQt(QString::fromStdString(given));
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(named, error);
    return error ? named : path;
}

// In English on standard error, translated in the message box.
constexpr const char* kStandInNotice = QT_TRANSLATE_NOOP(
    "StartupFirmware",
    "This receiver-updater carries a demonstration image, not the receiver's firmware: writing it to a real "
    "receiver would leave the receiver without a working application. Choose the receiver's firmware file "
    "(Intel HEX, .hex), or start receiver-updater with --firmware FILE.hex.");

}  // namespace

std::string usageText() {
    return "usage: receiver-updater [--firmware FILE.hex] [--device-id ID[,ID...]]\n"
           "                        [--history FILE | --no-history]\n"
           "  --firmware FILE.hex  write this Intel HEX image instead of the built-in one\n"
           "  --device-id ID[,ID...]\n"
           "                       write only to a receiver whose boot loader reports one of\n"
           "                       these device IDs (hex); default: the IDs the build names\n"
           "  --history FILE       record each update in FILE instead of\n"
           "                       $XDG_STATE_HOME/receiver-updater/history.jsonl\n"
           "  --no-history         record nothing\n";
}

// Reads the arguments from left to right and stops at the first one it cannot take. The result
// holds either the settings or an error text, not both. A second --firmware or --device-id is
// refused, whereas a second --history replaces the first.
ParsedWindowCommandLine parseWindowCommandLine(const QStringList& arguments) {
    WindowCommandLine line;
    // Help that was already asked for wins over a later mistake: "--help --bogus" gives the
    // settings with help set and no error, while "--bogus --help" is refused, as the loop ends
    // before it reaches --help.
    const auto refused = [&line](std::string error) {
        return line.help ? ParsedWindowCommandLine{std::move(line), {}}
                         : ParsedWindowCommandLine{std::nullopt, std::move(error)};
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i].toStdString();
        std::optional<std::string> file;
        if (argument == "--help" || argument == "-h") {
            line.help = true;
            continue;
        }
        if (argument == "--no-history") {
            line.noHistory = true;
            continue;
        }
        // The "=" is part of the test, so that "--historyfile" does not pass for this option and
        // ends as an unknown argument.
        if (argument == kHistoryOption || argument.starts_with(std::string(kHistoryOption) + "=")) {
            const bool separate = argument == kHistoryOption;
            if (separate && i + 1 >= arguments.size()) {
                return refused("--history needs a file");
            }
            // The separate form takes the next argument and moves i past it, so that the loop does
            // not read the file as an option. In the joined form the name starts after the "=":
            // for "--history=log" the option has 9 characters, and substr(10) gives "log".
            const std::string history =
                separate ? arguments[++i].toStdString() : argument.substr(kHistoryOption.size() + 1);
            if (history.empty()) {
                return refused("--history needs a file");
            }
            line.historyFile = absolutePath(history);
            continue;
        }
        if (argument == kDeviceIdOption || argument.starts_with(std::string(kDeviceIdOption) + "=")) {
            const bool separate = argument == kDeviceIdOption;
            // Stays empty both when the list cannot be parsed and when no argument follows, so one
            // check below refuses both.
            std::optional<std::vector<std::uint32_t>> ids;
            if (!separate) {
                ids = parseDeviceIds(std::string_view(argument).substr(kDeviceIdOption.size() + 1));
            } else if (i + 1 < arguments.size()) {
                ids = parseDeviceIds(arguments[++i].toStdString());
            }
            if (!ids) {
                return refused("--device-id needs device IDs in hex, apart by commas (00a31601,00a31602)");
            }
            if (line.deviceIds) {
                return refused("--device-id given twice");
            }
            line.deviceIds = std::move(ids);
            continue;
        }
        if (argument == kFirmwareOption) {
            if (i + 1 >= arguments.size()) {
                return refused("--firmware needs a file");
            }
            file = arguments[++i].toStdString();
        } else if (argument.starts_with(std::string(kFirmwareOption) + "=")) {
            file = argument.substr(kFirmwareOption.size() + 1);
        } else {
            return refused("unknown argument: " + argument);
        }
        // Both forms meet here: "--firmware=" and an empty separate argument are refused alike.
        if (file->empty()) {
            return refused("--firmware needs a file");
        }
        if (line.firmwareFile) {
            return refused("--firmware given twice");
        }
        line.firmwareFile = absolutePath(*file);
    }
    // Checked after the loop, so that the order of the two options makes no difference.
    if (line.historyFile && line.noHistory) {
        return refused("--history and --no-history cannot go together");
    }
    return {std::move(line), {}};
}

StartupFirmware chooseStartupFirmware(const WindowCommandLine& commandLine, bool realHidBus, Prompts& prompts,
                                      std::ostream& errors) {
    StartupFirmware chosen;
    if (commandLine.firmwareFile) {
        // Noted before the check, so that a refused file counts as offered too:
        // removeLeftoverFirmwareFile keeps a file that it finds among the offered ones.
        chosen.offered.push_back(offeredFile(*commandLine.firmwareFile));
        FirmwareCheckResult checked = checkFirmware(*commandLine.firmwareFile);
        if (!checked.firmware) {
            errors << "receiver-updater: " << shownText(checked.error) << "\nNothing was written.\n";
            prompts.explain(QCoreApplication::translate(
                                "StartupFirmware", "This firmware file cannot be written; nothing was written.\n\n%1")
                                .arg(firmwareRefusalText(checked)));
            chosen.exitStatus = kExitUsage;
            return chosen;
        }
        // The source is made before the next line moves the firmware out of checked; the other way
        // round it would be made from a moved-from object.
        chosen.source = firmwareSourceOf(*checked.firmware, commandLine.deviceIds);
        chosen.file = std::move(checked.firmware);
        return chosen;
    }

    FirmwareCheckResult builtIn = checkBuiltInFirmware();
    if (!builtIn.firmware) {
        errors << "receiver-updater: " << shownText(builtIn.error) << '\n';
        prompts.explain(QString::fromStdString(builtIn.error));
        chosen.exitStatus = kExitFailed;
        return chosen;
    }
    chosen.source = firmwareSourceOf(*builtIn.firmware, commandLine.deviceIds);
    if (!builtIn.firmware->summary.standIn || !realHidBus) {
        return chosen;
    }

    errors << "receiver-updater: " << kStandInNotice << '\n';
    prompts.explain(QCoreApplication::translate("StartupFirmware", kStandInNotice));
    // Asks again after each refused file; the loop ends only with a usable file or with a
    // dismissed dialog.
    for (;;) {
        const std::optional<std::filesystem::path> file = prompts.chooseFirmwareFile();
        if (!file) {
            errors << "receiver-updater: no firmware file chosen; nothing was touched.\n";
            chosen.exitStatus = kExitUpdated;
            return chosen;
        }
        chosen.offered.push_back(offeredFile(*file));
        FirmwareCheckResult checked = checkFirmware(*file);
        if (checked.firmware && checked.firmware->summary.standIn) {
            checked = {std::nullopt, file->string() + ": the demonstration image again, not the receiver's firmware"};
        }
        if (checked.firmware) {
            chosen.source = firmwareSourceOf(*checked.firmware, commandLine.deviceIds);
            chosen.file = std::move(checked.firmware);
            return chosen;
        }
        errors << "receiver-updater: " << shownText(checked.error) << '\n';
        prompts.explain(QCoreApplication::translate("StartupFirmware", "This firmware file cannot be written.\n\n%1")
                            .arg(firmwareRefusalText(checked)));
    }
}

}  // namespace updater
