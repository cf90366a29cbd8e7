/*
 * Checks how a request is built in the link's report buffer before it is sent, and the lookups
 * that turn codes into names and time-outs. A builder writes the command code and the link's
 * sequence number into the packet, then leaves the link's number one higher for what follows. Byte
 * 0 of the report comes before the packet, so packet offset n is report byte n + 1.
 */
#include "protocol/IspLink.h"
#include "protocol/IspPacket.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace updater {
namespace {

// 300 * 255 is 76500, and less 65536 that leaves 10964, or 0x2AD4. A count of 0 or -5 sums
// nothing, whatever the bytes hold. Were bytes signed, the last row would give -128 - 128 + 1,
// which is 0xFF01.
TEST(AdditiveChecksum16, SumsBytesInASixteenBitAccumulatorThatWraps) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::int32_t count;
        std::uint16_t sum;
    };
    const std::vector<Row> rows = {
        {"64 zero bytes", std::vector<std::uint8_t>(64, 0x00), 64, 0x0000},
        {"64 bytes of FF", std::vector<std::uint8_t>(64, 0xFF), 64, 0x3FC0},
        {"300 bytes of FF wrap past 65535", std::vector<std::uint8_t>(300, 0xFF), 300, 0x2AD4},
        {"a count of 0", std::vector<std::uint8_t>(4, 0xFF), 0, 0},
        {"a negative count", std::vector<std::uint8_t>(4, 0xFF), -5, 0},
        {"bytes are unsigned", {0x80, 0x80, 0x01}, 3, 0x0101},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(additiveChecksum16(row.bytes.data(), row.count), row.sum) << row.name;
    }
}

TEST(BeginRequest, GetVersionAtNumberSevenIsTheDocumentedReport) {
    IspLink link;
    // The filler proves that beginRequest clears the packet: a byte it skipped would still read
    // 0xEE.
    link.outputReport.fill(0xEE);
    link.sequenceNumber = 7;
    beginRequest(link, code(IspCommand::GetVersion));

    std::array<std::uint8_t, kReportSize> expected{};
    expected[1] = 0xA6;
    expected[5] = 0x07;
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), link.outputReport.begin()));
    EXPECT_EQ(additiveChecksum16(link.requestPacket(), 64), 0xAD);
    EXPECT_EQ(link.sequenceNumber, 8u);
}

TEST(BeginRequest, InPlaceRewritesOnlyReportIdCodeAndNumber) {
    IspLink link;
    link.outputReport.fill(0xEE);
    link.sequenceNumber = 0x01020304;
    beginRequestInPlace(link, code(IspCommand::ResendPacket));

    EXPECT_EQ(link.outputReport[0], 0);
    EXPECT_EQ(readLe32(link.requestPacket()), 0xFFu);
    EXPECT_EQ(readLe32(link.requestPacket() + 4), 0x01020304u);
    // Code and number fill report bytes 1 to 8. The payload from byte 9 on has to survive, because
    // a resend repeats the failed packet's payload.
    for (std::size_t i = 9; i < kReportBufferSize; ++i) {
        ASSERT_EQ(link.outputReport[i], 0xEE) << "report byte " << i;
    }
    EXPECT_EQ(link.sequenceNumber, 0x01020305u);
}

TEST(BeginRequest, NumberWrapsAtThirtyTwoBits) {
    IspLink link;
    link.sequenceNumber = 0xFFFFFFFF;
    beginRequest(link, code(IspCommand::GetDeviceId));
    EXPECT_EQ(readLe32(link.requestPacket() + 4), 0xFFFFFFFFu);
    EXPECT_EQ(link.sequenceNumber, 0u);
}

TEST(IspNames, NameEveryCodeAndError) {
    EXPECT_EQ(commandName(0xA4), "SyncPacketNumber");
    EXPECT_EQ(commandName(0x3C), "0x3C");
    EXPECT_EQ(commandName(0x1234), "unknown");
    EXPECT_EQ(errorName(IspError::EchoMismatch), "EchoMismatch");
    EXPECT_EQ(answerTimeout(0xA0), kAnswerTimeoutProgramming);
    EXPECT_EQ(answerTimeout(0xC3), kAnswerTimeoutProgramming);
    EXPECT_EQ(answerTimeout(0xA1), kAnswerTimeout);
    EXPECT_EQ(answerTimeout(0xA4), kAnswerTimeout);
}

}  // namespace
}  // namespace updater
