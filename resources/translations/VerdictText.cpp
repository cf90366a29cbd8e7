#include "translations/VerdictText.h"

#include "translations/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cctype>

namespace updater {

namespace {

bool isWholeNumber(const std::string& value) {
    // "0042" is a code, not an amount.
    const bool leadingZero = value.size() > 1 && value.front() == '0';
    return !value.empty() && !leadingZero &&
           std::ranges::all_of(value, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

QString translatedVerdictWords(const char* source) { return QCoreApplication::translate(kVerdictWordsContext, source); }

}  // namespace

QString wordingText(const Wording& wording, const char* context) {
    std::vector<std::string> values;
    values.reserve(wording.values.size());
    for (const std::string& value : wording.values) {
        values.push_back(isWholeNumber(value) && value.size() < 20
                             ? QLocale().toString(static_cast<qulonglong>(std::stoull(value))).toStdString()
                             : value);
    }
    const std::string format(wording.format);
    return withValues(QCoreApplication::translate(context, format.c_str()), values);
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
