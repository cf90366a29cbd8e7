/*
 * Plays the receiver's side of the boot-loader exchange on a flash held in memory. receive()
 * numbers and records a request, looks up the fault armed for that number and lets process()
 * change the state and fill in the answer, which the fault may then alter, precede with another or
 * drop. UpdateApplication resets the address, length and sum that later ContinueData requests
 * build on, so their order matters. Transport faults are only noted for the carrier, except that a
 * pending write also keeps the request from process().
 */
#include "SimulatedBootLoader.h"

#include <charconv>

#include <algorithm>

namespace updater::sim {

namespace {

// The receiver's own command codes; kept apart from the host's so that the
// two sides are checked against each other rather than against themselves.
constexpr std::uint32_t kContinueData = 0x00;
constexpr std::uint32_t kUpdateApplication = 0xA0;
constexpr std::uint32_t kReadConfig = 0xA2;
constexpr std::uint32_t kGetVersion = 0xA6;
constexpr std::uint32_t kSetFlashSize = 0xAA;
constexpr std::uint32_t kRunApplication = 0xAB;
constexpr std::uint32_t kGetDeviceId = 0xB1;
constexpr std::uint32_t kReadChecksum = 0xC8;
constexpr std::uint32_t kResendPacket = 0xFF;

// The first data packet has four 32-bit words (command, number, address, length) before its image
// bytes, 16 + 48 = 64; a continuing one has only command and number, 8 + 56 = 64.
constexpr std::size_t kFirstChunkOffset = 16;
constexpr std::uint32_t kFirstChunkSize = 48;
constexpr std::uint32_t kContinueChunkSize = 56;
constexpr std::uint8_t kErased = 0xFF;

// Additive sum modulo 65536. A 64-byte packet reaches at most 64 * 255 = 16320, so only longer
// runs, such as flash ranges, can wrap here.
std::uint16_t sum16(const std::uint8_t* bytes, std::size_t count) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum = static_cast<std::uint16_t>(sum + bytes[i]);
    }
    return sum;
}

std::uint32_t le32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

void putLe16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void putLe32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

bool isTransportFault(Fault fault) {
    return fault == Fault::ZeroByteRead || fault == Fault::WritePending || fault == Fault::ReadFails;
}

struct FaultName {
    Fault fault;
    std::string_view name;
};

constexpr FaultName kFaultNames[] = {
    {Fault::NoAnswer, "NoAnswer"},     {Fault::ShortAnswer, "ShortAnswer"},   {Fault::WrongEcho, "WrongEcho"},
    {Fault::LateAnswer, "LateAnswer"}, {Fault::ZeroByteRead, "ZeroByteRead"}, {Fault::WritePending, "WritePending"},
    {Fault::ReadFails, "ReadFails"},
};

}  // namespace

std::string_view faultName(Fault fault) {
    for (const FaultName& entry : kFaultNames) {
        if (entry.fault == fault) {
            return entry.name;
        }
    }
    return "unknown";
}

std::optional<Fault> faultFromName(std::string_view name) {
    for (const FaultName& entry : kFaultNames) {
        if (entry.name == name) {
            return entry.fault;
        }
    }
    return std::nullopt;
}

std::optional<ArmedFault> armedFaultFromText(std::string_view text) {
    const std::size_t colon = text.find(':');
    const std::optional<Fault> fault = faultFromName(text.substr(0, colon));
    if (!fault || colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = text.substr(colon + 1);
    std::uint32_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first non-digit, so the end check refuses "NoAnswer:3x" while
    // "NoAnswer:3" gives index 3. Index 0 is refused because receive() counts from 1.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() || index == 0) {
        return std::nullopt;
    }
    return ArmedFault{*fault, index};
}

SimulatedBootLoader::SimulatedBootLoader(Settings settings) : settings_(settings), flash_(kFlashCapacity, kErased) {
    requests_.reserve(1024);
}

void SimulatedBootLoader::arm(ArmedFault fault) { faults_.push_back(fault); }

std::optional<Fault> SimulatedBootLoader::transportFault() const { return transportFault_; }

std::optional<Fault> SimulatedBootLoader::faultFor(std::uint32_t index) const {
    for (const ArmedFault& armed : faults_) {
        if (armed.requestIndex == index) {
            return armed.fault;
        }
    }
    return std::nullopt;
}

