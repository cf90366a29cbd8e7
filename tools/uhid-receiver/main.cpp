// uhid-receiver: one or more receivers, for tests of the real HID stack
// (hidraw, hidapi, udev) on machines without the hardware. Each receiver is
// played through one of two transports: a uhid device (a HID device with no
// USB under it), or, with --transport usb-gadget, a USB HID gadget on one of
// dummy_hcd's software device controllers, which the same kernel's host side
// enumerates as a plugged-in USB receiver (usbhid, a USB port such as 1-1).
//
// It creates a few unrelated HID devices, then the receivers (each in
// boot-loader or normal mode, each on its own port), answers output reports as
// the simulated boot loader does, and after RunApplication removes that
// receiver and, when the whole image was written, brings it back with the
// normal-mode identity on the same port, as the real receiver re-enumerates.
// An unplug fault pulls a receiver in the middle of a run; it comes back in
// boot-loader mode. It reports on standard output, one JSON object a line,
// and ends on SIGTERM or SIGINT, removing its devices.

#include "GadgetDevice.h"
#include "SimulatedBootLoader.h"
#include "UhidDevice.h"
#include "device/HidBus.h"
#include "host/NumberText.h"
#include "jsonline/JsonLine.h"
#include "protocol/IspPacket.h"
#include "toolcommon/OptionParser.h"

#include <algorithm>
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

using updater::jsonline::JsonLine;
using updater::sim::ArmedFault;
using updater::sim::Fault;
using updater::sim::SimulatedBootLoader;
using updater::uhid::DeviceEvent;
using updater::uhid::GadgetDevice;
using updater::uhid::HostNode;
using updater::uhid::Identity;
using updater::uhid::OutputPath;
using updater::uhid::PlayedDevice;
using updater::uhid::UhidDevice;

constexpr std::uint16_t kBusUsb = 0x03;
constexpr std::uint16_t kBusBluetooth = 0x05;
constexpr std::size_t kPacketSize = 64;
constexpr int kHidrawWaitMs = 5000;
// USB enumeration of a gadget takes a few seconds under emulation.
constexpr int kGadgetHidrawWaitMs = 30000;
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

// One JSON object a line on standard output, flushed at once so that a test
// reading the pipe sees each line as it happens. Events and fields are those
// of receiver-emulator, so that tests read both alike; "port" is the
// receiver's (its HID_PHYS without the "/inputN" part), "receiver" its number
// (1-based, in the order of the command line):
//   {"event":"plugged","mode":"bootloader"|"normal"|"hid","port":..,"receiver":K,"path":"/dev/hidrawN",
//    "vendorId":..,"productId":..,"uniq":..,"phys":..}   (an unrelated device has no port nor receiver)
//   {"event":"ready"}                       once, when every device is there
//   {"event":"request","command":"0xA6","name":"GetVersion","number":N,"payloadLength":L,"index":I,
//    "reportSize":65,"port":..,"atMicroseconds":T}   T: when it came, on the steady clock
//   {"event":"runApplication","length":L,"sum":S,"complete":true|false,...,"imageHash":"0x..",
//    "port":..}   imageHash: the 64-bit FNV-1a hash of the image bytes written
//   {"event":"unplugged","path":P,"port":..,"pulled":true|false}   pulled: by an unplug fault
//   {"event":"exit","requests":N,"runApplication":R}   counted over every receiver
void report(const JsonLine& line) {
    std::string text = line.text();
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

JsonLine event(std::string_view name) { return JsonLine().field("event", name); }

// The 64-bit FNV-1a hash of the bytes: a test compares the flash written with
// its image by it.
std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325ULL;
    constexpr std::uint64_t kPrime = 0x100000001B3ULL;
    std::uint64_t hash = kOffsetBasis;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * kPrime;
    }
    return hash;
}

