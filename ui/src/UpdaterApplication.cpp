/*
 * Keeps exceptions thrown in event handlers from passing through Qt's event loop: notify() catches
 * them, counts them and hands their text to a reporter, by default a message box.
 */
#include "ui/UpdaterApplication.h"

#include "ui/WindowFont.h"

#include <QMessageBox>

#include <exception>

namespace updater {

QString escapedExceptionText(const QString& what) {
    return QCoreApplication::translate(
               "UpdaterApplication",
               "Something went wrong inside receiver-updater: %1\n\n"
               "If an update was under way it has ended as a failure, and the receiver stays in "
               "boot-loader mode: unplug it, plug it in again while holding its reset button, and "
               "press \"Update\" to try again.")
        .arg(what);
}

UpdaterApplication::UpdaterApplication(int& argc, char** argv)
    : QApplication(argc, argv), reporter_([](const QString& what) {
          QMessageBox::critical(nullptr, QStringLiteral("receiver-updater"), escapedExceptionText(what));
      }) {
    useWindowFont(*this);
}

// The reporter must not be empty: notify() calls it unchecked inside its catch blocks, where a new
// exception would escape.
void UpdaterApplication::setExceptionReporter(std::function<void(const QString& what)> reporter) {
    reporter_ = std::move(reporter);
}

bool UpdaterApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // Counted before the report, since the default box runs an event loop of its own and can
        // bring further events through notify() meanwhile.
        ++escapedExceptions_;
        reporter_(QString::fromUtf8(error.what()));
    } catch (...) {
        ++escapedExceptions_;
        reporter_(QCoreApplication::translate("UpdaterApplication", "an unknown error"));
    }
    return false;
}

}  // namespace updater
