#pragma once
// The window's pictures: where each one stands, and its pixels.

#include <QIcon>
#include <QPixmap>
#include <QRect>

#include <array>

namespace updater {

struct PicturePlace {
    int number;  // of "Image<number>"
    QRect place;
};

// Every picture of the window in paint order (number 13 does not exist).
inline const std::array<PicturePlace, 18> kPictureCatalogue = {{
    {1, {0, 0, 640, 480}},   {2, {0, 0, 640, 480}},     {3, {0, 0, 640, 480}},    {4, {0, 0, 640, 480}},
    {5, {0, 0, 640, 480}},   {6, {0, 0, 640, 480}},     {7, {0, 0, 640, 480}},    {8, {0, 0, 640, 480}},
    {9, {0, 0, 640, 480}},   {10, {0, 0, 640, 480}},    {11, {0, 0, 640, 480}},   {12, {0, 0, 640, 480}},
    {14, {0, 415, 640, 36}}, {15, {160, 420, 366, 43}}, {16, {200, 395, 242, 55}}, {17, {232, 407, 184, 55}},
    {18, {0, 0, 640, 480}},  {19, {0, 0, 640, 480}},
}};

// The picture "Image<number>" from the program's resources, or a plain
// stand-in of the catalogue's size when the resources carry none.
QPixmap loadPicture(int number, QSize size);

// The window's icon.
QIcon windowIcon();

}  // namespace updater
