#include "ui/WindowFont.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace updater {

namespace {

constexpr int kSmallestLinePercent = 80;
constexpr int kLineShrinkStepPercent = 5;

// `font` at `percent` of its size, whether that is given in points or in pixels.
QFont scaledFont(QFont font, int percent) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    } else if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, font.pixelSize() * percent / 100));
    }
    return font;
}

// A label's room for its text: its width less a margin of a character's
// width at each side.
int roomIn(int width, const QFontMetrics& metrics) { return width - 2 * metrics.averageCharWidth(); }

}  // namespace

FittedLine fitOnOneLine(const QFont& font, int width, const QString& line) {
    QFont lineFont = font;
    for (int percent = 100; percent >= kSmallestLinePercent; percent -= kLineShrinkStepPercent) {
        lineFont = scaledFont(font, percent);
        const QFontMetrics metrics(lineFont);
        if (metrics.horizontalAdvance(line) <= roomIn(width, metrics)) {
            return {lineFont, line};
        }
    }
    const QFontMetrics metrics(lineFont);
    return {lineFont, metrics.elidedText(line, Qt::ElideRight, roomIn(width, metrics))};
}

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
