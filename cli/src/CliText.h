#pragma once
// The command line's words, translated through Qt's translation files like
// the window's: CliText::tr("...").

#include "host/NumberText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <span>
#include <string>

namespace updater::cli {

class CliText {
    Q_DECLARE_TR_FUNCTIONS(CliText)
};

inline std::string text(const QString& translated) { return translated.toStdString(); }
inline QString qs(const std::string& value) { return QString::fromStdString(value); }

// Two parts of one line, joined as the language joins them: Japanese and
// Chinese with their own full-width punctuation, not "; " and " (".
inline std::string joined(const std::string& first, const std::string& second) {
    //: Joins two parts of one line: what happened, then what follows from it.
    return text(CliText::tr("%1; %2").arg(qs(first), qs(second)));
}
inline std::string withDetail(const std::string& message, const std::string& detail) {
    //: A message, then in parentheses the detail that says where or why.
    return detail.empty() ? message : text(CliText::tr("%1 (%2)").arg(qs(message), qs(detail)));
}

// A size or count for a person to read, grouped as the user's language
// groups digits (18,708; 18.708; 18 708); --json keeps plain numbers.
inline QString shownNumber(std::uint64_t value) { return QLocale().toString(static_cast<qulonglong>(value)); }

}  // namespace updater::cli
