#pragma once

// The window's pictures: where each one sits in the 640 x 480 client area and
// how large it is. The pictures are embedded by the updater_pictures library;
// each is at ":/pictures/Image<number>.png" and, drawn at twice the size for
// high-density screens, at ":/pictures/Image<number>@2x.png". The window icon
// is at ":/icons/receiver-updater-<size>.png" for every size in kIconSizes.
//
// Paint order is by number: Image1 (the opaque backdrop) at the bottom,
// Image19 on top. Number 13 does not exist.

#include <array>
#include <optional>
#include <string>

namespace updater {

enum class PictureKind { Background, Screen, Overlay };

struct PicturePlace {
    int number;
    int left;
    int top;
    int width;
    int height;
    PictureKind kind;
};

inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 480;

inline constexpr std::array<PicturePlace, 18> kPictures{{
    {1, 0, 0, 640, 480, PictureKind::Background},
    {2, 0, 0, 640, 480, PictureKind::Screen},
    {3, 0, 0, 640, 480, PictureKind::Screen},
    {4, 0, 0, 640, 480, PictureKind::Screen},
    {5, 0, 0, 640, 480, PictureKind::Screen},
    {6, 0, 0, 640, 480, PictureKind::Screen},
    {7, 0, 0, 640, 480, PictureKind::Screen},
    {8, 0, 0, 640, 480, PictureKind::Screen},
    {9, 0, 0, 640, 480, PictureKind::Screen},
    {10, 0, 0, 640, 480, PictureKind::Screen},
    {11, 0, 0, 640, 480, PictureKind::Screen},
    {12, 0, 0, 640, 480, PictureKind::Screen},
    {14, 0, 415, 640, 36, PictureKind::Overlay},
    {15, 160, 420, 366, 43, PictureKind::Overlay},
    {16, 200, 395, 242, 55, PictureKind::Overlay},
    {17, 232, 407, 184, 55, PictureKind::Overlay},
    {18, 0, 0, 640, 480, PictureKind::Screen},
    {19, 0, 0, 640, 480, PictureKind::Screen},
}};

inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// The catalogue entry of picture `number`, or nothing for a number without a picture.
std::optional<PicturePlace> findPicture(int number);

// ":/pictures/Image<number>.png", or the "@2x" file when `doubleSize`.
std::string pictureResourcePath(int number, bool doubleSize = false);

// ":/icons/receiver-updater-<size>.png".
std::string iconResourcePath(int size);

}  // namespace updater
