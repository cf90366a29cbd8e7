#include "update/UpdateRun.h"

#include <algorithm>
#include <string>

namespace updater {

std::string_view outcomeName(UpdateOutcome outcome) {
    switch (outcome) {
    case UpdateOutcome::NoReceiver: return "NoReceiver";
    case UpdateOutcome::NoAccess: return "NoAccess";
    case UpdateOutcome::ReceiverBusy: return "ReceiverBusy";
    case UpdateOutcome::ConnectFailed: return "ConnectFailed";
    case UpdateOutcome::ImageRejected: return "ImageRejected";
    case UpdateOutcome::StandInRefused: return "StandInRefused";
    case UpdateOutcome::ProgrammingFailed: return "ProgrammingFailed";
    case UpdateOutcome::Verified: return "Verified";
    }
    return "unknown UpdateOutcome";
}

FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware) {
    return {firmware.lines, firmware.expectedChecksum, firmware.summary.standIn};
}

bool mayWriteTo(const FirmwareSource& firmware, const HidHandle& receiver) {
    return !firmware.standIn || receiver.isVirtual();
}

UpdateRun::UpdateRun(UpdateRecords records, UpdateServices services, FirmwareSource firmware)
    : records_(records),
      services_(services),
      firmware_(firmware),
      session_{records_.link, records_.target, services_.clock, services_.pump, services_.progress, services_.log} {
    records_.target.bootLoaderVersion = 0;
    records_.link.connected = false;
    prepareTransport(records_.link);
}

void UpdateRun::disconnect() {
    disconnectBootLoader(session_);
    claim_.reset();
}

void UpdateRun::raiseProgress() { services_.progress.setPosition(services_.progress.position() + 1); }

UpdateOutcome UpdateRun::run(UpdateRunObserver& observer) {
    try {
        return runSteps(observer);
    } catch (...) {
        // Whatever was written is not known to be whole: the receiver stays
        // in boot-loader mode, ready for another try.
        records_.link.connected = false;
        disconnect();
        throw;
    }
}

namespace {

bool isBootLoader(const HidInterfaceInfo& info) {
    return info.vendorId == kBootLoaderVendorId && info.productId == kBootLoaderProductId;
}

}  // namespace

std::optional<UpdateOutcome> UpdateRun::openReceiver() {
    IspLink& link = records_.link;
    Log& log = services_.log;
    HidBus& bus = services_.bus;
    openedPath_.clear();
    accessProblem_.clear();
    claim_.reset();

    // The run always works on a freshly opened handle.
    link.deviceHandle.reset();
    if (receiverPath_.empty()) {
        link.deviceHandle.assign(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId, &openedPath_));
        if (link.deviceHandle.isEmpty()) {
            // Present but refusing the open (no udev rule, say): the user is
            // told that, not that nothing is plugged in.
            if (const auto present = bus.describe()) {
                const auto found = std::ranges::find_if(*present, isBootLoader);
                if (found != present->end()) {
                    openedPath_ = found->path;
                    accessProblem_ = found->path + ": cannot be opened";
                    log.write(LogArea::Update, "the receiver at " + accessProblem_);
                    return UpdateOutcome::NoAccess;
                }
            }
            log.write(LogArea::Update, "no receiver in boot-loader mode could be opened");
            return UpdateOutcome::NoReceiver;
        }
    } else {
        openedPath_ = receiverPath_;
    }

    ClaimAttempt attempt = bus.claim(openedPath_);
    switch (attempt.status) {
    case ClaimStatus::Claimed: claim_ = std::move(attempt.claim); break;
    case ClaimStatus::Busy:
        accessProblem_ = attempt.detail;
        log.write(LogArea::Update, "the receiver is held by another process: " + attempt.detail);
        return UpdateOutcome::ReceiverBusy;
    case ClaimStatus::NoAccess:
        accessProblem_ = attempt.detail;
        log.write(LogArea::Update, "the receiver cannot be opened: " + attempt.detail);
        return UpdateOutcome::NoAccess;
    case ClaimStatus::Gone:
        log.write(LogArea::Update, "the receiver is gone: " + attempt.detail);
        return UpdateOutcome::NoReceiver;
    }

    if (link.deviceHandle.isEmpty()) {
        link.deviceHandle.assign(bus.open(openedPath_));
        if (link.deviceHandle.isEmpty()) {
            accessProblem_ = openedPath_ + ": cannot be opened";
            log.write(LogArea::Update, "the receiver at " + accessProblem_);
            return UpdateOutcome::NoAccess;
        }
        const std::optional<HidAttributes> attributes = link.deviceHandle.get()->queryAttributes();
        if (!attributes || attributes->vendorId != kBootLoaderVendorId ||
            attributes->productId != kBootLoaderProductId) {
            log.write(LogArea::Update, openedPath_ + " is not a receiver in boot-loader mode");
            return UpdateOutcome::NoReceiver;
        }
    }
    return std::nullopt;
}

