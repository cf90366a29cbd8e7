#include "pictures/Pictures.h"

namespace updater {

const PicturePlace& pictureInfo(Picture picture) { return kPictures.at(static_cast<std::size_t>(picture)); }
std::string_view pictureName(Picture picture) { return pictureInfo(picture).name; }
std::string pictureResourcePath(Picture picture, bool doubleSize) {
    static constexpr int kOld[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19};
    return ":/pictures/Image" + std::to_string(kOld[static_cast<int>(picture)]) + (doubleSize ? "@2x" : "") + ".png";
}
std::string iconResourcePath(int size) { return ":/icons/receiver-updater-" + std::to_string(size) + ".png"; }

}  // namespace updater
