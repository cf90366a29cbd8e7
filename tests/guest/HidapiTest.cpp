// The real backend against the virtual receiver: hidapi over /dev/hidraw*, the
// search of openHidDevice among unrelated HID devices, a whole update of the
// built-in image, and udev's notices when the receiver re-enumerates.

#include "FakeHost.h"
#include "HidapiBus.h"
#include "HidrawPort.h"
#include "OpenHidDevice.h"
#include "ReceiverProcess.h"
#include "UdevNoticeSource.h"

#include "device/HidBus.h"
#include "host/SystemClock.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/IspLink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

namespace updater::guest {
namespace {

NullLog silentLog;  // the adapter tests look at hidapi, not at the log

using namespace std::chrono_literals;

std::string pathOf(ReceiverProcess& receiver, const std::string& mode) {
    for (const Report& device : receiver.devices()) {
        if (device.text("mode") == mode) {
            return device.text("path").value_or("");
        }
    }
    return {};
}

// Writes a whole image of 16 bytes in the first data packet to the receiver
// behind `opened`, then starts its application, and lets go of it.
void writeShortImageAndStart(std::unique_ptr<HidHandle> opened, ReceiverProcess& receiver) {
    SystemClock clock;
    FakeMessagePump pump;
    IspLink link;
    link.deviceHandle.assign(std::move(opened));
    ASSERT_NE(link.deviceHandle.get(), nullptr) << receiver.transcript();
    link.currentCommand = 0xA0;
    beginRequest(link, 0xA0);
    link.requestPacket()[12] = 16;
    ASSERT_TRUE(sendPacket(link, clock, pump));
    ASSERT_TRUE(receiveAnswer(link, clock, pump)) << errorName(link.lastError);
    ASSERT_TRUE(sendRunApplication(link, clock, pump));
}

TEST(HidapiBackend, OpenHidDeviceFindsTheBootLoaderReceiverAmongUnrelatedDevices) {
    // Unrelated devices include one with the boot-loader vendor and another
    // product, one with the product and another vendor, and one with the
    // normal-mode vendor and another product.
    ReceiverProcess receiver({"--unrelated", "4"});
    HidapiBus bus(silentLog, hidrawPort, describeHidrawNodes);

    const auto described = bus.describe();
    ASSERT_TRUE(described);
    std::vector<std::string> paths;
    for (const HidInterfaceInfo& info : *described) {
        paths.push_back(info.path);
    }
    EXPECT_EQ(paths.size(), 5u);
    EXPECT_NE(std::find(paths.begin(), paths.end(), pathOf(receiver, "bootloader")), paths.end())
        << receiver.transcript();

    std::unique_ptr<HidHandle> handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr) << receiver.transcript();
    const std::optional<HidAttributes> attributes = handle->queryAttributes();
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->vendorId, kBootLoaderVendorId);
    EXPECT_EQ(attributes->productId, kBootLoaderProductId);

    EXPECT_EQ(openHidDevice(bus, kNormalModeVendorId, kNormalModeProductId), nullptr);
}

TEST(HidapiBackend, DescribesTheReceiverWithItsIdsAndAPortFromUdevWithoutOpeningIt) {
    ReceiverProcess receiver({"--unrelated", "2"});
    HidapiBus bus(silentLog, hidrawPort, describeHidrawNodes);
    const std::string path = pathOf(receiver, "bootloader");

    const auto described = bus.describe();
    ASSERT_TRUE(described) << receiver.transcript();
    const auto found = std::find_if(described->begin(), described->end(),
                                    [&](const HidInterfaceInfo& interface) { return interface.path == path; });
    ASSERT_NE(found, described->end()) << receiver.transcript();
    EXPECT_EQ(found->vendorId, kBootLoaderVendorId);
    EXPECT_EQ(found->productId, kBootLoaderProductId);
    EXPECT_FALSE(found->port.empty()) << "udev knows the uhid device's HID_PHYS";
    EXPECT_EQ(found->port.find("/input"), std::string::npos) << found->port;
    EXPECT_EQ(described->size(), 3u);
}

// The boot-loader receiver numbered `number` as uhid-receiver reported it.
std::optional<Report> bootLoaderReceiver(ReceiverProcess& receiver, std::int64_t number) {
    for (const Report& device : receiver.devices()) {
        if (device.text("mode") == "bootloader" && device.integer("receiver") == number) {
            return device;
        }
    }
    return std::nullopt;
}

