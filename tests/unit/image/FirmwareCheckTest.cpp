// The checks every image passes before it is written, the image's sum and
// digest, and reading a file given by the user.

#include <gtest/gtest.h>

#include <cstdio>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "FirmwareFileTest.h"
#include "HexRecords.h"
#include "StandInFirmware.h"
#include "StandInVariants.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareFile.h"
#include "image/StandIn.h"

namespace updater {
namespace {

using test::data;
using test::endOfFile;
using test::linear;
using test::record;
using test::segment;

TEST(Sha256, MatchesThePublishedVectors) {
    const struct {
        std::string message;
        const char* digest;
    } rows[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& row : rows) {
        // A new hasher for each message, so nothing carries over from the row before. The million
        // bytes fill exactly 15625 blocks of 64, which leaves the padding a block of its own.
        Sha256 hasher;
        hasher.add(row.message);
        EXPECT_EQ(digestText(hasher.finish()), row.digest) << row.message.size() << " bytes";
    }
}

TEST(FirmwareCheck, TheBuiltInImageIsJudgedAsTheBuildJudgedIt) {
    auto image = test::makeImage();
    test::CountingPump pump;
    const auto summary = checkFirmwareImage(builtInFirmwareLines(), *image, pump);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->sum, kBuiltInFirmwareChecksum);
    EXPECT_EQ(summary->standIn, kBuiltInIsStandIn);
    // The digest covers the loaded image, so it can be taken only once the check above has filled
    // it.
    EXPECT_EQ(digestText(imageDigest(*image)), kBuiltInImageDigest);
}

TEST(FirmwareCheck, TheStandInIsKnownAsTheStandIn) {
    auto image = test::makeImage();
    test::CountingPump pump;
    const auto summary = checkFirmwareImage(standInFirmwareLines(), *image, pump);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->sum, standInFirmwareChecksum());
    EXPECT_TRUE(summary->standIn);
    // Every distinctive block of the stand-in is found in it.
    EXPECT_EQ(countStandInBlocks(imageBytes(*image), standInBlocks()), standInBlocks().size());
}

TEST(StandIn, TheBuildsBlocksAreOrderedDistinctiveAndDescribedAsTheProgramDescribesThem) {
    const auto blocks = standInBlocks();
    // With fewer blocks than the verdict asks for, a long image could hold the whole list and
    // still not be recognised; the rest of the test would then mean little.
    ASSERT_GE(blocks.size(), kStandInVerdictBlocks);
    EXPECT_TRUE(std::is_sorted(blocks.begin(), blocks.end(),
                               [](const StandInBlock& a, const StandInBlock& b) { return a.head < b.head; }));
    // The build's digest of a block is the program's.
    const std::vector<std::uint8_t> standIn = test::standInBytes();
    std::size_t distinctive = 0;
    for (std::size_t at = 0; at + kStandInBlockBytes <= standIn.size(); at += kStandInBlockBytes) {
        const auto block = std::span(standIn).subspan(at, kStandInBlockBytes);
        const StandInBlock described = describeBlock(block);
        const bool listed = std::any_of(blocks.begin(), blocks.end(), [&](const StandInBlock& entry) {
            // Both values must match: the order above allows two entries with the same head, and
            // the digest tells them apart.
            return entry.head == described.head && entry.digest == described.digest;
        });
        // The set's size is the number of different byte values in the block. The comparison works
        // both ways: a block with enough of them must be listed, and a monotonous one, such as a
        // run of one fill byte, must not be.
        const std::set<std::uint8_t> values(block.begin(), block.end());
        EXPECT_EQ(listed, values.size() >= kStandInDistinctBytes) << "block at " << at;
        distinctive += listed ? 1 : 0;
    }
    EXPECT_EQ(distinctive, blocks.size());
}

class StandInVariantTest : public testing::TestWithParam<test::ImageVariant> {};

