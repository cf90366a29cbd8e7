#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "pictures/Pictures.h"
#include "translations/Translations.h"

namespace updater {
namespace {

QImage pictureIn(const QString& locale, Picture picture, bool doubleSize = false) {
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    QImage image(QString::fromStdString(pictureResourcePath(picture, doubleSize)));
    QLocale::setDefault(previous);
    return image;
}

const QStringList kAllLanguages{QStringLiteral("de"),    QStringLiteral("es"), QStringLiteral("fr"),
                                QStringLiteral("it"),    QStringLiteral("ja"), QStringLiteral("ko"),
                                QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN"),
                                QStringLiteral("zh_TW")};

TEST(Translations, EveryLanguageOfTheTableIsEmbedded) { EXPECT_EQ(translatedLanguages(), kAllLanguages); }

TEST(Translations, TheLanguageServesTheReaderBest) {
    struct Case {
        QStringList uiLanguages;
        QString expected;
    };
    const Case cases[] = {
        {{QStringLiteral("de-DE"), QStringLiteral("de")}, QStringLiteral("de")},
        {{QStringLiteral("de-AT")}, QStringLiteral("de")},
        {{QStringLiteral("fr-CA")}, QStringLiteral("fr")},
        // Portugal's Portuguese is closer to Brazil's than English is.
        {{QStringLiteral("pt-PT")}, QStringLiteral("pt_BR")},
        {{QStringLiteral("zh-CN")}, QStringLiteral("zh_CN")},
        {{QStringLiteral("zh-SG")}, QStringLiteral("zh_CN")},
        {{QStringLiteral("zh")}, QStringLiteral("zh_CN")},
        // Hong Kong reads Traditional characters: never the Simplified ones.
        {{QStringLiteral("zh-HK")}, QStringLiteral("zh_TW")},
        {{QStringLiteral("zh-Hant")}, QStringLiteral("zh_TW")},
        {{QStringLiteral("ja-JP")}, QStringLiteral("ja")},
        // A language without a translation gives way to the next one wanted.
        {{QStringLiteral("nl-NL"), QStringLiteral("fr-FR")}, QStringLiteral("fr")},
        // English, when wanted before a translated language, is kept.
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, QString()},
        {{QStringLiteral("nl-NL")}, QString()},
        {{QStringLiteral("C")}, QString()},
        {{}, QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseLanguage(c.uiLanguages, kAllLanguages), c.expected)
            << c.uiLanguages.join(QLatin1Char(',')).toStdString();
    }
}

// The resource system gives each language its own pictures with words, at
// both sizes, and the English ones for the pictures without words and for a
// language without translations.
TEST(Translations, PicturesFollowTheDefaultLocale) {
    const QString english = QStringLiteral("en_US");
    for (const QString& language : kAllLanguages) {
        SCOPED_TRACE(language.toStdString());
        for (bool doubleSize : {false, true}) {
            const QImage translated = pictureIn(language, Picture::ReadyCaption, doubleSize);
            ASSERT_FALSE(translated.isNull());
            EXPECT_EQ(translated.size(), pictureIn(english, Picture::ReadyCaption, doubleSize).size());
            EXPECT_NE(translated, pictureIn(english, Picture::ReadyCaption, doubleSize));
        }
        EXPECT_NE(pictureIn(language, Picture::PlugInGuide1), pictureIn(english, Picture::PlugInGuide1));
        EXPECT_EQ(pictureIn(language, Picture::Success), pictureIn(english, Picture::Success));
    }
    EXPECT_EQ(pictureIn(QStringLiteral("nl_NL"), Picture::ReadyCaption), pictureIn(english, Picture::ReadyCaption));
    EXPECT_NE(pictureIn(QStringLiteral("zh_CN"), Picture::ReadyCaption),
              pictureIn(QStringLiteral("zh_TW"), Picture::ReadyCaption));
}

TEST(Translations, TheApplicationAndQtSpeakTheChosenLanguageWhileInstalled) {
    const auto update = [] { return QCoreApplication::translate("AccessibleTexts", "Update"); };
    // Qt's own word on a message box's button, from Qt's translations.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    {
        const LocaleTranslations german({QStringLiteral("de-AT")});
        EXPECT_EQ(german.language(), QStringLiteral("de"));
        EXPECT_EQ(update(), QStringLiteral("Aktualisieren"));
        EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
        EXPECT_EQ(QLocale().language(), QLocale::German);
    }
    EXPECT_EQ(update(), QStringLiteral("Update"));
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
    {
        const LocaleTranslations japanese({QStringLiteral("ja-JP")});
        EXPECT_EQ(update(), QString::fromUtf8("更新"));
    }
    {
        const LocaleTranslations dutch({QStringLiteral("nl-NL")});
        EXPECT_TRUE(dutch.language().isEmpty());
        EXPECT_EQ(update(), QStringLiteral("Update"));
        EXPECT_EQ(QLocale().language(), QLocale::English);
    }
}

