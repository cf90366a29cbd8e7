#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "pictures/Pictures.h"

namespace updater {
namespace {

QImage loadResource(const std::string& path) {
    return QImage(QString::fromStdString(path));
}

TEST(PictureResources, EveryPictureIsEmbeddedAtItsCatalogueSize) {
    for (const PicturePlace& place : kPictures) {
        SCOPED_TRACE("Image" + std::to_string(place.number));
        const QImage single = loadResource(pictureResourcePath(place.number));
        ASSERT_FALSE(single.isNull());
        EXPECT_EQ(single.width(), place.width);
        EXPECT_EQ(single.height(), place.height);
        EXPECT_EQ(single.hasAlphaChannel(), place.kind != PictureKind::Background);

        const QImage doubled = loadResource(pictureResourcePath(place.number, true));
        ASSERT_FALSE(doubled.isNull());
        EXPECT_EQ(doubled.width(), 2 * place.width);
        EXPECT_EQ(doubled.height(), 2 * place.height);
    }
}

TEST(PictureResources, PicturesLieInsideTheWindow) {
    for (const PicturePlace& place : kPictures) {
        SCOPED_TRACE("Image" + std::to_string(place.number));
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        EXPECT_LE(place.left + place.width, kWindowWidth);
        EXPECT_LE(place.top + place.height, kWindowHeight);
    }
}

TEST(PictureResources, NumberThirteenAndStrangersHaveNoPicture) {
    for (int number : {0, 13, 20, -1}) {
        EXPECT_FALSE(findPicture(number).has_value()) << number;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pictureResourcePath(number)))) << number;
    }
    const auto overlay = findPicture(15);
    ASSERT_TRUE(overlay.has_value());
    EXPECT_EQ(overlay->left, 160);
    EXPECT_EQ(overlay->top, 420);
}

TEST(PictureResources, WindowIconAtEverySize) {
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = loadResource(iconResourcePath(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
    }
}

}  // namespace
}  // namespace updater
