// The emulator backend against receiver-emulator, end to end: the socket
// protocol, the transport faults as a handle shows them, device notices, a
// whole update of the built-in image, and the receiver leaving boot-loader mode.

#include "EmulatorBus.h"
#include "EmulatorProcess.h"
#include "EmulatorProtocol.h"
#include "FakeHost.h"
#include "OpenHidDevice.h"
#include "host/SystemClock.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "jsonline/JsonLine.h"
#include "protocol/BootLoader.h"
#include "toolcommon/ChildProcess.h"

#include <gtest/gtest.h>

#include <ostream>

#include <poll.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

namespace updater {
namespace {

using emulator::EmulatorProcess;
using std::chrono::milliseconds;

// Returned on the heap so that a test can end the emulator early by resetting the pointer, as the
// test of a vanished emulator does.
std::unique_ptr<EmulatorProcess> startEmulator(const std::vector<std::string>& arguments = {}) {
    return std::make_unique<EmulatorProcess>(RECEIVER_EMULATOR_PROGRAM, arguments);
}

// Byte 0 of the report stays zero and the command starts at byte 1, so the sequence offset is
// counted from byte 1 as well. Everything not written here is zero from the braces.
std::array<std::uint8_t, kReportSize> getVersionRequest(std::uint32_t number) {
    std::array<std::uint8_t, kReportSize> report{};
    writeLe32(report.data() + 1, code(IspCommand::GetVersion));
    writeLe32(report.data() + 1 + kSequenceOffset, number);
    return report;
}

// How long a wait for what the emulator process does may take: generous, for
// a loaded machine; a passing test waits only as long as the emulator needs.
constexpr milliseconds kPatience{30000};

// Polls a read until it is no longer pending, for at most `limit`.
IoResult awaitRead(HidHandle& handle, std::span<std::uint8_t> buffer, milliseconds limit = kPatience) {
    // In the exchange's own slices: each waits for the emulator's datagram.
    IoResult result = handle.startRead(buffer);
    // The clock starts after the read has been started, and a steady clock is used so that a
    // change of the system time cannot cut the wait short or stretch it.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (result.status == IoStatus::Pending && std::chrono::steady_clock::now() < deadline) {
        result = handle.waitRead(kWaitSlice);
    }
    // After a timeout this is still the last Pending result, which lets a caller assert that no
    // answer came instead of treating the timeout as an error of its own.
    return result;
}

// Gathers notices in the order they are drained until there are at least `count`. A drain is taken
// whole, so the result can hold more than asked for, and a comparison with an exact list then
// fails on the surplus. On a timeout it holds fewer.
std::vector<DeviceNotice> awaitNotices(DeviceNoticeSource& source, std::size_t count, milliseconds limit = kPatience) {
    std::vector<DeviceNotice> notices;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (notices.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (const DeviceNotice notice : source.drain()) {
            notices.push_back(notice);
        }
        // Gives up the processor between drains so that the loop does not spin while the emulator
        // needs time to work.
        std::this_thread::sleep_for(milliseconds(2));
    }
    return notices;
}

// The paths the bus lists, in its order; nullopt when it cannot list.
std::optional<std::vector<std::string>> listedPaths(HidBus& bus) {
    // Keeps "cannot list" apart from "lists nothing": with no emulator the tests expect nullopt,
    // with an emulator whose receiver has left they expect an empty vector.
    const auto described = bus.describe();
    if (!described) {
        return std::nullopt;
    }
    std::vector<std::string> paths;
    for (const HidInterfaceInfo& info : *described) {
        paths.push_back(info.path);
    }
    return paths;
}

// --socket replaces only a socket: a regular file named by a slip of the path
// stays as it was, and the emulator ends with an error.
TEST(EmulatorSocket, OnlyASocketIsReplaced) {
    // The process id keeps runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("emulator-socket-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "notes.txt";
    // The stream is a temporary, destroyed at the end of this statement, so the text is flushed
    // and the file closed before the emulator starts.
    std::ofstream(file) << "the user's notes\n";
    toolcommon::ChildProcess emulator(RECEIVER_EMULATOR_PROGRAM, {"--socket", file.string()});
    const std::optional<toolcommon::ExitStatus> status = emulator.waitForExit(milliseconds(10000));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->code, 1);
    std::ifstream kept(file);
    std::string text;
    // getline drops the line end, which is why the text is compared without it.
    std::getline(kept, text);
    EXPECT_EQ(text, "the user's notes");
    std::filesystem::remove_all(folder);
}

