// The search for a receiver among the present HID interfaces: its order, its
// index limit, that it opens only interfaces listed with the receiver's IDs,
// what it passes over, and that it leaves no stray handle open.

#include "FakeHidBus.h"
#include "OpenHidDevice.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

namespace updater {
namespace {

// A fake interface listed with the boot-loader receiver's IDs, cast to the 16 bits the attributes
// hold. Receivers made here differ by path and, where a test asks for it, by version number, so
// that a test can tell which one a search returned.
FakeInterface receiverAt(std::string path, std::uint16_t versionNumber = 0x0100) {
    FakeInterface interface;
    interface.path = std::move(path);
    interface.attributes = {static_cast<std::uint16_t>(kBootLoaderVendorId),
                            static_cast<std::uint16_t>(kBootLoaderProductId), versionNumber};
    return interface;
}

std::unique_ptr<HidHandle> openBootLoader(FakeHidBus& bus) {
    return openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
}

// The two receivers share their IDs, so the version number read back through the handle shows
// which one was taken: 0x0001 belongs to the one plugged first. A search that went on after its
// first match would show up as an open request for "second".
TEST(OpenHidDevice, OfTwoMatchingReceiversTheLowerIndexWinsAndTheOtherIsNeverOpened) {
    FakeHidBus bus;
    bus.plugUnrelated();
    bus.plug(receiverAt("first", 0x0001));
    bus.plug(receiverAt("second", 0x0002));

    auto handle = openBootLoader(bus);

    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->queryAttributes()->versionNumber, 0x0001);
    EXPECT_EQ(bus.openHandleCount(), 1);
    EXPECT_EQ(std::count(bus.openRequests().begin(), bus.openRequests().end(), "second"), 0);
    handle.reset();
    EXPECT_EQ(bus.openHandleCount(), 0);
}

TEST(OpenHidDevice, OpensNoInterfaceListedWithOtherIdsAndListsOnce) {
    // Security keys, keyboards, the receiver in the other mode: their IDs are
    // known without opening them, so they are never opened.
    FakeHidBus bus;
    bus.plugUnrelated();
    bus.plugUnrelated();
    bus.plugReceiver(ReceiverMode::Normal);
    bus.plugUnrelated();

    // The only receiver present is in normal mode, whose IDs differ, so no listed interface
    // qualifies and the search ends with a null handle after a single listing.
    EXPECT_EQ(openBootLoader(bus), nullptr);
    EXPECT_TRUE(bus.openRequests().empty());
    EXPECT_EQ(bus.enumerationCount(), 1);

    const std::string receiver = bus.plugReceiver(ReceiverMode::BootLoader, 1);
    bus.plugUnrelated(0);
    EXPECT_NE(openBootLoader(bus), nullptr);
    // The requests add up over the life of the bus. The first search made none, so the list holds
    // exactly the one open of the second search.
    EXPECT_EQ(bus.openRequests(), std::vector<std::string>{receiver});
}

TEST(OpenHidDevice, ExaminesIndexes0To126AndNeverOneBeyond) {
    FakeHidBus bus;
    // Fills indexes 0 to 125, which puts the receiver plugged next at index 126.
    for (int i = 0; i < 126; ++i) {
        bus.plugUnrelated();
    }
    bus.plug(receiverAt("at-126"));
    EXPECT_NE(openBootLoader(bus), nullptr) << "a receiver at the last index examined is found";

    bus.unplug("at-126");
    // Takes the removed receiver's place at index 126, so the next two land at 127 and 128, just
    // outside the range.
    bus.plugUnrelated();
    bus.plug(receiverAt("at-127"));
    bus.plug(receiverAt("at-128"));
    // The search above already opened "at-126", so the check compares with this count instead of
    // expecting an empty list.
    const std::size_t opensBefore = bus.openRequests().size();

    EXPECT_EQ(openBootLoader(bus), nullptr);
    EXPECT_EQ(bus.openRequests().size(), opensBefore) << "nothing beyond index 126 is opened";
    EXPECT_EQ(bus.openHandleCount(), 0);
}

// Each row places one interface at index 0, listed with the boot-loader
// receiver's IDs or not, that must be passed over; the boot-loader receiver
// sits at index 1.
struct PassedOver {
    const char* name;
    FakeInterface interface;
    bool opened;  // the interface was opened (and closed again) on the way
};

// GoogleTest calls this to print a parameter in a failure report; without it the report would show
// the raw bytes of the struct.
void PrintTo(const PassedOver& row, std::ostream* out) { *out << row.name; }

class OpenHidDevicePassesOver : public testing::TestWithParam<PassedOver> {};

TEST_P(OpenHidDevicePassesOver, AndClosesWhatItOpened) {
    FakeHidBus bus;
    bus.plug(GetParam().interface);
    bus.plug(receiverAt("receiver"));

    auto handle = openBootLoader(bus);

    ASSERT_NE(handle, nullptr);
    // The comparison includes the order: the bad interface at index 0 is tried first, and the
    // search then goes on to the receiver instead of giving up.
    const std::vector<std::string> opened =
        GetParam().opened ? std::vector<std::string>{"bad", "receiver"} : std::vector<std::string>{"receiver"};
    EXPECT_EQ(bus.openRequests(), opened);
    EXPECT_EQ(bus.openHandleCount(), 1) << "only the receiver's handle is left open";
}

// The path "bad" is the one AndClosesWhatItOpened looks for in the open requests. With both flags
// left true, the IDs alone are what disqualifies the interface.
FakeInterface badInterface(std::uint32_t vendorId, std::uint32_t productId, bool opens = true,
                           bool attributesAvailable = true) {
    FakeInterface interface;
    interface.path = "bad";
    interface.attributes = {static_cast<std::uint16_t>(vendorId), static_cast<std::uint16_t>(productId), 0x0100};
    interface.opens = opens;
    interface.attributesAvailable = attributesAvailable;
    return interface;
}

// The first two rows carry the right IDs, so the listing cannot rule them out and an open is
// requested for both: one refuses, the other opens but gives no attributes and has to be closed
// again. The other three differ in the listing and must stay unopened; 0xA317 and 0x0417 are one
// above the receiver's product and vendor ID, so that a match on one ID alone is shown not to be
// enough. The lambda turns the row's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, OpenHidDevicePassesOver,
    testing::Values(
        PassedOver{"ThatCannotBeOpened", badInterface(kBootLoaderVendorId, kBootLoaderProductId, false), true},
        PassedOver{"WhoseAttributeQueryFails", badInterface(kBootLoaderVendorId, kBootLoaderProductId, true, false),
                   true},
        PassedOver{"WithTheVendorIdOnly", badInterface(kBootLoaderVendorId, 0xA317), false},
        PassedOver{"WithTheProductIdOnly", badInterface(0x0417, kBootLoaderProductId), false},
        PassedOver{"OfTheNormalModeReceiver", badInterface(kNormalModeVendorId, kNormalModeProductId), false}),
    [](const testing::TestParamInfo<PassedOver>& row) { return std::string(row.param.name); });