TEST_P(StandInVariantTest, IsRecognised) {
    const auto views = test::views(GetParam().lines);
    auto image = test::makeImage();
    test::CountingPump pump;
    HexLoadError error;
    const auto summary = checkFirmwareImage(views, *image, pump, &error);
    ASSERT_TRUE(summary) << error.describe("variant");
    EXPECT_TRUE(summary->standIn) << countStandInBlocks(imageBytes(*image), standInBlocks()) << " blocks found";
}

// The last argument names each case after its variant, so a failure shows which copy it was;
// GoogleTest needs these names to be unique and made of plain identifier characters.
INSTANTIATE_TEST_SUITE_P(Copies, StandInVariantTest, testing::ValuesIn(test::standInVariants()),
                         [](const auto& row) { return row.param.name; });

class UnrelatedImageTest : public testing::TestWithParam<test::ImageVariant> {};

TEST_P(UnrelatedImageTest, IsNotTheStandIn) {
    const auto views = test::views(GetParam().lines);
    auto image = test::makeImage();
    test::CountingPump pump;
    HexLoadError error;
    const auto summary = checkFirmwareImage(views, *image, pump, &error);
    ASSERT_TRUE(summary) << error.describe("image");
    EXPECT_FALSE(summary->standIn);
    // Stricter than the verdict, which puts up with a few matches in a long image: here not one
    // block may be found, so a listed block that is common in other firmware shows up.
    EXPECT_EQ(countStandInBlocks(imageBytes(*image), standInBlocks()), 0U);
}

INSTANTIATE_TEST_SUITE_P(Images, UnrelatedImageTest, testing::ValuesIn(test::unrelatedImages()),
                         [](const auto& row) { return row.param.name; });

TEST(StandIn, TheVerdictNeedsEightBlocksOrHalfOfAShortImage) {
    const struct {
        std::size_t found;
        std::size_t length;
        bool standIn;
    } rows[] = {
        {0, 31, false},    {0, 18708, false}, {1, 40, true},    {1, 64, true},  {1, 66, false},  {2, 100, true},
        {7, 18708, false}, {8, 18708, true},  {8, 69632, true}, {4, 256, true}, {3, 256, false},
    };
    // The rows fit one found block for every 64 bytes begun, with eight enough at any length. One
    // block carries 64 bytes but not 66, two carry 100, and 256 bytes need four, so three fail. At
    // 18708 bytes seven are too few and eight suffice, as they do at 69632.
    for (const auto& row : rows) {
        EXPECT_EQ(holdsStandIn(row.found, row.length), row.standIn) << row.found << " of " << row.length;
    }
}

TEST(FirmwareCheck, SumCoversTheRangeWithGapsAsZeroAndTheLaterOfOverlappingRecords) {
    const std::vector<std::string> lines{linear(0),           data(0x100, {0x10, 0x20}),     data(0x110, {0x01}),
                                         data(0x101, {0x05}), record(0x05, 0, {0, 0, 1, 0}), endOfFile()};
    const auto views = test::views(lines);
    auto image = test::makeImage();
    test::CountingPump pump;
    const auto summary = checkFirmwareImage(views, *image, pump);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->startAddress, 0x100U);
    // The range runs from 0x100 to the last data byte at 0x110, both included, which makes 0x11
    // bytes although only three of them were given a value.
    EXPECT_EQ(summary->length, 0x11U);
    // The 0x20 first written at 0x101 is replaced by 0x05 and must not count; the gap from 0x102
    // to 0x10F adds nothing, nor does the start address record. The sum is 0x16.
    EXPECT_EQ(summary->sum, 0x10 + 0x05 + 0x01);
    EXPECT_FALSE(summary->standIn);
}

