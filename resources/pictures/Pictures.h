#pragma once
// Interim catalogue (replaced by the renamed pictures).

#include <array>
#include <string>
#include <string_view>

namespace updater {

enum class Picture { Backdrop, PlugInGuide1, PlugInGuide2, PlugInGuide3, PlugInGuide4, Ready,
                     Updating1, Updating2, Updating3, Updating4, Success, Failure,
                     ReadyCaption, UpdatingCaption, SuccessCaption, FailureCaption,
                     ReplugGuide1, ReplugGuide2 };
enum class PictureKind { Background, Screen, Caption };
struct PicturePlace { Picture picture; std::string_view name; int left; int top; int width; int height; PictureKind kind; };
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
inline constexpr std::array<int, 7> kIconSizes{16, 24, 32, 48, 64, 128, 256};
const PicturePlace& pictureInfo(Picture picture);
std::string_view pictureName(Picture picture);
std::string pictureResourcePath(Picture picture, bool doubleSize = false);
std::string iconResourcePath(int size);

}  // namespace updater
