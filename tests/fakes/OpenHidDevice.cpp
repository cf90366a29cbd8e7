#include "OpenHidDevice.h"

#include <algorithm>

namespace updater {

namespace {

bool carries(const HidInterfaceInfo& info, std::uint32_t vendorId, std::uint32_t productId) {
    return info.vendorId == vendorId && info.productId == productId;
}

}  // namespace

std::unique_ptr<HidHandle> openHidDevice(HidBus& bus, std::uint32_t vendorId, std::uint32_t productId,
                                         std::string* openedPath) {
    // The IDs come from the listing, so that no other device is opened just to
    // read them.
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present) {
        return nullptr;
    }
    const std::size_t examined = std::min(present->size(), static_cast<std::size_t>(kMaxEnumerationIndexes));
    for (std::size_t index = 0; index < examined; ++index) {
        const HidInterfaceInfo& info = (*present)[index];
        if (!carries(info, vendorId, productId)) {
            continue;
        }
        std::unique_ptr<HidHandle> handle = bus.open(info.path);
        if (!handle) {
            continue;
        }
        const std::optional<HidAttributes> attributes = handle->queryAttributes();
        if (!attributes || attributes->vendorId != vendorId || attributes->productId != productId) {
            continue;  // the handle closes as it goes out of scope
        }
        if (openedPath != nullptr) {
            *openedPath = info.path;
        }
        return handle;
    }
    return nullptr;
}

}  // namespace updater
