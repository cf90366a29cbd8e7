#pragma once
// Opening a receiver in boot-loader mode, for an update or an identification:
// the node opened once, the claim taken on that same open file, and what was
// opened checked against what the listing said was there (its device number
// and the boot loader's IDs) before anything is written to it. A node whose
// name was given to another device since it was listed (a security key, the
// receiver's own normal-mode interface) is refused and named with what it
// held; nothing is sent to it.

#include "device/HidBus.h"
#include "host/Host.h"
#include "protocol/BootLoader.h"
#include "update/ReceiverService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace updater {

enum class OpenRefusal {
    Gone,         // not there any more
    OtherDevice,  // its node holds another device now (other IDs, another device number)
    NoAccess,     // there, but this user may not open it
    Busy,         // there, but another process holds it
};

// A receiver in boot-loader mode, open and held.
struct OpenedBootLoader {
    // Where the device opened is plugged in, as that device says: the port
    // its return is looked for on.
    std::string port;
    std::unique_ptr<ReceiverClaim> claim;  // held until the receiver is let go
    std::unique_ptr<HidHandle> handle;
};

struct BootLoaderOpening {
    std::string path;                         // the node opened or tried; empty when none was listed
    std::optional<OpenedBootLoader> opened;   // set when it could be opened
    OpenRefusal refusal = OpenRefusal::Gone;  // otherwise
    // What was refused, with the node: "/dev/hidraw3: Permission denied",
    // "/dev/hidraw3 was listed as 0416:A316 (device 242:3) but holds 1050:0407 (device 242:3)".
    std::string detail;
};

// Opens `listed`, an interface the bus listed as a boot loader.
BootLoaderOpening openListedBootLoader(HidBus& bus, const HidInterfaceInfo& listed);

// The first of the bus's boot loaders that opens (among the first
// kMaxEnumerationIndexes of its listing), or `path`'s when given. When none
// opens, the first one's refusal; Gone with an empty detail when the bus
// lists none (or not `path` as a boot loader).
BootLoaderOpening openBootLoader(HidBus& bus, const std::string& path = {});

// Which receiver is plugged in, as a front end shows it: one in boot-loader
// mode wins over one in normal mode.
enum class Presence { BootLoader, NormalMode, Nothing };

struct PresenceLook {
    Presence presence = Presence::Nothing;
    // For BootLoader: the first receiver in boot-loader mode that opened and
    // proved to be what was listed there. Opened without the claim: a look
    // never keeps another process from updating it.
    std::unique_ptr<HidHandle> bootLoader;
    // Receivers listed in boot-loader mode whose node would not open (this
    // user may not, say), by their node.
    std::vector<std::string> unopened;
};

// One look at what is plugged in, from one listing. Only interfaces listed
// as a receiver in boot-loader mode are opened, and nothing is written; a
// receiver in normal mode is read from the listing alone. Nothing when the
// listing cannot be had.
PresenceLook lookForReceivers(HidBus& bus);

struct IdentifiedBootLoader {
    Identification status = Identification::NoAnswer;
    TargetInfo target;   // for Ok
    std::string detail;  // for the others: what was refused, with the node
};

// Reads what the boot loader at `listed` reports (synchronisation, version,
// device ID, configuration) without changing anything on it: the
// application is not started, the receiver stays in boot-loader mode.
IdentifiedBootLoader identifyListedBootLoader(HidBus& bus, const HidInterfaceInfo& listed, Clock& clock,
                                              ProgressBar& progress, Log& log);

}  // namespace updater