// The switches name unrelated interfaces by their number: --exclusive 0 makes emu/hid-0 refuse to
// open, --no-attributes 1 makes emu/hid-1 open without ids. Receiver index 1 places the receiver
// between hid-0 and hid-1, while its path has a number of its own.
TEST(EmulatorBackend, ListsAndOpensAsTheEmulatorSays) {
    auto emulator =
        startEmulator({"--unrelated", "3", "--receiver-index", "1", "--exclusive", "0", "--no-attributes", "1"});
    EmulatorBus bus(emulator->socketPath());

    EXPECT_EQ(listedPaths(bus), (std::vector<std::string>{"emu/hid-0", "emu/receiver-1", "emu/hid-1", "emu/hid-2"}));
    EXPECT_EQ(bus.open("emu/hid-0"), nullptr) << "ERR: held exclusively";
    EXPECT_EQ(bus.open("emu/gone"), nullptr) << "ERR: not present";

    auto attributeless = bus.open("emu/hid-1");
    ASSERT_NE(attributeless, nullptr) << "a bare OK opens";
    EXPECT_EQ(attributeless->queryAttributes(), std::nullopt);

    auto other = bus.open("emu/hid-2");
    ASSERT_NE(other, nullptr);
    // The product id of an unrelated interface is its number plus one: hid-2 has 0x0003 here, and
    // hid-0 has 0x0001 in the next test.
    const auto attributes = other->queryAttributes();
    ASSERT_TRUE(attributes.has_value());
    EXPECT_EQ(attributes->vendorId, 0x1209);
    EXPECT_EQ(attributes->productId, 0x0003);

    // The search by ids has to get past emu/hid-0, which is listed first and cannot be opened. The
    // search for the normal-mode ids below must end with nothing, although one interface has no
    // ids to compare.
    auto receiver = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(receiver->queryAttributes()->productId, kBootLoaderProductId);
    EXPECT_EQ(openHidDevice(bus, kNormalModeVendorId, kNormalModeProductId), nullptr);
}

// The first receiver takes its port from --port, the others from their own --receiver settings.
// The unplugged one gets neither a list entry nor a path number until it is plugged in.
TEST(EmulatorBackend, DescribesEachInterfaceWithItsIdsAndPortBesideThePlainList) {
    auto emulator = startEmulator({"--unrelated", "1", "--port", "usb-1.1", "--receiver", "port=usb-1.2,state=normal",
                                   "--receiver", "port=usb-1.3,state=unplugged"});
    EmulatorBus bus(emulator->socketPath());

    EXPECT_EQ(bus.describe(), (std::vector<HidInterfaceInfo>{{"emu/hid-0", 0x1209, 0x0001, "other-0"},
                                                             {"emu/receiver-1", 0x0416, 0xA316, "usb-1.1"},
                                                             {"emu/receiver-2", 0x0C12, 0x1CF6, "usb-1.2"}}));
    EXPECT_EQ(listedPaths(bus), (std::vector<std::string>{"emu/hid-0", "emu/receiver-1", "emu/receiver-2"}));
    // With no time to wait, the listening line must already be there. Its ports leave out usb-1.3,
    // whose receiver is still unplugged.
    EXPECT_TRUE(emulator->waitForLine({"\"event\":\"listening\"", R"("ports":["other-0","usb-1.1","usb-1.2"])"},
                                      milliseconds(0)));

    emulator->command("plug usb-1.3 bootloader");
    // The command only hands the text over, so the list is read after the event that says the
    // receiver is in. It then takes the next free number, 3, and the last place.
    ASSERT_TRUE(emulator->waitForLine({"\"event\":\"plugged\"", "\"port\":\"usb-1.3\""}));
    const auto described = bus.describe();
    ASSERT_TRUE(described.has_value());
    ASSERT_EQ(described->size(), 4U);
    EXPECT_EQ(described->back(), (HidInterfaceInfo{"emu/receiver-3", 0x0416, 0xA316, "usb-1.3"}));
}

