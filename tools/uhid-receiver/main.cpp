// uhid-receiver: a receiver made of the kernel's uhid devices, for tests of
// the real HID stack (hidraw, hidapi, udev) on machines without the hardware.
//
// It creates the boot-loader receiver (or the normal-mode one) and, first, a
// few unrelated HID devices, answers output reports as the simulated boot
// loader does, and after RunApplication removes the receiver and, when the
// whole image was written, brings it back with the normal-mode identity, as
// the real receiver re-enumerates. It reports on standard output, one JSON
// object a line, and ends on SIGTERM or SIGINT, removing its devices.

#include "SimulatedBootLoader.h"
#include "UhidDevice.h"
#include "device/HidBus.h"
#include "protocol/IspPacket.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

using updater::sim::ArmedFault;
using updater::sim::Fault;
using updater::sim::SimulatedBootLoader;
using updater::uhid::DeviceEvent;
using updater::uhid::Identity;
using updater::uhid::UhidDevice;

constexpr std::uint16_t kBusUsb = 0x03;
constexpr std::uint16_t kBusBluetooth = 0x05;
constexpr std::size_t kPacketSize = 64;
constexpr int kHidrawWaitMs = 5000;
constexpr std::chrono::milliseconds kDefaultReplugDelay{1000};

// The receiver's identities, as 16-bit USB IDs.
constexpr auto kBootLoaderVendor = static_cast<std::uint16_t>(updater::kBootLoaderVendorId);
constexpr auto kBootLoaderProduct = static_cast<std::uint16_t>(updater::kBootLoaderProductId);
constexpr auto kNormalModeVendor = static_cast<std::uint16_t>(updater::kNormalModeVendorId);
constexpr auto kNormalModeProduct = static_cast<std::uint16_t>(updater::kNormalModeProductId);

// Devices that share nothing, or only one ID, with the receiver: a search by
// both IDs must pass over each of them.
struct UnrelatedDevice {
    std::uint16_t vendorId;
    std::uint16_t productId;
    const char* name;
};
constexpr UnrelatedDevice kUnrelated[] = {
    {0x1234, 0x5678, "Unrelated HID device"},
    {kBootLoaderVendor, 0x5020, "Same vendor, other product"},
    {0x1209, kBootLoaderProduct, "Other vendor, same product"},
    {kNormalModeVendor, 0x0001, "Normal-mode vendor, other product"},
};

enum class Role { BootLoader, NormalMode, Unrelated };

// The mode names of receiver-emulator's reports.
const char* modeName(Role role) {
    switch (role) {
    case Role::BootLoader: return "bootloader";
    case Role::NormalMode: return "normal";
    case Role::Unrelated: return "hid";
    }
    return "unknown";
}

std::string hex(std::uint32_t value, int digits = 2) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

// One JSON object a line on standard output, flushed at once so that a test
// reading the pipe sees each line as it happens. Events and fields are those
// of receiver-emulator, so that tests read both alike:
//   {"event":"plugged","mode":"bootloader"|"normal"|"hid","path":"/dev/hidrawN",...}
//   {"event":"ready"}                       once, when every device is there
//   {"event":"request","command":"0xA6","name":"GetVersion","number":N,"payloadLength":L,"index":I,"reportSize":65}
//   {"event":"runApplication","length":L,"sum":S,"complete":true|false}
//   {"event":"unplugged","path":P}
//   {"event":"exit","requests":N}
class Reporter {
public:
    Reporter& begin(std::string_view event) {
        line_ = "{\"event\":\"";
        line_ += event;
        line_ += '"';
        return *this;
    }
    Reporter& field(std::string_view name, std::string_view text) {
        key(name);
        line_ += '"';
        for (char c : text) {
            if (c == '"' || c == '\\') {
                line_ += '\\';
            }
            line_ += c;
        }
        line_ += '"';
        return *this;
    }
    Reporter& field(std::string_view name, const char* text) { return field(name, std::string_view(text)); }
    Reporter& field(std::string_view name, std::uint64_t value) {
        key(name);
        line_ += std::to_string(value);
        return *this;
    }
    Reporter& field(std::string_view name, bool value) {
        key(name);
        line_ += value ? "true" : "false";
        return *this;
    }
    void end() {
        line_ += "}\n";
        std::fwrite(line_.data(), 1, line_.size(), stdout);
        std::fflush(stdout);
    }

private:
    void key(std::string_view name) {
        line_ += ",\"";
        line_ += name;
        line_ += "\":";
    }
    std::string line_;
};

