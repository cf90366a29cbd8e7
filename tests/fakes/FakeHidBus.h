#pragma once
// An in-process HID bus for tests: a list of present interfaces in enumeration
// order, among them at most one receiver (in boot-loader mode a shared
// simulated boot loader behind FakeHidHandles), with plug and unplug at any moment, opens,
// claims and attribute queries that fail, and counts of the handles and
// claims it has out.

#include "FakeHidHandle.h"
#include "device/HidBus.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

struct FakeInterface {
    std::string path;
    HidAttributes attributes;
    std::string port;                 // as describe() reports it; empty: not known
    bool opens = true;                // false: an open fails (gone, or held exclusively)
    bool attributesAvailable = true;  // false: the attribute query fails
    bool isVirtual = true;            // false: hardware on a bus, which refuses the demonstration image
    // What claim() of it says (Claimed: the claim is had, unless one of this
    // bus holds it already, which is Busy as a second flock would be); the
    // detail of a refusal, empty: one in the real bus's words.
    ClaimStatus claimStatus = ClaimStatus::Claimed;
    std::string claimDetail;
    // The device number of the node (0: one is given when plugged), and
    // what describe() says of the interface when not its own attributes and
    // number: a listing made before its node was given to this device.
    std::uint64_t deviceNumber = 0;
    std::optional<HidAttributes> listedAttributes;
    std::optional<std::uint64_t> listedDeviceNumber;
    // Makes the device side of each new handle; empty: a device that takes
    // every write and never sends a report.
    std::function<std::unique_ptr<HidHandle>()> makeHandle;
};

enum class ReceiverMode { BootLoader, Normal };

// The port of the fake receiver, the same in either mode and across plug cycles
// (one socket); unrelated interfaces sit at "usb-2.N".
inline constexpr std::string_view kFakeReceiverPort = "usb-1";

// A receiver's interface in `mode` at `path` on `port`, listed only: opening
// it gives nothing (a receiver of another's, for the listings and returns).
FakeInterface listedReceiver(std::string path, std::string port, ReceiverMode mode);

class FakeHidBus final : public HidBus {
public:
    // In boot-loader mode the receiver answers through `bootLoader`, which
    // outlives plug cycles (and the bus, for as long as a handle of it is
    // open); a default one is made when none is given.
    explicit FakeHidBus(std::shared_ptr<sim::SimulatedBootLoader> bootLoader = nullptr);
    ~FakeHidBus() override;

    FakeHidBus(const FakeHidBus&) = delete;
    FakeHidBus& operator=(const FakeHidBus&) = delete;

    std::unique_ptr<HidHandle> open(const std::string& path) override;
    // The interfaces present, each a listing counted and failing as
    // failEnumerations() says; nothing is opened.
    std::optional<std::vector<HidInterfaceInfo>> describe() override;
    // As the interface's claimStatus says; Gone when it is not present.
    ClaimAttempt claim(const std::string& path) override;

    // --- the interfaces present ---
    // Adds an interface at enumeration index `index` (clamped; default: last).
    void plug(FakeInterface interface, std::optional<std::size_t> index = std::nullopt);
    // Adds an interface of some other device (IDs that match no receiver);
    // returns its path.
    std::string plugUnrelated(std::optional<std::size_t> index = std::nullopt);
    // Removes an interface: its open handles say Gone to every read and write
    // from now on. False when no such interface is present.
    bool unplug(const std::string& path);
    // The interface with this path, to change how it behaves; nullptr if absent.
    FakeInterface* find(const std::string& path);
    std::vector<std::string> paths() const;

    // --- the receiver ---
    // Plugs the receiver in (re-plugging it when it is present), under a new
    // path; returns the path.
    std::string plugReceiver(ReceiverMode mode, std::optional<std::size_t> index = std::nullopt);
    // False when no receiver was present.
    bool unplugReceiver();
    std::optional<ReceiverMode> receiverMode() const;
    std::optional<std::string> receiverPath() const;
    sim::SimulatedBootLoader& bootLoader() { return *bootLoader_; }
    const std::shared_ptr<sim::SimulatedBootLoader>& sharedBootLoader() const { return bootLoader_; }
    // How the boot-loader receiver's handles carry its packets (latency, fake
    // clock, faults); applies to handles opened from now on.
    CarrierSettings& carrier() { return carrier_; }

    // --- faults and observations ---
    // The next `count` enumerations cannot be had.
    void failEnumerations(int count);
    // Called at the start of every listing, with the number of earlier
    // calls: lets a test change the interfaces between two indexes.
    void onEnumerate(std::function<void(int earlierCalls)> hook);
    int enumerationCount() const;
    // Paths that open() was asked for, in order.
    const std::vector<std::string>& openRequests() const;
    // Handles of this bus that are open now (created and not yet destroyed).
    int openHandleCount() const;
    // Claims of this bus that are held now.
    int heldClaimCount() const;

private:
    // Counts a listing; nullopt when it is to fail.
    std::optional<std::vector<std::string>> enumerate();

    struct Present;
    struct Shared;
    class Handle;
    class Claim;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<sim::SimulatedBootLoader> bootLoader_;
    CarrierSettings carrier_;
    std::vector<std::shared_ptr<Present>> present_;
    std::optional<std::string> receiverPath_;
    std::optional<ReceiverMode> receiverMode_;
    std::function<void(int)> onEnumerate_;
    std::vector<std::string> openRequests_;
    int enumerationCount_ = 0;
    int failingEnumerations_ = 0;
    int nextUnrelated_ = 0;
    std::uint64_t nextDeviceNumber_ = 1;
    int receiverGeneration_ = 0;
};

// A device that takes every write at once and never sends a report.
class SilentHidHandle final : public HidHandle {
public:
    IoStatus startWrite(std::span<const std::uint8_t> report) override;
    bool waitWrite(std::chrono::milliseconds limit) override;
    IoResult startRead(std::span<std::uint8_t> buffer) override;
    IoResult waitRead(std::chrono::milliseconds limit) override;
    void cancelIo() override;
};

}  // namespace updater
