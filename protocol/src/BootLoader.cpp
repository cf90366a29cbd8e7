#include "protocol/BootLoader.h"

#include <algorithm>

namespace updater {

namespace {

// Programming never shows more than this; the bar's maximum is a little higher.
void raiseProgress(ProgressBar& progress) {
    progress.setPosition(std::min(progress.position() + 1, kProgressHeldAt));
}

bool failConnect(BootLoaderSession& session) {
    session.link.connected = false;
    disconnectBootLoader(session);
    return false;
}

}  // namespace

bool connectBootLoader(BootLoaderSession& session) {
    IspLink& link = session.link;
    TargetInfo& target = session.target;
    ProgressBar& progress = session.progress;
    Clock& clock = session.clock;

    clock.sleep(kConnectWait);

    bool synced = syncPacketNumber(link, clock);
    progress.setPosition(2);
    if (!synced && !syncPacketNumber(link, clock)) {
        return failConnect(session);
    }
    synced = syncPacketNumber(link, clock);
    progress.setPosition(3);
    if (!synced) {
        return failConnect(session);
    }

    const bool gotVersion = sendCommand(link, clock, code(IspCommand::GetVersion));
    progress.setPosition(4);
    if (!gotVersion) {
        return failConnect(session);
    }
    target.bootLoaderVersion = link.answerPacket()[kPayloadOffset];
    if (target.bootLoaderVersion == 0 || target.bootLoaderVersion > kMaxBootLoaderVersion) {
        return failConnect(session);
    }

    const bool gotDeviceId = sendCommand(link, clock, code(IspCommand::GetDeviceId));
    progress.setPosition(5);
    if (!gotDeviceId) {
        return failConnect(session);
    }
    target.deviceId = readLe32(link.answerPacket() + kPayloadOffset);
    if (target.deviceId == 0) {
        return failConnect(session);
    }

    const bool gotConfig = sendCommand(link, clock, code(IspCommand::ReadConfig));
    progress.setPosition(6);
    if (!gotConfig) {
        return failConnect(session);
    }
    target.config0 = readLe32(link.answerPacket() + kPayloadOffset);
    target.config1 = readLe32(link.answerPacket() + kPayloadOffset + 4);
    progress.setPosition(7);

    target.flashSize = kFlashSize;
    progress.setPosition(8);

    if (target.bootLoaderVersion < kVersionWithDataChecksum) {
        link.currentCommand = code(IspCommand::SetFlashSize);
        beginRequest(link, code(IspCommand::SetFlashSize));
        writeLe32(link.requestPacket() + kPayloadOffset, target.flashSize);
        const bool sent = sendPacket(link);
        progress.setPosition(9);
        if (!sent) {
            return failConnect(session);
        }
        const bool answered = receiveAnswer(link, clock);
        progress.setPosition(10);
        if (!answered) {
            return failConnect(session);
        }
    }

    link.connected = true;
    progress.setPosition(11);
    progress.setPosition(13);

    session.image.length = 0;
    const bool prepared = loadApplicationImage(session.image, session.firmwareText, session.pump);
    progress.setPosition(14);
    // An image that did not prepare is never written: programming would
    // flash whatever the loader left behind.
    if (!prepared) {
        return failConnect(session);
    }
    return true;
}

void disconnectBootLoader(BootLoaderSession& session) {
    IspLink& link = session.link;
    if (!link.deviceHandle.isInvalid()) {
        if (link.connected) {
            sendRunApplication(link);
        }
        link.deviceHandle.markInvalid();
    }
    link.sequenceNumber = 1;
    link.connected = false;
}

bool queryChecksum(BootLoaderSession& session, std::uint32_t startAddress, std::uint32_t length,
                   std::uint16_t& checksum) {
    IspLink& link = session.link;
    beginRequest(link, code(IspCommand::ReadChecksum));
    writeLe32(link.requestPacket() + kPayloadOffset, startAddress);
    writeLe32(link.requestPacket() + kPayloadOffset + 4, length);
    if (!sendPacket(link) || !receiveAnswer(link, session.clock)) {
        return false;
    }
    checksum = readLe16(link.answerPacket() + kPayloadOffset);
    return true;
}

bool programApplication(BootLoaderSession& session) {
    IspLink& link = session.link;
    const FirmwareImage& image = session.image;
    ProgressBar& progress = session.progress;
    Clock& clock = session.clock;

    const bool synced = syncPacketNumber(link, clock);
    progress.setPosition(16);
    if (!synced) {
        return false;
    }
    // Only the loader sets the length, and it keeps it within the buffer; a
    // record that says otherwise is not read past the buffer's end.
    const std::uint32_t length = image.length;
    if (length > image.bytes.size()) {
        return false;
    }

    beginRequest(link, link.currentCommand);
    std::uint8_t* packet = link.requestPacket();
    writeLe32(packet + kPayloadOffset, image.startAddress);
    writeLe32(packet + kPayloadOffset + 4, length);
    const std::uint32_t firstChunk = std::min<std::uint32_t>(length, kFirstChunkSize);
    std::copy_n(image.bytes.begin(), firstChunk, packet + kFirstChunkOffset);
    const bool sent = sendPacket(link);
    progress.setPosition(17);
    if (!sent) {
        return false;
    }
    const bool answered = receiveAnswer(link, clock);
    progress.setPosition(18);
    if (!answered) {
        return false;
    }

    std::uint32_t offset = firstChunk;
    std::uint32_t chunkLength = 0;
    int resendsInARow = 0;
    while (offset < length) {
        raiseProgress(progress);
        beginRequestInPlace(link, code(IspCommand::ContinueData));
        chunkLength = std::min<std::uint32_t>(length - offset, kContinueChunkSize);
        std::copy_n(image.bytes.begin() + offset, chunkLength, link.requestPacket() + kPayloadOffset);
        offset += chunkLength;

        if (!sendPacket(link)) {
            return false;
        }
        if (receiveAnswer(link, clock)) {
            resendsInARow = 0;
            session.pump.processMessages();
            continue;
        }
        if (link.lastError != IspError::ShortAnswer && link.lastError != IspError::EchoMismatch) {
            return false;
        }
        // A receiver that keeps answering one chunk short would otherwise
        // hold the window for ever.
        if (resendsInARow == kMaxResendsInARow) {
            return false;
        }
        ++resendsInARow;
        // The payload still holds the failed chunk: the boot loader takes it back.
        beginRequestInPlace(link, code(IspCommand::ResendPacket));
        if (!sendPacket(link) || !receiveAnswer(link, clock)) {
            return false;
        }
        offset -= chunkLength;
        progress.setPosition(progress.position() - 1);
    }

    std::uint16_t reported = 0;
    if (session.target.bootLoaderVersion >= kVersionWithDataChecksum) {
        reported = readLe16(link.answerPacket() + kPayloadOffset);
    } else if (!queryChecksum(session, image.startAddress, length, reported)) {
        return false;
    }
    return reported == session.expectedChecksum;
}

}  // namespace updater
