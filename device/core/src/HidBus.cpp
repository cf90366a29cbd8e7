/*
 * Supplies the default claim, which succeeds for every path, and the claim-then-open sequence that
 * a bus inherits.
 */
#include "device/HidBus.h"

namespace updater {

ClaimAttempt HidBus::claim(const std::string& path) {
    static_cast<void>(path);
    return {ClaimStatus::Claimed, std::make_unique<ReceiverClaim>(), {}};
}

NodeOpening HidBus::openClaimed(const std::string& path) {
    ClaimAttempt attempt = claim(path);
    if (attempt.status != ClaimStatus::Claimed) {
        return {attempt.status, nullptr, nullptr, std::move(attempt.detail)};
    }
    // Opened only once the claim is held; if this fails, the claim is dropped with attempt on
    // return.
    std::unique_ptr<HidHandle> handle = open(path);
    if (!handle) {
        return {ClaimStatus::NoAccess, nullptr, nullptr, path + ": cannot be opened"};
    }
    return {ClaimStatus::Claimed, std::move(attempt.claim), std::move(handle), {}};
}

}  // namespace updater
