/*
 * Finds receivers on the HID bus and opens those in boot-loader mode. Each path starts from a bus
 * listing, opens a listed node and then compares the opened device with its listing entry, because
 * the node may have changed hands in between. Opening for work also takes a claim, which travels
 * with the handle; a mere look takes none. Identification builds a short-lived session on such an
 * opening and turns each refusal into a status the caller can show.
 */
#include "update/ReceiverSession.h"

#include "host/NumberText.h"
#include "protocol/IspLink.h"
#include "update/ReturnMatch.h"

#include <algorithm>
#include <cstdio>

namespace updater {

namespace {

std::string idsText(std::uint16_t vendorId, std::uint16_t productId) {
    return hexDigits(vendorId, 4) + ":" + hexDigits(productId, 4);
}

std::string deviceNumberText(std::optional<std::uint64_t> number) {
    if (!number) {
        return "no device number";
    }
    // A Linux device number, as the kernel and the C library encode it (the
    // backend that gives one is Linux's): the major number in bits 8-19 and
    // 32-63, the minor in bits 0-7 and 20-31.
    const std::uint64_t device = *number;
    // Both numbers are split across two bit ranges. For 0x10F02C, bits 8-19 give major 0xF0 = 240;
    // the minor joins 0x2C from the low byte with 0x100 from bits 20 and up, making 300, so the
    // text is "device 240:300".
    const std::uint32_t majorNumber =
        static_cast<std::uint32_t>((device >> 8) & 0xFFF) | (static_cast<std::uint32_t>(device >> 32) & ~0xFFFU);
    const std::uint32_t minorNumber =
        static_cast<std::uint32_t>(device & 0xFF) | (static_cast<std::uint32_t>(device >> 12) & ~0xFFU);
    return "device " + std::to_string(majorNumber) + ":" + std::to_string(minorNumber);
}

std::string attributesText(const std::optional<HidAttributes>& attributes) {
    return attributes ? idsText(attributes->vendorId, attributes->productId) : "no IDs it would tell";
}

// Why the device opened at `listed.path` is not the boot loader listed
// there; nullopt when it is.
std::optional<std::string> mismatchOf(const HidInterfaceInfo& listed, HidHandle& opened) {
    // Attributes that cannot be read count as a mismatch, so a device that will not tell its IDs
    // is never taken for the boot loader.
    const std::optional<HidAttributes> attributes = opened.queryAttributes();
    const bool idsMatch =
        attributes && attributes->vendorId == kBootLoaderVendorId && attributes->productId == kBootLoaderProductId;
    // A listing without device numbers (a bus that has none) leaves the IDs to tell.
    const std::optional<std::uint64_t> number = opened.deviceNumber();
    // When the listing has a number, an opened handle without one fails here too, since an empty
    // optional never equals a set one.
    const bool numberMatches = !listed.deviceNumber || number == listed.deviceNumber;
    if (idsMatch && numberMatches) {
        return std::nullopt;
    }
    return listed.path + " was listed as " + idsText(listed.vendorId, listed.productId) + " (" +
           deviceNumberText(listed.deviceNumber) + ") but holds " + attributesText(attributes) + " (" +
           deviceNumberText(number) + "); nothing was sent to it";
}

OpenRefusal refusalOf(ClaimStatus status) {
    switch (status) {
    case ClaimStatus::Busy: return OpenRefusal::Busy;
    case ClaimStatus::NoAccess: return OpenRefusal::NoAccess;
    // Callers handle Claimed before asking; it is listed so that the switch covers it and shares
    // the fallback below.
    case ClaimStatus::Gone:
    case ClaimStatus::Claimed: break;
    }
    return OpenRefusal::Gone;
}

}  // namespace

BootLoaderOpening openListedBootLoader(HidBus& bus, const HidInterfaceInfo& listed) {
    if (!isBootLoaderInterface(listed)) {
        return {listed.path, std::nullopt, OpenRefusal::Gone,
                listed.path + " is listed as " + idsText(listed.vendorId, listed.productId) +
                    ", not as a receiver in boot-loader mode"};
    }
    // The claim comes with the handle, before the identity check, so the device checked is the
    // very one handed on and not a second opening of the same path.
    NodeOpening node = bus.openClaimed(listed.path);
    if (node.status != ClaimStatus::Claimed) {
        return {listed.path, std::nullopt, refusalOf(node.status), std::move(node.detail)};
    }
    if (std::optional<std::string> mismatch = mismatchOf(listed, *node.handle)) {
        return {listed.path, std::nullopt, OpenRefusal::OtherDevice,
                std::move(*mismatch)};  // the handle and the claim close here
    }
    std::string port = node.handle->port();
    // The refusal value only fills its place here: callers test `opened` first and read the
    // refusal when that is empty.
    return {listed.path,
            OpenedBootLoader{std::move(port), std::move(node.claim), std::move(node.handle)},
            OpenRefusal::Gone,
            {}};
}

BootLoaderOpening openBootLoader(HidBus& bus, const std::string& path) {
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present) {
        // The empty path and detail tell a bus that could not be listed from a named receiver that
        // was not found, which is answered with its path and a reason.
        return {{}, std::nullopt, OpenRefusal::Gone, {}};
    }
    const std::size_t examined = std::min(present->size(), static_cast<std::size_t>(kMaxEnumerationIndexes));
    std::optional<BootLoaderOpening> firstRefused;
    for (std::size_t index = 0; index < examined; ++index) {
        const HidInterfaceInfo& info = (*present)[index];
        // An empty path accepts whichever boot loader opens first; a given one restricts the
        // search to that node.
        if (!isBootLoaderInterface(info) || (!path.empty() && info.path != path)) {
            continue;
        }
        BootLoaderOpening opening = openListedBootLoader(bus, info);
        if (opening.opened) {
            return opening;
        }
        // A refusal does not end the search. If the first node is busy and the second opens, the
        // second is returned; if both refuse, the first one's reason is reported.
        if (!firstRefused) {
            firstRefused = std::move(opening);
        }
    }
    if (firstRefused) {
        return std::move(*firstRefused);
    }
    return {path, std::nullopt, OpenRefusal::Gone,
            path.empty() ? std::string() : path + " is not listed as a receiver in boot-loader mode"};
}

