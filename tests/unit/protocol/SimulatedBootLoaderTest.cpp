// The simulated boot loader on its own, where the protocol tests do not reach:
// the emulators and the fault campaign rely on these answers too.
#include "ScriptedHidHandle.h"
#include "simulated/SimulatedBootLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace updater::sim {
namespace {

using updater::Packet;
namespace chat = updater::chat;

using ::testing::IsEmpty;

// The number is at packet offset 4, little-endian, which is report byte 5 after the leading id
// byte. The top byte is made unsigned before the shift, since a value of 0x80 or more would
// otherwise be shifted into the sign bit of an int.
std::uint32_t answerNumber(const Answer& answer) {
    return answer.report[5] | (answer.report[6] << 8) | (answer.report[7] << 16) |
           (static_cast<std::uint32_t>(answer.report[8]) << 24);
}
// Takes an offset within the packet and adds 1 for the report id. Offset 0 holds the checksum of
// the request being answered; offset 8 is where the answer's own data begins.
std::uint16_t answerWord(const Answer& answer, std::size_t offset) {
    return static_cast<std::uint16_t>(answer.report[1 + offset] | (answer.report[2 + offset] << 8));
}

TEST(SimulatedBootLoader, FaultNamesRoundTrip) {
    for (const Fault fault : {Fault::NoAnswer, Fault::ShortAnswer, Fault::WrongEcho, Fault::LateAnswer,
                              Fault::ZeroByteRead, Fault::WritePending, Fault::ReadFails}) {
        EXPECT_EQ(faultFromName(faultName(fault)), fault) << faultName(fault);
    }
    EXPECT_EQ(faultFromName("Gremlins"), std::nullopt);
}

// Faults are armed by request number and used up by that request, so the third one is answered
// normally again. A late answer yields two reports: first one whose number is behind, 7, then the
// right one, 8, whose echo is 0xA6 + 7 = 0xAD.
TEST(SimulatedBootLoader, AnswerFaultsShapeTheAnswersOfOneRequestOnly) {
    SimulatedBootLoader bootLoader;
    bootLoader.arm({Fault::LateAnswer, 1});
    bootLoader.arm({Fault::NoAnswer, 2});
    const Packet first = chat::request(0xA6, 7);

    const std::vector<Answer> late = bootLoader.receive(first);
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(answerNumber(late[0]), 7u);
    EXPECT_EQ(answerNumber(late[1]), 8u);
    EXPECT_EQ(answerWord(late[1], 0), 0xAD);
    EXPECT_EQ(late[1].report[9], 38);

    EXPECT_THAT(bootLoader.receive(chat::request(0xA6, 8)), IsEmpty());
    EXPECT_EQ(bootLoader.receive(chat::request(0xA6, 9)).size(), 1u);
    // The request to run the application gets no answer even without a fault; only the counter
    // shows that it arrived.
    EXPECT_THAT(bootLoader.receive(chat::request(0xAB, 10)), IsEmpty());
    EXPECT_EQ(bootLoader.runApplicationCount(), 1);
    EXPECT_EQ(bootLoader.transportFault(), std::nullopt);
}

// Follows the running sum through the answers. The first packet holds 48 bytes of 1, for 48, and
// the chunk adds 4 * 2, for 56. The two 9s lie beyond the 52-byte image and are neither summed nor
// written. A resend removes the 8 again and erases those bytes.
TEST(SimulatedBootLoader, ResendTakesBackTheLastChunkOnlyOnceAndReadChecksumSumsTheNamedRange) {
    SimulatedBootLoader bootLoader;
    // An image of 48 + 4 bytes at 0x10: the first packet, then one short chunk.
    Packet first = chat::request(0xA0, 1, {0x10, 0, 0, 0, 52, 0, 0, 0});
    std::fill(first.begin() + 16, first.end(), 0x01);
    const std::vector<Answer> afterFirst = bootLoader.receive(first);
    EXPECT_EQ(answerWord(afterFirst[0], 8), 48);

    const Packet chunk = chat::request(0x00, 3, {2, 2, 2, 2, 9, 9});
    EXPECT_EQ(answerWord(bootLoader.receive(chunk)[0], 8), 56);
    EXPECT_EQ(answerWord(bootLoader.receive(chat::request(0xFF, 5, {2, 2, 2, 2, 9, 9}))[0], 8), 48);
    EXPECT_EQ(bootLoader.writtenLength(), 48u);
    EXPECT_EQ(bootLoader.flash()[0x10 + 48], 0xFF) << "a taken-back byte was left in flash";
    // A second resend has nothing left to take back.
    EXPECT_EQ(answerWord(bootLoader.receive(chat::request(0xFF, 7))[0], 8), 48);
    EXPECT_EQ(answerWord(bootLoader.receive(chat::request(0x00, 9, {2, 2, 2, 2}))[0], 8), 56);
    EXPECT_TRUE(bootLoader.imageComplete());
    EXPECT_EQ(bootLoader.writtenSum(), 56);

    // Erased flash counts 0xFF a byte: two erased bytes on either side.
    const auto checksum = bootLoader.receive(chat::request(0xC8, 11, {0x0E, 0, 0, 0, 56, 0, 0, 0}));
    // The range starts at 0x0E, two bytes before the image, and is 56 long: 2 erased bytes, 52 of
    // the image and 2 more erased. That makes 56 + 1020 = 1076.
    EXPECT_EQ(answerWord(checksum[0], 8), 56 + 4 * 0xFF);
    EXPECT_EQ(bootLoader.requests().size(), 6u);
    EXPECT_EQ(bootLoader.requests()[0].payloadLength, 48u);
    EXPECT_EQ(bootLoader.requests()[1].payloadLength, 4u);
}

}  // namespace
}  // namespace updater::sim
