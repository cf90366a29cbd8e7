// Which udev actions on which subsystems are notices, and the backend choice.

#include "EmulatorBus.h"
#include "HidapiBus.h"
#include "UdevNoticeSource.h"
#include "device/Backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace updater {
namespace {

TEST(UdevNotice, AddAndRemoveOfWatchedSubsystemsAreTheOnlyNotices) {
    const struct {
        const char* subsystem;
        const char* action;
        std::optional<DeviceNotice> notice;
    } rows[] = {
        {"hidraw", "add", DeviceNotice::ArrivalHid},
        {"hidraw", "remove", DeviceNotice::RemovalHid},
        {"hidraw", "change", std::nullopt},
        {"hidraw", "bind", std::nullopt},
        {"hidraw", "unbind", std::nullopt},
        {"hidraw", "", std::nullopt},
        // Storage volumes and serial ports: other kinds of devices.
        {"block", "remove", DeviceNotice::RemovalOther},
        {"tty", "remove", DeviceNotice::RemovalOther},
        {"block", "add", DeviceNotice::ArrivalOther},
        {"tty", "add", DeviceNotice::ArrivalOther},
        {"block", "change", std::nullopt},  // a medium inserted or ejected
        {"tty", "unbind", std::nullopt},
        // A receiver's removal also removes its usb and hid devices; that
        // removal is already told by its hidraw node.
        {"usb", "remove", std::nullopt},
        {"usb", "add", std::nullopt},
        {"hid", "remove", std::nullopt},
        {"", "remove", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(udevNotice(row.subsystem, row.action), row.notice)
            << '"' << row.subsystem << "\" \"" << row.action << '"';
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