UpdateOutcome UpdateRun::runSteps(UpdateRunObserver& observer) {
    IspLink& link = records_.link;
    Log& log = services_.log;

    if (const std::optional<UpdateOutcome> failed = openReceiver()) {
        disconnect();
        return *failed;
    }
    if (!mayWriteTo(firmware_, *link.deviceHandle.get())) {
        // Before the connect's first packet: a real receiver given the
        // demonstration image would be left without a working application.
        log.write(LogArea::Update, "the demonstration image is never written to a receiver on a real bus");
        disconnect();
        return UpdateOutcome::StandInRefused;
    }
    services_.progress.setPosition(kProgressReceiverOpen);
    observer.receiverOpened();

    if (!connectBootLoader(session_)) {
        disconnect();
        raiseProgress();
        return UpdateOutcome::ConnectFailed;
    }
    observer.connected(records_.target);

    FirmwareImage& image = records_.image;
    image.length = 0;
    HexLoadError loadError;
    const bool prepared = loadApplicationImage(image, firmware_.lines, services_.pump, &loadError);
    services_.progress.setPosition(kProgressImagePrepared);
    if (!prepared) {
        // An image that did not load is never written: programming would
        // flash whatever the loader left behind.
        log.write(LogArea::Image, loadError.describe("firmware image"));
        link.connected = false;
        disconnect();
        raiseProgress();
        return UpdateOutcome::ImageRejected;
    }

    const HidHandle* receiver = link.deviceHandle.get();  // nullptr once the receiver is gone: nothing is written then
    if (receiver != nullptr && !receiver->isVirtual() && isStandInImage(image)) {
        // Lines said to hold another image, which turned out to be the
        // stand-in: nothing of it is written.
        log.write(LogArea::Update, "the image is the demonstration image; it is not written to a real receiver");
        link.connected = false;
        disconnect();
        raiseProgress();
        return UpdateOutcome::StandInRefused;
    }
    services_.progress.setPosition(kProgressConnected);
    const bool verified = programApplication(session_, ImageView{image.startAddress, imageBytes(image)},
                                             firmware_.expectedChecksum);
    if (!verified) {
        // A partly written or unverified application must not be started.
        link.connected = false;
    }
    disconnect();
    raiseProgress();
    log.write(LogArea::Update, verified ? "programming verified; the application was started"
                                        : "programming failed; the receiver stays in boot-loader mode");
    return verified ? UpdateOutcome::Verified : UpdateOutcome::ProgrammingFailed;
}

bool UpdateRun::receiverCameBack(bool programmingVerified) {
    IspLink& link = records_.link;
    link.deviceHandle.reset();
    link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
    if (!link.deviceHandle.isEmpty()) {
        services_.log.write(LogArea::Update, "the receiver is still in boot-loader mode");
        return false;
    }
    const bool normalModeBack = isHidDevicePresent(services_.bus, kNormalModeVendorId, kNormalModeProductId);
    if (!normalModeBack) {
        services_.log.write(LogArea::Update, "the receiver did not come back in normal mode");
    }
    return normalModeBack && programmingVerified;
}

}  // namespace updater
