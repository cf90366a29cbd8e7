#include "ui/WindowFont.h"

#include <QFont>
#include <QStringList>

namespace updater {

void useWindowFont(QGuiApplication& application) {
    if (application.platformName() != QLatin1String("windows")) {
        return;
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    QGuiApplication::setFont(font);
}

}  // namespace updater
