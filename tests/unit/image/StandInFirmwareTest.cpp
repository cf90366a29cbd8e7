#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HexRecords.h"
#include "StandInFirmware.h"

namespace updater {
namespace {

// The demonstration stand-in's length and the sum its boot loader reports.
constexpr std::uint32_t kStandInLength = 18708;
constexpr std::uint16_t kStandInChecksum = 0xA34A;

std::uint32_t field(std::string_view line, std::size_t at, std::size_t width) {
    return static_cast<std::uint32_t>(std::stoul(std::string(line.substr(at, width)), nullptr, 16));
}

// Read without the loader: the text itself must have the expected shape.
TEST(StandInFirmware, HasTheShapeOfTheReceiverImage) {
    const auto lines = standInFirmwareLines();
    ASSERT_EQ(lines.size(), 1174U);
    EXPECT_EQ(lines[0], ":020000040000FA");
    std::uint32_t next = 0;
    for (std::size_t i = 1; i <= 1170; ++i) {
        const std::string_view line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ASSERT_GE(line.size(), 11U);
        EXPECT_EQ(line[0], ':');
        EXPECT_EQ(line.find_first_not_of("0123456789ABCDEF", 1), std::string_view::npos);
        EXPECT_EQ(field(line, 7, 2), 0x00U);
        EXPECT_EQ(field(line, 3, 4), next);
        const std::uint32_t count = field(line, 1, 2);
        EXPECT_EQ(count, i == 1170 ? 4U : 16U);
        EXPECT_EQ(line.size(), 11 + 2 * count);
        next += count;
    }
    EXPECT_EQ(next, kStandInLength);
    EXPECT_EQ(lines[1171].substr(0, 9), ":04000005");
    EXPECT_EQ(lines[1172], ":00000001FF");
    EXPECT_EQ(lines[1173], "");
}

TEST(StandInFirmware, LoadsToItsExpectedImage) {
    static FirmwareImage image;
    image.bytes.assign(imageCapacity, 0xFF);  // a larger image loaded before
    test::CountingPump pump;

    ASSERT_TRUE(loadApplicationImage(image, standInFirmwareLines(), pump));
    EXPECT_EQ(image.startAddress, 0U);
    EXPECT_EQ(image.length, kStandInLength);
    // Sized to its extent: not a buffer at the capacity for each image.
    EXPECT_EQ(image.bytes.size(), kStandInLength);
    std::uint16_t sum = 0;
    for (std::uint32_t i = 0; i < image.length; ++i) sum = static_cast<std::uint16_t>(sum + image.bytes[i]);
    EXPECT_EQ(sum, kStandInChecksum);
    EXPECT_EQ(standInFirmwareChecksum(), kStandInChecksum);
    EXPECT_EQ(pump.calls, 1173 + 1170);

    // A vector table: the stack in RAM, a Thumb reset handler inside the image.
    const auto word = [&](std::size_t at) {
        return std::uint32_t{image.bytes[at]} | std::uint32_t{image.bytes[at + 1]} << 8 |
               std::uint32_t{image.bytes[at + 2]} << 16 | std::uint32_t{image.bytes[at + 3]} << 24;
    };
    EXPECT_EQ(word(0) & 0xFFF00000U, 0x20000000U);
    EXPECT_EQ(word(4) & 1U, 1U);
    EXPECT_LT(word(4), kStandInLength);
}

}  // namespace
}  // namespace updater
