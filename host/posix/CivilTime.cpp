/*
 * Turns epoch seconds into calendar fields and back.
 */
#include "host/CivilTime.h"

#include <time.h>

namespace updater {

std::tm utcFields(std::time_t seconds) {
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    return fields;
}

std::tm localFields(std::time_t seconds) {
    std::tm fields{};
    ::localtime_r(&seconds, &fields);
    return fields;
}

// timegm also normalises `fields` in place: 32 January becomes 1 February.
std::time_t utcSeconds(std::tm& fields) { return ::timegm(&fields); }

}  // namespace updater