// A vendor ID of 0x10416 cut to 16 bits would be 0x0416 and match. The comparison has to widen the
// device's ID instead, so that a bit set above the low 16 rules out a match.
TEST(OpenHidDevice, ComparesThe32BitIdsWithTheDeviceIdsZeroExtended) {
    FakeHidBus bus;
    bus.plugReceiver(ReceiverMode::BootLoader);

    EXPECT_EQ(openHidDevice(bus, 0x10000 | kBootLoaderVendorId, kBootLoaderProductId), nullptr);
    EXPECT_EQ(openHidDevice(bus, kBootLoaderVendorId, 0x10000 | kBootLoaderProductId), nullptr);
    EXPECT_EQ(bus.openHandleCount(), 0);
}

TEST(OpenHidDevice, WithoutAListingFindsNothingAndOpensNothing) {
    FakeHidBus bus;
    bus.plugReceiver(ReceiverMode::BootLoader);
    bus.failEnumerations(1);

    EXPECT_EQ(openBootLoader(bus), nullptr);
    EXPECT_TRUE(bus.openRequests().empty());
    EXPECT_NE(openBootLoader(bus), nullptr) << "the next search lists anew";
}

TEST(FakeHidBus, AnUnpluggedInterfaceTellsTheHandlesStillOpenOnItThatItIsGone) {
    FakeHidBus bus;
    const std::string path = bus.plugReceiver(ReceiverMode::BootLoader);
    auto handle = openBootLoader(bus);
    ASSERT_NE(handle, nullptr);

    ASSERT_TRUE(bus.unplugReceiver());

    std::array<std::uint8_t, kReportSize> report{};
    EXPECT_EQ(handle->startWrite(report), IoStatus::Gone);
    EXPECT_EQ(handle->startRead(report).status, IoStatus::Gone);
    EXPECT_EQ(handle->waitRead(std::chrono::milliseconds(0)).status, IoStatus::Gone);
    EXPECT_EQ(handle->queryAttributes(), std::nullopt);
    EXPECT_EQ(bus.open(path), nullptr);
    EXPECT_EQ(bus.openHandleCount(), 1) << "unplugging does not close the handle; its owner does";
    handle.reset();
    EXPECT_EQ(bus.openHandleCount(), 0);
}

