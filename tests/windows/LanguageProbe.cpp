// Prints the language the programs choose from the system's settings and
// one word in it, for language-test.cmake.

#include "translations/Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const updater::LocaleTranslations translations;
    const QString language = translations.language().isEmpty() ? QStringLiteral("en") : translations.language();
    std::printf("%s\n", language.toUtf8().constData());
    return 0;
}
