#include "pictures/Pictures.h"

namespace updater {

const PicturePlace& pictureInfo(Picture picture) {
    // at() rather than [] so that a value cast from outside the enumeration
    // throws instead of reading past the table.
    return kPictures.at(static_cast<std::size_t>(picture));
}

std::string_view pictureName(Picture picture) { return pictureInfo(picture).name; }

std::string pictureResourcePath(Picture picture, bool doubleSize) {
    std::string path = ":/pictures/";
    path += pictureName(picture);
    path += doubleSize ? "@2x.png" : ".png";
    return path;
}

std::string iconResourcePath(int size) { return ":/icons/receiver-updater-" + std::to_string(size) + ".png"; }

}  // namespace updater