// The steady clock (CLOCK_MONOTONIC, one for every process), in µs: a
// benchmark times the exchanges of a run by it.
std::int64_t microsecondsNow() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string hex64(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

// The kernel's HID_PHYS holds at most 63 characters.
constexpr std::size_t kMostPhysLength = 63;
constexpr std::size_t kMostReceivers = 16;
// What the unrelated devices (and, before several receivers, the receiver)
// carried as HID_PHYS.
constexpr std::string_view kUnrelatedPhys = "uhid-receiver";

struct ReceiverSettings {
    Role identity = Role::BootLoader;
    // Its HID_PHYS; empty: "uhid-receiver-<pid>-<K>/input0", K its number.
    std::string phys;
    std::vector<ArmedFault> faults;
    // The 1-based index of the request on which it is pulled from the bus.
    std::optional<std::uint32_t> unplugAt;
};

enum class Transport { Uhid, UsbGadget };

struct Options {
    // The first is set by the plain options (--identity, --fault, --unplug).
    std::vector<ReceiverSettings> receivers{ReceiverSettings{}};
    std::size_t unrelated = 0;
    std::uint16_t bus = kBusUsb;
    std::chrono::milliseconds replugDelay = kDefaultReplugDelay;
    Transport transport = Transport::Uhid;
    OutputPath outputPath = OutputPath::InterruptOut;
};

void usage() {
    std::fputs(
        "usage: uhid-receiver [--identity boot-loader|normal] [--fault NAME:REQUEST]...\n"
        "                     [--unplug REQUEST] [--receivers N] [--receiver KEY=VALUE,...]...\n"
        "                     [--unrelated N] [--bus usb|bluetooth] [--replug-delay-ms MS]\n"
        "                     [--transport uhid|usb-gadget] [--output-path interrupt|control]\n"
        "  --identity, --fault and --unplug set the first receiver. --fault arms a\n"
        "  boot-loader fault (NoAnswer, WrongEcho, LateAnswer) for the request with\n"
        "  that 1-based index. A short answer cannot be played: the kernel drops an\n"
        "  input report shorter than the report descriptor says. --unplug pulls the\n"
        "  receiver from the bus when that request comes (it is not answered); the\n"
        "  receiver comes back in boot-loader mode after the re-plug delay.\n"
        "  --receiver adds a receiver after the first; keys: identity, phys (its\n"
        "  HID_PHYS, up to 63 printable characters without spaces or commas), fault\n"
        "  (repeatable), unplug. --receivers N: N receivers in all (at most 16), those\n"
        "  not declared in boot-loader mode without faults. Each receiver's HID_PHYS\n"
        "  is by default uhid-receiver-<pid>-<K>/input0 (K its number, from 1), kept\n"
        "  when it comes back in normal mode, so that udev gives each its own port.\n"
        "  --transport usb-gadget plays each receiver as a USB HID gadget instead,\n"
        "  receiver K on the device controller dummy_udc.<K-1> (load dummy_hcd with\n"
        "  num=N for N receivers; configfs mounted on /sys/kernel/config); its port\n"
        "  is the USB device's (such as 1-1). --output-path control gives the gadget\n"
        "  no interrupt OUT endpoint, so that output reports come as SET_REPORT on\n"
        "  the control pipe. Unrelated devices are uhid devices either way.\n",
        stderr);
}

// Faults of the transport cannot be played through uhid, nor can a short
// answer: the kernel drops an input report shorter than 64 bytes.
bool playableThroughUhid(Fault fault) {
    return fault != Fault::ShortAnswer && fault != Fault::ZeroByteRead && fault != Fault::WritePending &&
           fault != Fault::ReadFails;
}

// NAME:INDEX, a fault uhid can play, the index 1-based.
std::optional<ArmedFault> parseFault(std::string_view value) {
    const std::optional<ArmedFault> fault = updater::sim::armedFaultFromText(value);
    return fault && playableThroughUhid(fault->fault) ? fault : std::nullopt;
}

// A 1-based request index.
std::optional<std::uint32_t> parseRequestIndex(std::string_view value) {
    const auto index = updater::toolcommon::parseInteger<std::uint32_t>(value);
    return index && *index > 0 ? index : std::nullopt;
}

std::optional<Role> parseIdentity(std::string_view value) {
    if (value == "boot-loader") return Role::BootLoader;
    if (value == "normal") return Role::NormalMode;
    return std::nullopt;
}

bool isValidPhys(std::string_view phys) {
    return !phys.empty() && phys.size() <= kMostPhysLength &&
           std::all_of(phys.begin(), phys.end(), [](char c) { return c > ' ' && c < 0x7F && c != ','; });
}

// "identity=normal,phys=usb-1.2/input0,fault=NoAnswer:20"; nullopt when a pair
// is not understood.
std::optional<ReceiverSettings> parseDeclaration(std::string_view declaration) {
    ReceiverSettings receiver;
    const std::optional<std::string> refused =
        updater::toolcommon::parseDeclaration(declaration, [&](std::string_view key, std::string_view value) {
            if (key == "identity" && parseIdentity(value)) {
                receiver.identity = *parseIdentity(value);
            } else if (key == "phys" && isValidPhys(value)) {
                receiver.phys = value;
            } else if (key == "fault" && parseFault(value)) {
                receiver.faults.push_back(*parseFault(value));
            } else if (key == "unplug" && parseRequestIndex(value)) {
                receiver.unplugAt = parseRequestIndex(value);
            } else {
                return false;
            }
            return true;
        });
    if (refused) {
        return std::nullopt;
    }
    return receiver;
}

// The port udev names from a HID_PHYS: all before its last "/" part.
std::string portOfPhys(std::string_view phys) {
    const std::size_t slash = phys.rfind('/');
    return std::string(slash == std::string_view::npos ? phys : phys.substr(0, slash));
}

// The options, or what is wrong with them.
std::variant<Options, std::string> parse(const std::vector<std::string>& arguments) {
    Options options;
    ReceiverSettings& first = options.receivers.front();
    std::optional<std::size_t> receiverCount;
    // Added after the parse: `first` must stay valid meanwhile.
    std::vector<ReceiverSettings> declared;
    updater::toolcommon::OptionParser parser;
    parser
        .option("--identity",
                [&](std::string_view value) {
                    first.identity = parseIdentity(value).value_or(first.identity);
                    return parseIdentity(value).has_value();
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
        .integer<std::size_t>(
            "--receivers", [&](std::size_t count) { receiverCount = count; }, 1, kMostReceivers)
        .option("--receiver",
                [&](std::string_view value) {
                    const std::optional<ReceiverSettings> receiver = parseDeclaration(value);
                    if (receiver) declared.push_back(*receiver);
                    return receiver.has_value();
                })
        .option("--transport",
                [&](std::string_view value) {
                    if (value != "uhid" && value != "usb-gadget") return false;
                    options.transport = value == "uhid" ? Transport::Uhid : Transport::UsbGadget;
                    return true;
                })
        .option("--output-path",
                [&](std::string_view value) {
                    if (value != "interrupt" && value != "control") return false;
                    options.outputPath = value == "interrupt" ? OutputPath::InterruptOut : OutputPath::ControlPipe;
                    return true;
                })
        .option("--unplug",
                [&](std::string_view value) {
                    first.unplugAt = parseRequestIndex(value);
                    return first.unplugAt.has_value();
                })
        .option("--fault", [&](std::string_view value) {
            const std::optional<ArmedFault> fault = parseFault(value);
            if (fault) first.faults.push_back(*fault);
            return fault.has_value();
        });
    const updater::toolcommon::ParsedCommandLine parsed = parser.parse(arguments);
    if (parsed.error) {
        return *parsed.error;
    }
    options.receivers.insert(options.receivers.end(), declared.begin(), declared.end());
    if (options.receivers.size() > kMostReceivers) {
        return "at most " + std::to_string(kMostReceivers) + " receivers";
    }
    if (receiverCount) {
        if (*receiverCount < options.receivers.size()) {
            return "--receivers " + std::to_string(*receiverCount) + " is fewer than the receivers declared";
        }
        options.receivers.resize(*receiverCount);
    }
    if (options.transport == Transport::UsbGadget) {
        for (const ReceiverSettings& receiver : options.receivers) {
            if (!receiver.phys.empty()) {
                return "phys is for the uhid transport: a USB gadget's port is its controller's";
            }
        }
    }
    return options;
}

// One receiver: its boot loader and faults outlive its plug cycles (its flash
// keeps what was written); its port is the same in either mode.
struct PlayedReceiver {
    PlayedReceiver(const ReceiverSettings& settings, int numberFromOne, std::string physical)
        : identity(settings.identity),
          number(numberFromOne),
          phys(std::move(physical)),
          port(portOfPhys(phys)),
          unplugAt(settings.unplugAt) {
        for (const ArmedFault& fault : settings.faults) {
            bootLoader.arm(fault);
        }
    }
    Role identity;
    int number;  // 1-based
    std::string phys;
    std::string port;  // udev's: from the HID_PHYS, or a USB gadget's USB device name
    std::optional<std::uint32_t> unplugAt;
    SimulatedBootLoader bootLoader;
    std::unique_ptr<PlayedDevice> device;  // while plugged in
    Role role = Role::BootLoader;
    std::string path;
    // When it comes back, and in which mode.
    std::optional<std::chrono::steady_clock::time_point> replugAt;
    Role replugAs = Role::NormalMode;
};

class Rig {
public:
    explicit Rig(const Options& options) : options_(options) {
        int number = 0;
        for (const ReceiverSettings& settings : options.receivers) {
            ++number;
            std::string phys = settings.phys;
            if (phys.empty()) {
                phys = "uhid-receiver-" + std::to_string(::getpid()) + "-" + std::to_string(number) + "/input0";
            }
            receivers_.push_back(std::make_unique<PlayedReceiver>(settings, number, std::move(phys)));
        }
    }

    void start() {
        for (std::size_t i = 0; i < options_.unrelated; ++i) {
            const UnrelatedDevice& u = kUnrelated[i];
            unrelated_.push_back(create({options_.bus, u.vendorId, u.productId, u.name}, std::string(kUnrelatedPhys),
                                        event("plugged").field("mode", modeName(Role::Unrelated))));
        }
        for (const auto& receiver : receivers_) {
            plug(*receiver, receiver->identity);
        }
        report(event("ready"));
    }

    // Descriptors to watch.
    std::vector<pollfd> pollSet() const {
        std::vector<pollfd> set;
        for (const auto& receiver : receivers_) {
            if (receiver->device) {
                set.push_back({receiver->device->fileDescriptor(), receiver->device->pollEvents(), 0});
            }
        }
        for (const auto& device : unrelated_) {
            set.push_back({device->fileDescriptor(), POLLIN, 0});
        }
        return set;
    }

    // Milliseconds until the next receiver comes back, -1 when none is due.
    int msUntilReplug() const {
        std::optional<Clock::time_point> next;
        for (const auto& receiver : receivers_) {
            if (receiver->replugAt && (!next || *receiver->replugAt < *next)) {
                next = receiver->replugAt;
            }
        }
        if (!next) {
            return -1;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*next - Clock::now()).count();
        return left < 0 ? 0 : static_cast<int>(left);
    }

    void service() {
        for (const auto& device : unrelated_) {
            while (device->readEvent()) {
            }
        }
        for (const auto& entry : receivers_) {
            PlayedReceiver& receiver = *entry;
            if (receiver.replugAt && Clock::now() >= *receiver.replugAt) {
                receiver.replugAt.reset();
                plug(receiver, receiver.replugAs);
            }
            while (receiver.device) {
                const std::optional<DeviceEvent> got = receiver.device->readEvent();
                if (!got) {
                    break;
                }
                if (got->kind == DeviceEvent::Kind::Output && receiver.role == Role::BootLoader) {
                    onOutput(receiver, got->data);
                }
            }
        }
    }

    void finish() {
        int runs = 0;
        for (const auto& receiver : receivers_) {
            runs += receiver->bootLoader.runApplicationCount();
        }
        report(event("exit").field("requests", requestsReceived_).field("runApplication", runs));
    }

private:
    using Clock = std::chrono::steady_clock;

    // Creates a device (a USB gadget on `controller` when one is named, else
    // a uhid device) and reports it with the fields of `plugged` and its own,
    // with its port when it plays receiver `receiverNumber`.
    std::unique_ptr<PlayedDevice> create(const Identity& identity, const std::string& phys, JsonLine plugged,
                                         std::optional<int> receiverNumber = std::nullopt, HostNode* nodeOut = nullptr,
                                         const std::string& controller = {}) {
        std::string uniq = "uhid-receiver-";
        uniq += std::to_string(::getpid());
        uniq += '-';
        uniq += std::to_string(++created_);
        std::unique_ptr<PlayedDevice> device;
        if (controller.empty()) {
            device = std::make_unique<UhidDevice>(identity, uniq, phys);
        } else {
            device = std::make_unique<GadgetDevice>(identity, uniq, controller, options_.outputPath);
        }
        const HostNode node =
            device->hostNode(controller.empty() ? kHidrawWaitMs : kGadgetHidrawWaitMs).value_or(HostNode{});
        if (nodeOut != nullptr) {
            *nodeOut = node;
        }
        if (receiverNumber) {
            plugged.field("port", node.port).field("receiver", *receiverNumber);
        }
        plugged.field("path", node.path)
            .field("vendorId", "0x" + updater::hexDigits(identity.vendorId, 4))
            .field("productId", "0x" + updater::hexDigits(identity.productId, 4))
            .field("uniq", uniq);
        if (controller.empty()) {
            plugged.field("phys", phys);
        } else {
            plugged.field("controller", controller);
        }
        report(plugged);
        return device;
    }

    void plug(PlayedReceiver& receiver, Role role) {
        const bool bootLoader = role == Role::BootLoader;
        const Identity identity{options_.bus, bootLoader ? kBootLoaderVendor : kNormalModeVendor,
                                bootLoader ? kBootLoaderProduct : kNormalModeProduct,
                                bootLoader ? "Receiver boot loader" : "Wireless controller receiver"};
        receiver.role = role;
        const bool gadget = options_.transport == Transport::UsbGadget;
        // Receiver K on the K-th device controller: its bus and port stay.
        const std::string controller = gadget ? "dummy_udc." + std::to_string(receiver.number - 1) : std::string();
        HostNode node;
        receiver.device = create(identity, receiver.phys, event("plugged").field("mode", modeName(role)),
                                 receiver.number, &node, controller);
        receiver.path = node.path;
        if (gadget) {
            // A USB gadget's port is known once the host has enumerated it.
            receiver.port = node.port;
        }
    }

    void onOutput(PlayedReceiver& receiver, const std::vector<std::uint8_t>& data) {
        // The kernel hands over the report ID 0 ahead of the 64 packet bytes.
        const std::size_t skip = data.size() > kPacketSize ? data.size() - kPacketSize : 0;
        const std::span<const std::uint8_t> packet(data.data() + skip, data.size() - skip);
        SimulatedBootLoader& bootLoader = receiver.bootLoader;
        const int runsBefore = bootLoader.runApplicationCount();
        const std::vector<updater::sim::Answer> answers = bootLoader.receive(packet);
        const updater::sim::RequestRecord& request = bootLoader.requests().back();
        const bool pulled = receiver.unplugAt == request.index;
        report(event("request")
                   .field("command", "0x" + updater::hexDigits(request.command, 2))
                   .field("name", updater::commandName(request.command))
                   .field("number", request.number)
                   .field("payloadLength", request.payloadLength)
                   .field("index", request.index)
                   .field("reportSize", data.size())
                   .field("port", receiver.port)
                   .field("atMicroseconds", microsecondsNow()));
        ++requestsReceived_;
        // Reported records need not be kept over a long run.
        bootLoader.forgetRequests();
        if (pulled) {
            // Pulled out as the request arrived: no answer. The boot loader
            // starts again when it is plugged back in; its flash keeps what
            // was written.
            receiver.device.reset();
            report(event("unplugged").field("path", receiver.path).field("port", receiver.port).field("pulled", true));
            receiver.replugAt = Clock::now() + options_.replugDelay;
            receiver.replugAs = Role::BootLoader;
            return;
        }
        for (const updater::sim::Answer& answer : answers) {
            // Byte 0 of an answer is the report ID, which the kernel adds itself
            // for a device without numbered reports.
            receiver.device->sendInput(std::span(answer.report).subspan(1, answer.length - 1));
        }
        if (bootLoader.runApplicationCount() != runsBefore) {
            onRunApplication(receiver);
        }
    }

    void onRunApplication(PlayedReceiver& receiver) {
        const SimulatedBootLoader& bootLoader = receiver.bootLoader;
        const bool complete = bootLoader.imageComplete();
        report(event("runApplication")
                   .field("length", bootLoader.writtenLength())
                   .field("sum", bootLoader.writtenSum())
                   .field("complete", complete)
                   .field("startAddress", bootLoader.startAddress())
                   .field("declaredLength", bootLoader.declaredLength())
                   .field("imageHash", hex64(fnv1a(bootLoader.writtenImage())))
                   .field("port", receiver.port));
        // The boot loader leaves the bus to start the application; only a
        // complete image comes back as the normal-mode receiver.
        receiver.device.reset();
        report(event("unplugged").field("path", receiver.path).field("port", receiver.port).field("pulled", false));
        if (complete) {
            receiver.replugAt = Clock::now() + options_.replugDelay;
            receiver.replugAs = Role::NormalMode;
        }
    }

    const Options& options_;
    std::vector<std::unique_ptr<PlayedDevice>> unrelated_;
    std::vector<std::unique_ptr<PlayedReceiver>> receivers_;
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
        Rig receiver(std::get<Options>(parsed));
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