PresenceLook lookForReceivers(HidBus& bus) {
    PresenceLook look;
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present) {
        return look;
    }
    const std::size_t examined = std::min(present->size(), static_cast<std::size_t>(kMaxEnumerationIndexes));
    // Stops at the first boot loader confirmed, so `unopened` then names only the refusing nodes
    // listed before it.
    for (std::size_t index = 0; index < examined && !look.bootLoader; ++index) {
        const HidInterfaceInfo& info = (*present)[index];
        if (!isBootLoaderInterface(info)) {
            continue;
        }
        std::unique_ptr<HidHandle> handle = bus.open(info.path);
        if (!handle) {
            look.unopened.push_back(info.path);
        } else if (!mismatchOf(info, *handle)) {
            look.bootLoader = std::move(handle);
        }  // else another device holds the node now: closed at once, passed over
    }
    // A confirmed boot loader outranks receivers in normal mode. One that is listed but would not
    // open does not set the presence; it shows only in `unopened`.
    if (look.bootLoader) {
        look.presence = Presence::BootLoader;
    } else if (std::ranges::any_of(*present, isNormalModeInterface)) {
        look.presence = Presence::NormalMode;
    }
    return look;
}

IdentifiedBootLoader identifyListedBootLoader(HidBus& bus, const HidInterfaceInfo& listed, Clock& clock,
                                              ProgressBar& progress, Log& log) {
    BootLoaderOpening opening = openListedBootLoader(bus, listed);
    if (!opening.opened) {
        log.write(LogArea::Update, opening.detail);
        switch (opening.refusal) {
        case OpenRefusal::NoAccess: return {Identification::NoAccess, {}, std::move(opening.detail)};
        case OpenRefusal::Busy: return {Identification::Busy, {}, std::move(opening.detail)};
        case OpenRefusal::OtherDevice: return {Identification::OtherDevice, {}, std::move(opening.detail)};
        case OpenRefusal::Gone: break;
        }
        // A receiver that has gone is reported as giving no answer, with the opening's detail
        // kept.
        return {Identification::NoAnswer, {}, std::move(opening.detail)};
    }
    // The claim is held until the reading is done: no other process writes in between.
    IspLink link;
    // Only the handle moves into the link. The claim stays in `opening`, which must therefore
    // outlive the session.
    link.deviceHandle.assign(std::move(opening.opened->handle));
    IdentifiedBootLoader identified;
    NullMessagePump pump;
    // The session works on the target inside `identified`, so what is read from the device is
    // returned along with the status.
    BootLoaderSession session{link, identified.target, clock, pump, progress, log};
    identified.status = identifyBootLoader(session) ? Identification::Ok : Identification::NoAnswer;
    disconnectBootLoader(session);  // the link is not connected: the application is not started
    return identified;
}

}  // namespace updater
