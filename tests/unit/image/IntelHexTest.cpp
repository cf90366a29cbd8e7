/*
 * Feeds tables of record lines to parseIntelHex and loadApplicationImage and compares the image,
 * the message pump's call count and the error text with what each row expects. The parser goes
 * over the lines twice: pass 1 works out the start address and length, pass 2 sizes and zeroes the
 * buffer and stores the data. Most rows therefore turn on which pass a line stops, since that
 * decides how much of the image has changed. The image tests first fill the image with
 * recognisable old content, so that an untouched field can be told from one written with zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "HexRecords.h"

namespace updater {
namespace {

using test::data;
using test::endOfFile;
using test::linear;
using test::record;
using test::run;
using test::segment;

using Stored = std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>;

// Neither value occurs in a row's expected result, so finding one after a parse means the parser
// did not write there.
constexpr std::uint32_t kFormerStart = 0x0BAD0000;
constexpr std::uint8_t kFormerByte = 0x5A;

// Works on its own copy. The lambda takes unsigned char because std::tolower is undefined for a
// negative char.
std::string lowerCase(std::string line) {
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return line;
}

// Overwrites in place and never grows the vector, so at plus the size of over must stay within
// bytes. With run(0x01, 16), at 4 and two bytes 0xEE, the values 0x05 and 0x06 are replaced and
// the other fourteen stay.
std::vector<std::uint8_t> withBytes(std::vector<std::uint8_t> bytes, std::size_t at,
                                    const std::vector<std::uint8_t>& over) {
    std::copy(over.begin(), over.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
}

// The image as a previous load would have left it, with `length` cleared by
// the caller as before every load.
void leaveFormerLoad(FirmwareImage& image) {
    image.startAddress = kFormerStart;
    image.length = 0;
    // Full capacity and nonzero: a parse that failed to shrink the buffer to the extent, or to
    // zero the gaps between records, would leave these bytes to be found.
    image.bytes.assign(imageCapacity, kFormerByte);
}

// Every byte of the buffer: `size` of them (the extent, no more), the stored
// runs, 0x00 everywhere else.
void expectBuffer(const FirmwareImage& image, const Stored& stored, std::size_t size) {
    // Has to stop here on a wrong size, because std::mismatch below walks the whole image buffer
    // and expects at least as many bytes in the other one.
    ASSERT_EQ(image.bytes.size(), size);
    std::vector<std::uint8_t> expected(size, 0x00);
    // Offsets count from the image's start address, not from address 0, and each run must fit
    // within size.
    for (const auto& [at, bytes] : stored) std::copy(bytes.begin(), bytes.end(), expected.begin() + at);
    const auto mismatch = std::mismatch(image.bytes.begin(), image.bytes.end(), expected.begin());
    // The message dereferences both iterators, which is valid only when a difference was found;
    // gtest evaluates the streamed part on failure alone. The int conversion prints bytes as
    // numbers instead of characters.
    EXPECT_EQ(mismatch.first, image.bytes.end())
        << "first difference at byte " << (mismatch.first - image.bytes.begin()) << ": " << int{*mismatch.first}
        << " instead of " << int{*mismatch.second};
}

// A load that must succeed. The length runs from the lowest address holding data to the highest
// end of any record, and bytes of that range which stored leaves out are expected to be 0x00.
struct LoadCase {
    const char* name;
    std::vector<std::string> lines;
    std::uint32_t startAddress;
    std::uint32_t length;
    Stored stored;
    std::size_t capacity = imageCapacity;
};

// gtest finds this by argument-dependent lookup and prints the name for a row, where it would
// otherwise dump the object's raw bytes.
void PrintTo(const LoadCase& row, std::ostream* out) { *out << row.name; }

class LoadTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadTest, BuildsTheImage) {
    const LoadCase& c = GetParam();
    auto image = test::makeImage();
    leaveFormerLoad(*image);
    test::CountingPump pump;
    // The views point into the strings of the row, which gtest keeps alive for the whole test.
    const auto lines = test::views(c.lines);

    ASSERT_TRUE(parseIntelHex(lines, c.capacity, *image, pump));
    EXPECT_EQ(image->startAddress, c.startAddress);
    EXPECT_EQ(image->length, c.length);
    // The size expected is the length, not the capacity: a successful load leaves the buffer cut
    // to the extent.
    expectBuffer(*image, c.stored, c.length);
}

// A segment value counts 16-byte units and a linear value 64 KiB units, so segment 0x1000 and
// linear 0x0001 both put offset 0x0010 at 0x10010. The later extension replaces the earlier one
// and is not added to it. In NonzeroLowestAddressComingSecond the data ends at 0x0124 and starts
// at 0x0100, hence length 0x24 with zeros from 0x14's neighbour 0x10 up to 0x1F.
// RecordEndingExactlyAtCapacity ends at 0x70000 + 0xFFF0 + 16 = 0x80000, the last end that still
// fits.
INSTANTIATE_TEST_SUITE_P(
    Records, LoadTest,
    testing::Values(
        LoadCase{"OnlyEndOfFile", {endOfFile()}, 0, 0, {}},
        LoadCase{"ContiguousFromZero",
                 {data(0x0000, run(0x01, 16)), data(0x0010, run(0x11, 4)), endOfFile()},
                 0,
                 20,
                 {{0, run(0x01, 20)}}},
        LoadCase{"NonzeroLowestAddressComingSecond",
                 {data(0x0120, run(0x21, 4)), data(0x0100, run(0x01, 16)), endOfFile()},
                 0x0100,
                 0x24,
                 {{0x00, run(0x01, 16)}, {0x20, run(0x21, 4)}}},
        LoadCase{
            "LinearExtension", {linear(0x0001), data(0x0010, run(1, 4)), endOfFile()}, 0x10010, 4, {{0, run(1, 4)}}},
        LoadCase{
            "SegmentExtension", {segment(0x1000), data(0x0010, run(1, 4)), endOfFile()}, 0x10010, 4, {{0, run(1, 4)}}},
        LoadCase{"SegmentAfterLinear",
                 {linear(0x0002), segment(0x1000), data(0x0010, run(1, 4)), endOfFile()},
                 0x10010,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"LinearAfterSegment",
                 {segment(0x2000), linear(0x0001), data(0x0010, run(1, 4)), endOfFile()},
                 0x10010,
                 4,
                 {{0, run(1, 4)}}},
        // Bytes past offset 0xFFFF go on at 0x10000, where the next record
        // under the new extension carries on.
        LoadCase{"OffsetRunsPastFFFFInsideARecord",
                 {data(0xFFF8, run(0x01, 16)), linear(0x0001), data(0x0008, run(0x11, 4)), endOfFile()},
                 0xFFF8,
                 20,
                 {{0, run(0x01, 20)}}},
        LoadCase{"LowerCaseDigits",
                 {lowerCase(data(0xABC0, {0xAB, 0xCD, 0xEF})), lowerCase(endOfFile())},
                 0xABC0,
                 3,
                 {{0, {0xAB, 0xCD, 0xEF}}}},
        LoadCase{"StartAddressRecordsChangeNothing",
                 {record(0x03, 0, {0x12, 0x34, 0x56, 0x78}), data(0x0010, run(1, 4)),
                  record(0x05, 0, {0x00, 0x01, 0x00, 0x00}), endOfFile()},
                 0x0010,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"OnlyDataChecksumsAreChecked",
                 {record(0x04, 0, {0x00, 0x00}, 0x00), record(0x05, 0, {0, 0, 0, 0}, 0x42), data(0x0010, run(1, 4)),
                  record(0x01, 0, {}, 0x00)},
                 0x0010,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"CharactersAfterTheChecksumIgnored",
                 {data(0x0000, run(1, 4)) + "  ;x", endOfFile() + "zz"},
                 0,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"LaterRecordWinsWhereRecordsOverlap",
                 {data(0x0000, run(0x01, 16)), data(0x0004, {0xEE, 0xEE}), endOfFile()},
                 0,
                 16,
                 {{0, withBytes(run(0x01, 16), 4, {0xEE, 0xEE})}}},
        LoadCase{"LinesAfterEndOfFileNeverRead",
                 {data(0x0000, run(1, 4)), endOfFile(), "", "not a record", ":zz"},
                 0,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"LengthCoversALowerRecordThatEndsHigher",
                 {data(0x0004, run(0x01, 16)), data(0x0008, run(0x21, 4)), endOfFile()},
                 0x0004,
                 16,
                 {{0, withBytes(run(0x01, 16), 4, run(0x21, 4))}}},
        LoadCase{"LengthCoversTheLongerRecordAtTheHighestAddress",
                 {data(0x0000, run(0x01, 4)), data(0x0010, run(0x11, 2)), data(0x0010, run(0x31, 8)), endOfFile()},
                 0,
                 0x18,
                 {{0x00, run(0x01, 4)}, {0x10, run(0x31, 8)}}},
        // A record without data adds nothing to the extent, wherever it
        // points (the build's reader agrees), even past the capacity.
        LoadCase{"ZeroLengthDataRecordsLeaveTheExtentAlone",
                 {data(0x0000, {}), data(0x0100, run(1, 4)), data(0x2000, {}), linear(0x00FF), data(0xFFFF, {}),
                  endOfFile()},
                 0x0100,
                 4,
                 {{0, run(1, 4)}}},
        LoadCase{"RecordEndingExactlyAtCapacity",
                 {data(0x0000, {0x01}), linear(0x0007), data(0xFFF0, run(1, 16)), endOfFile()},
                 0,
                 imageCapacity,
                 {{0, {0x01}}, {0x7FFF0, run(1, 16)}}},
        LoadCase{"RecordEndingExactlyAtASmallerCapacity",
                 {data(0x0000, run(1, 16)), data(0x0010, run(0x11, 16)), endOfFile()},
                 0,
                 32,
                 {{0, run(1, 32)}},
                 32}),
    test::rowName);

// A load that must fail, with the state it leaves. Three outcomes occur: a stop within pass 1
// changes nothing, a text without End Of File stores the range but leaves the buffer, and a stop
// in pass 2 leaves the range, a zeroed buffer and the records stored so far.
struct FailureCase {
    const char* name;
    std::vector<std::string> lines;
    bool rangeStored;  // startAddress and length from pass 1
    std::uint32_t startAddress;
    std::uint32_t length;
    bool bufferCleared;  // pass 2 began: 0x00 except the stored runs
    Stored stored;
    std::size_t capacity = imageCapacity;
};

void PrintTo(const FailureCase& row, std::ostream* out) { *out << row.name; }

class FailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureTest, FailsAndLeavesTheImageAsExpected) {
    const FailureCase& c = GetParam();
    auto image = test::makeImage();
    leaveFormerLoad(*image);
    test::CountingPump pump;
    const auto lines = test::views(c.lines);

    EXPECT_FALSE(parseIntelHex(lines, c.capacity, *image, pump));
    if (c.rangeStored) {
        EXPECT_EQ(image->startAddress, c.startAddress);
        EXPECT_EQ(image->length, c.length);
    } else {
        // A line refused in pass 1 ends the parse before the range is written, so the old start
        // address and the cleared length both survive.
        EXPECT_EQ(image->startAddress, kFormerStart);
        EXPECT_EQ(image->length, 0U);
    }
    if (c.bufferCleared) {
        // The length reported can exceed what the buffer may hold: DataStartingAtCapacity gives
        // length 0x80001, yet the buffer stops at the capacity of 0x80000 bytes.
        expectBuffer(*image, c.stored, std::min<std::size_t>(c.length, c.capacity));
    } else {
        EXPECT_TRUE(
            std::all_of(image->bytes.begin(), image->bytes.end(), [](std::uint8_t b) { return b == kFormerByte; }));
    }
}

// In WrongDataChecksum the bytes of the bad record are stored as well, 0x11 to 0x20 behind the
// first sixteen, while the record after it is not; the length is still 0x30 because pass 1 does
// not judge checksums. A record that passes the capacity is different, as none of it is stored: in
// DataReachingPastASmallerCapacity it covers 0x11 to 0x20, one byte too far for 32, and even the
// fifteen bytes that would fit stay out.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailureTest,
    testing::Values(
        FailureCase{"EmptyLineBeforeEndOfFile", {data(0x0000, run(1, 4)), "", endOfFile()}, false, 0, 0, false, {}},
        FailureCase{"LineWithoutColonFirst",
                    {std::string(" ").append(data(0x0000, run(1, 4))), endOfFile()},
                    false,
                    0,
                    0,
                    false,
                    {}},
        FailureCase{"NoEndOfFile", {data(0x0100, run(1, 16)), data(0x0110, run(0x11, 4))}, true, 0x0100, 20, false, {}},
        FailureCase{"EmptyText", {}, true, 0, 0, false, {}},
        FailureCase{"WrongDataChecksum",
                    {data(0x0000, run(0x01, 16)), record(0x00, 0x0010, run(0x11, 16), 0x00),
                     data(0x0020, run(0x21, 16)), endOfFile()},
                    true,
                    0,
                    0x30,
                    true,
                    {{0, run(0x01, 32)}}},
        FailureCase{"WrongChecksumOfARecordWithoutData",
                    {data(0x0000, run(0x01, 16)), record(0x00, 0x0010, {}, 0x00), endOfFile()},
                    true,
                    0,
                    0x10,
                    true,
                    {{0, run(0x01, 16)}}},
        FailureCase{"DataStartingAtCapacity",
                    {data(0x0000, run(0x01, 16)), linear(0x0008), data(0x0000, {0xFF}), endOfFile()},
                    true,
                    0,
                    0x80001,
                    true,
                    {{0, run(0x01, 16)}}},
        FailureCase{"DataReachingPastCapacity",
                    {data(0x0000, {0x01}), linear(0x0007), data(0xFFF8, run(1, 16)), endOfFile()},
                    true,
                    0,
                    0x80008,
                    true,
                    {{0, {0x01}}}},
        FailureCase{"DataStartingAtASmallerCapacity",
                    {data(0x0000, run(0x01, 16)), data(0x0010, run(0x11, 16)), data(0x0020, {0xFF}), endOfFile()},
                    true,
                    0,
                    0x21,
                    true,
                    {{0, run(0x01, 32)}},
                    32},
        FailureCase{"DataReachingPastASmallerCapacity",
                    {data(0x0000, run(0x01, 16)), data(0x0011, run(0x21, 16)), endOfFile()},
                    true,
                    0,
                    0x21,
                    true,
                    {{0, run(0x01, 16)}},
                    32}),
    test::rowName);

// A message handler that rewrites the caller's lines once pass 1 is over.
class RewritingPump : public MessagePump {
public:
    // Keeps a reference, so it must be given the same vector that the parser is called with, and
    // that vector has to outlive the pump.
    RewritingPump(std::vector<std::string_view>& lines, int afterCalls) : lines_(lines), afterCalls_(afterCalls) {}
    void processMessages() override {
        // Comparing for equality makes the change happen once. It replaces an element in place
        // without reallocating, so views of the vector stay valid and show the empty line; the
        // vector needs at least two lines.
        if (++calls_ == afterCalls_) lines_[1] = "";
    }

private:
    std::vector<std::string_view>& lines_;
    int afterCalls_;
    int calls_ = 0;
};

// Pass 1 has accepted every line, so only a check repeated in pass 2 can catch the line that
// became empty in between.
TEST(IntelHexPassTwo, LineWithoutColonFailsWithTheRecordsBeforeItStored) {
    const std::vector<std::string> text{data(0x0000, run(1, 16)), data(0x0010, run(0x11, 16)), endOfFile()};
    auto lines = test::views(text);
    // Pass 1 pumps once for each of the three lines, End Of File included, so the third call is
    // its last and pass 2 meets the changed line.
    RewritingPump pump(lines, 3);
    auto image = test::makeImage();
    leaveFormerLoad(*image);

    EXPECT_FALSE(parseIntelHex(lines, imageCapacity, *image, pump));
    EXPECT_EQ(image->startAddress, 0U);
    EXPECT_EQ(image->length, 32U);
    // The range still spans both records as pass 1 saw them, but only the first is stored; bytes
    // 16 to 31 are the zeros from the clearing.
    expectBuffer(*image, {{0, run(1, 16)}}, 32);
}

// The same rewrite at the same moment does no harm here: loadApplicationImage parses lines that
// the pump cannot reach, so both records arrive in full.
TEST(LoadApplicationImage, ReadsItsOwnCopyOfTheLines) {
    const std::vector<std::string> text{data(0x0000, run(1, 16)), data(0x0010, run(0x11, 16)), endOfFile()};
    auto lines = test::views(text);
    RewritingPump pump(lines, 3);
    auto image = test::makeImage();

    EXPECT_TRUE(loadApplicationImage(*image, lines, pump));
    EXPECT_EQ(image->length, 32U);
    expectBuffer(*image, {{0, run(1, 32)}}, 32);
}

// In the rows, a sum such as 5 + 2 gives the calls of pass 1 first and those of pass 2 second.
struct PumpCase {
    const char* name;
    std::vector<std::string> lines;
    int calls;
};

void PrintTo(const PumpCase& row, std::ostream* out) { *out << row.name; }

class PumpTest : public testing::TestWithParam<PumpCase> {};

// Pass 1 lets messages through after every line up to End Of File; pass 2
// only after each Data record that checked out.
TEST_P(PumpTest, ProcessesMessagesAfterTheRightLines) {
    const PumpCase& c = GetParam();
    auto image = test::makeImage();
    test::CountingPump pump;
    // The result is left unchecked on purpose of the table, which mixes loads that succeed with
    // loads that fail.
    parseIntelHex(test::views(c.lines), imageCapacity, *image, pump);
    EXPECT_EQ(pump.calls, c.calls);
}

// WholeText counts five lines up to End Of File and then two Data records; the two lines behind
// End Of File add nothing. A line that fails gets no call of its own: FailureInPassOne stops at
// its third line with 2, and WrongChecksumInPassTwo adds just 1 for the good record before the bad
// one.
INSTANTIATE_TEST_SUITE_P(
    Points, PumpTest,
    testing::Values(PumpCase{"WholeText",
                             {linear(0), data(0x0000, run(1, 16)), data(0x0010, run(1, 4)),
                              record(0x05, 0, {0, 0, 0, 0}), endOfFile(), "", "x"},
                             5 + 2},
                    PumpCase{"OnlyEndOfFile", {endOfFile()}, 1},
                    PumpCase{"FailureInPassOne", {linear(0), data(0x0000, run(1, 4)), "", endOfFile()}, 2},
                    PumpCase{"NoEndOfFile", {linear(0), data(0x0000, run(1, 4)), data(0x0004, run(1, 4))}, 3},
                    PumpCase{"WrongChecksumInPassTwo",
                             {data(0x0000, run(1, 4)), record(0x00, 0x0004, run(1, 4), 0x00), data(0x0008, run(1, 4)),
                              endOfFile()},
                             4 + 1},
                    PumpCase{"CapacityExceededInPassTwo",
                             {data(0x0000, run(1, 4)), linear(0x0008), data(0x0000, {1}), endOfFile()},
                             4 + 1}),
    test::rowName);

// What a failed load says: the line it stopped at and why.
struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    std::string described;  // as describe("application.hex") puts it
};

void PrintTo(const ErrorCase& row, std::ostream* out) { *out << row.name; }

class LoadErrorTest : public testing::TestWithParam<ErrorCase> {};

TEST_P(LoadErrorTest, NamesTheLineAndTheReason) {
    const ErrorCase& c = GetParam();
    auto image = test::makeImage();
    test::CountingPump pump;
    HexLoadError error;
    EXPECT_FALSE(loadApplicationImage(*image, test::views(c.lines), pump, &error));
    EXPECT_EQ(error.describe("application.hex"), c.described);
}

// Lines are counted from 1, and a missing End Of File names no line. The checksum expected in the
// first row comes from 4 + 0 + 4 + 0 + 1 + 2 + 3 + 4 = 18, and 256 - 18 = 238 = 0xee. In the last
// row linear 0x0008 places one byte at 0x80000, so the record ends 524289 bytes after start
// address 0.
INSTANTIATE_TEST_SUITE_P(
    Errors, LoadErrorTest,
    testing::Values(ErrorCase{"RecordChecksum",
                              {data(0x0000, run(1, 4)), record(0x00, 0x0004, {1, 2, 3, 4}, 0x4C), endOfFile()},
                              "application.hex:2: record checksum 0x4c, expected 0xee"},
                    ErrorCase{"NotARecord",
                              {data(0x0000, run(1, 4)), "0400000001020304F2", endOfFile()},
                              "application.hex:2: not a record: a record line starts with ':'"},
                    ErrorCase{"NoEndOfFile", {data(0x0000, run(1, 4))}, "application.hex: no End Of File record"},
                    ErrorCase{
                        "BeyondTheBuffer",
                        {data(0x0000, run(1, 4)), linear(0x0008), data(0x0000, {1}), endOfFile()},
                        "application.hex:3: data record ends 524289 bytes after the image's start, beyond the 524288 "
                        "bytes an image may hold"}),
    test::rowName);

}  // namespace
}  // namespace updater
