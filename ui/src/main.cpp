// The entry point: settles the firmware to write, builds the window on the
// chosen device backend and runs the event loop until the window has closed.

#include "device/Backend.h"
#include "host/ShownText.h"
#include "ui/CloseSignals.h"
#include "ui/Prompts.h"
#include "ui/QtHost.h"
#include "ui/StartupFirmware.h"
#include "ui/UpdaterApplication.h"
#include "ui/UpdaterWindow.h"
#include "update/RunHistory.h"

#include <QGuiApplication>
#include <QMetaObject>

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    using namespace updater;
    // A log reader that has gone (`2>&1 | tee log`, then Ctrl-C) must not
    // end the window in the middle of an update: a write to it fails instead.
    // (Windows has no SIGPIPE: a write to a closed pipe fails there anyway.)
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    try {
        // Before the application makes any thread: Ctrl-C, a closed terminal
        // or SIGTERM must not end the window in the middle of an image.
        CloseSignals closeSignals;
        UpdaterApplication application(argc, argv);
        // Taken as the close box: every window is asked to close, and the
        // updater's window waits for its run to end first.
        closeSignals.watch([] { QApplication::closeAllWindows(); });
        // Links the window to its desktop entry (Wayland takes the entry's id from this).
        QGuiApplication::setDesktopFileName(QStringLiteral(UPDATER_APP_ID));

        const ParsedWindowCommandLine parsed = parseWindowCommandLine(QCoreApplication::arguments().mid(1));
        if (!parsed.commandLine) {
            std::cerr << "receiver-updater: " << shownText(parsed.error) << '\n' << usageText();
            return kExitUsage;
        }
        const WindowCommandLine& commandLine = *parsed.commandLine;
        if (commandLine.help) {
            std::cout << usageText();
            return kExitUpdated;
        }

        SystemClock clock;
        QtLog log;

        // Before any device is looked at: a file that fails, or a cancelled
        // choice, ends here.
        QtPrompts prompts;
        StartupFirmware firmware = chooseStartupFirmware(commandLine, usesRealHidBus(), prompts, std::cerr);
        if (firmware.exitStatus) {
            return *firmware.exitStatus;
        }

        // The exchange runs on the window's receiver thread, never on the
        // window's own: a write the receiver does not take holds only that
        // thread, so it is made there with no hand-off.
        DeviceBackend backend = selectDeviceBackend(log);
        if (!backend.emulatorSocket.empty()) {
            // A stale export must not pass an emulated update off as a real one.
            std::cerr << "receiver-updater: "
                      << QCoreApplication::translate("UpdaterApplication",
                                                     "the receivers are the receiver emulator's at %1, "
                                                     "not real ones (RECEIVER_UPDATER_EMULATOR is set)")
                             .arg(QString::fromStdString(shownText(backend.emulatorSocket)))
                             .toStdString()
                      << '\n';
        }
        // Recording never costs an update: a history that cannot be written is
        // told once, on standard error and in a box beside the window. The
        // history tells it on a thread of its own: the box is shown on the
        // window's, once the window is there.
        const auto windowPrompts = std::make_shared<QtPrompts>();
        const auto historyProblem = [weakPrompts = std::weak_ptr<QtPrompts>(windowPrompts)](const std::string& detail) {
            const QString shown = QString::fromStdString(shownText(detail));
            std::cerr << "receiver-updater: "
                      << QCoreApplication::translate("CliText",
                                                     "the history of updates cannot be written (%1); the "
                                                     "update goes on without it")
                             .arg(shown)
                             .toStdString()
                      << '\n';
            QMetaObject::invokeMethod(
                qApp,
                [weakPrompts, shown] {
                    if (const std::shared_ptr<QtPrompts> beside = weakPrompts.lock()) {
                        beside->show(PromptKind::Warning,
                                     QCoreApplication::translate("Prompts",
                                                                 "The history of updates cannot be written "
                                                                 "(%1). The update goes on without it.")
                                         .arg(shown));
                    }
                },
                Qt::QueuedConnection);
        };
        std::optional<RunHistory> history;
        const std::optional<std::filesystem::path> historyFile =
            commandLine.historyFile ? commandLine.historyFile : defaultHistoryFile();
        if (!commandLine.noHistory) {
            if (historyFile) {
                history.emplace(HistoryFile(*historyFile, !commandLine.historyFile),
                                HistoryWriter{"receiver-updater", UPDATER_VERSION, !backend.emulatorSocket.empty()},
                                [historyProblem](const HistoryProblem& problem) { historyProblem(problem.detail); });
            } else {
                historyProblem("HOME is not set");
            }
        }
        WindowServices services{*backend.bus, backend.registerNotices, clock, log};
        services.history = history ? &*history : nullptr;
        services.emulatorSocket = backend.emulatorSocket;
        services.firmware = firmware.source;
        services.deviceIds = commandLine.deviceIds;
        services.firmwareFile = std::move(firmware.file);
        services.offeredFiles = std::move(firmware.offered);
        services.prompts = windowPrompts;
        UpdaterWindow window(std::move(services));
        windowPrompts->setParent(&window);  // its boxes belong to the window and close with it
        window.showWithItsFirstScreen([&window] { window.flow().confirmFirmwareFile(); });
        application.exec();
        return application.escapedExceptions() == 0 ? kExitUpdated : kExitFailed;
    } catch (const std::exception& error) {
        std::cerr << "receiver-updater: " << shownText(error.what()) << '\n';
    } catch (...) {
        std::cerr << "receiver-updater: unexpected error\n";
    }
    return kExitFailed;
}
