#include "HidapiBus.h"

#include "HidrawHandle.h"

#include "UniqueFd.h"
#include "device/FileClaim.h"
#include "device/VirtualDevice.h"

#include <fcntl.h>
#include <hidapi.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace updater {

// hidapi's state is process-wide: hid_init runs once while any bus of the
// process uses it, and hid_exit only after the last of them is gone, so that
// one bus never tears down what another still uses (the handles do not use
// hidapi: it is asked only while a node is opened). hidapi's open and its
// global error text are not safe to use from two threads at once: `calls`
// serialises them.
class HidapiLibrary {
public:
    static std::shared_ptr<HidapiLibrary> acquire() {
        static std::mutex guard;
        static std::weak_ptr<HidapiLibrary> current;  // the one instance, while anyone holds it
        const std::lock_guard lock(guard);
        std::shared_ptr<HidapiLibrary> library = current.lock();
        if (!library) {
            library = std::shared_ptr<HidapiLibrary>(new HidapiLibrary());
            current = library;
        }
        return library;
    }
    ~HidapiLibrary() { hid_exit(); }
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;

    bool initialised() const { return initialised_; }
    std::mutex calls;

private:
    HidapiLibrary() : initialised_(hid_init() == 0) {}
    bool initialised_;
};

// hidapi's own words for the last failure on `device` (nullptr: of the last
// enumeration or open); read while `calls` is held when device is nullptr.
std::string hidapiErrorText(hid_device* device) {
    const wchar_t* text = hid_error(device);
    if (text == nullptr) {
        return "no reason given";
    }
    std::string narrow;
    for (const wchar_t* c = text; *c != L'\0'; ++c) {
        narrow += (*c >= 0x20 && *c < 0x7F) ? static_cast<char>(*c) : '?';
    }
    return narrow;
}

namespace {

// Where a process finds the files its descriptors hold, by number.
constexpr std::string_view kOwnDescriptors = "/proc/self/fd/";

// How a receiver's node is opened: read-write, as an update needs.
constexpr int kNodeOpenFlags = O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

struct DeviceCloser {
    void operator()(hid_device* device) const { hid_close(device); }
};
using DevicePtr = std::unique_ptr<hid_device, DeviceCloser>;

}  // namespace

HidapiBus::HidapiBus(Log& log, HidPortLookup portOf, HidInterfaceListing listing)
    : library_(HidapiLibrary::acquire()), log_(log), portOf_(std::move(portOf)), listing_(std::move(listing)) {
    if (!library_->initialised()) {
        log_.write(LogArea::Device, "hidapi could not be initialised (hid_init failed)");
    }
}

HidapiBus::~HidapiBus() = default;

std::unique_ptr<HidHandle> HidapiBus::open(const std::string& path) {
    if (!library_->initialised()) {
        return nullptr;
    }
    const UniqueFd node(::open(path.c_str(), kNodeOpenFlags));
    if (!node) {
        log_.write(LogArea::Device, "cannot open " + path + ": " + std::strerror(errno));
        return nullptr;
    }
    return openDescriptor(node.get(), path);
}

NodeOpening HidapiBus::openClaimed(const std::string& path) {
    if (!library_->initialised()) {
        return {ClaimStatus::Gone, nullptr, nullptr, path + ": hidapi could not be initialised"};
    }
    UniqueFd node(::open(path.c_str(), kNodeOpenFlags));
    if (!node) {
        const int error = errno;
        return {claimStatusOfOpenError(error), nullptr, nullptr, path + ": " + std::strerror(error)};
    }
    const int descriptor = node.get();  // stays open as long as the claim
    ClaimAttempt attempt = claimOpenedNode(std::move(node), path);
    if (attempt.status != ClaimStatus::Claimed) {
        return {attempt.status, nullptr, nullptr, std::move(attempt.detail)};
    }
    std::unique_ptr<HidHandle> handle = openDescriptor(descriptor, path);
    if (!handle) {
        return {ClaimStatus::NoAccess, nullptr, nullptr, path + ": cannot be opened"};  // hidapi's words are logged
    }
    return {ClaimStatus::Claimed, std::move(attempt.claim), std::move(handle), {}};
}

std::unique_ptr<HidHandle> HidapiBus::openDescriptor(int descriptor, const std::string& path) {
    // The node is opened once by name, by the caller; hidapi opens the very
    // file this descriptor holds, so that what the device is (its IDs, its
    // number, whether it is virtual, its port) is decided on the device the
    // reports go to, whatever the name pointed at meanwhile. hidapi only
    // tells the attributes: the reports go through the descriptor itself.
    const std::string openedFile = std::string(kOwnDescriptors) + std::to_string(descriptor);
    struct stat opened {};
    HidrawFacts facts;
    facts.deviceNumber = ::fstat(descriptor, &opened) == 0 && S_ISCHR(opened.st_mode)
                             ? std::optional<std::uint64_t>(opened.st_rdev)
                             : std::nullopt;
    {
        const std::lock_guard calls(library_->calls);
        const DevicePtr device(hid_open_path(openedFile.c_str()));
        if (!device) {
            log_.write(LogArea::Device, "cannot open " + path + ": " + hidapiErrorText(nullptr));
            return nullptr;
        }
        if (const hid_device_info* info = hid_get_device_info(device.get())) {
            facts.attributes = HidAttributes{info->vendor_id, info->product_id, info->release_number};
        }
    }
    // The handle's own descriptor of the same open file: the lock the claim
    // holds on it is the one the reports go through.
    UniqueFd own(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    if (!own) {
        log_.write(LogArea::Device, "cannot open " + path + ": " + std::strerror(errno));
        return nullptr;
    }
    facts.isVirtual = isVirtualCharDevice(descriptor);
    // The port lookup stats the descriptor's file: the opened device's number, not the name's.
    facts.port = portOf_ ? portOf_(openedFile) : std::string();
    return std::make_unique<HidrawHandle>(std::move(own), std::move(facts), path, log_);
}

std::optional<std::vector<HidInterfaceInfo>> HidapiBus::describe() { return listing_ ? listing_() : std::nullopt; }

ClaimAttempt HidapiBus::claim(const std::string& path) { return claimDeviceNode(path); }

}  // namespace updater