// The port describe() gives `path`; nullopt when it does not list it.
std::optional<std::string> describedPort(HidapiBus& bus, const std::string& path, std::uint32_t productId) {
    const auto described = bus.describe();
    if (!described) {
        return std::nullopt;
    }
    for (const HidInterfaceInfo& interface : *described) {
        if (interface.path == path && interface.productId == productId) {
            return interface.port;
        }
    }
    return std::nullopt;
}

// Each uhid receiver carries a HID_PHYS of its own, and keeps it when it comes
// back in normal mode: the port that tells the one updated from the others.
// The claims of hidraw nodes are flock's: a second one of a node is busy.
TEST(HidapiBackend, SeveralReceiversEachHaveTheirOwnPortAndKeepItAcrossTheReenumeration) {
    ReceiverProcess receiver({"--receivers", "3", "--unrelated", "1", "--replug-delay-ms", "300"});
    HidapiBus bus(silentLog, hidrawPort, describeHidrawNodes);
    std::vector<std::string> paths;
    std::vector<std::string> ports;
    for (std::int64_t number = 1; number <= 3; ++number) {
        const std::optional<Report> device = bootLoaderReceiver(receiver, number);
        ASSERT_TRUE(device) << receiver.transcript();
        paths.push_back(device->text("path").value_or(""));
        const std::optional<std::string> port = describedPort(bus, paths.back(), kBootLoaderProductId);
        ASSERT_TRUE(port) << paths.back() << "\n" << receiver.transcript();
        EXPECT_EQ(*port, device->text("port")) << "udev's port is the one uhid-receiver gave";
        ports.push_back(*port);
    }
    EXPECT_NE(ports[0], ports[1]);
    EXPECT_NE(ports[1], ports[2]);
    EXPECT_NE(ports[0], ports[2]);

    ClaimAttempt claim = bus.claim(paths[1]);
    ASSERT_EQ(claim.status, ClaimStatus::Claimed) << claim.detail;
    const ClaimAttempt second = bus.claim(paths[1]);
    EXPECT_EQ(second.status, ClaimStatus::Busy);
    EXPECT_EQ(second.detail, paths[1] + " is in use by another process");
    EXPECT_EQ(bus.claim(paths[0]).status, ClaimStatus::Claimed);

    // The second receiver alone gets a whole image of 16 bytes, then RunApplication.
    ASSERT_NO_FATAL_FAILURE(writeShortImageAndStart(bus.open(paths[1]), receiver));
    claim.claim.reset();
    const std::optional<Report> back = receiver.waitFor("plugged", "normal", 10s);
    ASSERT_TRUE(back) << receiver.transcript();
    EXPECT_EQ(back->integer("receiver"), 2);
    EXPECT_EQ(describedPort(bus, back->text("path").value_or(""), kNormalModeProductId), ports[1])
        << receiver.transcript();
    EXPECT_EQ(describedPort(bus, paths[0], kBootLoaderProductId), ports[0]) << "the others stay as they were";
    EXPECT_EQ(describedPort(bus, paths[2], kBootLoaderProductId), ports[2]);
}

struct Session {
    SystemClock clock;
    FakeMessagePump pump;
    FakeProgressBar progress;
    IspLink link;
    TargetInfo target;
    std::unique_ptr<FirmwareImage> image = std::make_unique<FirmwareImage>();
    NullLog log;
    BootLoaderSession session{link, target, clock, pump, progress, log};
};

struct UpdateCase {
    const char* name;
    std::vector<std::string> faults;  // uhid-receiver's --fault arguments
};

class UpdateThroughHidraw : public testing::TestWithParam<UpdateCase> {};

