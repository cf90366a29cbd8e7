/*
 * Picks the embedded translation that serves the user best and installs it, together with Qt's
 * own, for the lifetime of a LocaleTranslations object. The constructor lists the embedded .qm
 * files, scores them against the user's languages in order of preference, and sets QLocale's
 * default before it loads anything; the destructor undoes these steps. An empty language stands
 * for English throughout, and no translator is installed for it.
 */
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace updater {
namespace {

constexpr auto kTranslationFolder = ":/i18n";
constexpr auto kTranslationPrefix = "receiver-updater_";
constexpr auto kTranslationSuffix = ".qm";
constexpr auto kQtTranslationName = "qtbase";  // QMessageBox, QFileDialog, ...

// How well `wanted` is served by a translation into `offered`: 0 not at all.
int servingScore(const QLocale& wanted, const QLocale& offered) {
    if (wanted.language() != offered.language()) {
        return 0;
    }
    // Simplified and Traditional Chinese are different scripts: never one for the other.
    if (wanted.script() != QLocale::AnyScript && wanted.script() != offered.script()) {
        return 0;
    }
    // For a wanted pt_BR, a pt_BR translation scores 2 and one for another territory in the same
    // script scores 1.
    return wanted.territory() == offered.territory() ? 2 : 1;
}

}  // namespace

QStringList translatedLanguages() {
    QStringList languages;
    const QString prefix = QString::fromLatin1(kTranslationPrefix);
    const QString suffix = QString::fromLatin1(kTranslationSuffix);
    for (const QString& file : QDir(QString::fromLatin1(kTranslationFolder)).entryList(QDir::Files, QDir::Name)) {
        if (file.startsWith(prefix) && file.endsWith(suffix)) {
            // "receiver-updater_de.qm" has 22 characters; less 17 for the prefix and 3 for the
            // suffix, 2 are left: "de".
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
        }
    }
    return languages;
}

QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translated) {
    for (const QString& tag : uiLanguages) {
        const QLocale wanted(tag);
        // English ends the search even when a later language has a translation: "fr", "en", "de"
        // without a French one gives English, not German.
        if (wanted.language() == QLocale::English) {
            return {};
        }
        QString best;
        int bestScore = 0;
        for (const QString& language : translated) {
            const int score = servingScore(wanted, QLocale(language));
            // Strictly greater, so the first of equally good translations is kept.
            if (score > bestScore) {
                best = language;
                bestScore = score;
            }
        }
        if (!best.isEmpty()) {
            return best;
        }
    }
    return {};
}

LocaleTranslations::LocaleTranslations(const QStringList& uiLanguages)
    : language_(chooseLanguage(uiLanguages, translatedLanguages())) {
    // The pictures follow QLocale's default locale; English ones for English.
    QLocale::setDefault(language_.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language_));
    if (language_.isEmpty()) {
        return;
    }
    if (application_.load(QString::fromLatin1(kTranslationFolder) + QLatin1Char('/') +
                          QString::fromLatin1(kTranslationPrefix) + language_ +
                          QString::fromLatin1(kTranslationSuffix))) {
        applicationInstalled_ = QCoreApplication::installTranslator(&application_);
    }
    // Missing only when Qt's translations are not installed: Qt's words stay English then.
    if (qt_.load(QLocale(language_), QString::fromLatin1(kQtTranslationName), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
}

LocaleTranslations::~LocaleTranslations() {
    // previousDefault_ was default-constructed, and so took the default locale of that moment,
    // before the constructor's body changed it.
    QLocale::setDefault(previousDefault_);
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
    }
    if (applicationInstalled_) {
        QCoreApplication::removeTranslator(&application_);
    }
}

}  // namespace updater
