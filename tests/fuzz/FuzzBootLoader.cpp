// An arbitrary stream of answers (whole, short, empty, failed, late, with
// wrong echoes) through a whole update run: connect, image, programming and
// disconnection.
// Besides memory errors it checks what must hold whatever a receiver sends.

#include "FakeHost.h"
#include "device/HidBus.h"
#include "host/Host.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"
#include "update/UpdateRun.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace updater;

// The fuzz input, read from the front; once it runs out every read stays
// pending, so each exchange ends in its time-out.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(byte()) << (8 * i);
        }
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

class FuzzClock final : public Clock {
public:
    explicit FuzzClock(Input& input) : input_(input) {}
    std::uint32_t tickCount() override {
        // Large steps once the input has run out keep a time-out cheap.
        now_ += input_.empty() ? 997u : 1u;
        return now_;
    }
    void sleep(std::chrono::milliseconds duration) override { now_ += static_cast<std::uint32_t>(duration.count()); }

private:
    Input& input_;
    std::uint32_t now_ = 0xFFFFF000u;  // starts near the wrap
};

// What the updater asked of the receiver, whether the receiver took it or not.
struct Asked {
    bool programming = false;     // an UpdateApplication request
    bool runApplication = false;  // a RunApplication request
    bool gone = false;            // the receiver was pulled out: every later call says so
};

// A receiver whose every move comes from the fuzz input.
class FuzzHandle final : public HidHandle {
public:
    FuzzHandle(Input& input, Asked& asked) : input_(input), asked_(asked) {}

    std::optional<HidAttributes> queryAttributes() override {
        return HidAttributes{static_cast<std::uint16_t>(kBootLoaderVendorId),
                             static_cast<std::uint16_t>(kBootLoaderProductId), 0x0100};
    }

    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        std::copy_n(report.begin(), std::min(report.size(), lastRequest_.size()), lastRequest_.begin());
        const std::uint32_t command = readLe32(lastRequest_.data() + 1 + kCommandOffset);
        if (!asked_.gone && input_.byte() % 32 == 0) {
            asked_.gone = true;  // pulled out
        }
        if (asked_.gone) {
            return IoStatus::Gone;  // reaches nothing, so it is not counted
        }
        asked_.programming = asked_.programming || command == code(IspCommand::UpdateApplication);
        asked_.runApplication = asked_.runApplication || command == code(IspCommand::RunApplication);
        switch (input_.byte() % 16) {
        case 0: return IoStatus::Failed;
        case 1: pendingWriteTaken_ = (input_.byte() & 1) != 0; return IoStatus::Pending;
        default: return IoStatus::Done;
        }
    }
    bool waitWrite(std::chrono::milliseconds) override { return pendingWriteTaken_; }

    IoResult startRead(std::span<std::uint8_t> buffer) override {
        if (asked_.gone) {
            return {IoStatus::Gone, 0};
        }
        buffer_ = buffer;
        readFailed_ = false;
        return nextRead();
    }
    IoResult waitRead(std::chrono::milliseconds) override {
        if (asked_.gone) {
            return {IoStatus::Gone, 0};
        }
        if (readFailed_) {
            return {IoStatus::Failed, 0};
        }
        return nextRead();
    }
    void cancelIo() override { buffer_ = {}; }

private:
    IoResult nextRead() {
        if (input_.empty() || buffer_.size() < kReportSize) {
            return {IoStatus::Pending, 0};
        }
        const std::uint8_t mode = input_.byte();
        if (mode < 160) {
            return answer(/*rightNumber=*/true, /*rightEcho=*/true, mode % 4 == 0, kReportSize);
        }
        switch (mode % 8) {
        case 0: return {IoStatus::Pending, 0};
        case 1: readFailed_ = true; return {IoStatus::Pending, 0};
        case 2: return {IoStatus::Done, 0};
        case 3: return answer(true, true, false, input_.byte() % kReportSize);
        case 4: return answer(true, false, false, kReportSize);
        case 5: return answer(false, true, false, kReportSize);
        case 6: return {IoStatus::Failed, 0};
        default: return answer(true, true, true, kReportSize);
        }
    }

    // An answer to the last request: number and echo right or not, payload
    // from the input or zero.
    IoResult answer(bool rightNumber, bool rightEcho, bool payloadFromInput, std::size_t count) {
        std::array<std::uint8_t, kReportSize> report{};
        const std::uint8_t* request = lastRequest_.data() + 1;
        const std::uint16_t echo = additiveChecksum16(request, static_cast<std::int32_t>(kPacketSize));
        const std::uint32_t number = readLe32(request + kSequenceOffset) + 1;
        std::uint8_t* packet = report.data() + 1;
        packet[0] = static_cast<std::uint8_t>(rightEcho ? echo : echo ^ (input_.byte() | 1));
        packet[1] = static_cast<std::uint8_t>(echo >> 8);
        writeLe32(packet + kSequenceOffset, rightNumber ? number : number - 1 - (input_.byte() % 4));
        if (payloadFromInput) {
            for (std::size_t i = kPayloadOffset; i < kPayloadOffset + 8; ++i) {
                packet[i] = input_.byte();
            }
        } else {
            packet[kPayloadOffset] = 38;  // a version that is accepted
            writeLe32(packet + kPayloadOffset + 4, 0x1234u);
            packet[kPayloadOffset + 1] = 1;  // a device ID that is not 0
        }
        std::copy_n(report.begin(), count, buffer_.begin());
        return {IoStatus::Done, count};
    }

    Input& input_;
    Asked& asked_;
    std::array<std::uint8_t, kReportSize> lastRequest_{};
    std::span<std::uint8_t> buffer_;
    bool pendingWriteTaken_ = false;
    bool readFailed_ = false;
};