// Connect, program and disconnect with the built-in image. The faults fall on
// data packets: a late answer of the previous request ahead of the right one
// (dropped by its number), and a wrong echo (answered with ResendPacket).
TEST_P(UpdateThroughHidraw, WritesTheBuiltInImageAndTheReceiverComesBackInNormalMode) {
    std::vector<std::string> arguments{"--unrelated", "2", "--replug-delay-ms", "300"};
    for (const std::string& fault : GetParam().faults) {
        arguments.insert(arguments.end(), {"--fault", fault});
    }
    ReceiverProcess receiver(arguments);
    HidapiBus bus(silentLog, hidrawPort, describeHidrawNodes);
    Session s;
    s.link.deviceHandle.assign(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId));
    ASSERT_NE(s.link.deviceHandle.get(), nullptr) << receiver.transcript();
    prepareTransport(s.link);

    ASSERT_TRUE(connectBootLoader(s.session)) << errorName(s.link.lastError);
    ASSERT_TRUE(loadApplicationImage(*s.image, builtInFirmwareLines(), s.pump));
    EXPECT_TRUE(programApplication(s.session, {s.image->startAddress, imageBytes(*s.image)}, kBuiltInFirmwareChecksum))
        << errorName(s.link.lastError);
    disconnectBootLoader(s.session);
    EXPECT_TRUE(s.link.deviceHandle.isReleased());

    std::optional<Report> run = receiver.waitFor("runApplication");
    ASSERT_TRUE(run) << receiver.transcript();
    EXPECT_EQ(run->boolean("complete"), true);
    EXPECT_EQ(run->integer("length"), s.image->length);
    EXPECT_EQ(run->integer("sum"), kBuiltInFirmwareChecksum);

    // The receiver comes back as the normal-mode receiver, and only as that.
    ASSERT_TRUE(receiver.waitFor("plugged", "normal", 10s)) << receiver.transcript();
    const bool resent = receiver.transcript().find("\"name\":\"ResendPacket\"") != std::string::npos;
    EXPECT_EQ(resent, !GetParam().faults.empty());
    EXPECT_NE(openHidDevice(bus, kNormalModeVendorId, kNormalModeProductId), nullptr);
    EXPECT_EQ(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Answers, UpdateThroughHidraw,
                         testing::Values(UpdateCase{"AllGood", {}},
                                         UpdateCase{"LateAndMisechoedDataAnswers", {"LateAnswer:12", "WrongEcho:30"}}),
                         [](const testing::TestParamInfo<UpdateCase>& row) { return std::string(row.param.name); });

// Notices until `limit` has passed with none arriving after the last one.
std::vector<DeviceNotice> collectNotices(DeviceNoticeSource& source, std::chrono::milliseconds quiet) {
    std::vector<DeviceNotice> notices;
    pollfd watch{source.fileDescriptor(), POLLIN, 0};
    while (::poll(&watch, 1, static_cast<int>(quiet.count())) == 1) {
        for (DeviceNotice notice : source.drain()) {
            notices.push_back(notice);
        }
    }
    return notices;
}

const char* noticeName(DeviceNotice notice) {
    switch (notice) {
    case DeviceNotice::ArrivalHid: return "ArrivalHid";
    case DeviceNotice::ArrivalOther: return "ArrivalOther";
    case DeviceNotice::RemovalHid: return "RemovalHid";
    case DeviceNotice::RemovalOther: return "RemovalOther";
    }
    return "?";
}

// Needs systemd-udevd running: the monitor hears udev's events, which come
// after udevd has processed the kernel's.
TEST(UdevNotices, ReenumerationAfterRunApplicationGivesOneRemovalAndOneArrival) {
    ReceiverProcess receiver({"--unrelated", "1", "--replug-delay-ms", "300"});
    UdevNoticeSource source;
    ASSERT_GE(source.fileDescriptor(), 0);
    // Whatever the creation of the devices left: udev has handled it all once
    // its queue is empty, however slow the guest (a quiet second is no proof
    // on a loaded machine).
    ASSERT_EQ(std::system("udevadm settle --timeout=60"), 0);
    collectNotices(source, 500ms);

    HidapiBus bus(silentLog, hidrawPort, describeHidrawNodes);
    ASSERT_NO_FATAL_FAILURE(
        writeShortImageAndStart(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId), receiver));

    ASSERT_TRUE(receiver.waitFor("plugged", "normal", 10s)) << receiver.transcript();
    const std::vector<DeviceNotice> notices = collectNotices(source, 2s);
    std::string names;
    for (DeviceNotice notice : notices) {
        names += std::string(noticeName(notice)) + " ";
    }
    EXPECT_EQ(notices, (std::vector<DeviceNotice>{DeviceNotice::RemovalHid, DeviceNotice::ArrivalHid})) << names;
}

}  // namespace
}  // namespace updater::guest
