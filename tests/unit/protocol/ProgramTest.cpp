#include "Rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace updater {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr std::uint32_t kData = 0x00;
constexpr std::uint32_t kUpdate = 0xA0;
constexpr std::uint32_t kSync = 0xA4;
constexpr std::uint32_t kResend = 0xFF;
constexpr std::uint32_t kChecksum = 0xC8;

// Picks out the payload length of each image-carrying request in the order sent. Sync, resend and
// checksum requests are left out. A chunk that is sent again is listed again.
std::vector<std::size_t> dataPayloads(const test::Rig& rig) {
    std::vector<std::size_t> lengths;
    for (const sim::RequestRecord& record : rig.bootLoader->requests()) {
        if (record.command == kUpdate || record.command == kData) {
            lengths.push_back(record.payloadLength);
        }
    }
    return lengths;
}

// A 64-byte packet loses 8 bytes to code and number, which leaves 56 for a chunk. The first packet
// also gives 8 to address and length, which leaves 48. So 105 bytes go out as 48 + 56 + 1. An
// empty image still needs its first packet, with no payload, to announce a length of 0.
TEST(Program, ImageLengthsSplitIntoAFirstPacketAndContinuationChunks) {
    struct Row {
        const char* name;
        std::uint32_t length;
        std::vector<std::size_t> payloads;
    };
    const std::vector<Row> rows = {
        {"empty image", 0, {0}},
        {"one byte", 1, {1}},
        {"20 bytes", 20, {20}},
        {"exactly the first packet", 48, {48}},
        {"one byte more", 49, {48, 1}},
        {"one whole chunk", 104, {48, 56}},
        {"a chunk and a byte", 105, {48, 56, 1}},
        {"48 + 56 + 10", 114, {48, 56, 10}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        rig.readyToProgram(38, 0x0100, row.length);

        EXPECT_TRUE(rig.program());
        EXPECT_EQ(dataPayloads(rig), row.payloads);
        EXPECT_EQ(rig.commands().front(), kSync);
        EXPECT_TRUE(rig.bootLoader->imageComplete());
        EXPECT_EQ(rig.bootLoader->startAddress(), 0x0100u);
        EXPECT_TRUE(std::ranges::equal(rig.bootLoader->writtenImage(), rig.imageBytes()));
        // 16, 17, 18, then one per continuation packet.
        std::vector<int> positions = {16, 17, 18};
        // Starts at 1 because payload 0 is the first packet, already covered by 18. Three payloads
        // give 16, 17, 18, 19, 20.
        for (std::size_t i = 1; i < row.payloads.size(); ++i) {
            positions.push_back(18 + static_cast<int>(i));
        }
        EXPECT_EQ(rig.progress.history(), positions);
        // Acknowledged bytes after each data answer, ending at the whole image.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> acknowledged;
        std::uint32_t sum = 0;
        for (const std::size_t payload : row.payloads) {
            sum += static_cast<std::uint32_t>(payload);
            acknowledged.emplace_back(sum, row.length);
        }
        EXPECT_EQ(rig.progress.acknowledged(), acknowledged);
        // The window's messages are handled once per continuation packet, so an image that fits
        // the first packet never runs the pump.
        EXPECT_EQ(rig.pump.calls(), static_cast<int>(row.payloads.size()) - 1);
        EXPECT_TRUE(rig.link.connected) << "programming changed the connection state";
    }
}

TEST(Program, TheFirstPacketCarriesAddressLengthAndBytesWithZerosAfter) {
    test::Rig rig;
    rig.readyToProgram(38, 0x00012345, 20);
    ASSERT_TRUE(rig.program());

    const auto first = rig.requestsWith(IspCommand::UpdateApplication);
    ASSERT_EQ(first.size(), 1u);
    const auto& packet = first[0].packet;
    // The sync takes number 1 and its answer 2, so the first packet is 3. The rig left the link at
    // 12, which shows that programming restarts the count.
    EXPECT_EQ(readLe32(packet.data() + 4), 3u);
    EXPECT_EQ(readLe32(packet.data() + 8), 0x00012345u);
    EXPECT_EQ(readLe32(packet.data() + 12), 20u);
    // Bytes 16 to 35 hold the 20 image bytes. The rest of the packet has to be zero, unlike the
    // tail of a short continuation packet.
    EXPECT_TRUE(std::equal(packet.begin() + 16, packet.begin() + 36, rig.image->bytes.begin()));
    EXPECT_TRUE(std::all_of(packet.begin() + 36, packet.end(), [](std::uint8_t b) { return b == 0; }));
}

// Continuation packets are built in place, so only the bytes a chunk covers are overwritten. With
// 105 bytes the last chunk replaces packet byte 8 alone, and bytes 9 to 63 still hold what the
// previous chunk put there. Clearing the buffer between chunks would change what goes over the
// wire.
TEST(Program, AShortLastChunkLeavesThePreviousChunksBytesAfterIt) {
    struct Row {
        const char* name;
        std::uint32_t length;
        std::size_t lastChunk;
    };
    for (const Row& row : {Row{"105-byte image", 105, 1}, Row{"48 + 56 + 10", 114, 10}}) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        rig.readyToProgram(38, 0, row.length);
        ASSERT_TRUE(rig.program());

        const auto chunks = rig.requestsWith(IspCommand::ContinueData);
        ASSERT_EQ(chunks.size(), 2u);
        const auto& before = chunks[0].packet;
        const auto& last = chunks[1].packet;
        // The last chunk starts at image offset 104, after the 48 bytes of the first packet and
        // the 56 of the chunk before.
        EXPECT_TRUE(std::equal(last.begin() + 8, last.begin() + 8 + static_cast<std::ptrdiff_t>(row.lastChunk),
                               rig.image->bytes.begin() + 104));
        EXPECT_TRUE(std::equal(last.begin() + 8 + static_cast<std::ptrdiff_t>(row.lastChunk), last.end(),
                               before.begin() + 8 + static_cast<std::ptrdiff_t>(row.lastChunk)))
            << "the stale bytes after the last chunk changed";
    }
}

