/*
 * Decides from a listing of the HID bus whether a receiver that was sent off to restart has come
 * back, and in which mode. A caller takes the normal-mode paths before the receiver leaves, then
 * compares later listings with them. A known port settles the match by itself; without one, a
 * newly appeared path has to do. A single listing can be judged alone, while the watch carries
 * over from look to look that the receiver was seen gone.
 */
#include "update/ReturnMatch.h"

#include <algorithm>

namespace updater {

bool isBootLoaderInterface(const HidInterfaceInfo& info) {
    return info.vendorId == kBootLoaderVendorId && info.productId == kBootLoaderProductId;
}

bool isNormalModeInterface(const HidInterfaceInfo& info) {
    return info.vendorId == kNormalModeVendorId && info.productId == kNormalModeProductId;
}

// An empty vector means the bus was listed and held no such interface; nullopt means it could not
// be listed, which later rules out Back for a receiver without a port.
std::optional<std::vector<std::string>> normalModePathsPresent(HidBus& bus) {
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (const HidInterfaceInfo& info : *present) {
        if (isNormalModeInterface(info)) {
            paths.push_back(info.path);
        }
    }
    return paths;
}

ReturnState returnState(const std::vector<HidInterfaceInfo>& present, const AwaitedReturn& awaited,
                        int othersAwaitedWithoutPort) {
    const auto onItsPort = std::ranges::find_if(present, [&](const HidInterfaceInfo& info) {
        // Without the empty check, an awaited receiver with no port would match any boot loader
        // that reports none either.
        return isBootLoaderInterface(info) && !awaited.port.empty() && info.port == awaited.port;
    });
    if (onItsPort != present.end()) {
        // Under a new path, or after it was seen gone: it left and came back
        // in boot-loader mode. Otherwise it has not left yet.
        const bool cameBack = awaited.leftBootLoader || onItsPort->path != awaited.bootLoaderPath;
        return cameBack ? ReturnState::BackInBootLoader : ReturnState::Pending;
    }
    const bool atItsPath = std::ranges::any_of(present, [&](const HidInterfaceInfo& info) {
        return isBootLoaderInterface(info) && info.path == awaited.bootLoaderPath;
    });
    if (atItsPath) {
        return ReturnState::Pending;
    }
    if (!awaited.port.empty()) {
        const bool back = std::ranges::any_of(present, [&](const HidInterfaceInfo& info) {
            return isNormalModeInterface(info) && info.port == awaited.port;
        });
        return back ? ReturnState::Back : ReturnState::Pending;
    }
    // With {A} before and {A, B} now, one arrived: Back, if no other receiver without a port is
    // awaited. With {A, B, C} now, two arrived: Unconfirmed.
    const auto arrived = std::ranges::count_if(present, [&](const HidInterfaceInfo& info) {
        return isNormalModeInterface(info) &&
               (!awaited.normalPathsBefore ||
                std::ranges::find(*awaited.normalPathsBefore, info.path) == awaited.normalPathsBefore->end());
    });
    if (arrived == 0) {
        return ReturnState::Pending;
    }
    // Without the listing from before, a receiver plugged in all along
    // would pass for the one updated.
    const bool told = awaited.normalPathsBefore && arrived == 1 && othersAwaitedWithoutPort == 0;
    return told ? ReturnState::Back : ReturnState::Unconfirmed;
}

ReturnState ReturnWatch::look(const std::vector<HidInterfaceInfo>& present, int othersAwaitedWithoutPort) {
    const ReturnState state = returnState(present, awaited_, othersAwaitedWithoutPort);
    // Gone from its port; without a port, from its path.
    const bool inBootLoaderHere = std::ranges::any_of(present, [&](const HidInterfaceInfo& info) {
        return isBootLoaderInterface(info) &&
               (awaited_.port.empty() ? info.path == awaited_.bootLoaderPath : info.port == awaited_.port);
    });
    // Never cleared here, so a boot loader later found on the port counts as come back even under
    // its old path.
    if (!inBootLoaderHere) {
        awaited_.leftBootLoader = true;
    }
    return state;
}

}  // namespace updater