// Two receivers are steered side by side: a command with a port must reach that receiver alone,
// one without a port the first receiver, and one with an unknown port none.
TEST(EmulatorBackend, CommandsAddressAReceiverByPortAndTheFirstWithout) {
    auto emulator = startEmulator({"--receiver", "port=usb-2"});
    EmulatorBus bus(emulator->socketPath());

    emulator->command("fault usb-2 ShortAnswer 1");
    emulator->command("plug usb-2 hid");  // a port names a receiver only
    // Besides checking the refusal, this waits until the emulator has got as far as the second
    // command, so the fault sent before it is in place when the requests below go out.
    ASSERT_TRUE(emulator->waitForLine({"\"event\":\"error\"", "plug usb-2 hid"}));
    for (const char* path : {"emu/receiver-1", "emu/receiver-2"}) {
        auto handle = bus.open(path);
        ASSERT_NE(handle, nullptr);
        const auto request = getVersionRequest(1);
        const IoStatus written = handle->startWrite(request);
        // A write may be done at once or still be on its way; waitWrite is called only in the
        // second case.
        ASSERT_TRUE(written == IoStatus::Done || handle->waitWrite(kPatience));
        std::array<std::uint8_t, kReportSize> buffer{};
        // Both receivers get the same first request, so only the fault can make the counts differ:
        // the full report size from receiver-1, 64 from receiver-2.
        EXPECT_EQ(awaitRead(*handle, buffer).count, std::string_view(path) == "emu/receiver-2" ? 64U : kReportSize)
            << path << ": the fault is the second receiver's";
    }

    emulator->command("unplug usb-2");
    EXPECT_TRUE(
        emulator->waitForLine({"\"event\":\"unplugged\"", "\"path\":\"emu/receiver-2\"", "\"port\":\"usb-2\""}));
    // A receiver that is plugged in again keeps its port but gets a new path: receiver-2 comes
    // back as receiver-3. Paths are not used again, so an old one cannot come to mean a later
    // arrival.
    emulator->command("plug usb-2 normal");
    EXPECT_TRUE(emulator->waitForLine(
        {"\"event\":\"plugged\"", "\"mode\":\"normal\"", "\"path\":\"emu/receiver-3\"", "\"port\":\"usb-2\""}));
    emulator->command("unplug");
    EXPECT_TRUE(
        emulator->waitForLine({"\"event\":\"unplugged\"", "\"path\":\"emu/receiver-1\"", "\"port\":\"usb-1\""}));
    emulator->command("plug usb-9 normal");
    EXPECT_TRUE(emulator->waitForLine({"\"event\":\"error\"", "usb-9"}));

    // What is left shows that the command without a port took usb-1 away and that the one for
    // usb-9 added nothing.
    EXPECT_EQ(bus.describe(), (std::vector<HidInterfaceInfo>{{"emu/receiver-3", 0x0C12, 0x1CF6, "usb-2"}}));
}

