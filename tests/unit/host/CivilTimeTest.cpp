// Moments and their calendar fields (host/CivilTime.h), on each platform's
// own calls.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "host/CivilTime.h"

namespace updater {
namespace {

// Holds the conversions between a count of seconds and calendar fields to known moments. fields()
// builds the time as std::tm wants it, years from 1900 and months from 0, so February 2024 is 124
// and 1. The tests pass it through utcSeconds and back through utcFields, and use utcSeconds again
// to measure how far localFields lies from UTC.
std::tm fields(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

TEST(CivilTime, UtcFieldsAndSecondsAreEachOthersInverse) {
    const struct {
        std::tm fields;
        std::time_t seconds;
    } rows[] = {
        {fields(1970, 1, 1, 0, 0, 0), 0},
        {fields(2024, 2, 29, 23, 59, 59), 1709251199},
        {fields(2027, 1, 31, 14, 30, 0), 1801405800},
    };
    for (const auto& row : rows) {
        // A copy, since utcSeconds may rewrite the fields it is given, as it does with 31 April
        // below.
        std::tm given = row.fields;
        EXPECT_EQ(utcSeconds(given), row.seconds);
        const std::tm back = utcFields(row.seconds);
        EXPECT_EQ(back.tm_year, row.fields.tm_year);
        EXPECT_EQ(back.tm_mon, row.fields.tm_mon);
        EXPECT_EQ(back.tm_mday, row.fields.tm_mday);
        EXPECT_EQ(back.tm_hour * 3600 + back.tm_min * 60 + back.tm_sec,
                  row.fields.tm_hour * 3600 + row.fields.tm_min * 60 + row.fields.tm_sec);
    }
}

TEST(CivilTime, FieldsPastTheirMonthAreNormalisedAsTheHistoryChecksThem) {
    std::tm april31 = fields(2027, 4, 31, 0, 0, 0);
    EXPECT_EQ(utcSeconds(april31), 1809129600);  // 1 May
    EXPECT_EQ(april31.tm_mon, 4);
    EXPECT_EQ(april31.tm_mday, 1);
}

TEST(CivilTime, LocalFieldsAreTheSameMomentWithinADaysOffset) {
    const std::time_t moment = 1801405800;
    std::tm local = localFields(moment);
    const std::time_t asIfUtc = utcSeconds(local);
    EXPECT_LE(std::llabs(static_cast<long long>(asIfUtc - moment)), 14 * 3600);
    // An offset of 5:45 is 20700 seconds, 23 times 900; west of UTC the difference is negative and
    // its remainder is still 0.
    EXPECT_EQ((asIfUtc - moment) % 900, 0);  // zones are whole quarter hours
}

}  // namespace
}  // namespace updater