// A file that breaks a rule: the line it stops at and the reason.
struct BadImage {
    const char* name;
    std::vector<std::string> lines;
    // Counted from 1; 0 stands for a fault of the file as a whole, such as a missing End Of File
    // record or an image without data.
    std::size_t line;
    const char* reason;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as BadImage;
// without it a failure would print the row in a far longer form.
void PrintTo(const BadImage& row, std::ostream* out) { *out << row.name; }

class BadImageTest : public testing::TestWithParam<BadImage> {};

TEST_P(BadImageTest, IsRefusedWithTheLineAndTheReason) {
    const BadImage& row = GetParam();
    const auto views = test::views(row.lines);
    auto image = test::makeImage();
    test::CountingPump pump;
    HexLoadError error;
    EXPECT_FALSE(checkFirmwareImage(views, *image, pump, &error));
    EXPECT_EQ(error.line, row.line);
    // The full text is compared, so rewording a message in the checker means changing its row
    // below too.
    EXPECT_EQ(error.reason, row.reason);
}

// Each row breaks one rule. A fourth argument to record() replaces the right checksum, which is
// the two's complement of the sum of the record's bytes: 01 00 02 00 03 add up to 6, so 0xfa is
// expected. A record has 11 characters and two for each data byte, so one data byte makes 13. A
// segment of 0x1100 is shifted by four bits to 0x11000, the first address past the flash, and the
// reported end lies one past the last byte, at 0x11001.
INSTANTIATE_TEST_SUITE_P(
    Rules, BadImageTest,
    testing::Values(
        BadImage{"DataRecordChecksum",
                 {data(0, {1, 2}), record(0x00, 2, {3}, 0x4C), endOfFile()},
                 2,
                 "record checksum 0x4c, expected 0xfa"},
        // The loader does not verify these: a damaged address record would
        // move the bytes without changing their sum.
        BadImage{"AddressRecordChecksum",
                 {record(0x04, 0, {0, 1}, 0x00), data(0, {1}), endOfFile()},
                 1,
                 "record checksum 0x00, expected 0xf9"},
        BadImage{"EndOfFileChecksum", {data(0, {1}), ":00000001FE"}, 2, "record checksum 0xfe, expected 0xff"},
        BadImage{"StartAddressChecksum",
                 {data(0, {1}), record(0x05, 0, {0, 0, 0, 0}, 0x01), endOfFile()},
                 2,
                 "record checksum 0x01, expected 0xf7"},
        BadImage{"UnknownType",
                 {data(0, {1}), record(0x06, 0, {}), endOfFile()},
                 2,
                 "record type 0x06; only types 00 to 05 are known"},
        BadImage{"AddressRecordOfThreeBytes",
                 {record(0x04, 0, {0, 0, 0}), data(0, {1}), endOfFile()},
                 1,
                 "an address record of type 04 with 3 data bytes, expected 2"},
        BadImage{"NotARecord", {data(0, {1}), "", endOfFile()}, 2, "not a record: a record line starts with ':'"},
        BadImage{"NotAHexDigit",
                 {data(0, {1}), ":01000100G0FE", endOfFile()},
                 2,
                 "the character in column 10 is not a hex digit"},
        BadImage{"TrailingCharacters",
                 {data(0, {1}) + "00", endOfFile()},
                 1,
                 "a record of 15 characters for 1 data bytes, expected 13"},
        BadImage{"TooShort",
                 {":0000", endOfFile()},
                 1,
                 "a record of 5 characters; a record has 11 and 2 for each data byte"},
        BadImage{"NoEndOfFile", {data(0, {1})}, 0, "no End Of File record"},
        BadImage{"Empty", {linear(0), endOfFile()}, 0, "no data: the image is empty"},
        BadImage{"OnlyEmptyDataRecords", {data(0x10, {}), endOfFile()}, 0, "no data: the image is empty"},
        // 0x11000 bytes of flash: the last byte may lie at 0x10FFF, not at 0x11000.
        BadImage{"PastTheFlash",
                 {linear(1), data(0x0FFF, {1}), data(0x1000, {2}), endOfFile()},
                 3,
                 "data ends at address 0x00011001, beyond the 69632 bytes of flash"},
        BadImage{"PastTheFlashBySegment",
                 {segment(0x1100), data(0, {1}), endOfFile()},
                 2,
                 "data ends at address 0x00011001, beyond the 69632 bytes of flash"}),
    test::rowName);

// The counterpart of the PastTheFlash row: the one byte lies at 0x10FFF, so the end, one past it,
// is 0x11000 and equals the limit. A check that refused an end equal to the limit would fail here.
TEST(FirmwareCheck, AnImageEndingExactlyAtTheFlashLimitIsTaken) {
    const std::vector<std::string> lines{linear(1), data(0x0FFF, {1}), endOfFile()};
    const auto views = test::views(lines);
    auto image = test::makeImage();
    test::CountingPump pump;
    const auto summary = checkFirmwareImage(views, *image, pump);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->startAddress + summary->length, kFlashLimit);
}

