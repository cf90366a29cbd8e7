/*
 * Plays a HID device by exchanging uhid_event records with the kernel over one non-blocking
 * descriptor. The constructor opens it and sends the creation request, which has to precede any
 * other event, and the destructor sends the matching removal. In between, readEvent turns kernel
 * events into DeviceEvents and answers report requests on the spot, while sendInput passes reports
 * the other way. hostNode doesn't use the descriptor: it finds the device from the host side, by
 * looking in sysfs for the uniq string given at creation.
 */
#include "UhidDevice.h"

#include "ReportDescriptor.h"

#include <linux/uhid.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace updater::uhid {

namespace {

// Pause between two sysfs scans in hostNode: a wait of 5000 ms makes at most about 500 scans.
constexpr std::chrono::milliseconds kSysfsPollInterval{10};

// Cuts text that doesn't fit and always terminates it: a 64-byte field keeps 63 characters. The
// capacity must be at least 1, or the subtraction wraps around.
void copyText(std::uint8_t* to, std::size_t capacity, const std::string& text) {
    const std::size_t count = std::min(text.size(), capacity - 1);
    std::memcpy(to, text.data(), count);
    to[count] = 0;
}

// Reads errno, so call it straight after the failed call, before anything else can change it.
std::system_error systemError(const char* what) { return std::system_error(errno, std::generic_category(), what); }

}  // namespace

UhidDevice::UhidDevice(const Identity& identity, std::string uniq, const std::string& phys)
    : identity_(identity), uniq_(std::move(uniq)), phys_(phys) {
    fd_.reset(::open("/dev/uhid", O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (!fd_) {
        throw systemError("opening /dev/uhid");
    }
    uhid_event event{};
    event.type = UHID_CREATE2;
    uhid_create2_req& create = event.u.create2;
    copyText(create.name, sizeof create.name, identity.name);
    copyText(create.phys, sizeof create.phys, phys);
    copyText(create.uniq, sizeof create.uniq, uniq_);
    create.rd_size = sizeof kReportDescriptor;
    create.bus = identity.bus;
    create.vendor = identity.vendorId;
    create.product = identity.productId;
    create.version = 0x0100;
    std::memcpy(create.rd_data, kReportDescriptor, sizeof kReportDescriptor);
    writeEvent(&event, sizeof event);
}

// Writes directly because writeEvent throws, which a destructor must not do; a failed write is
// ignored.
UhidDevice::~UhidDevice() {
    uhid_event event{};
    event.type = UHID_DESTROY;
    // Closing the descriptor removes the device as well; the explicit request
    // only makes the removal happen before close returns.
    (void)::write(fd_.get(), &event, sizeof event);
}

void UhidDevice::writeEvent(const void* event, std::size_t size) {
    const ssize_t written = ::write(fd_.get(), event, size);
    if (written < 0) {
        throw systemError("writing to /dev/uhid");
    }
    // A short write leaves errno unset, so EIO stands in for it.
    if (static_cast<std::size_t>(written) != size) {
        throw std::system_error(EIO, std::generic_category(), "short write to /dev/uhid");
    }
}

std::optional<DeviceEvent> UhidDevice::readEvent() {
    uhid_event event{};
    const ssize_t got = ::read(fd_.get(), &event, sizeof event);
    if (got < 0) {
        // An interrupted read counts as no event; the caller simply polls again.
        if (errno == EAGAIN || errno == EINTR) {
            return std::nullopt;
        }
        throw systemError("reading from /dev/uhid");
    }
    DeviceEvent result;
    switch (event.type) {
    case UHID_OUTPUT: {
        // Clipped so that the copy stays inside the event's data array.
        const std::size_t size = std::min<std::size_t>(event.u.output.size, UHID_DATA_MAX);
        result.kind = DeviceEvent::Kind::Output;
        result.data.assign(event.u.output.data, event.u.output.data + size);
        break;
    }
    // The kernel holds the requester until a reply with the same id arrives or a timeout passes,
    // so refusing at once avoids that delay.
    case UHID_GET_REPORT: {
        // The receiver has no feature reports.
        uhid_event reply{};
        reply.type = UHID_GET_REPORT_REPLY;
        reply.u.get_report_reply.id = event.u.get_report.id;
        reply.u.get_report_reply.err = EIO;
        writeEvent(&reply, sizeof reply);
        break;
    }
    case UHID_SET_REPORT: {
        uhid_event reply{};
        reply.type = UHID_SET_REPORT_REPLY;
        reply.u.set_report_reply.id = event.u.set_report.id;
        reply.u.set_report_reply.err = EIO;
        writeEvent(&reply, sizeof reply);
        break;
    }
    // Other events, such as start or open, come back as Kind::Other rather than nullopt, so a loop
    // draining the descriptor doesn't stop early.
    default: break;
    }
    return result;
}

void UhidDevice::sendInput(std::span<const std::uint8_t> report) {
    uhid_event event{};
    event.type = UHID_INPUT2;
    // Bytes beyond UHID_DATA_MAX are dropped.
    const std::size_t size = std::min<std::size_t>(report.size(), UHID_DATA_MAX);
    event.u.input2.size = static_cast<std::uint16_t>(size);
    std::memcpy(event.u.input2.data, report.data(), size);
    writeEvent(&event, sizeof event);
}

short UhidDevice::pollEvents() const { return POLLIN; }

std::optional<HostNode> UhidDevice::hostNode(int waitMs) const {
    namespace fs = std::filesystem;
    // Compared with the whole line, so a uniq ending in "-1" doesn't match one ending in "-12".
    const std::string wanted = std::string("HID_UNIQ=").append(uniq_);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (true) {
        std::error_code error;
        // With the error code, a missing directory gives an empty loop and the scan is retried.
        for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/hidraw", error)) {
            std::ifstream uevent(entry.path() / "device" / "uevent");
            std::string line;
            while (std::getline(uevent, line)) {
                if (line == wanted) {
                    const std::string node = (fs::path("/dev") / entry.path().filename()).string();
                    // The sysfs entry can appear before its /dev node; until both exist, scanning
                    // goes on.
                    if (fs::exists(node, error)) {
                        // udev's port: the HID_PHYS without its "/inputN" part.
                        return HostNode{node, phys_.substr(0, phys_.rfind('/'))};
                    }
                }
            }
        }
        // Checked after the scan, so a wait of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kSysfsPollInterval);
    }
}

}  // namespace updater::uhid
