#pragma once
// The application object: it speaks the user's language (chosen from the
// system's locale, English otherwise), and an exception that escapes an event
// handler is shown to the user instead of ending the process unexplained.

#include <QApplication>

#include "translations/Translations.h"

#include <functional>

namespace updater {

class UpdaterApplication final : public QApplication {
public:
    UpdaterApplication(int& argc, char** argv);

    // Delivers the event; an exception thrown by its handler is caught here
    // and handed to the reporter (by default a message box).
    bool notify(QObject* receiver, QEvent* event) override;

    // Replaces the message box, e.g. in tests.
    void setExceptionReporter(std::function<void(const QString& what)> reporter);
    int escapedExceptions() const { return escapedExceptions_; }

    // The language the window speaks: "de", "zh_CN", ...; empty for English.
    const QString& language() const { return translations_.language(); }

private:
    LocaleTranslations translations_;
    std::function<void(const QString& what)> reporter_;
    int escapedExceptions_ = 0;
};

// The message-box text for an exception that escaped a handler.
QString escapedExceptionText(const QString& what);

}  // namespace updater
