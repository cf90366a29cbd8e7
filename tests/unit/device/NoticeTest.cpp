// Which udev actions on which subsystems are notices, and the backend choice.

#include "EmulatorBus.h"
#include "HidapiBus.h"
#include "UdevNoticeSource.h"
#include "UniqueFd.h"
#include "device/Backend.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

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

namespace updater {
namespace {

// A peer on the emulator's socket that takes the WATCH and sends notices
// without end: each drain reads a bounded number of them and hands them out
// merged, and what is left stays readable for the next drain.
TEST(EmulatorNotices, AFloodIsReadInBoundedDrainsAndMerged) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("notice-flood-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string socketPath = (folder / "socket").string();
    const UniqueFd listener(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    ASSERT_EQ(::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener.get(), 1), 0);

    EmulatorNoticeSource source(socketPath);
    ASSERT_GE(source.fileDescriptor(), 0);
    const UniqueFd peer(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
    ASSERT_TRUE(peer);
    // As many as the socket takes: arrivals, with removals among them.
    std::size_t sent = 0;
    for (;; ++sent) {
        const std::string_view notice = sent % 3 == 2 ? "REMOVAL hid" : "ARRIVAL hid";
        if (::send(peer.get(), notice.data(), notice.size(), MSG_DONTWAIT | MSG_NOSIGNAL) < 0) {
            break;
        }
    }
    ASSERT_GT(sent, 2 * kMaxNoticesPerDrain) << "the socket took too few to flood a drain";

    EXPECT_EQ(source.drain(), (std::vector<DeviceNotice>{DeviceNotice::RemovalHid, DeviceNotice::ArrivalHid}));
    pollfd left{source.fileDescriptor(), POLLIN, 0};
    EXPECT_EQ(::poll(&left, 1, 0), 1) << "the rest waits for the next drain";
    std::size_t drains = 1;
    while (!source.drain().empty()) {
        ++drains;
    }
    EXPECT_GE(drains, sent / kMaxNoticesPerDrain);
    std::filesystem::remove_all(folder);
}

TEST(EmulatorNotices, MergingKeepsEachKindOnceAtItsLastPlace) {
    using enum DeviceNotice;
    const struct {
        std::vector<DeviceNotice> notices;
        std::vector<DeviceNotice> merged;
    } rows[] = {
        {{}, {}},
        {{ArrivalHid, ArrivalHid, ArrivalHid}, {ArrivalHid}},
        {{ArrivalHid, RemovalHid, ArrivalHid}, {RemovalHid, ArrivalHid}},
        {{RemovalHid, ArrivalOther, ArrivalHid, RemovalOther, RemovalHid},
         {ArrivalOther, ArrivalHid, RemovalOther, RemovalHid}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(mergedNotices(row.notices), row.merged);
    }
}

}  // namespace
}  // namespace updater
