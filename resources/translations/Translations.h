#pragma once

// The user's language: which of the table's languages serves the user best,
// and the set-up that makes Qt speak it. The translations (.qm, compiled from
// resources/translations/receiver-updater_<lang>.ts) are embedded at
// ":/i18n/receiver-updater_<lang>.qm"; the pictures of each language are
// embedded under the same names as the English ones, and Qt's resource system
// picks them by QLocale's default locale. Qt's own words (message-box
// buttons, the file dialog) come from Qt's translations, installed with Qt
// (Debian: qt6-translations-l10n).

#include "image/FirmwareFile.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <string>
#include <vector>

namespace updater {

// The languages with embedded translations, as their files name them: "de",
// "pt_BR", "zh_TW", ...
QStringList translatedLanguages();

// The language of `translated` that best serves someone who reads
// `uiLanguages` (most wanted first, as QLocale::uiLanguages() lists them), or
// an empty string for English. A language is served by a translation into
// the same language and script, preferably for the same territory; English,
// when it comes first, is taken as it is.
QString chooseLanguage(const QStringList& uiLanguages, const QStringList& translated);

// `format` with each %N replaced by the Nth value, in one pass, as
// Wording::english() does in English.
QString withValues(const QString& format, const std::vector<std::string>& values);

// Why an image was refused, in the user's language: "<file>:<line>: <reason>"
// with the reason translated (context "ImageCheck"); the English error when
// the refusal carries no reason in words (the built-in image's, a build's
// fault).
QString firmwareRefusalText(const FirmwareCheckResult& checked);

// For as long as it lives: the application's words and Qt's in the chosen
// language, and QLocale's default set to that language, so that the resource
// system gives its pictures. Construct it after the QCoreApplication.
class LocaleTranslations {
public:
    explicit LocaleTranslations(const QStringList& uiLanguages = QLocale::system().uiLanguages());
    ~LocaleTranslations();
    LocaleTranslations(const LocaleTranslations&) = delete;
    LocaleTranslations& operator=(const LocaleTranslations&) = delete;

    // The chosen language ("de", "zh_CN", ...), empty for English.
    const QString& language() const { return language_; }

private:
    QLocale previousDefault_;
    QString language_;
    QTranslator application_;
    QTranslator qt_;
    bool applicationInstalled_ = false;
    bool qtInstalled_ = false;
};

}  // namespace updater