std::vector<Answer> SimulatedBootLoader::receive(std::span<const std::uint8_t> received) {
    std::array<std::uint8_t, kPacketBytes> packet{};
    // A short packet is padded with zeros and a longer one cut to 64 bytes, so the fixed offsets
    // read below stay in range.
    std::copy_n(received.begin(), std::min(received.size(), packet.size()), packet.begin());

    const std::uint32_t index = ++requestCount_;
    const std::uint32_t command = le32(packet.data());
    const std::uint32_t number = le32(packet.data() + 4);
    const std::optional<Fault> fault = faultFor(index);
    transportFault_ = fault && isTransportFault(*fault) ? fault : std::nullopt;

    // Worked out before process() runs, since that moves writtenLength_. With 150 bytes declared,
    // the data packets record 48, 56 and then 150 - 104 = 46 bytes.
    std::size_t payloadLength = 0;
    if (command == kUpdateApplication) {
        payloadLength = std::min(le32(packet.data() + 12), kFirstChunkSize);
    } else if (command == kContinueData) {
        payloadLength = std::min(declaredLength_ - writtenLength_, kContinueChunkSize);
    }
    requests_.push_back(RequestRecord{command, number, payloadLength, index, packet});

    std::vector<Answer> answers;
    // A write that is never taken never reaches the boot loader.
    if (fault == Fault::WritePending) {
        return answers;
    }
    Answer answer;
    // The request takes effect even when its answer is then withheld or spoiled: a ContinueData
    // chunk is already in flash, and sending the packet again without a ResendPacket would write
    // it as the next chunk.
    process(packet, answer);
    if (command == kRunApplication || fault == Fault::NoAnswer) {
        return answers;
    }
    if (fault == Fault::LateAnswer) {
        // What an earlier request's answer looks like when it turns up late:
        // one number below the expected one.
        Answer late = answer;
        putLe32(late.report.data() + 1 + 4, number);
        putLe16(late.report.data() + 1, static_cast<std::uint16_t>(sum16(packet.data(), packet.size()) ^ 0x5A5A));
        answers.push_back(late);
    } else if (fault == Fault::ShortAnswer) {
        answer.length = 64;
    } else if (fault == Fault::WrongEcho) {
        const std::uint16_t echo = static_cast<std::uint16_t>(sum16(packet.data(), packet.size()) + 1);
        putLe16(answer.report.data() + 1, echo);
    }
    answers.push_back(answer);
    return answers;
}

