/*
 * Puts lines through hexField, each row giving a position, a width and the number expected, so
 * that short, blank or malformed fields are seen to give a value instead of a failure.
 */
#include <gtest/gtest.h>

#include "HexRecords.h"

namespace updater {
namespace {

struct HexFieldCase {
    const char* name;
    std::string_view line;
    std::size_t position;  // from 1
    std::size_t width;
    std::uint32_t expected;
};

void PrintTo(const HexFieldCase& row, std::ostream* out) { *out << row.name; }

class HexFieldTest : public testing::TestWithParam<HexFieldCase> {};

TEST_P(HexFieldTest, ReadsTheField) {
    const HexFieldCase& c = GetParam();
    EXPECT_EQ(hexField(c.line, c.position, c.width), c.expected);
}

// Blanks before the digits use up width: LeadingTab takes four characters from position 2, two
// tabs and 12, and gives 0x12. Reading ends at the first character that is no hex digit, so the
// text 0x12 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Fields, HexFieldTest,
    testing::Values(
        HexFieldCase{"UpperCase", ":10ABCD00", 4, 4, 0xABCD}, HexFieldCase{"LowerCase", ":10abcd00", 4, 4, 0xABCD},
        HexFieldCase{"MixedCase", ":1fAbCd00", 2, 2, 0x1F}, HexFieldCase{"StopsAtWidth", ":10ABCD00", 2, 2, 0x10},
        HexFieldCase{"LeadingSpace", ": F0000", 2, 2, 0x0F}, HexFieldCase{"LeadingTab", ":\t\t120000", 2, 4, 0x12},
        HexFieldCase{"AllSpace", ":  ", 2, 2, 0}, HexFieldCase{"StopsAtNonDigit", ":1G", 2, 2, 0x1},
        HexFieldCase{"NoLeadingDigit", ":G1", 2, 2, 0}, HexFieldCase{"SignIsNotADigit", ":-1", 2, 2, 0},
        HexFieldCase{"PrefixIsNotADigit", ":0x12", 2, 4, 0}, HexFieldCase{"PartlyPastTheEnd", ":1", 2, 2, 0x1},
        HexFieldCase{"WhollyPastTheEnd", ":10", 4, 4, 0}, HexFieldCase{"EmptyLine", "", 1, 2, 0},
        HexFieldCase{"PositionZero", "12", 0, 2, 0}),
    test::rowName);

}  // namespace
}  // namespace updater
