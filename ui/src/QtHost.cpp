/*
 * Passes each log message, once shownText has made it fit to show, to the Qt logging category of
 * its area. The messages are debug output and the categories start at warning level, so a logging
 * rule such as receiver.update.debug=true must enable them.
 */
#include "ui/QtHost.h"

#include "host/ShownText.h"

namespace updater {

Q_LOGGING_CATEGORY(protocolLog, "receiver.protocol", QtWarningMsg)
Q_LOGGING_CATEGORY(imageLog, "receiver.image", QtWarningMsg)
Q_LOGGING_CATEGORY(deviceLog, "receiver.device", QtWarningMsg)
Q_LOGGING_CATEGORY(updateLog, "receiver.update", QtWarningMsg)

void QtLog::write(LogArea area, std::string_view message) {
    // noquote() passes control characters through to standard error.
    const std::string shown = shownText(message);
    const QString text = QString::fromStdString(shown);
    switch (area) {
    case LogArea::Protocol: qCDebug(protocolLog).noquote() << text; return;
    case LogArea::Image: qCDebug(imageLog).noquote() << text; return;
    case LogArea::Device: qCDebug(deviceLog).noquote() << text; return;
    case LogArea::Update: qCDebug(updateLog).noquote() << text; return;
    }
}

}  // namespace updater
