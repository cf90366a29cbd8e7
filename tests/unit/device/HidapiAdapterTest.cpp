// The hidapi adapter against a stand-in for hidapi: what it asks hidapi of a
// node it opened, the mapping of hidapi's results, and the lifetime of the
// library and of every device opened.

#include "FakeHost.h"
#include "HidapiBus.h"
#include "HidapiStandIn.h"
#include "OpenHidDevice.h"

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

namespace updater {
namespace {

NullLog silentLog;  // the adapter tests look at hidapi, not at the log

using std::chrono::milliseconds;

namespace fs = std::filesystem;

// The directory the tests' nodes lie in: the adapter opens a node itself
// before hidapi does, so a node that opens must exist (a regular file does).
fs::path nodeDirectory() { return fs::temp_directory_path() / ("hidapi-adapter-" + std::to_string(getpid())); }

// Builds the path only; whether a file lies there is up to createNode, and tests leave it out to
// get a node that cannot be opened.
std::string node(int number) { return (nodeDirectory() / ("hidraw" + std::to_string(number))).string(); }

// The temporary stream creates the file and closes it at the end of the statement.
void createNode(const std::string& path) { std::ofstream(path) << ""; }

// The listing udev gives the bus: each node present, once,
// with its IDs, in its order.
std::optional<std::vector<HidInterfaceInfo>> standInListing() {
    std::vector<HidInterfaceInfo> listing;
    for (const std::string& path : standin::hidapi().present) {
        if (std::none_of(listing.begin(), listing.end(),
                         [&](const HidInterfaceInfo& info) { return info.path == path; })) {
            const standin::ListedIds ids = standin::hidapi().listed[path];
            listing.emplace_back(path, ids.vendorId, ids.productId);
        }
    }
    return listing;
}

class HidapiAdapter : public testing::Test {
protected:
    // The reset comes first so that counters and scripts of the test before cannot leak in. The
    // directory is removed before it is made, as a run that broke off under the same process ID
    // may have left nodes in it.
    void SetUp() override {
        standin::reset();
        fs::remove_all(nodeDirectory());
        fs::create_directories(nodeDirectory());
    }
    void TearDown() override { fs::remove_all(nodeDirectory()); }

    // Plugs a device that works throughout: its node exists, it is listed, and hidapi can open it.
    // Tests that need a device failing at one stage do just some of these steps by hand. The
    // default IDs are those the receiver search looks for.
    static standin::ScriptedDevice& device(const std::string& path, unsigned short vendorId = 0x0416,
                                           unsigned short productId = 0xA316) {
        createNode(path);
        standin::hidapi().present.push_back(path);
        standin::hidapi().listed[path] = {vendorId, productId};
        // A std::map does not move its elements, so the reference returned stays good while more
        // devices are plugged. It ends with the next reset().
        auto& scripted = standin::hidapi().openable[path];
        scripted.vendorId = vendorId;
        scripted.productId = productId;
        scripted.releaseNumber = 0x0100;
        return scripted;
    }
};

TEST_F(HidapiAdapter, EnumeratesPathsInOrderAndFindsTheReceiverAmongThem) {
    device(node(0), 0x1209, 0x0001);
    device(node(1), 0x0416, 0xA317);
    device(node(2));
    standin::hidapi().present.push_back(node(3));  // present, but cannot be opened
    HidapiBus bus(silentLog, {}, standInListing);

    auto handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->queryAttributes()->versionNumber, 0x0100);
    EXPECT_EQ(standin::hidapi().openDevices, 0) << "hidapi only described each";
    EXPECT_EQ(bus.open(node(3)), nullptr);
}

// The node exists and is scripted to open, so the null handle can come only from hid_init having
// failed.
TEST_F(HidapiAdapter, WithoutHidapiNothingCanBeHad) {
    standin::hidapi().initFails = true;
    device(node(0));
    HidapiBus bus(silentLog, {}, standInListing);
    EXPECT_EQ(bus.open(node(0)), nullptr);
}

TEST_F(HidapiAdapter, TheInterfacesAreTheListingsAndHidapiEnumeratesNothing) {
    device(node(0), 0x1209, 0x0001);
    device(node(1));
    // The buses are temporaries, each gone at the end of its statement. Without a listing the
    // answer is nullopt, which differs from an empty list: not known, as against known to be none.
    // Describing opens no device, hence the count of 0.
    EXPECT_EQ(HidapiBus(silentLog, {}, standInListing).describe(),
              (std::vector<HidInterfaceInfo>{{node(0), 0x1209, 0x0001}, {node(1), 0x0416, 0xA316}}));
    EXPECT_EQ(HidapiBus(silentLog).describe(), std::nullopt) << "without a listing no interface is known";
    EXPECT_EQ(standin::hidapi().openCalls, 0);
}

// The open succeeds and only hid_get_device_info returns null. The failure stays with the query,
// which gives nullopt while the handle remains.
TEST_F(HidapiAdapter, AFailedInfoQueryIsAFailedAttributeQuery) {
    device(node(0)).infoAvailable = false;
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->queryAttributes(), std::nullopt);
}