struct Options {
    Role identity = Role::BootLoader;
    std::size_t unrelated = 0;
    std::uint16_t bus = kBusUsb;
    std::chrono::milliseconds replugDelay = kDefaultReplugDelay;
    std::vector<ArmedFault> faults;
};

void usage() {
    std::fputs(
        "usage: uhid-receiver [--identity boot-loader|normal] [--unrelated N] [--bus usb|bluetooth]\n"
        "                     [--replug-delay-ms MS] [--fault NAME:REQUEST]...\n"
        "  --fault arms a boot-loader fault (NoAnswer, WrongEcho, LateAnswer) for the\n"
        "  request with that 1-based index. A short answer cannot be played: the kernel\n"
        "  drops an input report shorter than the report descriptor says.\n",
        stderr);
}

std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const std::string_view value = argv[++i];
        if (arg == "--identity" && value == "boot-loader") {
            options.identity = Role::BootLoader;
        } else if (arg == "--identity" && value == "normal") {
            options.identity = Role::NormalMode;
        } else if (arg == "--bus" && value == "usb") {
            options.bus = kBusUsb;
        } else if (arg == "--bus" && value == "bluetooth") {
            options.bus = kBusBluetooth;
        } else if (arg == "--unrelated") {
            const auto count = number(value);
            if (!count || *count > std::size(kUnrelated)) {
                return std::nullopt;
            }
            options.unrelated = *count;
        } else if (arg == "--replug-delay-ms") {
            const auto ms = number(value);
            if (!ms) {
                return std::nullopt;
            }
            options.replugDelay = std::chrono::milliseconds(*ms);
        } else if (arg == "--fault") {
            const std::size_t colon = value.find(':');
            const auto fault = updater::sim::faultFromName(value.substr(0, colon));
            const auto index = colon == std::string_view::npos ? std::nullopt : number(value.substr(colon + 1));
            // Faults of the transport cannot be played through uhid, nor can a
            // short answer: the kernel drops an input report shorter than 64 bytes.
            if (!fault || !index || *index == 0 || *fault == Fault::ShortAnswer || *fault == Fault::ZeroByteRead ||
                *fault == Fault::WritePending || *fault == Fault::ReadFails) {
                return std::nullopt;
            }
            options.faults.push_back(ArmedFault{*fault, static_cast<std::uint32_t>(*index)});
        } else {
            return std::nullopt;
        }
    }
    return options;
}

class Receiver {
public:
    Receiver(const Options& options, Reporter& report) : options_(options), report_(report) {
        for (const ArmedFault& fault : options.faults) {
            bootLoader_.arm(fault);
        }
    }

    void start() {
        for (std::size_t i = 0; i < options_.unrelated; ++i) {
            const UnrelatedDevice& u = kUnrelated[i];
            std::string path;
            unrelated_.push_back(create(Role::Unrelated, {options_.bus, u.vendorId, u.productId, u.name}, path));
        }
        createReceiver(options_.identity);
        report_.begin("ready").end();
    }

    // Descriptors to watch, receiver first.
    std::vector<pollfd> pollSet() const {
        std::vector<pollfd> set;
        if (receiver_) {
            set.push_back({receiver_->fileDescriptor(), POLLIN, 0});
        }
        for (const auto& device : unrelated_) {
            set.push_back({device->fileDescriptor(), POLLIN, 0});
        }
        return set;
    }

    // Milliseconds until the receiver comes back, -1 when it is not due.
    int msUntilReplug() const {
        if (!replugAt_) {
            return -1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*replugAt_ - Clock::now()).count();
        return left < 0 ? 0 : static_cast<int>(left);
    }

    void service() {
        if (replugAt_ && Clock::now() >= *replugAt_) {
            replugAt_.reset();
            createReceiver(Role::NormalMode);
        }
        for (const auto& device : unrelated_) {
            while (device->readEvent()) {
            }
        }
        while (receiver_) {
            const std::optional<DeviceEvent> event = receiver_->readEvent();
            if (!event) {
                break;
            }
            if (event->kind == DeviceEvent::Kind::Output && receiverRole_ == Role::BootLoader) {
                onOutput(event->data);
            }
        }
    }

    void finish() {
        report_.begin("exit")
            .field("requests", requestsReceived_)
            .field("runApplication", static_cast<std::uint64_t>(bootLoader_.runApplicationCount()))
            .end();
    }

private:
    using Clock = std::chrono::steady_clock;

