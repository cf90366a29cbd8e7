/*
 * Presents a HID receiver as a USB gadget through configfs and exchanges reports with the host
 * through the gadget's hidg node. The constructor builds the directory tree, binds it to a
 * controller and opens the node; remove() undoes this in reverse, both on a failed construction
 * and at destruction. Answers pass through a queue, since the node may not take one at once, and
 * both sending and reading try to empty it. hostNode() looks from the other side, for the hidraw
 * node that the host made for this device.
 */
#include "GadgetDevice.h"

#include "ReportDescriptor.h"
#include "host/NumberText.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updater::uhid {

namespace {

namespace fs = std::filesystem;

const fs::path kGadgetRoot = "/sys/kernel/config/usb_gadget";
constexpr std::chrono::milliseconds kSysfsPollInterval{20};
constexpr const char* kLanguageUsEnglish = "0x409";
constexpr const char* kFunction = "hid.receiver";
// The USB version the receiver declares (2.00, as a full-speed device may).
constexpr const char* kUsbVersion = "0x0200";
constexpr const char* kDeviceRelease = "0x0100";
// In mA, as configfs takes it.
constexpr const char* kMaxPower = "100";

// Takes the error code by value, so building the message cannot change the errno being reported.
std::system_error fileError(int error, const fs::path& file, const char* what) {
    return std::system_error(error, std::generic_category(), std::string(what) + " " + file.string());
}

void writeAttribute(const fs::path& file, const void* bytes, std::size_t size) {
    const UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd) {
        throw fileError(errno, file, "opening");
    }
    const ssize_t written = ::write(fd.get(), bytes, size);
    if (written < 0) {
        throw fileError(errno, file, "writing");
    }
    // Each write to a configfs attribute is taken as a whole value, so the rest of a short one
    // cannot be sent afterwards and it counts as an error.
    if (static_cast<std::size_t>(written) != size) {
        throw fileError(EIO, file, "short write to");
    }
}

void writeAttribute(const fs::path& file, const std::string& text) { writeAttribute(file, text.data(), text.size()); }

// An unreadable file gives an empty string, not an exception.
std::string readAttribute(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// "/dev/hidgN" of the function, from the device number configfs shows.
fs::path hidgNode(const fs::path& function) {
    // For example, "236:0" leads to /sys/dev/char/236:0/uevent, where the line "DEVNAME=hidg0"
    // gives /dev/hidg0.
    const std::string number = readAttribute(function / "dev");  // "MAJOR:MINOR"
    std::ifstream uevent(fs::path("/sys/dev/char") / number / "uevent");
    std::string line;
    while (std::getline(uevent, line)) {
        if (line.rfind("DEVNAME=", 0) == 0) {
            return fs::path("/dev") / line.substr(8);
        }
    }
    throw fileError(ENOENT, function / "dev", "no device node for");
}

}  // namespace

