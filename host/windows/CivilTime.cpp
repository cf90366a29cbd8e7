#include "host/CivilTime.h"

#include <time.h>

namespace updater {

std::tm utcFields(std::time_t seconds) {
    std::tm fields{};
    ::gmtime_s(&fields, &seconds);
    return fields;
}

std::tm localFields(std::time_t seconds) {
    std::tm fields{};
    ::localtime_s(&fields, &seconds);
    return fields;
}

std::time_t utcSeconds(std::tm& fields) { return ::_mkgmtime(&fields); }

}  // namespace updater
