#include "device/HidBus.h"

namespace updater {

// Unless a bus overrides this, every claim succeeds and nothing is locked, so two callers can hold
// the same path at once.
ClaimAttempt HidBus::claim(const std::string& path) {
    static_cast<void>(path);
    return {ClaimStatus::Claimed, std::make_unique<ReceiverClaim>(), {}};
}

std::unique_ptr<HidHandle> openHidDevice(HidBus& bus, std::uint32_t vendorId, std::uint32_t productId,
                                         std::string* openedPath) {
    for (int index = 0; index < kMaxEnumerationIndexes; ++index) {
        // A fresh enumeration per index: each index is looked up among the
        // interfaces present at that moment.
        const std::optional<std::vector<std::string>> present = bus.enumerate();
        if (!present) {
            continue;
        }
        if (static_cast<std::size_t>(index) >= present->size()) {
            return nullptr;
        }
        const std::string& path = (*present)[static_cast<std::size_t>(index)];
        std::unique_ptr<HidHandle> handle = bus.open(path);
        if (!handle) {
            continue;
        }
        const std::optional<HidAttributes> attributes = handle->queryAttributes();
        if (!attributes) {
            continue;  // the handle closes as it goes out of scope
        }
        if (attributes->vendorId == vendorId && attributes->productId == productId) {
            if (openedPath != nullptr) {
                *openedPath = path;
            }
            return handle;
        }
    }
    return nullptr;
}

}  // namespace updater
