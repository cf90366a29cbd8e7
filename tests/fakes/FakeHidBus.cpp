#include "FakeHidBus.h"

#include <algorithm>
#include <set>
#include <utility>

namespace updater {

namespace {

// IDs of the unrelated interfaces: they match neither receiver identity.
constexpr std::uint16_t kUnrelatedVendorId = 0x1209;
constexpr std::uint16_t kUnrelatedFirstProductId = 0x0001;
constexpr std::uint16_t kReceiverVersionNumber = 0x0100;

}  // namespace

struct FakeHidBus::Present {
    FakeInterface interface;
    bool removed = false;
};

struct FakeHidBus::Shared {
    int openHandles = 0;
    std::set<std::string> claimed;  // paths whose claim is held
};

// A hold on one path of the bus, given back when destroyed.
class FakeHidBus::Claim final : public ReceiverClaim {
public:
    Claim(std::shared_ptr<Shared> shared, std::string path) : shared_(std::move(shared)), path_(std::move(path)) {
        shared_->claimed.insert(path_);
    }
    ~Claim() override { shared_->claimed.erase(path_); }

    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;

private:
    std::shared_ptr<Shared> shared_;
    std::string path_;
};

// What the bus hands out: the device side of the interface, cut off when the
// interface is unplugged, and counted while it is open.
class FakeHidBus::Handle final : public HidHandle {
public:
    Handle(std::shared_ptr<Shared> shared, std::shared_ptr<const Present> present, std::unique_ptr<HidHandle> device)
        : shared_(std::move(shared)), present_(std::move(present)), device_(std::move(device)) {
        ++shared_->openHandles;
    }
    ~Handle() override { --shared_->openHandles; }

    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // A removed interface's handle says so at once, as a hidraw node that hung up does.
    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        return removed() ? IoStatus::Gone : device_->startWrite(report);
    }
    bool waitWrite(std::chrono::milliseconds limit) override { return removed() || device_->waitWrite(limit); }
    IoResult startRead(std::span<std::uint8_t> buffer) override {
        return removed() ? IoResult{IoStatus::Gone, 0} : device_->startRead(buffer);
    }
    IoResult waitRead(std::chrono::milliseconds limit) override {
        return removed() ? IoResult{IoStatus::Gone, 0} : device_->waitRead(limit);
    }
    void cancelIo() override { device_->cancelIo(); }
    std::optional<HidAttributes> queryAttributes() override {
        if (removed() || !present_->interface.attributesAvailable) {
            return std::nullopt;
        }
        return present_->interface.attributes;
    }

    bool isVirtual() const override { return present_->interface.isVirtual; }
    std::optional<std::uint64_t> deviceNumber() const override { return present_->interface.deviceNumber; }
    std::string port() const override { return present_->interface.port; }

    bool removed() const { return present_->removed; }

private:
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<const Present> present_;
    std::unique_ptr<HidHandle> device_;
};

FakeHidBus::FakeHidBus(std::shared_ptr<sim::SimulatedBootLoader> bootLoader)
    : shared_(std::make_shared<Shared>()),
      bootLoader_(bootLoader ? std::move(bootLoader) : std::make_shared<sim::SimulatedBootLoader>()) {}

FakeHidBus::~FakeHidBus() = default;

std::optional<std::vector<std::string>> FakeHidBus::enumerate() {
    const int earlierCalls = enumerationCount_++;
    if (onEnumerate_) {
        onEnumerate_(earlierCalls);
    }
    if (failingEnumerations_ > 0) {
        --failingEnumerations_;
        return std::nullopt;
    }
    return paths();
}

std::optional<std::vector<HidInterfaceInfo>> FakeHidBus::describe() {
    if (!enumerate()) {
        return std::nullopt;
    }
    std::vector<HidInterfaceInfo> interfaces;
    interfaces.reserve(present_.size());
    for (const auto& present : present_) {
        const FakeInterface& interface = present->interface;
        const HidAttributes& listed = interface.listedAttributes.value_or(interface.attributes);
        interfaces.push_back({interface.path, listed.vendorId, listed.productId, interface.port,
                              interface.listedDeviceNumber.value_or(interface.deviceNumber)});
    }
    return interfaces;
}

std::unique_ptr<HidHandle> FakeHidBus::open(const std::string& path) {
    openRequests_.push_back(path);
    const auto it = std::find_if(present_.begin(), present_.end(),
                                 [&](const auto& present) { return present->interface.path == path; });
    if (it == present_.end() || !(*it)->interface.opens) {
        return nullptr;
    }
    const std::shared_ptr<Present>& present = *it;
    std::unique_ptr<HidHandle> device;
    if (present->interface.makeHandle) {
        device = present->interface.makeHandle();
    }
    if (!device) {
        device = std::make_unique<SilentHidHandle>();
    }
    return std::make_unique<Handle>(shared_, present, std::move(device));
}

ClaimAttempt FakeHidBus::claim(const std::string& path) {
    const FakeInterface* interface = find(path);
    if (interface == nullptr) {
        return {ClaimStatus::Gone, nullptr, path + ": No such device"};
    }
    ClaimStatus status = interface->claimStatus;
    if (status == ClaimStatus::Claimed && shared_->claimed.count(path) != 0) {
        status = ClaimStatus::Busy;
    }
    if (status == ClaimStatus::Claimed) {
        return {ClaimStatus::Claimed, std::make_unique<Claim>(shared_, path), {}};
    }
    std::string detail = interface->claimDetail;
    if (detail.empty()) {
        switch (status) {
        case ClaimStatus::Busy: detail = path + " is in use by another process"; break;
        case ClaimStatus::NoAccess: detail = path + ": Permission denied"; break;
        case ClaimStatus::Gone: detail = path + ": No such device"; break;
        case ClaimStatus::Claimed: break;
        }
    }
    return {status, nullptr, std::move(detail)};
}

