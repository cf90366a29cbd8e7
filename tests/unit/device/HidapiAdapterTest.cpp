// The hidapi adapter against a stand-in for hidapi: the 65-byte framing of
// reads and writes, the mapping of hidapi's results, the bound on a write that
// blocks, and the lifetime of the library and of every device opened.

#include "HidapiBus.h"
#include "HidapiStandIn.h"
#include "FakeHost.h"

#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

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

// The listing udev gives the bus: each node hid_enumerate reports, once,
// with its IDs, in its order.
std::optional<std::vector<HidInterfaceInfo>> standInListing() {
    // The search through what is already listed keeps the first mention of a path and drops later
    // ones, so the order stays that of `present`. A path without an entry in `listed` gets one
    // with both IDs 0 from operator[].
    std::vector<HidInterfaceInfo> listing;
    for (const std::string& path : standin::hidapi().present) {
        if (std::none_of(listing.begin(), listing.end(), [&](const HidInterfaceInfo& info) { return info.path == path; })) {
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

    // How long the adapter's writer thread may take to get round to what a
    // test waits for: generous, for a loaded machine; a passing test waits
    // only as long as the thread needs.
    static constexpr milliseconds kThreadPatience{30000};

    // Waits (bounded) until `condition` holds under the stand-in's lock.
    template <typename Condition>
    static bool eventually(Condition condition) {
        // The condition is checked with the mutex held, so it can read `written` and
        // `writesInside` while the writer thread runs. It must not lock that mutex itself. False
        // means that the time ran out.
        std::unique_lock lock(standin::hidapi().mutex);
        return standin::hidapi().changed.wait_for(lock, kThreadPatience, condition);
    }
    // For what the stand-in does not signal: looked at every few milliseconds.
    template <typename Condition>
    static void pollUntil(Condition condition) {
        // The counters of opened devices and of exits are atomics that change without a
        // notification, so a wait on `changed` could sleep through them. Nothing is returned: the
        // caller checks the value afterwards, and a timeout shows there.
        const auto deadline = std::chrono::steady_clock::now() + kThreadPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(5));
        }
    }
};

// The first device differs in both IDs, the second only in the product (0xA317 for 0xA316), so the
// search must compare the whole pair before it settles on the third.
TEST_F(HidapiAdapter, EnumeratesPathsInOrderAndFindsTheReceiverAmongThem) {
    device(node(0), 0x1209, 0x0001);
    device(node(1), 0x0416, 0xA317);
    device(node(2));
    // It has no node file and no entry in `openable`, and is listed with IDs 0.
    standin::hidapi().present.push_back(node(3));  // present, but cannot be opened
    HidapiBus bus(silentLog, {}, standInListing);

    // The release number 0x0100 that device() scripted comes back as the version number, which
    // shows that the attributes are those of the opened device.
    auto handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->queryAttributes()->versionNumber, 0x0100);
    EXPECT_EQ(standin::hidapi().openDevices, 1) << "the passed-over devices were closed";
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

// The handle outlives its bus and keeps the library up. hid_exit may come only after the last
// device is closed, so destroying the bus first must not call it.
TEST_F(HidapiAdapter, HidapiIsReleasedAfterTheBusAndItsLastHandle) {
    device(node(0));
    // HidPortLookup{} is written out because make_unique cannot deduce a type from a bare {}.
    auto bus = std::make_unique<HidapiBus>(silentLog, HidPortLookup{}, standInListing);
    auto handle = bus->open(node(0));
    bus.reset();
    EXPECT_EQ(standin::hidapi().exitCalls, 0);
    handle.reset();
    EXPECT_EQ(standin::hidapi().openDevices, 0);
    EXPECT_EQ(standin::hidapi().initCalls, 1);
    EXPECT_EQ(standin::hidapi().exitCalls, 1);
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

TEST_F(HidapiAdapter, AReadIsWaitedForInsideHidapiForAtMostTheSlice) {
    auto& scripted = device(node(0));
    // Two answers in turn: startRead takes the empty one and reports Pending, waitRead takes the
    // 64 bytes. With the report ID in front these count 65, which is kReportSize.
    scripted.reads.push_back({0, {}});
    scripted.reads.push_back({64, std::vector<std::uint8_t>(64, 0x11)});
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    // waitRead is given no buffer: it fills the one passed to startRead, which therefore has to
    // stay alive until the read has ended.
    std::array<std::uint8_t, kReportSize> buffer{};

    EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Pending);
    const IoResult read = handle->waitRead(milliseconds(10));
    EXPECT_EQ(read.status, IoStatus::Done);
    EXPECT_EQ(read.count, kReportSize);
    ASSERT_EQ(standin::hidapi().readCalls.size(), 2u);
    EXPECT_EQ(standin::hidapi().readCalls[0].milliseconds, 0) << "startRead only looks";
    EXPECT_EQ(standin::hidapi().readCalls[1].milliseconds, 10) << "waitRead waits in hidapi, not in a loop";
}

