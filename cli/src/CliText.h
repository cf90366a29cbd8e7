#pragma once
// The command line's words, translated through Qt's translation files like
// the window's: CliText::tr("...").

#include <QCoreApplication>
#include <QString>

#include <string>

namespace updater::cli {

class CliText {
    Q_DECLARE_TR_FUNCTIONS(CliText)
};

inline std::string text(const QString& translated) { return translated.toStdString(); }
inline QString qs(const std::string& value) { return QString::fromStdString(value); }

}  // namespace updater::cli