// A name declares a checksum only by an underscore, four hex digits in either case and the ending
// .hex, also in either case, at its very end. Three digits, a G, a hyphen or a further suffix mean
// that nothing is declared.
TEST(FirmwareCheck, ChecksumDeclaredByName) {
    EXPECT_EQ(checksumDeclaredByName("HXD3W517_V10_20150203_A34A.hex"), 0xA34A);
    EXPECT_EQ(checksumDeclaredByName("receiver_beef.HEX"), 0xBEEF);
    // Zero is a declared checksum like any other, so it must stay distinct from the empty result
    // for a name that declares none.
    EXPECT_EQ(checksumDeclaredByName("_0000.hex"), 0x0000);
    EXPECT_EQ(checksumDeclaredByName("receiver.hex"), std::nullopt);
    EXPECT_EQ(checksumDeclaredByName("receiver_A34.hex"), std::nullopt);
    EXPECT_EQ(checksumDeclaredByName("receiver_A34G.hex"), std::nullopt);
    EXPECT_EQ(checksumDeclaredByName("receiver-A34A.hex"), std::nullopt);
    EXPECT_EQ(checksumDeclaredByName("receiver_A34A.hex.bak"), std::nullopt);
}

TEST_F(FirmwareFileTest, WindowsLineEndsAndNoLastLineFeedAreRead) {
    const auto file = write("receiver.hex", linear(0) + "\r\n" + data(0x100, {1, 2, 3}) + "\r\n" + endOfFile());
    const FirmwareCheckResult result = check(file);
    ASSERT_TRUE(result.firmware) << result.error;
    // This name declares no checksum, so the expected one is the image's own sum, 1 + 2 + 3.
    EXPECT_EQ(result.firmware->expectedChecksum, 6);
    EXPECT_EQ(result.firmware->name(), "receiver.hex");
    EXPECT_EQ(result.firmware->summary.length, 3u);
    EXPECT_EQ(result.firmware->summary.startAddress, 0x100u);
    EXPECT_EQ(result.firmware->file, file);
}

TEST_F(FirmwareFileTest, ErrorsNameTheFile) {
    const std::string good = data(0, {1, 2, 3}) + "\n" + endOfFile() + "\n";
    const struct {
        std::filesystem::path file;
        std::string afterName;  // the error reads "<file as given><afterName>"
    } rows[] = {
        {write("damaged.hex", data(0, {1}) + "\n" + record(0x00, 1, {2}, 0x4C) + "\n" + endOfFile() + "\n"),
         ":2: record checksum 0x4c, expected 0xfc"},
        {write("receiver_0007.hex", good),
         ": the file's name declares checksum 0x0007, but the image's computed checksum is 0x0006"},
        // The system's words follow (strerror, or Windows' own).
        {folder_ / "missing.hex", ": cannot be opened: "},
        {folder_, ": not a file that can be read (not a regular file)"},
        // Two files joined: the loader would stop at the first End Of File
        // and write the first alone, verified.
        {write("joined.hex", good + data(3, {4}) + "\n" + endOfFile() + "\n"),
         ":3: the file goes on after its End Of File record, where the image ends"},
        {write("joined-apart.hex", good + "\n\r\n" + data(3, {4}) + "\n" + endOfFile() + "\n"),
         ":5: the file goes on after its End Of File record, where the image ends"},
        {write("trailer.hex", good + "end\n"),
         ":3: the file goes on after its End Of File record, where the image ends"},
    };
    for (const auto& row : rows) {
        const FirmwareCheckResult result = check(row.file);
        EXPECT_FALSE(result.firmware);
        const std::string expected = row.file.string() + row.afterName;
        if (expected.ends_with(": ")) {  // then the system's words, whatever they are
            // The length is compared as well, since an error that stopped right after the colon
            // would also start as expected.
            EXPECT_TRUE(result.error.starts_with(expected) && result.error.size() > expected.size()) << result.error;
        } else {
            EXPECT_EQ(result.error, expected);
        }
    }
    // A name that declares the right checksum is taken, and empty lines may end a file.
    EXPECT_TRUE(check(write("receiver_0006.hex", good)).firmware);
    // A line holding just a space counts as empty too, so the rule against going on after the End
    // Of File record looks only at lines with something in them.
    EXPECT_TRUE(check(write("blank-end.hex", good + "\n \r\n\n")).firmware);
}