// Counts up from 1, so that behind the report ID byte n of the data lands at buffer[n]. A shift by
// one place or a lost byte then shows at either end.
std::vector<std::uint8_t> reportData(std::size_t length) {
    std::vector<std::uint8_t> data(length);
    std::iota(data.begin(), data.end(), std::uint8_t{1});
    return data;
}

// What hid_read_timeout returns, call by call, and what the first startRead
// and the waitRead(0) calls after it show.
struct ReadChat {
    const char* name;
    std::vector<standin::ReadStep> hidapiReads;
    std::vector<IoResult> seen;
    // Can be smaller than the number of results in `seen`: after a failure the adapter answers
    // without asking hidapi again.
    std::size_t hidapiCalls;
};

// googletest finds this by the type of the row and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const ReadChat& row, std::ostream* out) { *out << row.name; }

// Joins the fixture's helpers with the table of rows below.
class HidapiReads : public HidapiAdapter, public testing::WithParamInterface<ReadChat> {};

TEST_P(HidapiReads, CarryTheReportIdZeroInByte0) {
    auto& scripted = device(node(0));
    for (const auto& step : GetParam().hidapiReads) {
        scripted.reads.push_back(step);
    }
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    std::array<std::uint8_t, kReportSize> buffer{};
    // Filled with a value other than 0, so that a 0 in the first byte must have been written by
    // the adapter.
    buffer.fill(0xEE);

    for (std::size_t i = 0; i < GetParam().seen.size(); ++i) {
        // One startRead begins the read and the later rounds poll the same read; starting anew
        // each time would not test waitRead.
        const IoResult read = i == 0 ? handle->startRead(buffer) : handle->waitRead(milliseconds(0));
        ASSERT_EQ(read.status, GetParam().seen[i].status) << "call " << i;
        EXPECT_EQ(read.count, GetParam().seen[i].count) << "call " << i;
        if (read.status == IoStatus::Done) {
            EXPECT_EQ(buffer[0], 0);
            EXPECT_EQ(buffer[1], 1);
            // For the whole report count is 65 and buffer[64] must be 64; for the short one count
            // is 11 and buffer[10] must be 10.
            EXPECT_EQ(buffer[read.count - 1], read.count - 1) << "the data follows the report ID";
        }
    }
    EXPECT_EQ(standin::hidapi().readCalls.size(), GetParam().hidapiCalls);
    for (const standin::ReadCall& call : standin::hidapi().readCalls) {
        // hidapi is offered 64 bytes, one less than the buffer, since the first place is kept for
        // the report ID that it does not deliver.
        EXPECT_EQ(call.length, 64u);
        EXPECT_EQ(call.milliseconds, 0) << "startRead and waitRead(0) never wait";
    }
}

// In the last row hidapi answers 0, then -1. The third result is Failed without a further call, so
// the 64 bytes still scripted are never fetched. The row names become parts of test names, which
// may hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Framing, HidapiReads,
    testing::Values(
        ReadChat{"AWholeReportCounts65", {{64, reportData(64)}}, {{IoStatus::Done, 65}}, 1},
        ReadChat{"AShortReportCountsOneMoreThanHidapiGave", {{10, reportData(10)}}, {{IoStatus::Done, 11}}, 1},
        ReadChat{"NothingYetIsPendingUntilAPollFindsTheReport",
                 {{0, {}}, {0, {}}, {64, reportData(64)}},
                 {{IoStatus::Pending, 0}, {IoStatus::Pending, 0}, {IoStatus::Done, 65}},
                 3},
        ReadChat{"AFailureIsFinal",
                 {{0, {}}, {-1, {}}, {64, reportData(64)}},
                 {{IoStatus::Pending, 0}, {IoStatus::Failed, 0}, {IoStatus::Failed, 0}},
                 2}),
    [](const testing::TestParamInfo<ReadChat>& row) { return std::string(row.param.name); });

// Here the very first read fails, and a new startRead does not clear that. The report scripted
// second would make it Done if hidapi were asked again; one recorded call shows that it was not.
TEST_F(HidapiAdapter, AFailedReadFailsEveryLaterRead) {
    device(node(0)).reads = {{-1, {}}, {64, reportData(64)}};
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    std::array<std::uint8_t, kReportSize> buffer{};

    EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Failed);
    EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Failed);
    EXPECT_EQ(standin::hidapi().readCalls.size(), 1u);
}