void FakeHidBus::plug(FakeInterface interface, std::optional<std::size_t> index) {
    auto present = std::make_shared<Present>();
    present->interface = std::move(interface);
    if (present->interface.deviceNumber == 0) {
        present->interface.deviceNumber = nextDeviceNumber_++;
    }
    const std::size_t at = std::min(index.value_or(present_.size()), present_.size());
    present_.insert(present_.begin() + static_cast<std::ptrdiff_t>(at), std::move(present));
}

std::string FakeHidBus::plugUnrelated(std::optional<std::size_t> index) {
    FakeInterface interface;
    interface.path = "fake/other-" + std::to_string(nextUnrelated_);
    interface.attributes = {kUnrelatedVendorId, static_cast<std::uint16_t>(kUnrelatedFirstProductId + nextUnrelated_),
                            kReceiverVersionNumber};
    interface.port = "usb-2." + std::to_string(nextUnrelated_);
    ++nextUnrelated_;
    std::string path = interface.path;
    plug(std::move(interface), index);
    return path;
}

bool FakeHidBus::unplug(const std::string& path) {
    const auto it = std::find_if(present_.begin(), present_.end(),
                                 [&](const auto& present) { return present->interface.path == path; });
    if (it == present_.end()) {
        return false;
    }
    (*it)->removed = true;
    present_.erase(it);
    if (receiverPath_ == path) {
        receiverPath_.reset();
        receiverMode_.reset();
    }
    return true;
}

FakeInterface* FakeHidBus::find(const std::string& path) {
    const auto it = std::find_if(present_.begin(), present_.end(),
                                 [&](const auto& present) { return present->interface.path == path; });
    return it == present_.end() ? nullptr : &(*it)->interface;
}

std::vector<std::string> FakeHidBus::paths() const {
    std::vector<std::string> result;
    result.reserve(present_.size());
    for (const auto& present : present_) {
        result.push_back(present->interface.path);
    }
    return result;
}

FakeInterface listedReceiver(std::string path, std::string port, ReceiverMode mode) {
    FakeInterface interface;
    interface.path = std::move(path);
    interface.port = std::move(port);
    interface.attributes =
        mode == ReceiverMode::BootLoader
            ? HidAttributes{static_cast<std::uint16_t>(kBootLoaderVendorId),
                            static_cast<std::uint16_t>(kBootLoaderProductId), kReceiverVersionNumber}
            : HidAttributes{static_cast<std::uint16_t>(kNormalModeVendorId),
                            static_cast<std::uint16_t>(kNormalModeProductId), kReceiverVersionNumber};
    return interface;
}

std::string FakeHidBus::plugReceiver(ReceiverMode mode, std::optional<std::size_t> index) {
    unplugReceiver();
    FakeInterface interface;
    interface.path = "fake/receiver-" + std::to_string(++receiverGeneration_);
    interface.port = kFakeReceiverPort;
    if (mode == ReceiverMode::BootLoader) {
        interface.attributes = {static_cast<std::uint16_t>(kBootLoaderVendorId),
                                static_cast<std::uint16_t>(kBootLoaderProductId), kReceiverVersionNumber};
        interface.makeHandle = [this]() -> std::unique_ptr<HidHandle> {
            return std::make_unique<FakeHidHandle>(bootLoader_, carrier_);
        };
    } else {
        interface.attributes = {static_cast<std::uint16_t>(kNormalModeVendorId),
                                static_cast<std::uint16_t>(kNormalModeProductId), kReceiverVersionNumber};
    }
    std::string path = interface.path;
    plug(std::move(interface), index);
    receiverPath_ = path;
    receiverMode_ = mode;
    return path;
}

bool FakeHidBus::unplugReceiver() {
    if (!receiverPath_) {
        return false;
    }
    return unplug(*receiverPath_);
}

std::optional<ReceiverMode> FakeHidBus::receiverMode() const { return receiverMode_; }
std::optional<std::string> FakeHidBus::receiverPath() const { return receiverPath_; }

void FakeHidBus::failEnumerations(int count) { failingEnumerations_ = count; }
void FakeHidBus::onEnumerate(std::function<void(int)> hook) { onEnumerate_ = std::move(hook); }
int FakeHidBus::enumerationCount() const { return enumerationCount_; }
const std::vector<std::string>& FakeHidBus::openRequests() const { return openRequests_; }
int FakeHidBus::openHandleCount() const { return shared_->openHandles; }
int FakeHidBus::heldClaimCount() const { return static_cast<int>(shared_->claimed.size()); }

IoStatus SilentHidHandle::startWrite(std::span<const std::uint8_t>) { return IoStatus::Done; }
bool SilentHidHandle::waitWrite(std::chrono::milliseconds) { return true; }
IoResult SilentHidHandle::startRead(std::span<std::uint8_t>) { return {IoStatus::Pending, 0}; }
IoResult SilentHidHandle::waitRead(std::chrono::milliseconds) { return {IoStatus::Pending, 0}; }
void SilentHidHandle::cancelIo() {}

}  // namespace updater
