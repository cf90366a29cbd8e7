/*
 * Checks the picture table kPictures against the images embedded in the program's Qt resources.
 * Most tests walk the table and compare each entry with its image, the window's bounds or the
 * lookup functions; another compares the resource folder's listing with the names the table
 * implies. Window icons are checked separately, by size.
 */
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

#include "pictures/Pictures.h"

namespace updater {
namespace {

// QImage reports a missing or unreadable file only as a null image, so callers assert isNull()
// first.
QImage loadResource(const std::string& path) { return QImage(QString::fromStdString(path)); }

TEST(PictureResources, EveryPictureIsEmbeddedAtItsCatalogueSize) {
    for (const PicturePlace& place : kPictures) {
        SCOPED_TRACE(std::string(place.name));
        const QImage single = loadResource(pictureResourcePath(place.picture));
        ASSERT_FALSE(single.isNull());
        EXPECT_EQ(single.width(), place.width);
        EXPECT_EQ(single.height(), place.height);
        // A background must have no alpha channel, and every other kind must have one.
        EXPECT_EQ(single.hasAlphaChannel(), place.kind != PictureKind::Background);

        const QImage doubled = loadResource(pictureResourcePath(place.picture, true));
        ASSERT_FALSE(doubled.isNull());
        EXPECT_EQ(doubled.width(), 2 * place.width);
        EXPECT_EQ(doubled.height(), 2 * place.height);
    }
}

TEST(PictureResources, PicturesLieInsideTheWindow) {
    for (const PicturePlace& place : kPictures) {
        SCOPED_TRACE(std::string(place.name));
        EXPECT_GE(place.left, 0);
        EXPECT_GE(place.top, 0);
        // Touching the right or bottom edge is allowed.
        EXPECT_LE(place.left + place.width, kWindowWidth);
        EXPECT_LE(place.top + place.height, kWindowHeight);
    }
}

// The picture folder holds the catalogue's files and nothing else, so no
// picture is left out of the build and no renamed one lingers under its old name.
TEST(PictureResources, EmbeddedFilesAreExactlyTheCatalogue) {
    QStringList expected;
    for (const PicturePlace& place : kPictures) {
        const QString name = QString::fromUtf8(place.name.data(), static_cast<qsizetype>(place.name.size()));
        expected << name + QStringLiteral(".png") << name + QStringLiteral("@2x.png");
    }
    expected.sort();
    EXPECT_EQ(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(PictureResources, PicturesAreFoundByName) {
    for (const PicturePlace& place : kPictures) {
        // Comparing addresses demands the table's own entry, not an equal copy, and fails if two
        // entries share a picture.
        EXPECT_EQ(&pictureInfo(place.picture), &place) << place.name;
        EXPECT_EQ(pictureName(place.picture), place.name);
    }
    // Literal values, because the loop above would still pass if table and lookup changed
    // together.
    EXPECT_EQ(pictureResourcePath(Picture::Ready), ":/pictures/ready.png");
    EXPECT_EQ(pictureResourcePath(Picture::PlugInGuide1, true), ":/pictures/plug-in-guide-1@2x.png");
    const PicturePlace& caption = pictureInfo(Picture::UpdatingCaption);
    EXPECT_EQ(caption.left, 160);
    EXPECT_EQ(caption.top, 420);
    EXPECT_EQ(caption.kind, PictureKind::Caption);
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
