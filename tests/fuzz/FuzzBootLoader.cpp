// An arbitrary stream of answers (whole, short, empty, failed, late, with
// wrong echoes) through a whole connect, programming run and disconnection.
// Besides memory errors it checks what must hold whatever a receiver sends.

#include "FakeHost.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/Host.h"
#include "protocol/IspLink.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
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

// A receiver whose every move comes from the fuzz input.
class FuzzHandle final : public HidHandle {
public:
    explicit FuzzHandle(Input& input) : input_(input) {}

    IoStatus startWrite(std::span<const std::uint8_t> report) override {
        std::copy_n(report.begin(), std::min(report.size(), lastRequest_.size()), lastRequest_.begin());
        switch (input_.byte() % 16) {
        case 0: return IoStatus::Failed;
        case 1: pendingWriteTaken_ = (input_.byte() & 1) != 0; return IoStatus::Pending;
        default: return IoStatus::Done;
        }
    }
    bool waitWrite(std::chrono::milliseconds) override { return pendingWriteTaken_; }

    IoResult startRead(std::span<std::uint8_t> buffer) override {
        buffer_ = buffer;
        readFailed_ = false;
        return nextRead();
    }
    IoResult pollRead() override {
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
            packet[kPayloadOffset] = 38;      // a version that is accepted
            writeLe32(packet + kPayloadOffset + 4, 0x1234u);
            packet[kPayloadOffset + 1] = 1;  // a device ID that is not 0
        }
        std::copy_n(report.begin(), count, buffer_.begin());
        return {IoStatus::Done, count};
    }

    Input& input_;
    std::array<std::uint8_t, kReportSize> lastRequest_{};
    std::span<std::uint8_t> buffer_;
    bool pendingWriteTaken_ = false;
    bool readFailed_ = false;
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
    BootLoaderSession session{link, target, *image, lines, static_cast<std::uint16_t>(input.word()),
                              clock, pump, progress};
    prepareTransport(link);
    link.deviceHandle.assign(std::make_unique<FuzzHandle>(input));

    link.sequenceNumber = 1;
    link.currentCommand = code(IspCommand::GetVersion);
    const bool connected = connectBootLoader(session);
    if (!connected) {
        // A failed connect has disconnected without starting the application.
        check(link.deviceHandle.isInvalid() && !link.connected && link.sequenceNumber == 1);
        check(!brokenText || progress.position() == 14 || progress.position() <= 10);
        return 0;
    }
    check(!brokenText);  // a damaged image is never programmed
    check(progress.position() == 14 && link.connected);
    check(target.bootLoaderVersion >= 1 && target.bootLoaderVersion <= kMaxBootLoaderVersion);
    check(target.deviceId != 0);

    progress.setPosition(15);
    link.sequenceNumber = 1;
    link.currentCommand = code(IspCommand::UpdateApplication);
    programApplication(session);
    check(progress.highest() <= kProgressHeldAt);
    check(link.connected);  // programming never disconnects

    disconnectBootLoader(session);
    check(link.deviceHandle.isInvalid() && !link.connected && link.sequenceNumber == 1);
    return 0;
}
