#include "update/UpdateRun.h"

#include "update/ReceiverSession.h"

#include <algorithm>
#include <string>

namespace updater {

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
    if (disconnectBootLoader(session_)) {
        applicationStartSent_ = true;
    }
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

// What tells the receiver opened at `path` when it comes back: its port, as
// the device opened says, and the normal-mode interfaces present before it left.
AwaitedReturn awaitedReturnOf(HidBus& bus, const std::string& path, const std::string& port) {
    AwaitedReturn awaited{path, port, {}};
    if (const auto present = bus.describe()) {
        for (const HidInterfaceInfo& info : *present) {
            if (info.path != path && isNormalModeInterface(info)) {
                awaited.normalPathsBefore.push_back(info.path);
            }
        }
    }
    return awaited;
}

}  // namespace

std::optional<UpdateOutcome> UpdateRun::openReceiver() {
    IspLink& link = records_.link;
    Log& log = services_.log;
    openedPath_.clear();
    accessProblem_.clear();
    openedPort_.clear();
    awaited_.reset();
    claim_.reset();

    // The run always works on a freshly opened handle.
    link.deviceHandle.reset();
    BootLoaderOpening opening = openBootLoader(services_.bus, receiverPath_);
    openedPath_ = opening.path;
    if (opening.opened) {
        openedPort_ = opening.opened->port;
        claim_ = std::move(opening.opened->claim);
        link.deviceHandle.assign(std::move(opening.opened->handle));
        return std::nullopt;
    }
    accessProblem_ = opening.detail;
    switch (opening.refusal) {
    case OpenRefusal::Busy:
        log.write(LogArea::Update, "the receiver is held by another process: " + opening.detail);
        return UpdateOutcome::ReceiverBusy;
    case OpenRefusal::NoAccess:
        // Present but refusing the open (no udev rule, say): the user is
        // told that, not that nothing is plugged in.
        log.write(LogArea::Update, "the receiver cannot be opened: " + opening.detail);
        return UpdateOutcome::NoAccess;
    case OpenRefusal::Gone:
    case OpenRefusal::OtherDevice: break;
    }
    log.write(LogArea::Update, opening.detail.empty() ? std::string("no receiver in boot-loader mode could be opened")
                                                      : "no receiver in boot-loader mode could be opened: " + opening.detail);
    return UpdateOutcome::NoReceiver;
}

UpdateOutcome UpdateRun::runSteps(UpdateRunObserver& observer) {
    IspLink& link = records_.link;
    Log& log = services_.log;
    applicationStartSent_ = false;
    link.lastError = IspError::Ok;

    if (const std::optional<UpdateOutcome> failed = openReceiver()) {
        disconnect();
        return *failed;
    }
    // Looked at before the application starts: the receiver is still where it was opened.
    awaited_ = awaitedReturnOf(services_.bus, openedPath_, openedPort_);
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
        return outcomeOfFailure(UpdateOutcome::ConnectFailed);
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
    if (verified) {
        observer.programmingVerified();
    } else {
        // A partly written or unverified application must not be started.
        link.connected = false;
    }
    disconnect();
    raiseProgress();
    if (verified && !applicationStartSent_ && link.lastError == IspError::Unplugged) {
        log.write(LogArea::Update, "programming verified, but the receiver was unplugged before its application "
                                   "was started");
        return UpdateOutcome::Unplugged;
    }
    log.write(LogArea::Update, verified ? "programming verified; the application was started"
                                        : "programming failed; the receiver stays in boot-loader mode");
    return verified ? UpdateOutcome::Verified : outcomeOfFailure(UpdateOutcome::ProgrammingFailed);
}

UpdateOutcome UpdateRun::outcomeOfFailure(UpdateOutcome otherwise) const {
    switch (records_.link.lastError) {
    case IspError::Unplugged: return UpdateOutcome::Unplugged;
    case IspError::Stopped: return UpdateOutcome::Stopped;
    default: return otherwise;
    }
}

Verdict UpdateRun::verdictOnReturn(UpdateOutcome outcome) {
    if (outcome != UpdateOutcome::Verified) {
        return verdictOfRun(outcome);
    }
    const std::optional<std::vector<HidInterfaceInfo>> present = services_.bus.describe();
    const ReturnState state =
        present && awaited_ ? returnState(*present, *awaited_, 0) : ReturnState::Pending;
    switch (state) {
    case ReturnState::Back: break;
    case ReturnState::Pending:
        services_.log.write(LogArea::Update, "the receiver updated did not come back in normal mode");
        break;
    case ReturnState::Unconfirmed:
        services_.log.write(LogArea::Update, "a receiver came back, but it cannot be told whether it is the one updated");
        break;
    case ReturnState::BackInBootLoader:
        services_.log.write(LogArea::Update, "the receiver came back in boot-loader mode: the application did not start");
        break;
    }
    return verdictOfReturn(state);
}

}  // namespace updater