void SimulatedBootLoader::process(std::span<const std::uint8_t> packet, Answer& answer) {
    const std::uint32_t command = le32(packet.data());
    const std::uint32_t number = le32(packet.data() + 4);
    // The packet starts behind the report ID: echo at 0, number at 4, payload at 8. The number is
    // the request's plus one, so 7 is answered with 8. An unknown command gets this header and a
    // zero payload.
    std::uint8_t* out = answer.report.data() + 1;
    putLe16(out, sum16(packet.data(), packet.size()));
    putLe32(out + 4, number + 1);
    std::uint8_t* payload = out + 8;

    switch (command) {
    case kGetVersion: payload[0] = settings_.version; break;
    case kGetDeviceId: putLe32(payload, settings_.deviceId); break;
    case kReadConfig:
        putLe32(payload, settings_.config0);
        putLe32(payload + 4, settings_.config1);
        break;
    case kSetFlashSize: flashSize_ = le32(packet.data() + 8); break;
    // Erases the whole flash, not only the new image's range. Clearing lastChunkLength_ means a
    // ResendPacket straight after this takes nothing back; the first chunk is replaced only by
    // starting over.
    case kUpdateApplication: {
        std::fill(flash_.begin(), flash_.end(), kErased);
        imageStarted_ = true;
        startAddress_ = le32(packet.data() + 8);
        declaredLength_ = le32(packet.data() + 12);
        writtenLength_ = 0;
        writtenSum_ = 0;
        lastChunkLength_ = 0;
        writeImageBytes(packet.data() + kFirstChunkOffset, std::min(declaredLength_, kFirstChunkSize));
        putLe16(payload, writtenSum_);
        break;
    }
    case kContinueData: {
        // writtenLength_ never passes declaredLength_, so the subtraction cannot wrap. Once the
        // image is complete, count is 0 and further packets write nothing.
        const std::uint32_t count = std::min(declaredLength_ - writtenLength_, kContinueChunkSize);
        writeImageBytes(packet.data() + 8, count);
        lastChunkLength_ = count;
        lastChunkSum_ = sum16(packet.data() + 8, count);
        putLe16(payload, writtenSum_);
        break;
    }
    case kResendPacket:
        // Undoes just the last chunk: after 48 + 56 = 104 bytes, writtenLength_ returns to 48 and
        // the 56 flash bytes to 0xFF, ready for the next ContinueData. The sum comes back exactly
        // because it is modulo 65536. A second ResendPacket in a row finds length 0 and changes
        // nothing.
        if (lastChunkLength_ > 0) {
            writtenLength_ -= lastChunkLength_;
            writtenSum_ = static_cast<std::uint16_t>(writtenSum_ - lastChunkSum_);
            const std::uint64_t from = std::uint64_t{startAddress_} + writtenLength_;
            if (from < flash_.size()) {
                const auto end = std::min<std::uint64_t>(from + lastChunkLength_, flash_.size());
                std::fill(flash_.begin() + static_cast<std::ptrdiff_t>(from),
                          flash_.begin() + static_cast<std::ptrdiff_t>(end), kErased);
            }
            lastChunkLength_ = 0;
        }
        putLe16(payload, writtenSum_);
        break;
    case kReadChecksum: {
        // Both ends are clamped to the flash, in 64 bits so that address plus length cannot wrap:
        // from 0x7FFF0 with length 0x100, only the last 16 bytes are summed. The sum is read back
        // from flash, not taken from writtenSum_.
        const std::uint64_t from = std::min<std::uint64_t>(le32(packet.data() + 8), flash_.size());
        const std::uint64_t end = std::min<std::uint64_t>(from + le32(packet.data() + 12), flash_.size());
        putLe16(payload, sum16(flash_.data() + from, static_cast<std::size_t>(end - from)));
        break;
    }
    case kRunApplication: ++runApplicationCount_; break;
    default: break;
    }
}

void SimulatedBootLoader::writeImageBytes(const std::uint8_t* bytes, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        // Kept in 64 bits so that a high start address does not wrap round to the start of the
        // flash. Bytes beyond the flash are dropped, yet still count in writtenLength_ and
        // writtenSum_, which follow what was sent.
        const std::uint64_t address = std::uint64_t{startAddress_} + writtenLength_ + i;
        if (address < flash_.size()) {
            flash_[static_cast<std::size_t>(address)] = bytes[i];
        }
    }
    writtenLength_ += count;
    writtenSum_ = static_cast<std::uint16_t>(writtenSum_ + sum16(bytes, count));
}

const std::vector<RequestRecord>& SimulatedBootLoader::requests() const { return requests_; }

void SimulatedBootLoader::forgetRequests() { requests_.clear(); }

std::optional<std::uint32_t> SimulatedBootLoader::flashSizeReceived() const { return flashSize_; }

std::span<const std::uint8_t> SimulatedBootLoader::flash() const { return flash_; }

bool SimulatedBootLoader::runApplicationReceived() const { return runApplicationCount_ > 0; }

int SimulatedBootLoader::runApplicationCount() const { return runApplicationCount_; }

std::uint32_t SimulatedBootLoader::startAddress() const { return startAddress_; }

std::uint32_t SimulatedBootLoader::declaredLength() const { return declaredLength_; }

std::uint32_t SimulatedBootLoader::writtenLength() const { return writtenLength_; }

// Without imageStarted_ a fresh object would pass, as both lengths are 0. A declared length of 0
// is complete at once.
bool SimulatedBootLoader::imageComplete() const { return imageStarted_ && writtenLength_ == declaredLength_; }

std::span<const std::uint8_t> SimulatedBootLoader::writtenImage() const {
    // Clamped as the writes are: a start address past the flash gives an empty span, and an image
    // that runs over the end is cut there.
    const std::size_t from = std::min<std::size_t>(startAddress_, flash_.size());
    const std::size_t count = std::min<std::size_t>(writtenLength_, flash_.size() - from);
    return {flash_.data() + from, count};
}

std::uint16_t SimulatedBootLoader::writtenSum() const { return writtenSum_; }

const Settings& SimulatedBootLoader::settings() const { return settings_; }

}  // namespace updater::sim
