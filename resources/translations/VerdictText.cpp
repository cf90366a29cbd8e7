#include "translations/VerdictText.h"

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace updater {

namespace {

QString translatedVerdictWords(const char* source) { return QCoreApplication::translate(kVerdictWordsContext, source); }

}  // namespace

QString wordingText(const Wording& wording, const char* context) {
    const std::string format(wording.format);
    //: Joins two items of a list (device IDs): the list so far, then the next.
    const QString joiner = translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict", "%1, %2"));
    return withValues(QCoreApplication::translate(context, format.c_str()), wording.values, joiner);
}

QString verdictText(const VerdictWords& words) {
    QString text = wordingText(words.said, kVerdictWordsContext);
    if (words.cause) {
        QString cause = wordingText(*words.cause, kVerdictWordsContext);
        if (!words.command.empty()) {
            //: A command of the boot loader (GetVersion, ContinueData, ...), then what went wrong in its exchange.
            cause = translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict", "%1: %2"))
                        .arg(QString::fromStdString(words.command), cause);
        }
        //: A message, then in parentheses the detail that says where or why.
        text = translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict", "%1 (%2)")).arg(text, cause);
    }
    if (words.then) {
        //: Joins two parts of one line: what happened, then what follows from it.
        text = translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict", "%1; %2"))
                   .arg(text, wordingText(*words.then, kVerdictWordsContext));
    }
    return text;
}

QString accessAdviceText(const AccessAdvice& advice) {
    const QString node = QString::fromStdString(advice.refused);
    if (!advice.byUdevRule) {
        // Windows: no rule stands between a user and a receiver, so what
        // keeps it shut is another program, or the system's own reason.
        return translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict",
                                                        "The receiver cannot be opened (%1). Windows lets every user "
                                                        "open receivers: close any other program that may be using the "
                                                        "receiver, then unplug it and plug it in again."))
            .arg(node);
    }
    const QString remedy =
        advice.installedRule
            ? translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict",
                                                       "The receiver at %1 is plugged in, but this user may not open "
                                                       "it. The udev rule that lets users open receivers is installed "
                                                       "(%2): if you are logged in at this computer's seat, unplug the "
                                                       "receiver and plug it in again."))
                  .arg(node, QString::fromStdString(advice.installedRule->string()))
            : translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict",
                                                       "The receiver at %1 is plugged in, but this user may not open "
                                                       "it. To let your user open receivers without root, run these "
                                                       "commands in a terminal, then unplug the receiver and plug it "
                                                       "in again:\n\n%2"))
                  .arg(node, QString::fromStdString(advice.installCommands));
    return remedy + QStringLiteral("\n\n") +
           translatedVerdictWords(QT_TRANSLATE_NOOP("Verdict",
                                                    "Without a seat (a remote session, say), the rule lets in the "
                                                    "members of the group %1: add your user with this command in a "
                                                    "terminal, then log in again:\n\n%2"))
               .arg(QString::fromStdString(advice.group), QString::fromStdString(advice.groupCommand));
}

QString verdictNameText(Verdict verdict) { return wordingText(verdictName(verdict), kVerdictWordsContext); }

}  // namespace updater
