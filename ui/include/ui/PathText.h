#pragma once
// A file's name as Qt gives it (a drop, the file dialog, an argument) made a
// path as the platform names it: with Windows' separators there, and every
// character kept (a path made of UTF-8 bytes would be read in the ANSI code
// page on Windows).

#include <QDir>
#include <QString>

#include <filesystem>

namespace updater {

inline std::filesystem::path pathFromQt(const QString& name) {
    return std::filesystem::path(QDir::toNativeSeparators(name).toStdU16String());
}

}  // namespace updater
