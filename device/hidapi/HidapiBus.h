#pragma once
// The real HID bus on Linux: hidapi over hidraw.
//
// hidapi tells what an opened node is (its IDs and release); the reports go
// through the node's descriptor itself (HidrawHandle.h): written, polled for
// and read on the thread that runs the exchange.

#include "device/HidBus.h"
#include "host/Host.h"

#include <functional>
#include <memory>
#include <string>

namespace updater {

class HidapiLibrary;

// The port of the device behind a hidraw path, empty when not known (hidapi
// does not tell it; the backend asks udev).
using HidPortLookup = std::function<std::string(const std::string& path)>;

// The interfaces present with IDs, ports and device numbers (from udev):
// hidapi's own enumeration may read a device that is being removed (as a
// receiver is after it starts its application) unguarded, and is not used.
using HidInterfaceListing = std::function<std::optional<std::vector<HidInterfaceInfo>>()>;

class HidapiBus final : public HidBus {
public:
    // Initialises hidapi unless another bus of the process already has; it is
    // released when every bus and every handle they opened are gone. Failures
    // go to `log` with hidapi's own text; the log must outlive the bus and
    // every handle it opens. An opened device's port is asked of `portOf`
    // (with the opened descriptor's /proc/self/fd path); without it, it is
    // unknown. describe() is `listing`; without one, no interface is known.
    explicit HidapiBus(Log& log, HidPortLookup portOf = {}, HidInterfaceListing listing = {});
    ~HidapiBus() override;

    HidapiBus(const HidapiBus&) = delete;
    HidapiBus& operator=(const HidapiBus&) = delete;

    std::unique_ptr<HidHandle> open(const std::string& path) override;
    // The listing's; nullopt without one.
    std::optional<std::vector<HidInterfaceInfo>> describe() override;
    // Opens the hidraw node read-write, as an update must (so a node the user
    // may not write to is NoAccess, one that is gone Gone), and takes flock's
    // exclusive lock on it (Busy when another process holds it).
    ClaimAttempt claim(const std::string& path) override;
    // Opens the node once, locks that open file as claim() does, and has
    // hidapi open the file the descriptor holds.
    NodeOpening openClaimed(const std::string& path) override;

private:
    // A handle of the file open as `descriptor` (which the caller keeps
    // open), described by hidapi and by the descriptor.
    std::unique_ptr<HidHandle> openDescriptor(int descriptor, const std::string& path);

    std::shared_ptr<HidapiLibrary> library_;
    Log& log_;
    HidPortLookup portOf_;
    HidInterfaceListing listing_;
};

}  // namespace updater