TEST(EmulatorBackend, AReceiverLockedByAnotherProcessIsBusyAndClaimedOnceItLetsGo) {
    auto emulator = startEmulator({"--receiver", "port=usb-2"});
    EmulatorBus bus(emulator->socketPath());
    // The lock file is derived from the socket path and the receiver's path, so the test's flock
    // and the bus meet at the same file.
    const std::string lockFile = emulator::lockFileOf(emulator->socketPath(), "emu/receiver-1");
    // Another process holds the lock as any process of the machine could:
    // flock(1) on the receiver's lock file, until its input ends.
    toolcommon::ChildProcess holder("/usr/bin/flock", {"--nonblock", lockFile, "sh", "-c", "echo held; exec cat"});
    // The shell prints this line only once flock has the lock; claiming earlier would race with
    // the other process. The cat that follows keeps the lock until its input is closed.
    ASSERT_EQ(holder.readLine(kPatience), "held");

    const ClaimAttempt busy = bus.claim("emu/receiver-1");
    EXPECT_EQ(busy.status, ClaimStatus::Busy);
    EXPECT_EQ(busy.claim, nullptr);
    EXPECT_EQ(busy.detail, "emu/receiver-1 is in use by another process");
    // The claim is kept in a variable because it has to be alive while the second attempt on the
    // same receiver is made.
    ClaimAttempt other = bus.claim("emu/receiver-2");
    EXPECT_EQ(other.status, ClaimStatus::Claimed) << "each receiver has its own lock: " << other.detail;
    EXPECT_EQ(bus.claim("emu/receiver-2").status, ClaimStatus::Busy) << "a second claim in this process too";

    holder.closeInput();
    // The lock is free only when the holder has ended, so the next claim waits for its exit and
    // not merely for the closed input.
    ASSERT_TRUE(holder.waitForExit(kPatience).has_value());
    ClaimAttempt mine = bus.claim("emu/receiver-1");
    ASSERT_EQ(mine.status, ClaimStatus::Claimed) << mine.detail;
    // The chosen exit code sets a lock conflict apart from other failures of flock. Had the lock
    // been free, `true` would have run and the code would be 0.
    toolcommon::ChildProcess refused("/usr/bin/flock", {"--nonblock", "--conflict-exit-code", "75", lockFile, "true"});
    EXPECT_EQ(refused.waitForExit(kPatience)->code, 75) << "our claim holds the lock against others";
}

// The --access switch applies to the first receiver, and the second overrides it with its own
// setting, so a denied and a permitted receiver are compared on one bus.
TEST(EmulatorBackend, AReceiverDeniedToTheUserIsListedButRefusesOpenAndClaim) {
    auto emulator = startEmulator({"--access", "denied", "--receiver", "port=usb-2,access=ok"});
    EmulatorBus bus(emulator->socketPath());

    const auto described = bus.describe();
    ASSERT_TRUE(described.has_value());
    ASSERT_EQ(described->size(), 2U) << "listed without being opened";
    EXPECT_EQ(bus.open("emu/receiver-1"), nullptr);
    EXPECT_NE(bus.open("emu/receiver-2"), nullptr);

    const ClaimAttempt denied = bus.claim("emu/receiver-1");
    // A denied receiver must not look busy or gone, since nobody holds its lock and it is still
    // listed. A path that is not listed, or is malformed, gives Gone instead.
    EXPECT_EQ(denied.status, ClaimStatus::NoAccess);
    EXPECT_EQ(denied.claim, nullptr);
    EXPECT_EQ(denied.detail, "emu/receiver-1: Permission denied");
    EXPECT_EQ(bus.claim("emu/receiver-2").status, ClaimStatus::Claimed);
    EXPECT_EQ(bus.claim("emu/receiver-9").status, ClaimStatus::Gone);
    EXPECT_EQ(bus.claim("bad path").status, ClaimStatus::Gone);
}

