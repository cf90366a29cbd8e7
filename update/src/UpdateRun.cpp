#include "update/UpdateRun.h"

#include "image/BuiltInFirmwareFacts.h"
#include "update/NumberText.h"
#include "update/ReceiverSession.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace updater {

FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware) {
    FirmwareSource source{
        firmware.lines, firmware.expectedChecksum, firmware.summary.standIn, firmware.file.filename().string(), {}};
    if (firmware.file.empty()) {
        source.deviceIds.assign(kBuiltInFirmwareDeviceIds.begin(), kBuiltInFirmwareDeviceIds.end());
    }
    return source;
}

bool isFirmwareFor(const FirmwareSource& firmware, const TargetInfo& target) {
    return firmware.deviceIds.empty() ||
           std::ranges::find(firmware.deviceIds, target.deviceId) != firmware.deviceIds.end();
}

std::string deviceIdText(std::uint32_t deviceId) { return "0x" + hex32(deviceId); }

std::string deviceIdsText(std::span<const std::uint32_t> deviceIds) {
    std::string text;
    for (const std::uint32_t deviceId : deviceIds) {
        text += (text.empty() ? "" : ", ") + deviceIdText(deviceId);
    }
    return text;
}

bool mayWriteTo(const FirmwareSource& firmware, const HidHandle& receiver) {
    return !firmware.standIn || receiver.isVirtual();
}

UpdateRun::UpdateRun(UpdateRecords records, UpdateServices services, FirmwareSource firmware)
    : records_(records),
      services_(services),
      firmware_(firmware),
      progress_(services_.progress, services_.clock),
      session_{records_.link, records_.target, services_.clock, services_.pump, progress_, services_.log} {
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

void UpdateRun::raiseProgress() { progress_.setPosition(progress_.position() + 1); }

UpdateOutcome UpdateRun::run(UpdateRunObserver& observer) {
    const auto countPackets = [this] {
        record().packets(records_.link.dataPacketsSent, records_.link.dataPacketsResent);
    };
    records_.link.dataPacketsSent = 0;
    records_.link.dataPacketsResent = 0;
    progress_.begin();
    try {
        const UpdateOutcome outcome = runSteps(observer);
        progress_.flush();
        countPackets();
        // A run that ended before the application was started has its verdict
        // now; a verified one's comes with the receiver's return.
        if (outcome != UpdateOutcome::Verified) {
            record().finish(verdictOfRun(outcome));
        }
        return outcome;
    } catch (...) {
        // Whatever was written is not known to be whole: the receiver stays
        // in boot-loader mode, ready for another try.
        records_.link.connected = false;
        disconnect();
        progress_.flush();
        countPackets();
        throw;
    }
}

namespace {

// What tells the receiver opened at `path` when it comes back: its port, as
// the device opened says, and the normal-mode interfaces present before it
// left (unknown when the bus could not be listed).
AwaitedReturn awaitedReturnOf(HidBus& bus, const std::string& path, const std::string& port) {
    return {path, port, normalModePathsPresent(bus)};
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
    log.write(LogArea::Update, opening.detail.empty()
                                   ? std::string("no receiver in boot-loader mode could be opened")
                                   : "no receiver in boot-loader mode could be opened: " + opening.detail);
    return UpdateOutcome::NoReceiver;
}

UpdateOutcome UpdateRun::runSteps(UpdateRunObserver& observer) {
    IspLink& link = records_.link;
    Log& log = services_.log;
    applicationStartSent_ = false;
    link.lastError = IspError::Ok;

    const std::optional<UpdateOutcome> failed = openReceiver();
    record().begin(openedPath_, openedPort_, firmware_.name, firmware_.expectedChecksum);
    if (failed) {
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
    progress_.setPosition(kProgressReceiverOpen);
    observer.receiverOpened();

    // Told apart before anything that changes the boot loader's state: a
    // product that is not this firmware's gets not even the flash size.
    if (!identifyBootLoader(session_)) {
        disconnect();
        raiseProgress();
        return outcomeOfFailure(UpdateOutcome::ConnectFailed);
    }
    if (!isFirmwareFor(firmware_, records_.target)) {
        log.write(LogArea::Update, "the boot loader reports device ID " + deviceIdText(records_.target.deviceId) +
                                       ", and the firmware is for " + deviceIdsText(firmware_.deviceIds) +
                                       "; nothing was written");
        // The device ID is why: the record keeps it.
        record().connected(records_.target);
        disconnect();
        raiseProgress();
        return UpdateOutcome::WrongDeviceId;
    }
    if (!completeConnect(session_)) {
        disconnect();
        raiseProgress();
        return outcomeOfFailure(UpdateOutcome::ConnectFailed);
    }
    record().connected(records_.target);
    observer.connected(records_.target);

    FirmwareImage& image = records_.image;
    image.length = 0;
    HexLoadError loadError;
    const bool prepared = loadApplicationImage(image, firmware_.lines, services_.pump, &loadError);
    progress_.setPosition(kProgressImagePrepared);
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
    progress_.setPosition(kProgressConnected);
    record().programmingStarts(image);
    const bool verified =
        programApplication(session_, ImageView{image.startAddress, imageBytes(image)}, firmware_.expectedChecksum);
    if (verified) {
        observer.programmingVerified();
    } else {
        // A partly written or unverified application must not be started.
        link.connected = false;
    }
    disconnect();
    raiseProgress();
    if (verified && !applicationStartSent_ && link.lastError == IspError::Unplugged) {
        log.write(LogArea::Update,
                  "programming verified, but the receiver was unplugged before its application "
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
        // Recorded at the run's end already, unless the run ended on an exception.
        const Verdict verdict = verdictOfRun(outcome);
        record().finish(verdict);
        return verdict;
    }
    const std::optional<std::vector<HidInterfaceInfo>> present = services_.bus.describe();
    const ReturnState state = present && awaited_ ? returnState(*present, *awaited_, 0) : ReturnState::Pending;
    switch (state) {
    case ReturnState::Back: break;
    case ReturnState::Pending:
        services_.log.write(LogArea::Update, "the receiver updated did not come back in normal mode");
        break;
    case ReturnState::Unconfirmed:
        services_.log.write(LogArea::Update,
                            "a receiver came back, but it cannot be told whether it is the one updated");
        break;
    case ReturnState::BackInBootLoader:
        services_.log.write(LogArea::Update,
                            "the receiver came back in boot-loader mode: the application did not start");
        break;
    }
    const Verdict verdict = verdictOfReturn(state);
    record().finish(verdict);
    return verdict;
}

}  // namespace updater
