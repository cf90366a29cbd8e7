#include "HidapiBus.h"

#include "device/FileClaim.h"
#include "device/VirtualDevice.h"
#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <hidapi.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace updater {

// hidapi's state is process-wide: hid_init runs once while any bus or handle
// of the process uses it, and hid_exit only after the last of them is gone, so
// that one bus never tears down what another still uses. hidapi's enumeration,
// open and its global error text are not safe to use from two threads at once:
// `calls` serialises them.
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

// Report bytes after the report ID.
constexpr std::size_t kReportDataSize = kReportSize - 1;

struct DeviceCloser {
    void operator()(hid_device* device) const { hid_close(device); }
};
using DevicePtr = std::unique_ptr<hid_device, DeviceCloser>;

// What a handle and its writer thread share. hidapi does not allow two calls on
// one device at once, so every call holds `io`; the writer holds it for the
// whole of a blocking hid_write, and reads meanwhile count as pending.
struct Device {
    std::shared_ptr<HidapiLibrary> library;  // released after the device is closed
    DevicePtr device;
    std::mutex io;

    std::mutex state;
    std::condition_variable changed;
    std::array<std::uint8_t, kReportSize> queued{};
    std::size_t queuedLength = 0;
    bool hasQueued = false;
    bool writing = false;
    bool stopping = false;
    std::uint64_t submitted = 0;  // writes handed over, counted
    std::uint64_t retired = 0;    // of those, finished, failed or withdrawn
};

void writeLoop(const std::shared_ptr<Device>& shared) {
    Device& d = *shared;
    std::unique_lock lock(d.state);
    for (;;) {
        d.changed.wait(lock, [&] { return d.hasQueued || d.stopping; });
        if (d.stopping) {
            return;
        }
        const std::array<std::uint8_t, kReportSize> report = d.queued;
        const std::size_t length = d.queuedLength;
        const std::uint64_t number = d.submitted;
        d.hasQueued = false;
        d.writing = true;
        lock.unlock();
        {
            const std::lock_guard io(d.io);
            // The result does not matter: the exchange does not tell a failed
            // write from a finished one, and a removed device fails its reads.
            hid_write(d.device.get(), report.data(), length);
        }
        lock.lock();
        d.writing = false;
        d.retired = std::max(d.retired, number);
        d.changed.notify_all();
    }
}

class HidapiHandle final : public HidHandle {
public:
    HidapiHandle(std::shared_ptr<HidapiLibrary> library, DevicePtr device, std::string path, Log& log)
        : shared_(std::make_shared<Device>()), path_(std::move(path)), log_(log) {
        shared_->library = std::move(library);
        shared_->device = std::move(device);
    }

    ~HidapiHandle() override {
        if (!writer_.joinable()) {
            return;
        }
        bool blocked = false;
        {
            const std::lock_guard lock(shared_->state);
            shared_->stopping = true;
            blocked = shared_->writing;
        }
        shared_->changed.notify_all();
        if (blocked) {
            // A hid_write the device has not taken: the thread closes the
            // device when it returns, without holding up the caller.
            writer_.detach();
        } else {
            writer_.join();
        }
    }

