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

QString verdictNameText(Verdict verdict) { return wordingText(verdictName(verdict), kVerdictWordsContext); }

}  // namespace updater