GadgetDevice::GadgetDevice(const Identity& identity, const std::string& name, const std::string& controller,
                           OutputPath outputPath)
    : identity_(identity), gadget_(kGadgetRoot / name) {
    // The host controller paired with dummy_udc.N is dummy_hcd.N.
    const std::size_t dot = controller.rfind('.');
    // Keeps the suffix with its dot: "dummy_udc.0" gives "dummy_hcd.0".
    hostController_ = "dummy_hcd" + (dot == std::string::npos ? std::string() : controller.substr(dot));
    try {
        const auto makeDirectory = [this](const fs::path& dir) {
            if (::mkdir(dir.c_str(), 0755) != 0) {
                throw fileError(errno, dir, "making");
            }
            // Recorded only after mkdir succeeded. A gadget directory that already exists
            // therefore fails the construction and is not taken down by remove().
            made_.push_back(dir);
        };
        makeDirectory(gadget_);
        writeAttribute(gadget_ / "idVendor", "0x" + hexDigits(identity.vendorId, 4));
        writeAttribute(gadget_ / "idProduct", "0x" + hexDigits(identity.productId, 4));
        writeAttribute(gadget_ / "bcdUSB", kUsbVersion);
        writeAttribute(gadget_ / "bcdDevice", kDeviceRelease);
        // A receiver is a full-speed device: 64-byte packets, 1 ms frames.
        writeAttribute(gadget_ / "max_speed", "full-speed");
        makeDirectory(gadget_ / "strings" / kLanguageUsEnglish);
        writeAttribute(gadget_ / "strings" / kLanguageUsEnglish / "product", identity.name);
        const fs::path config = gadget_ / "configs" / "c.1";
        makeDirectory(config);
        writeAttribute(config / "MaxPower", kMaxPower);
        const fs::path function = gadget_ / "functions" / kFunction;
        makeDirectory(function);
        writeAttribute(function / "protocol", "0");
        writeAttribute(function / "subclass", "0");
        writeAttribute(function / "report_length", std::to_string(kReportLength));
        writeAttribute(function / "report_desc", kReportDescriptor, sizeof kReportDescriptor);
        if (outputPath == OutputPath::ControlPipe) {
            // Without an OUT endpoint the host sends output reports as SET_REPORT requests on the
            // control pipe.
            writeAttribute(function / "no_out_endpoint", "1");
        }
        const fs::path link = config / kFunction;
        // Linking puts the function into the configuration. Its attributes are written before
        // this, because the kernel refuses changes to a HID function in use.
        if (::symlink(function.c_str(), link.c_str()) != 0) {
            throw fileError(errno, link, "linking");
        }
        made_.push_back(link);
        // Binding makes the device visible to the host, so the description must be complete by
        // now. The hidg node, looked up next, comes into being with it.
        writeAttribute(gadget_ / "UDC", controller);
        bound_ = true;
        const fs::path node = hidgNode(function);
        hidg_.reset(::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        if (!hidg_) {
            throw fileError(errno, node, "opening");
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the partial tree
        // is taken down here.
        remove();
        throw;
    }
}

GadgetDevice::~GadgetDevice() { remove(); }

// Closes the node, unbinds, then removes the tree. It resets what it has handled, so a second call
// finds nothing left to do.
void GadgetDevice::remove() noexcept {
    hidg_.reset();
    if (bound_) {
        // Unbinding is the unplug: the host side sees the USB device go.
        try {
            // A bare newline names no controller, which unbinds the gadget.
            writeAttribute(gadget_ / "UDC", "\n");
        } catch (const std::system_error&) {
        }
        bound_ = false;
    }
    // configfs takes its directories down one by one, the last made first.
    for (auto made = made_.rbegin(); made != made_.rend(); ++made) {
        // unlink removes the symbolic link but fails on directories, which then go to rmdir.
        if (::unlink(made->c_str()) != 0) {
            (void)::rmdir(made->c_str());
        }
    }
    made_.clear();
}

// POLLOUT is asked for only while answers wait; otherwise a writable node would wake the poll at
// once, over and over.
short GadgetDevice::pollEvents() const { return static_cast<short>(POLLIN | (waiting_.empty() ? 0 : POLLOUT)); }

void GadgetDevice::flushAnswers() {
    // The IN endpoint takes one report at a time: the next write waits until
    // the host has polled the last one.
    while (!waiting_.empty()) {
        const std::vector<std::uint8_t>& answer = waiting_.front();
        const ssize_t written = ::write(hidg_.get(), answer.data(), answer.size());
        if (written < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                return;
            }
            // No host on the other side (ESHUTDOWN): the answer is lost, as
            // on a cable pulled out.
            waiting_.clear();
            return;
        }
        // Removed only after the write succeeded, so an answer that met EAGAIN stays in front and
        // the order holds.
        waiting_.pop_front();
    }
}

std::optional<DeviceEvent> GadgetDevice::readEvent() {
    // Lets a caller woken by POLLOUT simply call this method.
    flushAnswers();
    std::vector<std::uint8_t> buffer(kReportLength * 2);
    const ssize_t got = ::read(hidg_.get(), buffer.data(), buffer.size());
    if (got < 0) {
        // ESHUTDOWN means that no host is connected, which counts as no event and not as a
        // failure.
        if (errno == EAGAIN || errno == EINTR || errno == ESHUTDOWN) {
            return std::nullopt;
        }
        throw std::system_error(errno, std::generic_category(), "reading the gadget's HID node");
    }
    buffer.resize(static_cast<std::size_t>(got));
    return DeviceEvent{DeviceEvent::Kind::Output, std::move(buffer)};
}

void GadgetDevice::sendInput(std::span<const std::uint8_t> report) {
    // Queued even when the node is free, so that it cannot overtake earlier answers.
    waiting_.emplace_back(report.begin(), report.end());
    flushAnswers();
}

std::optional<HostNode> GadgetDevice::hostNode(int waitMs) const {
    // .../dummy_hcd.N/usbB/B-1/B-1:1.0/0003:VVVV:PPPP.NNNN/hidraw/hidrawK
    char hidName[32];
    // The kernel writes these IDs in upper-case hex, as in "0003:0C12:1CF6.", so the case matters.
    std::snprintf(hidName, sizeof hidName, "0003:%04X:%04X.", identity_.vendorId, identity_.productId);
    // The closing slash keeps dummy_hcd.1 from matching dummy_hcd.10.
    const std::string platform = "/devices/platform/" + hostController_ + "/";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    while (true) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator("/sys/class/hidraw", error)) {
            // Resolves the class link to the device's real path. An entry that vanishes meanwhile
            // sets the error and is skipped.
            const std::string device = fs::canonical(entry.path(), error).string();
            const std::size_t under = device.find(platform);
            if (error || under == std::string::npos || device.find(hidName) == std::string::npos) {
                continue;
            }
            // The USB device's name is the part after the bus (usbB).
            const fs::path relative = fs::path(device.substr(under + platform.size()));
            // In "usb1/1-1/1-1:1.0/..." the first part is the bus, and the increment below moves
            // on to "1-1".
            auto part = relative.begin();
            if (part == relative.end() || ++part == relative.end()) {
                continue;
            }
            const std::string node = (fs::path("/dev") / entry.path().filename()).string();
            // The /dev node can appear later than the sysfs entry, so a match without it is tried
            // again in the next round.
            if (fs::exists(node, error)) {
                return HostNode{node, part->string()};
            }
        }
        // Tested after the scan, so a wait of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kSysfsPollInterval);
    }
}

}  // namespace updater::uhid