    HidapiHandle(const HidapiHandle&) = delete;
    HidapiHandle& operator=(const HidapiHandle&) = delete;

    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        if (report.empty() || report.size() > kReportSize) {
            return IoStatus::Failed;
        }
        if (!writer_.joinable()) {
            writer_ = std::thread(writeLoop, shared_);
        }
        {
            const std::lock_guard lock(shared_->state);
            std::copy(report.begin(), report.end(), shared_->queued.begin());
            shared_->queuedLength = report.size();
            shared_->hasQueued = true;
            ++shared_->submitted;
        }
        shared_->changed.notify_all();
        return IoStatus::Pending;
    }

    bool waitWrite(std::chrono::milliseconds limit) override {
        std::unique_lock lock(shared_->state);
        return shared_->changed.wait_for(lock, limit, [&] { return shared_->retired >= shared_->submitted; });
    }

    IoResult startRead(std::span<std::uint8_t> buffer) override {
        readBuffer_ = {};
        if (readFailed_ || buffer.size() < kReportSize) {
            return {IoStatus::Failed, 0};
        }
        readBuffer_ = buffer;
        return tryRead();
    }

    IoResult waitRead(std::chrono::milliseconds limit) override {
        if (readFailed_ || readBuffer_.empty()) {
            return {IoStatus::Failed, 0};
        }
        return tryRead(limit);
    }

    void cancelIo() override {
        readBuffer_ = {};
        // A write the thread has not begun is withdrawn; one inside hid_write
        // cannot be, but it works on its own copy of the bytes.
        const std::lock_guard lock(shared_->state);
        if (shared_->hasQueued) {
            shared_->hasQueued = false;
            shared_->retired = shared_->submitted;
            shared_->changed.notify_all();
        }
    }

    std::optional<HidAttributes> queryAttributes() override {
        const std::unique_lock io(shared_->io, std::try_to_lock);
        if (!io.owns_lock()) {
            return std::nullopt;
        }
        const hid_device_info* info = hid_get_device_info(shared_->device.get());
        if (info == nullptr) {
            return std::nullopt;
        }
        return HidAttributes{info->vendor_id, info->product_id, info->release_number};
    }

    bool isVirtual() const override { return virtual_; }
    std::optional<std::uint64_t> deviceNumber() const override { return deviceNumber_; }
    std::string port() const override { return port_; }
    // Set once by the bus, from the descriptor it opened: where sysfs places
    // the device, its number and its port.
    void describeOpened(bool isVirtualDevice, std::optional<std::uint64_t> number, std::string port) {
        virtual_ = isVirtualDevice;
        deviceNumber_ = number;
        port_ = std::move(port);
    }

private:
    // Reads what has arrived, waiting at most `limit` for it. While a write
    // holds the device the wait is for the write to end instead.
    IoResult tryRead(std::chrono::milliseconds limit = std::chrono::milliseconds{0}) {
        const std::unique_lock io(shared_->io, std::try_to_lock);
        if (!io.owns_lock()) {
            if (limit.count() > 0) {
                std::unique_lock state(shared_->state);
                shared_->changed.wait_for(state, limit, [&] { return !shared_->writing; });
            }
            return {IoStatus::Pending, 0};
        }
        std::array<std::uint8_t, kReportDataSize> data{};
        const int count =
            hid_read_timeout(shared_->device.get(), data.data(), data.size(), static_cast<int>(limit.count()));
        if (count < 0) {
            log_.write(LogArea::Device, "reading " + path_ + " failed: " + hidapiErrorText(shared_->device.get()));
            readFailed_ = true;
            readBuffer_ = {};
            return {IoStatus::Failed, 0};
        }
        if (count == 0) {
            return {IoStatus::Pending, 0};
        }
        const std::size_t length = std::min(static_cast<std::size_t>(count), data.size());
        readBuffer_[0] = 0;  // the report ID, which hidapi leaves out
        std::copy_n(data.begin(), length, readBuffer_.begin() + 1);
        readBuffer_ = {};
        return {IoStatus::Done, length + 1};
    }

    std::shared_ptr<Device> shared_;
    std::string path_;
    Log& log_;
    std::thread writer_;
    std::span<std::uint8_t> readBuffer_;
    bool readFailed_ = false;
    bool virtual_ = false;
    std::optional<std::uint64_t> deviceNumber_;
    std::string port_;
};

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
    // file this descriptor holds, so that what the device is (its number,
    // whether it is virtual, its port) is decided on the device the reports
    // go to, whatever the name pointed at meanwhile.
    const std::string openedFile = std::string(kOwnDescriptors) + std::to_string(descriptor);
    struct stat opened {};
    const std::optional<std::uint64_t> number =
        ::fstat(descriptor, &opened) == 0 && S_ISCHR(opened.st_mode) ? std::optional<std::uint64_t>(opened.st_rdev)
                                                                      : std::nullopt;
    DevicePtr device;
    {
        const std::lock_guard calls(library_->calls);
        device.reset(hid_open_path(openedFile.c_str()));
        if (!device) {
            log_.write(LogArea::Device, "cannot open " + path + ": " + hidapiErrorText(nullptr));
            return nullptr;
        }
    }
    auto handle = std::make_unique<HidapiHandle>(library_, std::move(device), path, log_);
    // The port lookup stats the descriptor's file: the opened device's number, not the name's.
    handle->describeOpened(isVirtualCharDevice(descriptor), number, portOf_ ? portOf_(openedFile) : std::string());
    return handle;
}

std::optional<std::vector<HidInterfaceInfo>> HidapiBus::describe() {
    return listing_ ? listing_() : std::nullopt;
}

ClaimAttempt HidapiBus::claim(const std::string& path) { return claimDeviceNode(path); }

}  // namespace updater
