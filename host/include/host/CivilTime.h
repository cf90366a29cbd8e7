#pragma once
// Moments and their calendar fields, in UTC and in the user's local time, on
// each platform's own calls (host/posix, host/windows): the run history's
// times and their table.

#include <ctime>

namespace updater {

// The calendar fields of `seconds` in UTC.
std::tm utcFields(std::time_t seconds);
// The calendar fields of `seconds` in the user's local time.
std::tm localFields(std::time_t seconds);
// The moment whose UTC fields `fields` are, which it normalises as mktime
// does (31 April becomes 1 May); -1 when there is none.
std::time_t utcSeconds(std::tm& fields);

}  // namespace updater