TEST(EmulatorBackend, WithoutAnEmulatorNothingCanBeHad) {
    EmulatorBus bus("/nonexistent/receiver-emulator.socket");
    // nullopt and not an empty list: that the emulator cannot be reached must not read as "no
    // receiver plugged in".
    EXPECT_EQ(listedPaths(bus), std::nullopt);
    EXPECT_EQ(bus.describe(), std::nullopt);
    EXPECT_EQ(bus.open("emu/receiver-1"), nullptr);
    EXPECT_EQ(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId), nullptr);
    EmulatorNoticeSource notices("/nonexistent/receiver-emulator.socket");
    EXPECT_EQ(notices.fileDescriptor(), -1);
    // Draining a source that never connected is allowed and gives nothing, so a caller need not
    // check the descriptor first.
    EXPECT_TRUE(notices.drain().empty());
}

// One request to a boot loader with a fault armed at it, and what the reads
// that follow show.
struct FaultChat {
    // Becomes the last part of the test's name, where googletest accepts only letters, digits and
    // underscores.
    const char* name;
    // The name as --fault takes it; the test appends ":1", which arms it at the first request.
    const char* fault;
    std::vector<IoResult> reads;  // in order; Failed ends the conversation
};

// Makes googletest print the row's name in place of its raw bytes. It is found through the type's
// namespace, so it has to stay beside FaultChat.
void PrintTo(const FaultChat& row, std::ostream* out) { *out << row.name; }

class EmulatorHandleFaults : public testing::TestWithParam<FaultChat> {};

TEST_P(EmulatorHandleFaults, ReachTheReadsAsTheyWouldFromADevice) {
    // The number of empty reads matters only to the ZeroByteRead row: with 2, that row reads 0, 0
    // and then the full report. The other rows ignore it.
    auto emulator = startEmulator({"--fault", std::string(GetParam().fault) + ":1", "--zero-byte-reads", "2"});
    EmulatorBus bus(emulator->socketPath());
    auto handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr);

    const auto request = getVersionRequest(1);
    const IoStatus written = handle->startWrite(request);
    ASSERT_TRUE(written == IoStatus::Done || (written == IoStatus::Pending && handle->waitWrite(kPatience)));

    // Larger than a report by 8 bytes, so that a count equal to the report size comes from the
    // data received and not from the size of the buffer.
    std::array<std::uint8_t, kReportSize + 8> buffer{};
    for (const IoResult& expected : GetParam().reads) {
        // A read expected to stay pending is given a moment only.
        const IoResult read =
            awaitRead(*handle, buffer, expected.status == IoStatus::Pending ? milliseconds(100) : kPatience);
        // Stops at the first wrong status, because the reads after it would no longer line up with
        // the expected ones.
        ASSERT_EQ(read.status, expected.status);
        EXPECT_EQ(read.count, expected.count);
    }
}

// The failing row reads twice to show that the handle does not recover: a read started after the
// failure fails too. The pending row relies on awaitRead returning Pending when its short limit
// runs out.
INSTANTIATE_TEST_SUITE_P(
    Faults, EmulatorHandleFaults,
    testing::Values(FaultChat{"ZeroByteReadsBeforeTheAnswer",
                              "ZeroByteRead",
                              {{IoStatus::Done, 0}, {IoStatus::Done, 0}, {IoStatus::Done, kReportSize}}},
                    FaultChat{"AShortAnswerReadsAs64Bytes", "ShortAnswer", {{IoStatus::Done, 64}}},
                    FaultChat{"AFailedReadStaysFailed", "ReadFails", {{IoStatus::Failed, 0}, {IoStatus::Failed, 0}}},
                    FaultChat{"NoAnswerLeavesTheReadPending", "NoAnswer", {{IoStatus::Pending, 0}}}),
    [](const testing::TestParamInfo<FaultChat>& row) { return std::string(row.param.name); });

