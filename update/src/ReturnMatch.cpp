#include "update/ReturnMatch.h"

#include <algorithm>

namespace updater {

bool isBootLoaderInterface(const HidInterfaceInfo& info) {
    return info.vendorId == kBootLoaderVendorId && info.productId == kBootLoaderProductId;
}

bool isNormalModeInterface(const HidInterfaceInfo& info) {
    return info.vendorId == kNormalModeVendorId && info.productId == kNormalModeProductId;
}

ReturnState returnState(const std::vector<HidInterfaceInfo>& present, const AwaitedReturn& awaited,
                        int othersAwaitedWithoutPort) {
    const bool stillInBootLoader = std::ranges::any_of(present, [&](const HidInterfaceInfo& info) {
        return isBootLoaderInterface(info) &&
               (info.path == awaited.bootLoaderPath || (!awaited.port.empty() && info.port == awaited.port));
    });
    if (stillInBootLoader) {
        return ReturnState::Pending;
    }
    if (!awaited.port.empty()) {
        const bool back = std::ranges::any_of(present, [&](const HidInterfaceInfo& info) {
            return isNormalModeInterface(info) && info.port == awaited.port;
        });
        return back ? ReturnState::Back : ReturnState::Pending;
    }
    const auto arrived = std::ranges::count_if(present, [&](const HidInterfaceInfo& info) {
        return isNormalModeInterface(info) && std::ranges::find(awaited.normalPathsBefore, info.path) ==
                                                  awaited.normalPathsBefore.end();
    });
    if (arrived == 0) {
        return ReturnState::Pending;
    }
    return arrived == 1 && othersAwaitedWithoutPort == 0 ? ReturnState::Back : ReturnState::Unconfirmed;
}

}  // namespace updater