TEST(FakeHidBus, TheBootLoaderReceiverIsAnsweredByTheSharedSimulator) {
    auto bootLoader = std::make_shared<sim::SimulatedBootLoader>();
    FakeHidBus bus(bootLoader);
    bus.plugReceiver(ReceiverMode::BootLoader);
    auto handle = openBootLoader(bus);
    ASSERT_NE(handle, nullptr);

    std::array<std::uint8_t, kReportSize> report{};
    report[1] = 0xA6;  // GetVersion, number 1
    report[5] = 1;
    ASSERT_EQ(handle->startWrite(report), IoStatus::Done);
    std::array<std::uint8_t, kReportSize> answer{};
    // The answer is ready by now, so the read completes at once with Done and needs no waitRead().
    const IoResult read = handle->startRead(answer);

    EXPECT_EQ(read.status, IoStatus::Done);
    EXPECT_EQ(read.count, kReportSize);
    EXPECT_EQ(answer[5], 2) << "the answer carries the next number";
    ASSERT_EQ(bootLoader->requests().size(), 1u);
    EXPECT_EQ(bootLoader->requests()[0].command, 0xA6u);
}

TEST(FakeHidBus, ARePluggedReceiverHasANewPath) {
    FakeHidBus bus;
    const std::string first = bus.plugReceiver(ReceiverMode::BootLoader);
    const std::string second = bus.plugReceiver(ReceiverMode::Normal);

    EXPECT_NE(first, second);
    // Plugging the receiver in the other mode replaces its former entry, so one path is left in
    // the list.
    EXPECT_EQ(bus.paths(), std::vector<std::string>{second});
    EXPECT_EQ(bus.receiverMode(), ReceiverMode::Normal);
}

TEST(FakeHidBus, DescribesTheInterfacesWithIdsAndPortsWithoutOpeningAndFailsAsEnumerationDoes) {
    FakeHidBus bus;
    const std::string other = bus.plugUnrelated();
    FakeInterface locked = receiverAt("locked");
    // An interface that cannot be opened must still be described, since the description comes from
    // the listing alone.
    locked.opens = false;
    locked.port = "usb-3";
    bus.plug(std::move(locked));
    const std::string bootLoader = bus.plugReceiver(ReceiverMode::BootLoader);

    const auto described = bus.describe();
    ASSERT_TRUE(described.has_value());
    ASSERT_EQ(described->size(), 3U);
    EXPECT_EQ((*described)[0].path, other);
    // The IDs are spelled out as numbers, so this also pins the values of the constants
    // receiverAt() uses.
    EXPECT_EQ((*described)[1], (HidInterfaceInfo{"locked", 0x0416, 0xA316, "usb-3", bus.find("locked")->deviceNumber}));
    EXPECT_EQ((*described)[2], (HidInterfaceInfo{bootLoader, 0x0416, 0xA316, std::string(kFakeReceiverPort),
                                                 bus.find(bootLoader)->deviceNumber}));
    EXPECT_NE((*described)[1].deviceNumber, (*described)[2].deviceNumber) << "each node a number of its own";
    EXPECT_TRUE(bus.openRequests().empty());

    // The receiver keeps its port when it comes back in the other mode.
    const std::string normal = bus.plugReceiver(ReceiverMode::Normal);
    EXPECT_EQ(bus.describe()->back(), (HidInterfaceInfo{normal, 0x0C12, 0x1CF6, std::string(kFakeReceiverPort),
                                                        bus.find(normal)->deviceNumber}));

    bus.failEnumerations(1);
    EXPECT_EQ(bus.describe(), std::nullopt);
    // Three listings: the one held in described, the one after the mode change, and the failed
    // one, which counts as well.
    EXPECT_EQ(bus.enumerationCount(), 3);
}

}  // namespace
}  // namespace updater