// The fault is armed at request 2, so the first write has to go through and the second has to
// hang.
TEST(EmulatorBackend, AWriteTheEmulatorDoesNotTakeStaysPending) {
    auto emulator = startEmulator({"--fault", "WritePending:2"});
    EmulatorBus bus(emulator->socketPath());
    auto handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr);

    const auto first = getVersionRequest(1);
    const IoStatus firstWrite = handle->startWrite(first);
    EXPECT_TRUE(firstWrite == IoStatus::Done || handle->waitWrite(kPatience)) << "request 1 is taken";
    // The emulator reports the fault before the second request is sent. Waiting for that report
    // makes sure it has stopped taking requests; a write made earlier might still get through.
    ASSERT_TRUE(emulator->waitForLine({"\"event\":\"fault\"", "WritePending"}));

    // The 3 is just the number carried in the report. The emulator counts requests itself, so this
    // one would appear as index 2.
    const auto second = getVersionRequest(3);
    ASSERT_EQ(handle->startWrite(second), IoStatus::Pending);
    EXPECT_FALSE(handle->waitWrite(milliseconds(50)));
    handle->cancelIo();
    // The write was pending and then cancelled, so no line for a second request may have turned
    // up.
    EXPECT_FALSE(emulator->waitForLine({"\"index\":2", "\"event\":\"request\""}, milliseconds(0)));
}

TEST(EmulatorBackend, UnpluggingTellsTheOpenHandleThatTheReceiverIsGoneAndIsNoticed) {
    auto emulator = startEmulator();
    EmulatorBus bus(emulator->socketPath());
    // Connected before the first command is given, so that all four changes below happen while it
    // is listening.
    EmulatorNoticeSource notices(emulator->socketPath());
    ASSERT_GE(notices.fileDescriptor(), 0);
    auto handle = openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId);
    ASSERT_NE(handle, nullptr);
    std::array<std::uint8_t, kReportSize> buffer{};
    // No request has been sent, so nothing can answer this read, and it is still open when the
    // receiver is pulled out.
    ASSERT_EQ(handle->startRead(buffer).status, IoStatus::Pending);

    emulator->command("unplug");
    emulator->command("plug other");
    emulator->command("unplug other");
    emulator->command("plug normal");

    // Waiting for all four notices also makes sure that the replugging is over before the old
    // handle is looked at.
    EXPECT_EQ(awaitNotices(notices, 4),
              (std::vector<DeviceNotice>{DeviceNotice::RemovalHid, DeviceNotice::ArrivalOther,
                                         DeviceNotice::RemovalOther, DeviceNotice::ArrivalHid}));
    // Gone, though the receiver is back (in normal mode) by the time the handle looks.
    EXPECT_EQ(handle->waitRead(milliseconds(0)).status, IoStatus::Gone);
    // The loss is lasting for this handle: a new write is refused as well, and only a newly opened
    // handle reaches the receiver that came back.
    EXPECT_EQ(handle->startWrite(getVersionRequest(1)), IoStatus::Gone);
    EXPECT_NE(openHidDevice(bus, kNormalModeVendorId, kNormalModeProductId), nullptr);
}

TEST(EmulatorBackend, NoticesEndQuietlyWhenTheEmulatorGoesAway) {
    auto emulator = startEmulator();
    EmulatorNoticeSource notices(emulator->socketPath());
    const int fd = notices.fileDescriptor();
    ASSERT_GE(fd, 0);
    // Destroying the process object ends the emulator while the notice source is still connected
    // to it.
    emulator.reset();

    EXPECT_TRUE(awaitNotices(notices, 1, milliseconds(200)).empty());
    // An event loop that watches the descriptor by its number can go on doing so without
    // registering again.
    EXPECT_EQ(notices.fileDescriptor(), fd) << "the watched descriptor keeps its number";
    // A socket whose other end has closed polls as readable each time, which would keep an event
    // loop waking up without end. The zero timeout asks for the state at this moment, and 0 means
    // that nothing is ready.
    pollfd probe{fd, POLLIN, 0};
    EXPECT_EQ(::poll(&probe, 1, 0), 0) << "and is not readable for ever";
}

// The whole road of an update through the emulator backend.
class EmulatorUpdate : public testing::Test {
protected:
    void SetUp() override { image_ = std::make_unique<FirmwareImage>(); }

