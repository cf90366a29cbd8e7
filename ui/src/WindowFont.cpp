#include "ui/WindowFont.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace updater {

void useWindowFont(QGuiApplication& application) {
    if (application.platformName() != QLatin1String("windows")) {
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamilies(
        {QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    if (qobject_cast<QApplication*>(&application) != nullptr) {
        // QApplication's own setFont also drops the fonts Windows' theme gave
        // each kind of widget (the message boxes' "MS Shell Dlg 2", a serif
        // under wine), which QGuiApplication's leaves in place.
        QApplication::setFont(font);
    } else {
        QGuiApplication::setFont(font);
    }
}

}  // namespace updater