TEST_F(HidapiAdapter, HidapiOnlyDescribesWhatWasOpenedAndIsReleasedWithTheBus) {
    device(node(0));
    auto bus = std::make_unique<HidapiBus>(silentLog, HidPortLookup{}, standInListing);
    auto handle = bus->open(node(0));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(standin::hidapi().openDevices, 0) << "the reports go through the node's own descriptor";
    bus.reset();
    EXPECT_EQ(standin::hidapi().initCalls, 1);
    EXPECT_EQ(standin::hidapi().exitCalls, 1);
    EXPECT_EQ(handle->queryAttributes()->productId, 0xA316) << "told at the open, kept by the handle";
}

// hid_init and hid_exit act on the process as a whole, so buses that each called them would pull
// the library from under one another. Two buses therefore give one init, and one exit when the
// second goes. The handle opened in between is a temporary and is closed before that.
TEST_F(HidapiAdapter, TwoBusesShareHidapiAndTheFirstGoneDoesNotTearItDown) {
    device(node(0));
    auto first = std::make_unique<HidapiBus>(silentLog, HidPortLookup{}, standInListing);
    auto second = std::make_unique<HidapiBus>(silentLog, HidPortLookup{}, standInListing);
    first.reset();
    EXPECT_EQ(standin::hidapi().exitCalls, 0);
    EXPECT_NE(second->open(node(0)), nullptr) << "the second bus still has hidapi";
    second.reset();
    EXPECT_EQ(standin::hidapi().initCalls, 1);
    EXPECT_EQ(standin::hidapi().exitCalls, 1);
}

TEST_F(HidapiAdapter, AFailedOpenIsLoggedWithHidapisOwnWords) {
    // The file is there, so the adapter's own open succeeds and the refusal comes from
    // hid_open_path, which finds no scripted device. Without the file the log would carry the
    // system's words instead.
    createNode(node(7));
    standin::hidapi().present.push_back(node(7));  // present, but hidapi refuses it
    standin::hidapi().errorText = L"not a HIDRAW device?";
    RecordingLog log;
    HidapiBus bus(log, {}, standInListing);
    EXPECT_EQ(bus.open(node(7)), nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].area, LogArea::Device);
    EXPECT_EQ(log.entries[0].message, "cannot open " + node(7) + ": not a HIDRAW device?");
}

// hidapi is given the adapter's descriptor under /proc/self/fd, not the node's name. A second open
// by name could reach another device if the name had changed hands in between.
TEST_F(HidapiAdapter, TheNodeIsOpenedOnceByNameAndHidapiOpensThatDescriptorsFile) {
    device(node(0));
    RecordingLog log;
    HidapiBus bus(log, {}, standInListing);
    auto handle = bus.open(node(0));
    ASSERT_NE(handle, nullptr);
    ASSERT_EQ(standin::hidapi().openedPaths.size(), 1u);
    EXPECT_TRUE(standin::hidapi().openedPaths[0].starts_with(standin::kOwnDescriptors))
        << standin::hidapi().openedPaths[0];
    EXPECT_FALSE(handle->isVirtual()) << "a regular file is no virtual device";

    // A node that cannot be opened never reaches hidapi; the system's words say why.
    EXPECT_EQ(bus.open(node(8)), nullptr);
    // Still the one call of the successful open above, so node 8 was given up before hidapi was
    // asked.
    EXPECT_EQ(standin::hidapi().openCalls, 1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].message, "cannot open " + node(8) + ": No such file or directory");
}

}  // namespace
}  // namespace updater
