/*
 * Supplies pictures by number and the window icon from Qt's compiled-in resources. A picture that
 * is absent or does not decode is replaced by a labelled, coloured rectangle of the requested
 * size, and a missing icon by a small drawing. No state is kept between calls.
 */
#include "ui/Pictures.h"

#include <QColor>
#include <QFile>
#include <QPainter>
#include <QString>

namespace updater {

namespace {

QColor standInColour(int number) {
    if (number == 1) {
        return QColor(16, 32, 80);  // the opaque backdrop
    }
    // Each group in a colour of its own, half transparent so the stacking shows.
    if (number <= 5) return QColor(200, 160, 40, 140);
    // The bounds are tested in rising order, so each test takes only what the earlier ones left: 7
    // fails <= 5 and gets this colour.
    if (number <= 10) return QColor(40, 160, 200, 140);
    if (number == 11) return QColor(40, 180, 60, 140);
    if (number == 12) return QColor(200, 40, 40, 140);
    if (number <= 17) return QColor(20, 20, 20, 200);
    return QColor(160, 80, 200, 140);
}

QPixmap standIn(int number, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Larger pictures are inset so that what lies beneath shows around them: 640 x 480 gives a 560
    // x 300 rectangle at (40, 60).
    const QRect inner = number == 1 || size.height() < 100 ? pixmap.rect() : pixmap.rect().adjusted(40, 60, -40, -120);
    painter.fillRect(inner, standInColour(number));
    painter.setPen(Qt::white);
    painter.drawText(inner, Qt::AlignCenter, QStringLiteral("Image%1").arg(number));
    return pixmap;
}

}  // namespace

// The size matters only for the substitute; a picture that loads keeps its own dimensions.
QPixmap loadPicture(int number, QSize size) {
    const QString path = QStringLiteral(":/pictures/Image%1.png").arg(number);
    if (QFile::exists(path)) {
        QPixmap pixmap(path);
        if (!pixmap.isNull()) {
            return pixmap;
        }
    }
    return standIn(number, size);
}

QIcon windowIcon() {
    const QString path = QStringLiteral(":/icons/receiver-updater.png");
    if (QFile::exists(path)) {
        return QIcon(path);
    }
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 40, 48));
    painter.drawRoundedRect(QRectF(4, 10, 24, 12), 3, 3);
    painter.setBrush(QColor(190, 190, 200));
    painter.drawRect(QRectF(26, 12, 4, 8));
    return QIcon(pixmap);
}

}  // namespace updater