// Version 35 is the lowest here that takes the checksum from the data answer; 34 needs a separate
// request. The 1000-byte image is 48 + 17 * 56, so its last answer belongs to a continuation
// packet, while the 30-byte one has only the first packet's answer to read.
TEST(Program, TheChecksumComesFromTheLastDataAnswerOrFromAReadChecksumQuery) {
    struct Row {
        const char* name;
        std::uint8_t version;
        std::uint32_t length;
        bool queries;
    };
    const std::vector<Row> rows = {
        {"version 35 reads the last data answer", 35, 1000, false},
        {"version 35 with one packet reads its answer", 35, 30, false},
        {"version 34 asks with ReadChecksum", 34, 1000, true},
        {"version 34 with an empty image still asks", 34, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig({.version = row.version});
        rig.readyToProgram(row.version, 0x2000, row.length);

        EXPECT_TRUE(rig.program());
        const auto queries = rig.requestsWith(IspCommand::ReadChecksum);
        ASSERT_EQ(queries.size(), row.queries ? 1u : 0u);
        if (row.queries) {
            // The query names the same start address and length as the image, so the sum covers
            // just the range that was programmed.
            EXPECT_EQ(readLe32(queries[0].packet.data() + 8), 0x2000u);
            EXPECT_EQ(readLe32(queries[0].packet.data() + 12), row.length);
            EXPECT_EQ(rig.commands().back(), kChecksum);
        }
        // Holds after a ReadChecksum query as well: the link's current command stays at
        // UpdateApplication for the whole run.
        EXPECT_EQ(rig.link.currentCommand, kUpdate);
    }
}

// Versions 34 and 38 cover both sources of the checksum. The mismatch shows only in the false
// result: lastError stays Ok because no exchange failed, so a caller can't rely on lastError
// alone.
TEST(Program, AChecksumThatDiffersFailsThoughEveryPacketWasAcknowledged) {
    for (const std::uint8_t version : {std::uint8_t{34}, std::uint8_t{38}}) {
        SCOPED_TRACE(version);
        test::Rig rig;
        rig.readyToProgram(version, 0, 500);
        rig.expectedChecksum = static_cast<std::uint16_t>(rig.expectedChecksum + 1);

        EXPECT_FALSE(rig.program());
        EXPECT_TRUE(rig.bootLoader->imageComplete());
        EXPECT_EQ(rig.link.lastError, IspError::Ok);
    }
}

TEST(Program, AFailedContinuationAnswerIsTakenBackAndTheChunkSentAgain) {
    for (const sim::Fault fault : {sim::Fault::ShortAnswer, sim::Fault::WrongEcho}) {
        SCOPED_TRACE(sim::faultName(fault));
        test::Rig rig;
        rig.readyToProgram(38, 0, 48 + 56 * 3);
        // Requests: 1 sync, 2 first packet, 3 and 4 chunks, 5 the third chunk.
        rig.bootLoader->arm({fault, 5});

        EXPECT_TRUE(rig.program());
        EXPECT_THAT(rig.commands(), ElementsAre(kSync, kUpdate, kData, kData, kData, kResend, kData));
        const auto& requests = rig.bootLoader->requests();
        // The resend carries the failed packet's payload under a new number...
        EXPECT_TRUE(
            std::equal(requests[5].packet.begin() + 8, requests[5].packet.end(), requests[4].packet.begin() + 8));
        // ...and the chunk goes out again whole, with the next number.
        EXPECT_EQ(requests[6].packet, [&] {
            auto again = requests[4].packet;
            writeLe32(again.data() + 4, requests[5].number + 2);
            return again;
        }());
        EXPECT_EQ(requests[5].number, requests[4].number + 2);
        EXPECT_THAT(rig.progress.history(), ElementsAre(16, 17, 18, 19, 20, 21, 20, 21));
        EXPECT_TRUE(std::ranges::equal(rig.bootLoader->writtenImage(), rig.imageBytes()));
        EXPECT_EQ(rig.pump.calls(), 3);
    }
}

TEST(Program, FailuresThatEndProgramming) {
    struct Row {
        const char* name;
        std::uint8_t version;
        sim::ArmedFault fault;
        IspError error;
        std::vector<std::uint32_t> commands;
        int position;
    };
    using sim::Fault;
    const std::vector<Row> rows = {
        {"synchronisation", 38, {Fault::NoAnswer, 1}, IspError::Timeout, {kSync}, 16},
        {"first packet not taken", 38, {Fault::WritePending, 2}, IspError::WriteUnfinished, {kSync, kUpdate}, 17},
        {"first packet answered short", 38, {Fault::ShortAnswer, 2}, IspError::ShortAnswer, {kSync, kUpdate}, 18},
        {"first packet with a wrong echo", 38, {Fault::WrongEcho, 2}, IspError::EchoMismatch, {kSync, kUpdate}, 18},
        {"continuation not taken",
         38,
         {Fault::WritePending, 3},
         IspError::WriteUnfinished,
         {kSync, kUpdate, kData},
         19},
        {"continuation timed out", 38, {Fault::NoAnswer, 3}, IspError::Timeout, {kSync, kUpdate, kData}, 19},
        {"continuation read fails", 38, {Fault::ReadFails, 4}, IspError::Timeout, {kSync, kUpdate, kData, kData}, 20},
        {"resend not answered",
         38,
         {Fault::NoAnswer, 5},
         IspError::Timeout,
         {kSync, kUpdate, kData, kData, kResend},
         20},
        {"checksum query not answered",
         34,
         {Fault::NoAnswer, 5},
         IspError::Timeout,
         {kSync, kUpdate, kData, kData, kChecksum},
         20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        rig.readyToProgram(row.version, 0, 48 + 56 * 2);
        rig.bootLoader->arm(row.fault);
        if (std::string_view(row.name).starts_with("resend")) {
            rig.bootLoader->arm({Fault::ShortAnswer, 4});
        }

        EXPECT_FALSE(rig.program());
        EXPECT_EQ(rig.link.lastError, row.error) << errorName(rig.link.lastError);
        EXPECT_EQ(rig.commands(), row.commands);
        EXPECT_EQ(rig.progress.position(), row.position);
        EXPECT_TRUE(rig.link.connected);
        EXPECT_FALSE(rig.link.deviceHandle.isReleased()) << "programming closed the handle";
    }
}

TEST(Program, TheSyncAndEveryAnswerAreAwaitedWithTheLongTimeOut) {
    test::Rig rig;
    rig.readyToProgram(38, 0, 48 + 56);
    // Request 3 is the only chunk. Its code is 0x00, yet it gets the long time-out. The upper
    // bound leaves room for the two answered exchanges before it, but not for a second full wait.
    rig.bootLoader->arm({sim::Fault::NoAnswer, 3});
    const std::uint32_t started = rig.clock.now();

    EXPECT_FALSE(rig.program());
    const std::uint32_t elapsed = rig.clock.now() - started;
    EXPECT_GT(elapsed, 20000u);
    EXPECT_LT(elapsed, 20100u);
}

TEST(Program, ResendsOfOneChunkAreBoundedInARow) {
    struct Row {
        const char* name;
        int failedAttempts;
        bool result;
        std::size_t resends;
    };
    const std::vector<Row> rows = {
        {"eight failures are resent eight times", 8, true, 8},
        {"a ninth failure ends programming", 9, false, 8},
        {"for ever", 40, false, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        rig.readyToProgram(38, 0, 48 + 56 * 2);
        // Request 3 is the first chunk; each failure costs a chunk and a resend.
        for (int attempt = 0; attempt < row.failedAttempts; ++attempt) {
            // Attempts fall on requests 3, 5, 7 and so on, with a resend after each. Eight
            // failures end at request 17, the resend is 18, and the chunk succeeds as 19. A ninth
            // failure hits request 19 and ends the run without another resend.
            rig.bootLoader->arm({sim::Fault::ShortAnswer, static_cast<std::uint32_t>(3 + 2 * attempt)});
        }

        EXPECT_EQ(rig.program(), row.result);
        EXPECT_EQ(rig.requestsWith(IspCommand::ResendPacket).size(), row.resends);
        if (!row.result) {
            EXPECT_EQ(rig.link.lastError, IspError::ShortAnswer);
        }
    }
}

// Eighteen resends are well above the limit of eight in a row, so this passes only if the count
// starts afresh once a chunk is accepted.
TEST(Program, ResendsAreCountedPerChunkNotPerRun) {
    test::Rig rig;
    rig.readyToProgram(38, 0, 48 + 56 * 3);
    // Six failures on each of the three chunks: eighteen resends in all.
    std::uint32_t index = 3;
    for (int chunk = 0; chunk < 3; ++chunk) {
        for (int attempt = 0; attempt < 6; ++attempt, index += 2) {
            rig.bootLoader->arm({sim::Fault::WrongEcho, index});
        }
        // Skips the attempt that succeeds. The first chunk fails at requests 3 to 13 in steps of 2
        // and succeeds at 15, so the next chunk starts at 16.
        ++index;
    }
    EXPECT_TRUE(rig.program());
    EXPECT_EQ(rig.requestsWith(IspCommand::ResendPacket).size(), 18u);
    EXPECT_TRUE(std::ranges::equal(rig.bootLoader->writtenImage(), rig.imageBytes()));
}

// Unlimited, 600 continuation packets would take the bar to 18 + 600 = 618. It reaches 539 with
// chunk 521 and must stay there while the remaining 79 are sent.
TEST(Program, ThePositionIsHeldAt539HoweverLongTheImage) {
    test::Rig rig;
    rig.readyToProgram(38, 0, 48 + 56 * 600);
    EXPECT_TRUE(rig.program());
    EXPECT_EQ(rig.progress.highest(), kProgressHeldAt);
    EXPECT_EQ(rig.progress.position(), kProgressHeldAt);
}

TEST(Program, TheNextPacketGoesToWhateverHandleTheWindowLeftInTheLink) {
    test::Rig rig;
    rig.readyToProgram(38, 0, 48 + 56 * 4);
    // The receiver was pulled out while the window handled its messages.
    rig.pump.onProcess = [&] {
        // The second call comes after the second chunk, so two chunks are on record when the
        // handle goes. The third finds the link empty and fails, which shows that the handle is
        // looked up anew for each packet; one kept from the start would dangle here.
        if (rig.pump.calls() == 2) {
            rig.link.deviceHandle.reset();
        }
    };
    EXPECT_FALSE(rig.program());
    EXPECT_EQ(rig.requestsWith(IspCommand::ContinueData).size(), 2u);
    EXPECT_EQ(rig.handles->open, 0);

    // The window then disconnects without telling the boot loader to run the
    // half-written application.
    rig.link.connected = false;
    disconnectBootLoader(rig.session);
    EXPECT_EQ(rig.bootLoader->runApplicationCount(), 0);
}

}  // namespace
}  // namespace updater
