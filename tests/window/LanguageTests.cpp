// The window in every language: its translated controls fit their places.

#include "WindowTestSupport.h"
#include "translations/Translations.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace updater::test {
namespace {

// The first column of `picture` with anything drawn in it, in window
// coordinates: where the words of a caption begin.
int firstDrawnColumn(const QLabel& picture) {
    const QImage image = picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return picture.x() + static_cast<int>(x / image.devicePixelRatio());
            }
        }
    }
    return picture.x() + picture.width();
}

// Where the ready screen's yellow arrow ends, in window coordinates: the middle
// of the lowest row of its yellow left of `right` and above `bottom`.
std::optional<double> readyArrowTip(const QLabel& picture, int right, int bottom) {
    const QImage image = picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = image.devicePixelRatio();
    for (int y = static_cast<int>((bottom - picture.y()) * ratio) - 1; y >= 0; --y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < static_cast<int>((right - picture.x()) * ratio) && x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) > 200 && qGreen(pixel) > 140 && qBlue(pixel) < 140) {
                sum += x;
                ++count;
            }
        }
        if (count > 0) {
            return picture.x() + sum / count / ratio;
        }
    }
    return std::nullopt;
}

// For English and every translated language, with its translator installed
// as the application installs it: the Update button's label fits inside the
// button with the style's margins, the button keeps its place (left, top,
// height) and stays clear of the progress bar's column and of the words of
// the ready caption it stands beside.
TEST(LanguageTest, TheUpdateButtonFitsItsLabelInEveryLanguage) {
    QStringList languages{QStringLiteral("en")};
    languages << translatedLanguages();
    ASSERT_GT(languages.size(), 1);
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const LocaleTranslations translations({language});
        WindowHarness harness;
        harness.bus.plugReceiver(ReceiverMode::BootLoader);
        harness.build();
        const QPushButton& button = *harness.button();
        const QString label = button.text();
        if (language != QStringLiteral("en")) {
            EXPECT_NE(label, QStringLiteral("Update"));
        }

        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = label;
        if (button.autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
        const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const int margins = 2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, &option, &button);
        EXPECT_LE(QFontMetrics(button.font()).horizontalAdvance(label) + margins, contents.width())
            << label.toStdString() << " in a button " << button.width() << " px wide";

        EXPECT_EQ(button.x(), 8);
        EXPECT_EQ(button.y(), 424);
        EXPECT_EQ(button.height(), 25);
        EXPECT_GE(button.width(), 75);
        EXPECT_LT(button.geometry().right(), harness.progressBar()->x());
        EXPECT_LT(button.geometry().right(), firstDrawnColumn(*harness.picture(Picture::ReadyCaption)))
            << "the button covers the ready caption's words";
    }
}

// The ready screen's arrow points at the middle of the Update button as wide
// as the window makes it for the language's label, not at the middle of the
// English one: tools/pictures/make_pictures.py draws each language's ready
// screen for its button's width, as the build measured it (ui/tool). The lowest row of the
// arrow's yellow lies a little off its tip, as in English, where the button
// is where the pictures were drawn for.
TEST(LanguageTest, TheReadyArrowPointsAtTheUpdateButton) {
    // Rounding of the arrow's edge and of the button's middle, in pixels.
    constexpr double kAimTolerance = 1.0;
    std::optional<double> englishOffset;
    QStringList languages{QStringLiteral("en")};
    languages << translatedLanguages();
    for (const QString& language : languages) {
        SCOPED_TRACE(language.toStdString());
        const LocaleTranslations translations({language});
        WindowHarness harness;
        harness.bus.plugReceiver(ReceiverMode::BootLoader);
        harness.build();
        const QPushButton& button = *harness.button();
        const std::optional<double> tip =
            readyArrowTip(*harness.picture(Picture::Ready), harness.progressBar()->x(), button.y());
        ASSERT_TRUE(tip.has_value()) << "no yellow arrow above the Update button";
        const double middle = button.x() + button.width() / 2.0;
        if (!englishOffset) {
            ASSERT_EQ(button.width(), 75);
            englishOffset = *tip - middle;
            EXPECT_LE(std::abs(*englishOffset), 3.0) << "the English arrow misses the button's middle";
            continue;
        }
        EXPECT_NEAR(*tip - middle, *englishOffset, kAimTolerance)
            << "the arrow points at x " << *tip << ", the middle of the Update button is at x " << middle
            << ": the button is " << button.width() << " px wide in " << language.toStdString()
            << ", not the width the build measured for the pictures (measure-update-button)";
    }
}

}  // namespace
}  // namespace updater::test