// A text with %n: every language has a translation for every number, each
// with the number in it, so the table gave as many plural forms as Qt's rule
// for the language picks from. Russian has three, and uses each.
TEST(Translations, PluralFormsCoverEveryNumber) {
    const char* source = "Taking no more receivers; the %n update(s) under way finish. Ctrl-C again stops them.";
    const auto inCurrentLanguage = [source](int n) {
        return QCoreApplication::translate("CliText", source, nullptr, n);
    };
    for (const QString& language : kAllLanguages) {
        SCOPED_TRACE(language.toStdString());
        const LocaleTranslations translations({language});
        for (int n : {1, 2, 3, 5, 11, 21, 22, 101}) {
            const QString text = inCurrentLanguage(n);
            EXPECT_FALSE(text.startsWith(QStringLiteral("Taking no more"))) << n;
            EXPECT_TRUE(text.contains(QString::number(n))) << n << ": " << text.toStdString();
        }
    }
    const LocaleTranslations russian({QStringLiteral("ru")});
    const auto form = [&](int n) { return inCurrentLanguage(n).remove(QString::number(n)); };
    EXPECT_NE(form(1), form(2));
    EXPECT_NE(form(2), form(5));
    EXPECT_NE(form(1), form(5));
    EXPECT_EQ(form(1), form(21));
    EXPECT_EQ(form(2), form(22));
}

// Why a firmware file was refused, in the user's words: in English the very
// text the checks give (the two ways of filling in the values agree) but for
// a size, which is grouped as the language groups digits; in another language
// the reason translated with the values in their places.
TEST(Translations, AFirmwareFileIsRefusedForItsReasonInTheLanguage) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "refused-firmware";
    std::filesystem::create_directories(folder);
    const struct {
        const char* name;
        std::string text;
        std::string german;   // the reason after "<file>:<line>: "
        std::string english;  // the whole text, where it is not the checks' English (whose counts are plain digits)
    } files[] = {
        {"checksum.hex", ":0100000000FE\n:00000001FF\n", "1: Datensatz-Prüfsumme 0xfe, erwartet 0xff", {}},
        {"digit.hex", ":01000000x0FF\n:00000001FF\n", "1: das Zeichen in Spalte 10 ist keine Hexadezimalziffer", {}},
        // A size grouped as German groups digits, an address in hex as the firmware line writes it.
        {"past-the-flash.hex", ":020000040001F9\n:01100000AA45\n:00000001FF\n",
         "2: die Daten enden bei Adresse 0x00011001, über die 69.632 Bytes Flash hinaus",
         (folder / "past-the-flash.hex").string() +
             ":2: data ends at address 0x00011001, beyond the 69,632 bytes of flash"},
        {"unended.hex", ":0100000000FF\n", " kein End-Of-File-Datensatz", {}},
        {"absent.hex", "", " kann nicht geöffnet werden: ", {}},
    };
    for (const auto& file : files) {
        const std::filesystem::path path = folder / file.name;
        std::filesystem::remove(path);
        if (!file.text.empty()) {
            std::ofstream(path) << file.text;
        }
        NullMessagePump pump;
        const auto scratch = std::make_unique<FirmwareImage>();
        const FirmwareCheckResult checked = checkFirmwareFile(path, *scratch, pump);
        ASSERT_FALSE(checked.firmware) << file.name;
        {
            const LocaleTranslations english(QStringList{QStringLiteral("en")});
            EXPECT_EQ(firmwareRefusalText(checked).toStdString(), file.english.empty() ? checked.error : file.english)
                << file.name;
        }
        {
            const LocaleTranslations german(QStringList{QStringLiteral("de")});
            EXPECT_EQ(firmwareRefusalText(checked).toStdString().rfind(path.string() + ":" + file.german, 0), 0u)
                << firmwareRefusalText(checked).toStdString();
        }
    }
}

}  // namespace
}  // namespace updater

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