// A bus with the one receiver in boot-loader mode on it.
class FuzzBus final : public HidBus {
public:
    explicit FuzzBus(Input& input) : input_(input) {}
    std::optional<std::vector<HidInterfaceInfo>> describe() override {
        return std::vector<HidInterfaceInfo>{{"fuzz", static_cast<std::uint16_t>(kBootLoaderVendorId),
                                              static_cast<std::uint16_t>(kBootLoaderProductId), "fuzz"}};
    }
    std::unique_ptr<HidHandle> open(const std::string&) override {
        return std::make_unique<FuzzHandle>(input_, asked_);
    }
    bool programmingSent() const { return asked_.programming; }
    bool runApplicationSent() const { return asked_.runApplication; }
    bool gone() const { return asked_.gone; }

private:
    Input& input_;
    Asked asked_;
};

struct NoObserver final : UpdateRunObserver {
    void receiverOpened() override {}
};

// A small image text of `length` bytes at a chosen address.
std::vector<std::string> imageText(std::uint32_t length, std::uint16_t offset) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto hex = [](std::string& out, unsigned value) {
        out += kDigits[(value >> 4) & 0xF];
        out += kDigits[value & 0xF];
    };
    std::vector<std::string> lines;
    for (std::uint32_t at = 0; at < length; at += 16) {
        const unsigned count = std::min<std::uint32_t>(16, length - at);
        const unsigned address = (offset + at) & 0xFFFF;
        unsigned sum = count + (address >> 8) + (address & 0xFF);
        std::string line = ":";
        hex(line, count);
        hex(line, address >> 8);
        hex(line, address & 0xFF);
        line += "00";
        for (unsigned i = 0; i < count; ++i) {
            const unsigned value = (at + i) * 37 + 11;
            hex(line, value & 0xFF);
            sum += value & 0xFF;
        }
        hex(line, (256 - (sum & 0xFF)) & 0xFF);
        lines.push_back(line);
    }
    lines.push_back(":00000001FF");
    return lines;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto image = std::make_unique<FirmwareImage>();
    Input input(data, size);

    // The image: one of a few lengths around the packet boundaries.
    static constexpr std::uint32_t kLengths[] = {0, 1, 20, 48, 49, 104, 105, 300, 1000};
    const std::uint32_t length = kLengths[input.byte() % std::size(kLengths)];
    const std::vector<std::string> text = imageText(length, static_cast<std::uint16_t>(input.byte() << 4));
    std::vector<std::string_view> lines(text.begin(), text.end());
    const bool brokenText = (input.byte() % 16) == 0;
    if (brokenText && !lines.empty()) {
        lines.erase(lines.end() - 1);  // no End Of File record
    }

    IspLink link;
    TargetInfo target;
    FuzzClock clock(input);
    FakeMessagePump pump;
    FakeProgressBar progress;
    NullLog log;
    FuzzBus bus(input);
    UpdateRun run({link, target, *image}, {bus, clock, pump, progress, log},
                  {lines, static_cast<std::uint16_t>(input.word()), /*standIn=*/false});  // generated images
    NoObserver observer;

    const UpdateOutcome outcome = run.run(observer);
    // Every run ends with the link closed, and only a verified one starts the application.
    check(link.deviceHandle.isReleased() && !link.connected && link.sequenceNumber == 1);
    check(bus.runApplicationSent() == (outcome == UpdateOutcome::Verified));
    check(progress.highest() <= kProgressHeldAt + 1);
    switch (outcome) {
    case UpdateOutcome::NoReceiver:
    case UpdateOutcome::NoAccess:
    case UpdateOutcome::ReceiverBusy: check(false); break;    // the fuzz bus always opens its receiver
    case UpdateOutcome::StandInRefused: check(false); break;  // its images are never the stand-in
    case UpdateOutcome::WrongDeviceId: check(false); break;   // the firmware names no device IDs
    case UpdateOutcome::Stopped: check(false); break;         // nothing asks the run to stop
    case UpdateOutcome::DryRunPassed: check(false); break;    // the run is no dry run
    case UpdateOutcome::Unplugged: check(bus.gone()); break;
    case UpdateOutcome::ConnectFailed: check(progress.position() <= 11); break;
    case UpdateOutcome::ImageRejected:
        check(brokenText && progress.position() == kProgressImagePrepared + 1);
        check(!bus.programmingSent());  // a damaged image is never programmed
        break;
    case UpdateOutcome::ProgrammingFailed:
    case UpdateOutcome::Verified:
        check(!brokenText);
        check(target.bootLoaderVersion >= 1 && target.bootLoaderVersion <= kMaxBootLoaderVersion);
        check(target.deviceId != 0);
        break;
    }
    return 0;
}
