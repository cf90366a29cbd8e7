#include "pictures/Pictures.h"

#include <algorithm>

namespace updater {

std::optional<PicturePlace> findPicture(int number) {
    const auto* found = std::find_if(kPictures.begin(), kPictures.end(),
                                     [number](const PicturePlace& p) { return p.number == number; });
    if (found == kPictures.end()) {
        return std::nullopt;
    }
    return *found;
}

std::string pictureResourcePath(int number, bool doubleSize) {
    return ":/pictures/Image" + std::to_string(number) + (doubleSize ? "@2x" : "") + ".png";
}

std::string iconResourcePath(int size) {
    return ":/icons/receiver-updater-" + std::to_string(size) + ".png";
}

}  // namespace updater
