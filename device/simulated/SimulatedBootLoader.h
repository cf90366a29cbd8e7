#pragma once
// A receiver's boot loader, simulated: it takes request packets and gives the
// answers a receiver would. Transport-free, so that unit tests (through
// FakeHidHandle), receiver-emulator, uhid-receiver and the benchmarks share it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace updater::sim {

// Faults a receiver (or its cable) can show. The first four are answers the
// boot loader gives; the last three belong to the transport and are played by
// whoever carries the packets (FakeHidHandle, the emulator, uhid-receiver).
enum class Fault {
    NoAnswer,      // the request is taken, no answer ever comes
    ShortAnswer,   // the answer arrives as a read of 64 bytes instead of 65
    WrongEcho,     // the answer carries a checksum echo off by one
    LateAnswer,    // an answer with an earlier number arrives before the right one
    ZeroByteRead,  // reads complete with 0 bytes (a run of them, then the answer)
    WritePending,  // the write of the request is never taken
    ReadFails,     // the read fails after it was under way, and so does every later poll
};

std::string_view faultName(Fault fault);
std::optional<Fault> faultFromName(std::string_view name);

struct ArmedFault {
    Fault fault;
    std::uint32_t requestIndex;  // 1-based count of requests received since start
};

// "NAME:INDEX", as the tools take a fault: a fault's name and the 1-based
// index of the request it comes at; nullopt when the text is not one.
std::optional<ArmedFault> armedFaultFromText(std::string_view text);

struct Settings {
    std::uint8_t version = 38;
    std::uint32_t deviceId = 0x00A31601;
    std::uint32_t config0 = 0xFFFFFF7F;
    std::uint32_t config1 = 0xFFFFFFFF;
};

// One answer as it reaches the host: `length` is the byte count of the read
// (65 for a whole report, 64 for a short one), `report` the 65 bytes with the
// report ID 0 in byte 0.
struct Answer {
    std::array<std::uint8_t, 65> report{};
    std::size_t length = 65;
};

inline constexpr std::size_t kPacketBytes = 64;

struct RequestRecord {
    std::uint32_t command;
    std::uint32_t number;
    std::size_t payloadLength;                      // image bytes carried (data packets), else 0
    std::uint32_t index;                            // 1-based
    std::array<std::uint8_t, kPacketBytes> packet;  // the request as received
};

class SimulatedBootLoader {
public:
    static constexpr std::size_t kFlashCapacity = 512 * 1024;

    explicit SimulatedBootLoader(Settings settings = {});

    // Arms a fault for the request with this index (see ArmedFault).
    void arm(ArmedFault fault);
    // The transport fault armed for the request just received, if any; the
    // carrier asks after receive() and plays it.
    std::optional<Fault> transportFault() const;

    // Takes one request packet (the 64 packet bytes, without the report ID)
    // and returns the answers to deliver for it, in order: none for
    // RunApplication and for NoAnswer, two for LateAnswer.
    std::vector<Answer> receive(std::span<const std::uint8_t> packet);

    // Every request received since start (or since forgetRequests), in order.
    const std::vector<RequestRecord>& requests() const;
    // Drops the records (the request index keeps counting); for long runs.
    void forgetRequests();
    // The flash size of the last SetFlashSize request, if one came.
    std::optional<std::uint32_t> flashSizeReceived() const;
    // The whole flash; erased bytes are 0xFF.
    std::span<const std::uint8_t> flash() const;
    bool runApplicationReceived() const;
    int runApplicationCount() const;
    // The image as written: declared start address and length, bytes written.
    std::uint32_t startAddress() const;
    std::uint32_t declaredLength() const;
    std::uint32_t writtenLength() const;
    // True when the last UpdateApplication was followed by exactly its length.
    bool imageComplete() const;
    // Flash bytes from the image's start address, writtenLength() of them.
    std::span<const std::uint8_t> writtenImage() const;
    // The 16-bit additive sum of the bytes written.
    std::uint16_t writtenSum() const;
    const Settings& settings() const;

private:
    void answerInto(Answer& answer, std::span<const std::uint8_t> packet, std::uint32_t number) const;
    void process(std::span<const std::uint8_t> packet, Answer& answer);
    void writeImageBytes(const std::uint8_t* bytes, std::uint32_t count);
    std::optional<Fault> faultFor(std::uint32_t index) const;

    Settings settings_;
    std::vector<ArmedFault> faults_;
    std::vector<RequestRecord> requests_;
    std::vector<std::uint8_t> flash_;  // kFlashCapacity bytes, allocated once
    std::uint32_t requestCount_ = 0;
    std::optional<Fault> transportFault_;
    std::uint32_t startAddress_ = 0;
    std::uint32_t declaredLength_ = 0;
    std::uint32_t writtenLength_ = 0;
    std::uint16_t writtenSum_ = 0;
    std::uint32_t lastChunkLength_ = 0;  // the ContinueData chunk a ResendPacket takes back
    std::uint16_t lastChunkSum_ = 0;
    bool imageStarted_ = false;
    std::optional<std::uint32_t> flashSize_;
    int runApplicationCount_ = 0;
};

}  // namespace updater::sim