// Writing is not the mirror of reading: hid_write expects the report ID as the first byte, so 65
// bytes go out where a read fetches 64. Marks near the start and in the last byte show a shifted
// or shortened report.
TEST_F(HidapiAdapter, AWriteHandsHidapiTheWhole65ByteReport) {
    device(node(0));
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    std::array<std::uint8_t, kReportSize> report{};
    report[1] = 0xA6;
    report[64] = 0x5A;

    // The writer thread may or may not be through by the time startWrite returns, so both Done and
    // Pending are right. waitWrite is called only in the second case.
    const IoStatus started = handle->startWrite(report);
    ASSERT_NE(started, IoStatus::Failed);
    EXPECT_TRUE(started == IoStatus::Done || handle->waitWrite(kThreadPatience));

    // `written` is filled on the writer thread and may be read only under this mutex.
    std::lock_guard lock(standin::hidapi().mutex);
    ASSERT_EQ(standin::hidapi().written.size(), 1u);
    EXPECT_EQ(standin::hidapi().written[0], std::vector<std::uint8_t>(report.begin(), report.end()));
}

TEST_F(HidapiAdapter, AWriteTheDeviceDoesNotTakeIsBoundedAndDoesNotHoldUpTheCaller) {
    device(node(0));
    standin::hidapi().writesBlock = true;
    auto bus = std::make_unique<HidapiBus>(silentLog, HidPortLookup{}, standInListing);
    auto handle = bus->open(node(0));
    std::array<std::uint8_t, kReportSize> report{};

    ASSERT_EQ(handle->startWrite(report), IoStatus::Pending);
    // Waits until the writer is really inside hid_write. Without this the cancel below could
    // withdraw the write while still queued, and no stuck write would be left to test.
    ASSERT_TRUE(eventually([] { return standin::hidapi().writesInside == 1; }));
    EXPECT_FALSE(handle->waitWrite(milliseconds(20)));
    std::array<std::uint8_t, kReportSize> buffer{};
    EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Pending) << "a read does not wait for the stuck write";

    // A write already inside hidapi cannot be called back. Cancelling and destroying the handle
    // and the bus must all return while it hangs, so the device and the library stay open until
    // the write comes out.
    handle->cancelIo();
    handle.reset();
    bus.reset();
    EXPECT_EQ(standin::hidapi().exitCalls, 0) << "the stuck write still holds the device";

    {
        // The flag changes under the mutex, or hid_write could miss the change between checking it
        // and going to sleep. The block ends before the notification, so the woken thread does not
        // run into a held lock.
        std::lock_guard lock(standin::hidapi().mutex);
        standin::hidapi().writesBlock = false;
    }
    standin::hidapi().changed.notify_all();
    ASSERT_TRUE(eventually([] { return standin::hidapi().writesInside == 0; }));
    // The writer closes the device after hid_write has returned and signals neither step. Waiting
    // for the exit covers both, as the library is released last.
    pollUntil([] { return standin::hidapi().exitCalls != 0; });
    EXPECT_EQ(standin::hidapi().openDevices, 0);
    EXPECT_EQ(standin::hidapi().exitCalls, 1);
}

TEST_F(HidapiAdapter, CancelWithdrawsAWriteNotYetBegun) {
    device(node(0));
    standin::hidapi().writesBlock = true;
    HidapiBus bus(silentLog, {}, standInListing);
    auto handle = bus.open(node(0));
    std::array<std::uint8_t, kReportSize> first{};
    first[1] = 1;
    std::array<std::uint8_t, kReportSize> second{};
    second[1] = 2;

    // The first write occupies the writer, so the second can only queue. That order makes sure the
    // cancel finds one write begun and one not.
    handle->startWrite(first);
    ASSERT_TRUE(eventually([] { return standin::hidapi().writesInside == 1; }));
    handle->startWrite(second);
    handle->cancelIo();
    {
        std::lock_guard lock(standin::hidapi().mutex);
        standin::hidapi().writesBlock = false;
    }
    standin::hidapi().changed.notify_all();
    // True once the first write has come out; the withdrawn one is not waited for.
    EXPECT_TRUE(handle->waitWrite(kThreadPatience));
    ASSERT_TRUE(eventually([] { return !standin::hidapi().written.empty() && standin::hidapi().writesInside == 0; }));
    handle.reset();  // ends the writer: anything still queued would have been written by now
    // The device is closed when the writer has ended. Counting the writes before that could miss a
    // second one that was still to come.
    pollUntil([] { return standin::hidapi().openDevices == 0; });

    std::lock_guard lock(standin::hidapi().mutex);
    ASSERT_EQ(standin::hidapi().written.size(), 1u);
    // Byte 1 tells the two reports apart: 1 was begun before the cancel, 2 was withdrawn.
    EXPECT_EQ(standin::hidapi().written[0][1], 1);
}

}  // namespace
}  // namespace updater
