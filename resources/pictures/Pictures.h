#pragma once

// The window's pictures: where each one sits in the 640 x 480 client area and
// how large it is. The pictures are embedded by the updater_pictures library;
// each is at ":/pictures/<name>.png" and, drawn at twice the size for
// high-density screens, at ":/pictures/<name>@2x.png" (pictureResourcePath).
// The window icon is at ":/icons/receiver-updater-<size>.png" for every size
// in kIconSizes.
//
// Paint order is the order of kPictures: the opaque backdrop at the bottom,
// the screens over it, the captions over the screens, the re-plug guide on top.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace updater {

// Every picture, in paint order.
enum class Picture {
    Backdrop,
    PlugInGuide1,
    PlugInGuide2,
    PlugInGuide3,
    PlugInGuide4,
    Ready,
    Updating1,
    Updating2,
    Updating3,
    Updating4,
    Success,
    Failure,
    ReadyCaption,
    UpdatingCaption,
    SuccessCaption,
    FailureCaption,
    ReplugGuide1,
    ReplugGuide2,
};

// Background: opaque, under everything. Screen: fills the window, transparent
// where the backdrop shows through. Caption: a line of type in a small
// picture laid over a screen.
enum class PictureKind { Background, Screen, Caption };

struct PicturePlace {
    Picture picture;
    std::string_view name;  // the file stem: "ready", "plug-in-guide-1", ...
    int left;
    int top;
    int width;
    int height;
    PictureKind kind;
};

inline constexpr int kWindowWidth = 640;
inline constexpr int kWindowHeight = 480;

inline constexpr std::array<PicturePlace, 18> kPictures{{
    {Picture::Backdrop, "backdrop", 0, 0, 640, 480, PictureKind::Background},
    {Picture::PlugInGuide1, "plug-in-guide-1", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::PlugInGuide2, "plug-in-guide-2", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::PlugInGuide3, "plug-in-guide-3", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::PlugInGuide4, "plug-in-guide-4", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Ready, "ready", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Updating1, "updating-1", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Updating2, "updating-2", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Updating3, "updating-3", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Updating4, "updating-4", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Success, "success", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::Failure, "failure", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::ReadyCaption, "ready-caption", 0, 415, 640, 36, PictureKind::Caption},
    {Picture::UpdatingCaption, "updating-caption", 160, 420, 366, 43, PictureKind::Caption},
    {Picture::SuccessCaption, "success-caption", 200, 395, 242, 55, PictureKind::Caption},
    {Picture::FailureCaption, "failure-caption", 232, 407, 184, 55, PictureKind::Caption},
    {Picture::ReplugGuide1, "replug-guide-1", 0, 0, 640, 480, PictureKind::Screen},
    {Picture::ReplugGuide2, "replug-guide-2", 0, 0, 640, 480, PictureKind::Screen},
}};

// pictureInfo() finds an entry at its enumerator's value.
static_assert([] {
    for (std::size_t i = 0; i < kPictures.size(); ++i) {
        if (static_cast<std::size_t>(kPictures[i].picture) != i) {
            return false;
        }
    }
    return true;
}(), "kPictures must list every Picture in enumerator order");

inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};

// The catalogue entry of `picture`.
const PicturePlace& pictureInfo(Picture picture);

// The picture's file stem: "ready", "plug-in-guide-1", ...
std::string_view pictureName(Picture picture);

// ":/pictures/<name>.png", or ":/pictures/<name>@2x.png" when `doubleSize`.
std::string pictureResourcePath(Picture picture, bool doubleSize = false);

// ":/icons/receiver-updater-<size>.png".
std::string iconResourcePath(int size);

}  // namespace updater
