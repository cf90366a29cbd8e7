#pragma once
// The HID interfaces present on the machine, and the search for a receiver
// among them.

#include "hid/HidHandle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace updater {

// One present HID interface as enumeration reports it, without opening it.
struct HidInterfaceInfo {
    HidInterfaceInfo() = default;
    HidInterfaceInfo(std::string interfacePath, std::uint16_t vendor, std::uint16_t product,
                     std::string interfacePort = {}, std::optional<std::uint64_t> number = std::nullopt)
        : path(std::move(interfacePath)),
          vendorId(vendor),
          productId(product),
          port(std::move(interfacePort)),
          deviceNumber(number) {}

    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // Where the device is plugged in: the same for a receiver in boot-loader
    // and in normal mode on the same socket, so that the one that comes back
    // after a re-enumeration can be told from another. Empty when not known.
    std::string port;
    // The device number the listing gave for the path (udev's for a hidraw
    // node); nullopt when the listing does not tell. An opened node must
    // carry it: a node name given to another device since does not.
    std::optional<std::uint64_t> deviceNumber;

    bool operator==(const HidInterfaceInfo&) const = default;
};

// An exclusive hold on one receiver among the processes of this machine;
// released when destroyed.
class ReceiverClaim {
public:
    virtual ~ReceiverClaim() = default;
};

enum class ClaimStatus { Claimed, Busy, NoAccess, Gone };

struct ClaimAttempt {
    ClaimStatus status = ClaimStatus::Gone;
    std::unique_ptr<ReceiverClaim> claim;  // set exactly when Claimed
    std::string detail;                    // e.g. "/dev/hidraw3: Permission denied"; empty when Claimed
};

// A node opened once and locked on that same open file. The claim holds the
// lock for as long as it lives; the handle reaches the device through the
// file that was locked.
struct NodeOpening {
    ClaimStatus status = ClaimStatus::Gone;
    std::unique_ptr<ReceiverClaim> claim;  // set exactly when Claimed
    std::unique_ptr<HidHandle> handle;     // set exactly when Claimed
    std::string detail;                    // as ClaimAttempt's; empty when Claimed
};

class HidBus {
public:
    virtual ~HidBus() = default;

    // Opens the interface at `path` for reading and writing, shared.
    // nullptr when it cannot be opened (gone, or held exclusively).
    virtual std::unique_ptr<HidHandle> open(const std::string& path) = 0;

    // The interfaces present now, in enumeration order, each once, with their
    // IDs and port, none of them opened: a receiver whose node refuses the
    // open is still recognised, and the search for a receiver opens no other
    // device. nullopt when the set cannot be had, or when this bus cannot tell
    // the IDs without opening (then no receiver is found on it).
    virtual std::optional<std::vector<HidInterfaceInfo>> describe() { return std::nullopt; }

    // Takes the exclusive advisory hold on the interface at `path`, without blocking.
    // Default: Claimed with a hold that guards nothing (buses no other process shares).
    virtual ClaimAttempt claim(const std::string& path);

    // Opens the interface at `path` once and takes the claim on that same
    // open file, for an update or an identification. Default: claim(), then
    // open() (buses whose names no other device can take meanwhile).
    virtual NodeOpening openClaimed(const std::string& path);
};

// The receiver identities, passed as 32-bit values and compared with the
// device's 16-bit IDs zero-extended.
inline constexpr std::uint32_t kBootLoaderVendorId = 0x0416;
inline constexpr std::uint32_t kBootLoaderProductId = 0xA316;
inline constexpr std::uint32_t kNormalModeVendorId = 0x0C12;
inline constexpr std::uint32_t kNormalModeProductId = 0x1CF6;

// Interfaces the search for a receiver examines: the first 127 of the
// listing, each node once, at indexes 0 to 126.
inline constexpr int kMaxEnumerationIndexes = 127;

}  // namespace updater