    // Joins a link to the fixture's target, clock, pump, progress bar and log. The tests give the
    // link its open device handle first, since connecting talks through it.
    BootLoaderSession session(IspLink& link) {
        return BootLoaderSession{link, target_, clock_, pump_, progress_, log_};
    }

    // Connects, writes the built-in image and disconnects, which starts it.
    void writeBuiltInImage(IspLink& link) {
        // The order matters: connecting comes before programming, and the image has to be loaded
        // from its text lines before its address and bytes can be passed on. Being a void function
        // allows the ASSERTs, which on a failure leave only this helper and not the test that
        // called it.
        BootLoaderSession run = session(link);
        ASSERT_TRUE(connectBootLoader(run));
        ASSERT_TRUE(loadApplicationImage(*image_, builtInFirmwareLines(), pump_));
        ASSERT_TRUE(programApplication(run, {image_->startAddress, imageBytes(*image_)}, kBuiltInFirmwareChecksum));
        disconnectBootLoader(run);
    }

    TargetInfo target_;
    std::unique_ptr<FirmwareImage> image_;
    SystemClock clock_;  // the emulator answers in real time
    FakeMessagePump pump_;
    FakeProgressBar progress_;
    NullLog log_;
};

TEST_F(EmulatorUpdate, TheBuiltInImageIsWrittenAndTheReceiverComesBackInNormalMode) {
    auto emulator = startEmulator({"--unrelated", "2"});
    EmulatorBus bus(emulator->socketPath());
    EmulatorNoticeSource notices(emulator->socketPath());

    IspLink link;
    link.deviceHandle.assign(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId));
    ASSERT_NE(link.deviceHandle.get(), nullptr);
    writeBuiltInImage(link);

    const auto ran = emulator->waitForLine({"\"event\":\"runApplication\""});
    ASSERT_TRUE(ran.has_value());
    // Three sums have to agree: that of the bytes loaded here, that of the bytes the emulator
    // holds, and the constant for the built-in image. A fault in loading would show against the
    // constant, one on the way against the emulator.
    const std::uint16_t imageSum = additiveChecksum16(image_->bytes.data(), static_cast<std::int32_t>(image_->length));
    const auto report = jsonline::parseJsonObject(*ran);
    ASSERT_TRUE(report.has_value()) << *ran;
    EXPECT_EQ(report->integer("length"), image_->length);
    EXPECT_EQ(report->integer("sum"), imageSum);
    EXPECT_EQ(imageSum, kBuiltInFirmwareChecksum);
    EXPECT_EQ(report->boolean("complete"), true);

    // Starting the application looks like a replug from outside: the boot-loader interface goes
    // and a normal-mode one arrives. The two searches by ids below confirm which mode is left.
    EXPECT_EQ(awaitNotices(notices, 2),
              (std::vector<DeviceNotice>{DeviceNotice::RemovalHid, DeviceNotice::ArrivalHid}));
    EXPECT_EQ(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId), nullptr);
    EXPECT_NE(openHidDevice(bus, kNormalModeVendorId, kNormalModeProductId), nullptr);
}

