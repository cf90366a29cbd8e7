// receiver-updater-cli: lists receivers and updates their firmware from the
// command line, on the same update run and device backends as the window.

#include "CliText.h"
#include "SignalRequests.h"
#include "cli/Commands.h"
#include "device/Backend.h"
#include "host/Console.h"
#include "host/ShownText.h"
#include "translations/Translations.h"
#include "update/RunHistory.h"

#include <QCoreApplication>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef UPDATER_VERSION
#error "UPDATER_VERSION must be defined by the build"
#endif

namespace {

// Device errors (hidapi's text, udev) with --verbose; dropped otherwise.
class StandardErrorLog final : public updater::Log {
public:
    explicit StandardErrorLog(bool on) : on_(on) {}
    void write(updater::LogArea, std::string_view message) override {
        if (on_) {
            std::cerr << updater::shownText(message) << '\n';
        }
    }

private:
    bool on_;
};

// For a command that Ctrl-C simply ends: no request ever waits.
class ImmediateStop final : public updater::cli::StopRequests {
public:
    updater::Waitable waitable() const override { return {}; }
    int take() override { return 0; }
};

}  // namespace

int main(int argc, char* argv[]) {
    using namespace updater;
    using namespace updater::cli;

    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    // Ctrl-C before the choice below ends the program as usual: nothing has
    // been opened yet. A reader that goes away (| head) must not end an
    // update in the middle of the image, and a Windows console must show
    // the UTF-8 text as it is (host/Console.h).
    const ConsoleStreams consoleStreams;
    // For the translations only: no event loop runs.
    QCoreApplication application(argc, argv);
    // The words in the user's language, chosen from the system's locale as
    // the window chooses; --json output is for programs and stays English.
    const bool json = std::ranges::find(arguments, std::string_view("--json")) != arguments.end();
    std::optional<LocaleTranslations> translations;
    if (!json) {
        translations.emplace();
    }

    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.commandLine) {
        std::cerr << "receiver-updater-cli: " << shownText(parsed.error) << '\n'
                  << CliText::tr("Try 'receiver-updater-cli --help'.").toStdString() << '\n';
        return kExitUsage;
    }
    const CommandLine& commandLine = *parsed.commandLine;
    if (commandLine.command == Command::Help) {
        std::cout << helpText();
        return kExitUpdated;
    }
    if (commandLine.command == Command::Version) {
        std::cout << "receiver-updater-cli " << UPDATER_VERSION << '\n';
        return kExitUpdated;
    }
    const std::optional<std::filesystem::path> historyFile =
        commandLine.historyFile ? commandLine.historyFile : defaultHistoryFile();
    if (commandLine.command == Command::History) {
        return showHistory(commandLine, historyFile, std::cout, std::cerr, terminalColumns() > 0);
    }

    // An update takes Ctrl-C as a request to stop at the next packet: the
    // signals are blocked before any thread exists, in all of them. A list
    // only reads, and Ctrl-C ends it at once.
    std::optional<SignalRequests> signalRequests;
    ImmediateStop immediateStop;
    if (commandLine.command == Command::Update) {
        try {
            signalRequests.emplace();
        } catch (const std::system_error& failure) {
            // Ctrl-C would be dead for the whole update: none is begun.
            std::cerr << "receiver-updater-cli: "
                      << text(CliText::tr("%1; nothing was written").arg(qs(shownText(failure.what())))) << '\n';
            return kExitFailed;
        }
    }
    StopRequests& stopRequests = signalRequests ? static_cast<StopRequests&>(*signalRequests) : immediateStop;

    StandardErrorLog deviceLog(commandLine.verbose);
    // Each receiver's update runs on a thread of its own, which a write may hold.
    DeviceBackend backend = selectDeviceBackend(deviceLog);
    const bool emulated = !backend.emulatorSocket.empty();
    if (emulated) {
        // A stale export must not pass an emulated update off as a real one.
        std::cerr << "receiver-updater-cli: "
                  << text(CliText::tr("the receivers are the receiver emulator's at %1, not real ones "
                                      "(RECEIVER_UPDATER_EMULATOR is set)")
                              .arg(qs(shownText(backend.emulatorSocket))))
                  << '\n';
    }
    const std::unique_ptr<Output> output = commandLine.json
                                               ? makeJsonOutput(std::cout, std::cerr, emulated)
                                               : makeTextOutput(std::cout, std::cerr, terminalColumns(), emulated);
    CommandServices services{Devices{*backend.bus, backend.registerNotices}, *output, stopRequests};
    // Recording never costs an update: a history that cannot be written is told once.
    const auto historyProblem = [&output](const std::string& detail) {
        output->note(text(CliText::tr("the history of updates cannot be written (%1); the update goes on without it")
                              .arg(qs(shownText(detail)))));
    };
    std::optional<RunHistory> history;
    if (commandLine.command == Command::Update && !commandLine.noHistory) {
        if (historyFile) {
            history.emplace(HistoryFile(*historyFile, !commandLine.historyFile),
                            HistoryWriter{"receiver-updater-cli", UPDATER_VERSION, emulated},
                            [historyProblem](const HistoryProblem& problem) { historyProblem(problem.detail); });
            services.history = &*history;
        } else {
            historyProblem("HOME is not set");
        }
    }
    return commandLine.command == Command::List ? listReceivers(commandLine, services)
                                                : updateReceivers(commandLine, services);
}
