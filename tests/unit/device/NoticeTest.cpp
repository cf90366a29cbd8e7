// Which udev actions on hidraw nodes are notices, and the backend choice.

#include "EmulatorBus.h"
#include "HidapiBus.h"
#include "UdevNoticeSource.h"
#include "device/Backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace updater {
namespace {

TEST(HidrawNotice, AddAndRemoveAreTheOnlyNotices) {
    const struct {
        const char* action;
        std::optional<DeviceNotice> notice;
    } rows[] = {
        {"add", DeviceNotice::ArrivalHid}, {"remove", DeviceNotice::RemovalHid}, {"change", std::nullopt},
        {"bind", std::nullopt},            {"unbind", std::nullopt},             {"", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(hidrawNotice(row.action), row.notice) << '"' << row.action << '"';
    }
}

TEST(SelectDeviceBackend, TheEmulatorOnlyWhenItsVariableNamesASocket) {
    const struct {
        const char* name;
        const char* value;  // nullptr: unset
        bool emulator;
    } rows[] = {
        {"unset", nullptr, false},
        {"empty", "", false},
        {"set", "/nonexistent/receiver-emulator.socket", true},
    };
    for (const auto& row : rows) {
        if (row.value == nullptr) {
            ::unsetenv("RECEIVER_UPDATER_EMULATOR");
        } else {
            ::setenv("RECEIVER_UPDATER_EMULATOR", row.value, 1);
        }
        NullLog log;
        const DeviceBackend backend = selectDeviceBackend(log);
        ASSERT_NE(backend.bus, nullptr);
        EXPECT_EQ(dynamic_cast<EmulatorBus*>(backend.bus.get()) != nullptr, row.emulator) << row.name;
        EXPECT_EQ(dynamic_cast<HidapiBus*>(backend.bus.get()) != nullptr, !row.emulator) << row.name;
        EXPECT_TRUE(backend.registerNotices) << row.name;
    }
    ::unsetenv("RECEIVER_UPDATER_EMULATOR");
}

}  // namespace
}  // namespace updater