TEST_F(EmulatorUpdate, AReceiverLeftWithAPartImageDisappears) {
    // A delay of 100 is well within the 500 ms watched at the end, so a receiver that was going to
    // return would be noticed.
    auto emulator = startEmulator({"--reenumeration-delay", "100"});
    EmulatorBus bus(emulator->socketPath());
    EmulatorNoticeSource notices(emulator->socketPath());

    IspLink link;
    link.deviceHandle.assign(openHidDevice(bus, kBootLoaderVendorId, kBootLoaderProductId));
    BootLoaderSession run = session(link);
    ASSERT_TRUE(connectBootLoader(run));
    disconnectBootLoader(run);  // RunApplication without an image

    const auto ran = emulator->waitForLine({"\"event\":\"runApplication\""});
    ASSERT_TRUE(ran.has_value());
    const auto report = jsonline::parseJsonObject(*ran);
    ASSERT_TRUE(report.has_value()) << *ran;
    EXPECT_EQ(report->boolean("complete"), false);
    // It leaves (waited for as long as a loaded machine needs), and does not
    // come back (a window in which it would have, had it the whole image).
    EXPECT_EQ(awaitNotices(notices, 1), std::vector<DeviceNotice>{DeviceNotice::RemovalHid});
    EXPECT_TRUE(awaitNotices(notices, 1, milliseconds(500)).empty()) << "it came back";
    // An empty list and not nullopt: the emulator still answers, but its only receiver has gone.
    EXPECT_EQ(listedPaths(bus), std::vector<std::string>{});
}

TEST_F(EmulatorUpdate, EachReceiverHasItsOwnBootLoaderFaultsAndReenumeration) {
    // The --fault switch belongs to the first receiver only. The second has a request count of its
    // own, so its request 1 must not set the fault off.
    auto emulator = startEmulator(
        {"--fault", "ShortAnswer:1", "--receiver", "port=usb-2,reenumeration-delay=50", "--reenumeration-delay", "50"});
    EmulatorBus bus(emulator->socketPath());

    // The first receiver's first request meets its fault...
    auto first = bus.open("emu/receiver-1");
    ASSERT_NE(first, nullptr);
    const auto request = getVersionRequest(1);
    const IoStatus written = first->startWrite(request);
    ASSERT_TRUE(written == IoStatus::Done || first->waitWrite(kPatience));
    ASSERT_TRUE(emulator->waitForLine({"\"event\":\"request\"", "\"index\":1", "\"port\":\"usb-1\""}));
    std::array<std::uint8_t, kReportSize> buffer{};
    EXPECT_EQ(awaitRead(*first, buffer).count, 64U) << "the short answer";

    // ...while the second, counting its own requests, takes a whole image.
    IspLink link;
    // Opened by path, since both receivers show the same boot-loader ids and a search by ids could
    // not tell them apart.
    link.deviceHandle.assign(bus.open("emu/receiver-2"));
    ASSERT_NE(link.deviceHandle.get(), nullptr);
    writeBuiltInImage(link);

    const auto ran = emulator->waitForLine({"\"event\":\"runApplication\""});
    ASSERT_TRUE(ran.has_value());
    // The text searched for joins both fields, so it shows in one check that the image was whole
    // and that it ran on the second receiver. It relies on "port" following "complete" directly in
    // the line.
    EXPECT_NE(ran->find("\"complete\":true,\"port\":\"usb-2\""), std::string::npos) << *ran;
    // The receiver leaves before it returns, so the list is read only after its arrival has been
    // reported; until then receiver-3 could be absent.
    ASSERT_TRUE(emulator->waitForLine({"\"event\":\"plugged\"", "\"mode\":\"normal\"", "\"port\":\"usb-2\""}));
    EXPECT_EQ(bus.describe(), (std::vector<HidInterfaceInfo>{{"emu/receiver-1", 0x0416, 0xA316, "usb-1"},
                                                             {"emu/receiver-3", 0x0C12, 0x1CF6, "usb-2"}}))
        << "the second came back on its port under a new path; the first stays in boot-loader mode";
    for (const std::string& line : emulator->lines()) {
        // The condition is true, and the check fails, for a line that names port usb-1 but is
        // neither a request nor a fault, such as an "unplugged" line. The listening line does not
        // count, because its key is "ports".
        EXPECT_EQ(line.find("\"port\":\"usb-1\"") != std::string::npos &&
                      line.find("\"event\":\"request\"") == std::string::npos &&
                      line.find("\"event\":\"fault\"") == std::string::npos,
                  false)
            << "nothing but its one request happened to the first: " << line;
    }
}

}  // namespace
}  // namespace updater
