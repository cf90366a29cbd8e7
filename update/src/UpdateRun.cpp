#include "update/UpdateRun.h"

#include <string>

namespace updater {

std::string_view outcomeName(UpdateOutcome outcome) {
    switch (outcome) {
    case UpdateOutcome::NoReceiver: return "NoReceiver";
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

void UpdateRun::disconnect() { disconnectBootLoader(session_); }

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

UpdateOutcome UpdateRun::runSteps(UpdateRunObserver& observer) {
    IspLink& link = records_.link;
    Log& log = services_.log;

    // The run always works on a freshly opened handle.
    link.deviceHandle.reset();
    link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
    if (link.deviceHandle.isEmpty()) {
        log.write(LogArea::Update, "no receiver in boot-loader mode could be opened");
        disconnect();
        return UpdateOutcome::NoReceiver;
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
    const bool normalModeBack = openHidDevice(services_.bus, kNormalModeVendorId, kNormalModeProductId) != nullptr;
    if (!normalModeBack) {
        services_.log.write(LogArea::Update, "the receiver did not come back in normal mode");
    }
    return normalModeBack && programmingVerified;
}

}  // namespace updater
