#include "ui/UpdateButton.h"

#include "pictures/Pictures.h"

#include <QStyle>

#include <algorithm>

namespace updater {
namespace {

constexpr int kUpdateButtonFontPixels = 11;
constexpr int kControlGap = 8;
constexpr int kUpdateButtonMaxWidth = kProgressBarPlace.left - kControlGap - kUpdateButtonPlace.left;

}  // namespace

void styleUpdateButton(QPushButton& button) {
    QFont font = button.font();
    font.setPixelSize(kUpdateButtonFontPixels);
    button.setFont(font);
    button.setAutoDefault(true);
}

int updateButtonWidth(const QPushButton& button) {
    const QStyle* style = button.style();
    int side = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
               style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (button.autoDefault()) {
        side += style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, nullptr, &button);
    }
    const int needed = button.fontMetrics().horizontalAdvance(button.text()) + 2 * side;
    return std::clamp(needed, kUpdateButtonPlace.width, kUpdateButtonMaxWidth);
}

}  // namespace updater
