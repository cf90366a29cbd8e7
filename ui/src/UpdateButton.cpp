/*
 * Gives the Update button its font and works out how wide it must be for its label, between the
 * catalogue's width and the start of the progress bar. styleUpdateButton has to come first,
 * because the width depends on the font and on autoDefault.
 */
#include "ui/UpdateButton.h"

#include "pictures/Pictures.h"

#include <QRect>
#include <QStyle>
#include <QStyleOptionButton>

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
    const int advance = button.fontMetrics().horizontalAdvance(button.text());
    // A first estimate: a label of 90 pixels with a side of 7 asks for 104. std::clamp needs the
    // catalogue's width to be no greater than the maximum.
    int width = std::clamp(advance + 2 * side, kUpdateButtonPlace.width, kUpdateButtonMaxWidth);
    // The style's own contents rectangle must hold the label with its
    // margins: Windows' styles keep more of a button's edge for themselves
    // than the metrics above say.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
    // Widens by one pixel at a time until the label fits; at the maximum it stops, whether the
    // label fits or not.
    for (; width < kUpdateButtonMaxWidth; ++width) {
        option.rect = QRect(0, 0, width, kUpdateButtonPlace.height);
        if (style->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width() >= advance + margins) {
            break;
        }
    }
    return width;
}

}  // namespace updater