TEST_F(FirmwareFileTest, AnOversizedFileIsRefusedUnread) {
    const auto file = folder_ / "huge.hex";
    // Growing an empty file sets its size without writing the content out, one byte past the
    // limit, the smallest size that has to be refused.
    std::filesystem::resize_file(write("huge.hex", ""), kMaxFirmwareFileBytes + 1);
    const FirmwareCheckResult result = check(file);
    EXPECT_FALSE(result.firmware);
    EXPECT_NE(result.error.find("more than the"), std::string::npos) << result.error;
    // A pump that was not called shows that the refusal came before the check of the image got
    // going.
    EXPECT_EQ(pump_.calls, 0);
}

// The lines are split only up to the first that cannot be a record: a file of
// line feeds has one line, not one per byte, and is still refused at line 1.
TEST(FirmwareText, TheSplitEndsAtTheFirstLineThatCannotBeARecord) {
    const std::string good = data(0, {1, 2, 3});
    std::string colons;
    for (int i = 0; i < 1000; ++i) colons += ":\n";
    const struct {
        std::string text;
        std::size_t lines;
    } rows[] = {
        {std::string(kMaxFirmwareFileBytes, '\n'), 1},
        {colons, 1},
        {good + "\n" + good + "\r\n:0100\n" + good + "\n", 3},
        {good + "\n" + endOfFile() + "\n\n\n\n", 3},
        {good + "\n" + endOfFile(), 2},
    };
    // The line that ends the split is kept, so that the checker can name it. In the third row the
    // two good lines are followed by the too short ":0100", which makes 3, and the good line after
    // it is dropped. In the fourth the first empty line is the third and last. A line feed at the
    // very end is not needed for the last line to count, as the fifth row shows.
    for (const auto& row : rows) {
        EXPECT_EQ(FirmwareText(row.text).lines().size(), row.lines) << row.text.substr(0, 40);
    }
    auto image = test::makeImage();
    test::CountingPump pump;
    const FirmwareText feeds(std::string(kMaxFirmwareFileBytes, '\n'));
    HexLoadError error;
    // The same largest text goes through the checker, to show that cutting the split short still
    // yields the proper line and reason.
    EXPECT_FALSE(checkFirmwareImage(feeds.lines(), *image, pump, &error));
    EXPECT_EQ(error.line, 1U);
    EXPECT_EQ(error.reason, "not a record: a record line starts with ':'");
}

TEST(BuiltInFirmwareCheck, PassesAndIsJudgedAsTheBuildJudgedIt) {
    auto image = test::makeImage();
    test::CountingPump pump;
    const FirmwareCheckResult result = checkBuiltInFirmware(*image, pump);
    ASSERT_TRUE(result.firmware) << result.error;
    EXPECT_EQ(result.firmware->expectedChecksum, kBuiltInFirmwareChecksum);
    EXPECT_EQ(result.firmware->summary.standIn, kBuiltInIsStandIn);
    // The summary must describe the very image that was loaded, so its length and start address
    // are held against the image's own.
    EXPECT_EQ(result.firmware->summary.length, image->length);
    EXPECT_EQ(result.firmware->summary.startAddress, image->startAddress);
}

}  // namespace
}  // namespace updater
