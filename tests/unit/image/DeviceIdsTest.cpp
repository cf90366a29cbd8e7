// The device IDs a firmware is for, as the build and --device-id name them.

#include "image/DeviceIds.h"

#include <gtest/gtest.h>

namespace updater {
namespace {

TEST(DeviceIds, ReadsHexNumbersApartByCommasAndRefusesAnythingElse) {
    using Ids = std::vector<std::uint32_t>;
    struct Row {
        const char* list;
        std::optional<Ids> ids;
    };
    const Row rows[] = {
        {"00a31601", Ids{0x00A31601}},
        {"0x00A31601,a31602,0X7", Ids{0x00A31601, 0x00A31602, 7}},
        {"000ffffffff", Ids{0xFFFFFFFF}},  // leading zeros are no digits of the field
        {"", std::nullopt},
        {"00a31601,", std::nullopt},
        {",00a31601", std::nullopt},
        {"0x", std::nullopt},
        {"0", std::nullopt},  // no boot loader reports it
        {"a31601g", std::nullopt},
        {"1a3160100", std::nullopt},  // wider than the 32-bit field
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"00a31601 ", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(parseDeviceIds(row.list), row.ids) << '"' << row.list << '"';
    }
}

}  // namespace
}  // namespace updater
