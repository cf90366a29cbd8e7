#include "protocol/BootLoader.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include "host/NumberText.h"

namespace updater {

namespace {

// Programming never shows more than this; the bar's maximum is a little higher.
void raiseProgress(ProgressBar& progress) { progress.setPosition(std::min(progress.position() + 1, kProgressHeldAt)); }

// What the log says of a failed exchange: the step, the command and why.
void logFailedStep(BootLoaderSession& session, std::string_view step) {
    const IspLink& link = session.link;
    session.log.write(LogArea::Protocol, std::string(step) + " failed: " + std::string(errorName(link.lastError)) +
                                             " (command " + std::string(commandName(link.currentCommand)) +
                                             ", packet number " + std::to_string(link.sequenceNumber) + ")");
}

// Failures that no resend or second try can mend.
bool endsTheRun(IspError error) { return error == IspError::Unplugged || error == IspError::Stopped; }

// Logs first, because disconnecting sets the packet number back to 1 and the log shows the number
// reached. Clearing connected before the disconnect keeps RunApplication from being sent.
bool failConnect(BootLoaderSession& session, std::string_view step) {
    logFailedStep(session, step);
    session.link.connected = false;
    disconnectBootLoader(session);
    return false;
}

}  // namespace

bool identifyBootLoader(BootLoaderSession& session) {
    IspLink& link = session.link;
    TargetInfo& target = session.target;
    ProgressBar& progress = session.progress;
    Clock& clock = session.clock;

    link.connected = false;
    link.sequenceNumber = 1;
    link.currentCommand = code(IspCommand::GetVersion);
    if (!waitKeepingAlive(clock, session.pump, kConnectWait)) {
        link.lastError = IspError::Stopped;
        return failConnect(session, "wait before synchronisation");
    }

    bool synced = syncPacketNumber(link, clock, session.pump);
    progress.setPosition(2);
    // A receiver that is gone, or a host that asked to stop, gets no second try.
    if (!synced && (endsTheRun(link.lastError) || !syncPacketNumber(link, clock, session.pump))) {
        return failConnect(session, "synchronisation");
    }
    synced = syncPacketNumber(link, clock, session.pump);
    progress.setPosition(3);
    if (!synced) {
        return failConnect(session, "second synchronisation");
    }

    const bool gotVersion = sendCommand(link, clock, session.pump, code(IspCommand::GetVersion));
    progress.setPosition(4);
    if (!gotVersion) {
        return failConnect(session, "GetVersion");
    }
    target.bootLoaderVersion = link.answerPacket()[kPayloadOffset];
    if (target.bootLoaderVersion == 0 || target.bootLoaderVersion > kMaxBootLoaderVersion) {
        return failConnect(session, "boot-loader version check");
    }

    const bool gotDeviceId = sendCommand(link, clock, session.pump, code(IspCommand::GetDeviceId));
    progress.setPosition(5);
    if (!gotDeviceId) {
        return failConnect(session, "GetDeviceId");
    }
    target.deviceId = readLe32(link.answerPacket() + kPayloadOffset);
    if (target.deviceId == 0) {
        return failConnect(session, "device ID check");
    }

    const bool gotConfig = sendCommand(link, clock, session.pump, code(IspCommand::ReadConfig));
    progress.setPosition(6);
    if (!gotConfig) {
        return failConnect(session, "ReadConfig");
    }
    target.config0 = readLe32(link.answerPacket() + kPayloadOffset);
    target.config1 = readLe32(link.answerPacket() + kPayloadOffset + 4);
    progress.setPosition(7);
    return true;
}

bool connectBootLoader(BootLoaderSession& session) { return identifyBootLoader(session) && completeConnect(session); }

bool completeConnect(BootLoaderSession& session) {
    IspLink& link = session.link;
    TargetInfo& target = session.target;
    ProgressBar& progress = session.progress;
    Clock& clock = session.clock;

    target.flashSize = kFlashSize;
    progress.setPosition(8);

    if (target.bootLoaderVersion < kVersionWithDataChecksum) {
        link.currentCommand = code(IspCommand::SetFlashSize);
        beginRequest(link, code(IspCommand::SetFlashSize));
        writeLe32(link.requestPacket() + kPayloadOffset, target.flashSize);
        const bool sent = sendPacket(link, clock, session.pump);
        progress.setPosition(9);
        if (!sent) {
            return failConnect(session, "SetFlashSize request");
        }
        const bool answered = receiveAnswer(link, clock, session.pump);
        progress.setPosition(10);
        if (!answered) {
            return failConnect(session, "SetFlashSize answer");
        }
    }

    link.connected = true;
    progress.setPosition(11);
    progress.setPosition(13);
    return true;
}

bool disconnectBootLoader(BootLoaderSession& session) {
    IspLink& link = session.link;
    bool started = false;
    // With the handle already released nothing is sent, but the count and the flag are still
    // reset, so a repeated call just returns false.
    if (!link.deviceHandle.isReleased()) {
        if (link.connected) {
            // Has to come before the release, as the request goes out through the handle.
            started = sendRunApplication(link, session.clock, session.pump);
        }
        link.deviceHandle.release();
    }
    link.sequenceNumber = 1;
    link.connected = false;
    return started;
}

// Leaves currentCommand as the caller set it, so that command still decides the answer time-out.
// On failure checksum is untouched, and the caller does the logging.
bool queryChecksum(BootLoaderSession& session, std::uint32_t startAddress, std::uint32_t length,
                   std::uint16_t& checksum) {
    IspLink& link = session.link;
    beginRequest(link, code(IspCommand::ReadChecksum));
    writeLe32(link.requestPacket() + kPayloadOffset, startAddress);
    writeLe32(link.requestPacket() + kPayloadOffset + 4, length);
    if (!sendPacket(link, session.clock, session.pump) || !receiveAnswer(link, session.clock, session.pump)) {
        return false;
    }
    checksum = readLe16(link.answerPacket() + kPayloadOffset);
    return true;
}

bool programApplication(BootLoaderSession& session, ImageView image, std::uint16_t expectedChecksum) {
    IspLink& link = session.link;
    ProgressBar& progress = session.progress;
    Clock& clock = session.clock;

    link.sequenceNumber = 1;
    link.currentCommand = code(IspCommand::UpdateApplication);
    link.dataPacketsSent = 0;
    link.dataPacketsResent = 0;
    const bool synced = syncPacketNumber(link, clock, session.pump);
    progress.setPosition(16);
    if (!synced) {
        logFailedStep(session, "synchronisation before programming");
        return false;
    }
    // The length field is 32 bits wide: an image that does not fit is not
    // started at all.
    if (image.bytes.size() > kMaxImageLength) {
        session.log.write(LogArea::Protocol,
                          "image of " + std::to_string(image.bytes.size()) + " bytes is too large to program");
        return false;
    }
    const auto length = static_cast<std::uint32_t>(image.bytes.size());

    beginRequest(link, link.currentCommand);
    std::uint8_t* packet = link.requestPacket();
    writeLe32(packet + kPayloadOffset, image.startAddress);
    writeLe32(packet + kPayloadOffset + 4, length);
    const std::uint32_t firstChunk = std::min<std::uint32_t>(length, kFirstChunkSize);
    std::copy_n(image.bytes.begin(), firstChunk, packet + kFirstChunkOffset);
    const bool sent = sendPacket(link, clock, session.pump);
    progress.setPosition(17);
    if (!sent) {
        logFailedStep(session, "first data packet");
        return false;
    }
    ++link.dataPacketsSent;
    const bool answered = receiveAnswer(link, clock, session.pump);
    progress.setPosition(18);
    if (!answered) {
        logFailedStep(session, "answer to the first data packet");
        return false;
    }
    progress.bytesAcknowledged(firstChunk, length);

    std::uint32_t offset = firstChunk;
    std::uint32_t chunkLength = 0;
    int resendsInARow = 0;
    while (offset < length) {
        raiseProgress(progress);
        beginRequestInPlace(link, code(IspCommand::ContinueData));
        chunkLength = std::min<std::uint32_t>(length - offset, kContinueChunkSize);
        std::copy_n(image.bytes.begin() + offset, chunkLength, link.requestPacket() + kPayloadOffset);
        offset += chunkLength;

        const auto chunk = [&] {
            return "chunk at image offset " + std::to_string(offset - chunkLength) + " (" +
                   std::to_string(chunkLength) + " bytes)";
        };
        if (!sendPacket(link, clock, session.pump)) {
            logFailedStep(session, chunk());
            return false;
        }
        ++link.dataPacketsSent;
        if (receiveAnswer(link, clock, session.pump)) {
            resendsInARow = 0;
            progress.bytesAcknowledged(offset, length);
            session.pump.processMessages();
            continue;
        }
        if (link.lastError != IspError::ShortAnswer && link.lastError != IspError::EchoMismatch) {
            logFailedStep(session, chunk());
            return false;
        }
        // A receiver that keeps answering one chunk short would otherwise
        // hold the run for ever.
        if (resendsInARow == kMaxResendsInARow) {
            logFailedStep(session, chunk() + " after " + std::to_string(kMaxResendsInARow) + " resends in a row");
            return false;
        }
        ++resendsInARow;
        // The payload still holds the failed chunk: the boot loader takes it back.
        beginRequestInPlace(link, code(IspCommand::ResendPacket));
        const bool resent = sendPacket(link, clock, session.pump);
        if (resent) {
            ++link.dataPacketsSent;
            ++link.dataPacketsResent;
        }
        if (!resent || !receiveAnswer(link, clock, session.pump)) {
            logFailedStep(session, "resend of the " + chunk());
            return false;
        }
        offset -= chunkLength;
        progress.setPosition(progress.position() - 1);
    }

    std::uint16_t reported = 0;
    if (session.target.bootLoaderVersion >= kVersionWithDataChecksum) {
        reported = readLe16(link.answerPacket() + kPayloadOffset);
    } else if (!queryChecksum(session, image.startAddress, length, reported)) {
        logFailedStep(session, "ReadChecksum");
        return false;
    }
    if (reported != expectedChecksum) {
        session.log.write(LogArea::Protocol, "verification failed: the boot loader reports checksum " +
                                                 hex16(reported) + ", expected " + hex16(expectedChecksum));
        return false;
    }
    return true;
}

}  // namespace updater
