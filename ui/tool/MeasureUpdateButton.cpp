// measure-update-button OUT.json: the Update button's width in pixels in
// each language of the table, as the window sizes it (ui/UpdateButton.h), as
// one JSON object {"de": 86, ...}. Run by the build on Qt's offscreen
// platform before it draws each language's ready screen, whose arrow points
// at the button's middle (tools/pictures/make_pictures.py --button-widths).
// Rewrites OUT.json only when a width changed.

#include "translations/Translations.h"
#include "ui/AccessibleTexts.h"
#include "ui/UpdateButton.h"
#include "ui/WindowFont.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>

#include <cstdio>

int main(int argc, char** argv) {
    constexpr int kUsage = 2;
    if (argc != 2) {
        std::fprintf(stderr, "usage: measure-update-button OUT.json\n");
        return kUsage;
    }
    QApplication application(argc, argv);
    updater::useWindowFont(application);
    QJsonObject widths;
    for (const QString& language : updater::translatedLanguages()) {
        const updater::LocaleTranslations translations({language});
        QPushButton button(updater::AccessibleTexts::updateButton().name);
        updater::styleUpdateButton(button);
        widths.insert(language, updater::updateButtonWidth(button));
    }
    const QByteArray text = QJsonDocument(widths).toJson(QJsonDocument::Indented);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (out.open(QIODevice::ReadOnly) && out.readAll() == text) return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
        std::fprintf(stderr, "measure-update-button: %s: %s\n", argv[1], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
