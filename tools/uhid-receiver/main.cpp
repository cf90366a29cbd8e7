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
#include "toolcommon/JsonLine.h"
#include "toolcommon/OptionParser.h"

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
#include <variant>
#include <vector>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

using updater::sim::ArmedFault;
using updater::sim::Fault;
using updater::sim::SimulatedBootLoader;
using updater::toolcommon::JsonLine;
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
void report(const JsonLine& line) {
    std::string text = line.text();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

JsonLine event(std::string_view name) { return JsonLine().field("event", name); }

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

// Faults of the transport cannot be played through uhid, nor can a short
// answer: the kernel drops an input report shorter than 64 bytes.
bool playableThroughUhid(Fault fault) {
    return fault != Fault::ShortAnswer && fault != Fault::ZeroByteRead && fault != Fault::WritePending &&
           fault != Fault::ReadFails;
}

// The options, or what is wrong with them.
std::variant<Options, std::string> parse(const std::vector<std::string>& arguments) {
    Options options;
    updater::toolcommon::OptionParser parser;
    parser
        .option("--identity",
                [&](std::string_view value) {
                    if (value != "boot-loader" && value != "normal") return false;
                    options.identity = value == "normal" ? Role::NormalMode : Role::BootLoader;
                    return true;
                })
        .option("--bus",
                [&](std::string_view value) {
                    if (value != "usb" && value != "bluetooth") return false;
                    options.bus = value == "usb" ? kBusUsb : kBusBluetooth;
                    return true;
                })
        .integer<std::size_t>(
            "--unrelated", [&](std::size_t count) { options.unrelated = count; }, 0, std::size(kUnrelated))
        .integer<std::chrono::milliseconds::rep>(
            "--replug-delay-ms", [&](auto ms) { options.replugDelay = std::chrono::milliseconds(ms); }, 0)
        .option("--fault", [&](std::string_view value) {
            const std::size_t colon = value.find(':');
            const auto fault = updater::sim::faultFromName(value.substr(0, colon));
            const auto index = colon == std::string_view::npos
                                   ? std::nullopt
                                   : updater::toolcommon::parseInteger<std::uint32_t>(value.substr(colon + 1));
            if (!fault || !index || *index == 0 || !playableThroughUhid(*fault)) {
                return false;
            }
            options.faults.push_back(ArmedFault{*fault, *index});
            return true;
        });
    const updater::toolcommon::ParsedCommandLine parsed = parser.parse(arguments);
    if (parsed.error) {
        return *parsed.error;
    }
    return options;
}

class Receiver {
public:
    explicit Receiver(const Options& options) : options_(options) {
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
        report(event("ready"));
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
        report(event("exit").field("requests", requestsReceived_).field("runApplication",
                                                                         bootLoader_.runApplicationCount()));
    }

private:
    using Clock = std::chrono::steady_clock;

    std::unique_ptr<UhidDevice> create(Role role, const Identity& identity, std::string& path) {
        std::string uniq = "uhid-receiver-";
        uniq += std::to_string(::getpid());
        uniq += '-';
        uniq += std::to_string(++created_);
        auto device = std::make_unique<UhidDevice>(identity, uniq);
        const std::optional<std::string> hidraw = device->hidrawPath(kHidrawWaitMs);
        path = hidraw.value_or("");
        report(event("plugged")
                   .field("mode", modeName(role))
                   .field("path", path)
                   .field("vendorId", hex(identity.vendorId, 4))
                   .field("productId", hex(identity.productId, 4))
                   .field("uniq", uniq));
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
        report(event("request")
                   .field("command", hex(request.command))
                   .field("name", updater::commandName(request.command))
                   .field("number", request.number)
                   .field("payloadLength", request.payloadLength)
                   .field("index", request.index)
                   .field("reportSize", data.size()));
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
        report(event("runApplication")
                   .field("length", bootLoader_.writtenLength())
                   .field("sum", bootLoader_.writtenSum())
                   .field("complete", complete)
                   .field("startAddress", bootLoader_.startAddress())
                   .field("declaredLength", bootLoader_.declaredLength()));
        // The boot loader leaves the bus to start the application; only a
        // complete image comes back as the normal-mode receiver.
        const std::string path = receiverPath_;
        receiver_.reset();
        report(event("unplugged").field("path", path));
        if (complete) {
            replugAt_ = Clock::now() + options_.replugDelay;
        }
    }

    const Options& options_;
    SimulatedBootLoader bootLoader_;
    std::vector<std::unique_ptr<UhidDevice>> unrelated_;
    std::unique_ptr<UhidDevice> receiver_;
    Role receiverRole_ = Role::BootLoader;
    std::optional<Clock::time_point> replugAt_;
    std::string receiverPath_;
    std::uint64_t requestsReceived_ = 0;
    int created_ = 0;
};

// SIGTERM and SIGINT, blocked, as a descriptor that becomes readable when one comes.
updater::UniqueFd endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    updater::UniqueFd fd(::signalfd(-1, &set, SFD_CLOEXEC));
    if (!fd) {
        throw std::system_error(errno, std::generic_category(), "signalfd");
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "uhid-receiver: %s\n", error->c_str());
        usage();
        return 2;
    }
    try {
        const updater::UniqueFd signals = endingSignals();
        Receiver receiver(std::get<Options>(parsed));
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
