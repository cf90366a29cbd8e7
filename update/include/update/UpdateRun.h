#pragma once
// The whole update of one receiver, as the window and the command line run
// it: open the receiver in boot-loader mode, connect, prepare the image,
// program and verify it, disconnect (starting the application only after a
// verified programming), and, once the receiver has had time to come back,
// the verdict.

#include "device/HidBus.h"
#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace updater {

// Progress positions the run sets itself; connect and programming set the
// ones between (2 to 13, and 16 up to kProgressHeldAt).
inline constexpr int kProgressReceiverOpen = 1;
inline constexpr int kProgressImagePrepared = 14;
inline constexpr int kProgressConnected = 15;

enum class UpdateOutcome {
    NoReceiver,         // no receiver in boot-loader mode could be opened
    ConnectFailed,      // the boot loader did not answer the connect as it should
    ImageRejected,      // the firmware text did not load; nothing was written
    StandInRefused,     // the demonstration image, and the receiver is not virtual; nothing was written
    ProgrammingFailed,  // not all written, or not verified; the application was not started
    Verified,           // written and verified; the application was started
};

std::string_view outcomeName(UpdateOutcome outcome);

// What the run tells its host while it goes.
class UpdateRunObserver {
public:
    virtual ~UpdateRunObserver() = default;
    // The receiver is open and the connect is about to begin.
    virtual void receiverOpened() = 0;
};

// The firmware to write: Intel HEX lines, the checksum the boot loader
// reports after writing exactly their image, and whether they hold the
// demonstration stand-in. Until a check of the lines has said otherwise they
// are taken to hold it, so an unchecked image never reaches real hardware.
struct FirmwareSource {
    std::span<const std::string_view> lines;
    std::uint16_t expectedChecksum = 0;
    bool standIn = true;
};

// The source for an image that passed every check.
FirmwareSource firmwareSourceOf(const CheckedFirmware& firmware);

// The rule that keeps the demonstration image off real hardware: it may be
// written only to a virtual receiver (the emulator's, a uhid device); any
// other image to any receiver.
bool mayWriteTo(const FirmwareSource& firmware, const HidHandle& receiver);

// The records that outlive a run, owned by the host.
struct UpdateRecords {
    IspLink& link;
    TargetInfo& target;
    FirmwareImage& image;
};

struct UpdateServices {
    HidBus& bus;
    Clock& clock;
    MessagePump& pump;
    ProgressBar& progress;
    Log& log;
};

class UpdateRun {
public:
    // Readies the records for a first run: no boot loader known, the link
    // closed, no I/O outstanding on a handle the link may hold.
    UpdateRun(UpdateRecords records, UpdateServices services, FirmwareSource firmware);

    // One whole run on a freshly opened receiver. The host's events are
    // handled (through the pump) while the image loads and after each
    // acknowledged data packet, and nowhere else. The link's slot is left
    // released, or empty when no receiver could be opened. An exception that
    // escapes ends the run as a failure: the application is not started.
    UpdateOutcome run(UpdateRunObserver& observer);

    // The firmware for the runs from now on (a file the user gave).
    void setFirmware(FirmwareSource firmware) { firmware_ = firmware; }
    const FirmwareSource& firmware() const { return firmware_; }

    // Starts the application when connected, releases the handle, closes the link.
    void disconnect();

    // The verdict once the receiver has had time to re-enumerate: true when no
    // receiver in boot-loader mode is present, one in normal mode is, and
    // programming was verified. A receiver still in boot-loader mode is left
    // open in the link's slot.
    bool receiverCameBack(bool programmingVerified);

private:
    UpdateOutcome runSteps(UpdateRunObserver& observer);
    void raiseProgress();

    UpdateRecords records_;
    UpdateServices services_;
    FirmwareSource firmware_;
    BootLoaderSession session_;
};

}  // namespace updater