    std::unique_ptr<UhidDevice> create(Role role, const Identity& identity, std::string& path) {
        const std::string uniq = "uhid-receiver-" + std::to_string(::getpid()) + "-" + std::to_string(++created_);
        auto device = std::make_unique<UhidDevice>(identity, uniq);
        const std::optional<std::string> hidraw = device->hidrawPath(kHidrawWaitMs);
        path = hidraw.value_or("");
        report_.begin("plugged")
            .field("mode", modeName(role))
            .field("path", path)
            .field("vendorId", hex(identity.vendorId, 4))
            .field("productId", hex(identity.productId, 4))
            .field("uniq", uniq)
            .end();
        return device;
    }

    void createReceiver(Role role) {
        const bool bootLoader = role == Role::BootLoader;
        const Identity identity{options_.bus, bootLoader ? kBootLoaderVendor : kNormalModeVendor,
                                bootLoader ? kBootLoaderProduct : kNormalModeProduct,
                                bootLoader ? "Receiver boot loader" : "Wireless controller receiver"};
        receiver_ = create(role, identity, receiverPath_);
        receiverRole_ = role;
    }

    void onOutput(const std::vector<std::uint8_t>& data) {
        // The kernel hands over the report ID 0 ahead of the 64 packet bytes.
        const std::size_t skip = data.size() > kPacketSize ? data.size() - kPacketSize : 0;
        const std::span<const std::uint8_t> packet(data.data() + skip, data.size() - skip);
        const int runsBefore = bootLoader_.runApplicationCount();
        const std::vector<updater::sim::Answer> answers = bootLoader_.receive(packet);
        const updater::sim::RequestRecord& request = bootLoader_.requests().back();
        report_.begin("request")
            .field("command", hex(request.command))
            .field("name", updater::commandName(request.command))
            .field("number", std::uint64_t{request.number})
            .field("payloadLength", static_cast<std::uint64_t>(request.payloadLength))
            .field("index", std::uint64_t{request.index})
            .field("reportSize", static_cast<std::uint64_t>(data.size()))
            .end();
        ++requestsReceived_;
        // Reported records need not be kept over a long run.
        bootLoader_.forgetRequests();
        for (const updater::sim::Answer& answer : answers) {
            // Byte 0 of an answer is the report ID, which the kernel adds itself
            // for a device without numbered reports.
            receiver_->sendInput(std::span(answer.report).subspan(1, answer.length - 1));
        }
        if (bootLoader_.runApplicationCount() != runsBefore) {
            onRunApplication();
        }
    }

    void onRunApplication() {
        const bool complete = bootLoader_.imageComplete();
        report_.begin("runApplication")
            .field("length", std::uint64_t{bootLoader_.writtenLength()})
            .field("sum", std::uint64_t{bootLoader_.writtenSum()})
            .field("complete", complete)
            .field("startAddress", std::uint64_t{bootLoader_.startAddress()})
            .field("declaredLength", std::uint64_t{bootLoader_.declaredLength()})
            .end();
        // The boot loader leaves the bus to start the application; only a
        // complete image comes back as the normal-mode receiver.
        const std::string path = receiverPath_;
        receiver_.reset();
        report_.begin("unplugged").field("path", path).end();
        if (complete) {
            replugAt_ = Clock::now() + options_.replugDelay;
        }
    }

    const Options& options_;
    Reporter& report_;
    SimulatedBootLoader bootLoader_;
    std::vector<std::unique_ptr<UhidDevice>> unrelated_;
    std::unique_ptr<UhidDevice> receiver_;
    Role receiverRole_ = Role::BootLoader;
    std::optional<Clock::time_point> replugAt_;
    std::string receiverPath_;
    std::uint64_t requestsReceived_ = 0;
    int created_ = 0;
};

class SignalFd {
public:
    SignalFd() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTERM);
        sigaddset(&set, SIGINT);
        sigprocmask(SIG_BLOCK, &set, nullptr);
        fd_ = ::signalfd(-1, &set, SFD_CLOEXEC);
        if (fd_ < 0) {
            throw std::system_error(errno, std::generic_category(), "signalfd");
        }
    }
    ~SignalFd() { ::close(fd_); }
    SignalFd(const SignalFd&) = delete;
    SignalFd& operator=(const SignalFd&) = delete;
    int get() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    try {
        SignalFd signals;
        Reporter report;
        Receiver receiver(*options, report);
        receiver.start();
        while (true) {
            std::vector<pollfd> set = receiver.pollSet();
            set.push_back({signals.get(), POLLIN, 0});
            if (::poll(set.data(), set.size(), receiver.msUntilReplug()) < 0 && errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "poll");
            }
            if (set.back().revents & POLLIN) {
                break;
            }
            receiver.service();
        }
        receiver.finish();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "uhid-receiver: %s\n", error.what());
        return 1;
    }
    return 0;
}
