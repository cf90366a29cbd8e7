// The Windows backend without a receiver: what the system's error codes say
// of a device (removed, or a failure of one transfer), which device-change
// messages are notices, claims between two holders, the console's requests
// to stop, and the handle's overlapped reads and writes over a named pipe
// that stands in for a HID device's handle.

#include "ConsoleStop.h"
#include "DeviceErrors.h"
#include "WideText.h"
#include "WindowsHidBus.h"
#include "WindowsHidHandle.h"
#include "WindowsNoticeSource.h"

#include <gtest/gtest.h>

#include <dbt.h>
#include <windows.h>
#include "HidLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>
#include <thread>

namespace updater {
namespace {

using namespace std::chrono_literals;

// The table sorts error codes into three meanings. Some say by themselves that the device is gone,
// some are failures of one transfer, and two are ambiguous: they count as a removal unless the
// device is still present.
TEST(DeviceErrors, RemovalIsToldAsWindowsAndWineTellIt) {
    struct Case {
        DWORD error;
        IoErrorMeaning meaning;
    };
    const Case cases[] = {
        {ERROR_DEVICE_NOT_CONNECTED, IoErrorMeaning::Removed},
        {ERROR_DEVICE_REMOVED, IoErrorMeaning::Removed},
        {ERROR_DEV_NOT_EXIST, IoErrorMeaning::Removed},
        {ERROR_FILE_NOT_FOUND, IoErrorMeaning::Removed},
        {ERROR_ACCESS_DENIED, IoErrorMeaning::Removed},  // wine, on a handle already open
        {ERROR_GEN_FAILURE, IoErrorMeaning::RemovedUnlessPresent},
        {ERROR_OPERATION_ABORTED, IoErrorMeaning::RemovedUnlessPresent},
        {ERROR_INVALID_PARAMETER, IoErrorMeaning::Failure},
        {ERROR_INVALID_USER_BUFFER, IoErrorMeaning::Failure},
        {ERROR_BROKEN_PIPE, IoErrorMeaning::Failure},
    };
    for (const Case& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so the streamed code is what tells which
        // row failed.
        EXPECT_EQ(meaningOfIoError(c.error), c.meaning) << "error " << c.error;
    }
}

// The same code can mean something else on an open than on a running transfer. ERROR_ACCESS_DENIED
// is Removed in the table above but NoAccess here, so the two mappings cannot be merged.
TEST(DeviceErrors, AnOpenRefusedByRightsIsNotAGoneDevice) {
    EXPECT_EQ(claimStatusOfOpenError(ERROR_FILE_NOT_FOUND), ClaimStatus::Gone);
    EXPECT_EQ(claimStatusOfOpenError(ERROR_PATH_NOT_FOUND), ClaimStatus::Gone);
    EXPECT_EQ(claimStatusOfOpenError(ERROR_DEVICE_NOT_CONNECTED), ClaimStatus::Gone);
    EXPECT_EQ(claimStatusOfOpenError(ERROR_SHARING_VIOLATION), ClaimStatus::Busy);
    // Windows refuses a keyboard's or a mouse's open for writing so.
    EXPECT_EQ(claimStatusOfOpenError(ERROR_ACCESS_DENIED), ClaimStatus::NoAccess);
    // A code that names neither an absent path nor a sharing conflict ends as NoAccess, not as
    // Gone.
    EXPECT_EQ(claimStatusOfOpenError(ERROR_INVALID_PARAMETER), ClaimStatus::NoAccess);
}

// Builds the message body for one interface class. The value initialisation leaves the name at the
// struct's end empty, so the class GUID is what tells two of these headers apart.
DEV_BROADCAST_DEVICEINTERFACE_W interfaceHeader(const GUID& interfaceClass) {
    DEV_BROADCAST_DEVICEINTERFACE_W header{};
    header.dbcc_size = sizeof header;
    header.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    header.dbcc_classguid = interfaceClass;
    return header;
}

// A notice depends on three things together: the event, the header's device type and, for an
// interface, its class GUID. The rows vary one or two of them at a time.
TEST(DeviceChanges, HidInterfacesAndOtherDevicesComeAndGoAndNothingElseCounts) {
    GUID hid{};
    ::HidD_GetHidGuid(&hid);
    const GUID volume{0x53f5630d, 0xb6bf, 0x11d0, {0x94, 0xf2, 0x00, 0xa0, 0xc9, 0x1e, 0xfb, 0x8b}};
    const GUID usbDevice{0xa5dcbf10, 0x6530, 0x11d2, {0x90, 0x1f, 0x00, 0xc0, 0x4f, 0xb9, 0x51, 0xed}};
    auto hidHeader = interfaceHeader(hid);
    auto volumeHeader = interfaceHeader(volume);
    auto usbHeader = interfaceHeader(usbDevice);
    // These two are bare headers with no GUID behind them, so the device type has to be checked
    // before anything past the header is read.
    DEV_BROADCAST_HDR port{sizeof(DEV_BROADCAST_HDR), DBT_DEVTYP_PORT, 0};
    DEV_BROADCAST_HDR handle{sizeof(DEV_BROADCAST_HDR), DBT_DEVTYP_HANDLE, 0};
    // Generic over the header type because the interface struct and the bare header begin with the
    // same fields. The cast gives the pointer the form in which a device-change message carries
    // it.
    const auto of = [](WPARAM event, auto& header) {
        return noticeOfDeviceChange(event, reinterpret_cast<const DEV_BROADCAST_HDR*>(&header));
    };
    EXPECT_EQ(of(DBT_DEVICEARRIVAL, hidHeader), DeviceNotice::ArrivalHid);
    EXPECT_EQ(of(DBT_DEVICEREMOVECOMPLETE, hidHeader), DeviceNotice::RemovalHid);
    EXPECT_EQ(of(DBT_DEVICEARRIVAL, volumeHeader), DeviceNotice::ArrivalOther);
    EXPECT_EQ(of(DBT_DEVICEREMOVECOMPLETE, port), DeviceNotice::RemovalOther);
    // The USB device's own interface yields no notice, while the volume interface above counts as
    // another device.
    EXPECT_EQ(of(DBT_DEVICEREMOVECOMPLETE, usbHeader), std::nullopt);
    EXPECT_EQ(of(DBT_DEVICEREMOVECOMPLETE, handle), std::nullopt);
    // A query only asks whether a removal may happen and can be refused, so the device is still
    // there.
    EXPECT_EQ(of(DBT_DEVICEQUERYREMOVE, hidHeader), std::nullopt);
    EXPECT_EQ(of(DBT_DEVNODES_CHANGED, hidHeader), std::nullopt);
    EXPECT_EQ(noticeOfDeviceChange(DBT_DEVICEARRIVAL, nullptr), std::nullopt);
}

TEST(DeviceChanges, ASourceRegistersOnItsOwnThreadAndStartsWithNothingWaiting) {
    WindowsNoticeSource source;
    ASSERT_NE(source.waitObject(), nullptr) << "registered for HID interface notices";
    EXPECT_EQ(source.fileDescriptor(), -1);
    // A zero timeout polls the event without blocking, here and in the later checks.
    EXPECT_EQ(::WaitForSingleObject(source.waitObject(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    // A removal, an arrival and a second removal go in, and drain gives back the arrival and then
    // one removal. The repeated notice is kept once, in its later place, so the order still ends
    // with the device gone.
    source.take(DeviceNotice::RemovalHid);
    source.take(DeviceNotice::ArrivalHid);
    source.take(DeviceNotice::RemovalHid);
    EXPECT_EQ(::WaitForSingleObject(source.waitObject(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_EQ(source.drain(), (std::vector<DeviceNotice>{DeviceNotice::ArrivalHid, DeviceNotice::RemovalHid}));
    // drain has to reset the event as well as empty the list, or a waiting loop would wake again
    // for nothing.
    EXPECT_EQ(::WaitForSingleObject(source.waitObject(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(source.drain().empty());
}

// A path of this test's own, so that runs at the same time do not meet.
std::string receiverPath(const char* instance) {
    // The instance word keeps the claims of different tests in one process apart. No device needs
    // to exist at the path: claiming it works, while opening it reports Gone.
    return "\\\\?\\hid#vid_0416&pid_a316&mi_00#test-" + std::to_string(::GetCurrentProcessId()) + "-" + instance +
           "#{4d1e55b2-f16f-11cf-88cb-001111000030}";
}

TEST(Claims, KeepASecondHolderOutWhateverTheCaseOfThePathUntilReleased) {
    NullLog log;
    // Two buses in one process play two programs, which is why the refusal below speaks of another
    // process.
    WindowsHidBus one(log);
    WindowsHidBus other(log);
    const std::string path = receiverPath("claims");
    std::string upper = path;
    // Changes ASCII letters alone, independent of the locale: 'a' is 97, and 97 - 32 = 65 is 'A'.
    // Digits and punctuation stay as they are.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });

    ClaimAttempt first = one.claim(path);
    ASSERT_EQ(first.status, ClaimStatus::Claimed) << first.detail;
    const ClaimAttempt second = other.claim(upper);
    EXPECT_EQ(second.status, ClaimStatus::Busy);
    // The message quotes the path as the caller spelled it, not in a folded form.
    EXPECT_EQ(second.detail, upper + " is in use by another process");
    EXPECT_EQ(other.claim(receiverPath("another")).status, ClaimStatus::Claimed);
    // Another thread's claim is kept out too: the claim is no thread's own.
    std::thread([&] { EXPECT_EQ(other.claim(path).status, ClaimStatus::Busy); }).join();

    // The claim lives in the attempt's claim member, so resetting it frees the path while both
    // buses still exist.
    first.claim.reset();
    EXPECT_EQ(other.claim(upper).status, ClaimStatus::Claimed);
}

TEST(Claims, AnOpenOfAPathThatIsNotThereIsGoneAndHoldsNoClaim) {
    NullLog log;
    WindowsHidBus bus(log);
    const std::string path = receiverPath("absent");
    const NodeOpening opening = bus.openClaimed(path);
    EXPECT_EQ(opening.status, ClaimStatus::Gone) << opening.detail;
    // rfind with position 0 can match only at the start, so this tests that the detail begins with
    // the path and a colon.
    EXPECT_EQ(opening.detail.rfind(path + ": ", 0), 0U) << opening.detail;
    // The failed opening is still in scope here, so a claim kept inside it would make this attempt
    // Busy.
    EXPECT_EQ(bus.claim(path).status, ClaimStatus::Claimed) << "the failed open let its claim go";
}

// The handler routine is called directly, since a real console event would also reach the test
// process. TRUE tells Windows the event is handled, and FALSE passes it to the next handler.
TEST(ConsoleStops, AreCountedAndSignalledAndHeldOnlyByOneInstance) {
    EXPECT_EQ(consoleStopRoutine(CTRL_C_EVENT), FALSE) << "without an instance the system's handling follows";
    {
        ConsoleStop stop;
        ASSERT_TRUE(stop.valid()) << stop.error();
        ConsoleStop second;
        EXPECT_FALSE(second.valid());
        EXPECT_EQ(::WaitForSingleObject(stop.event(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
        EXPECT_EQ(consoleStopRoutine(CTRL_C_EVENT), TRUE);
        EXPECT_EQ(consoleStopRoutine(CTRL_BREAK_EVENT), TRUE);
        EXPECT_EQ(::WaitForSingleObject(stop.event(), 0), static_cast<DWORD>(WAIT_OBJECT_0));
        // Two requests came in before this call, so it returns 2. It also clears the count and the
        // event, which the next two lines check.
        EXPECT_EQ(stop.take(), 2);
        EXPECT_EQ(::WaitForSingleObject(stop.event(), 0), static_cast<DWORD>(WAIT_TIMEOUT));
        EXPECT_EQ(stop.take(), 0);
    }
    // Leaving the block destroyed the instance, so the routine is back to declining events.
    EXPECT_EQ(consoleStopRoutine(CTRL_C_EVENT), FALSE);
}

// Windows ends the process once the handler for a closed console returns. The routine therefore
// blocks until finished() is called, and the extra thread plays the system's handler thread so
// that this one can go on.
TEST(ConsoleStops, AClosedConsoleIsHeldUntilTheProgramHasStopped) {
    ConsoleStop stop;
    ASSERT_TRUE(stop.valid());
    std::atomic<bool> returned{false};
    std::thread system([&] {
        consoleStopRoutine(CTRL_CLOSE_EVENT);
        returned = true;
    });
    ASSERT_EQ(::WaitForSingleObject(stop.event(), 10000), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_FALSE(returned) << "the handler returned while the program was still stopping";
    EXPECT_EQ(stop.take(), 1);
    // This must come before the join, because the thread is still inside the routine until then.
    stop.finished();
    system.join();
    EXPECT_TRUE(returned);
}

// A message pipe whose client end stands in for a HID device's handle, open
// for overlapped I/O as the bus opens a receiver; the test plays the device
// on the server end.
class PipedDevice {
public:
    // Message mode keeps each write as one unit, much as a HID device delivers whole reports. The
    // pipe allows a single instance, so the process ID and a running number keep the names
    // distinct. The server end is not overlapped, so its calls block.
    PipedDevice() {
        name_ = L"\\\\.\\pipe\\receiver-updater-test-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                std::to_wstring(++count());
        server_.reset(::CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE,
                                         1, 4096, 4096, 0, nullptr));
    }
    // The client opens first on purpose. The server's connect call blocks, so on this single
    // thread it would wait forever if no client were there yet.
    UniqueHandle connect() {
        UniqueHandle client(::CreateFileW(name_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_FLAG_OVERLAPPED, nullptr));
        if (client) {
            ::ConnectNamedPipe(server_.get(), nullptr);  // ERROR_PIPE_CONNECTED: the client is there already
        }
        return client;
    }
    // One report from the device.
    void send(std::uint8_t first) {
        // Byte 0 stays zero as the report ID, and the caller's value goes into byte 1, where the
        // tests look for it.
        std::array<std::uint8_t, kReportSize> report{};
        report[1] = first;
        DWORD written = 0;
        ::WriteFile(server_.get(), report.data(), static_cast<DWORD>(report.size()), &written, nullptr);
    }
    // Blocks until a message comes. The buffer is larger than the pipe tests' reports, so the size
    // returned is what was really sent, and a failed read gives an empty vector.
    std::vector<std::uint8_t> receive() {
        std::vector<std::uint8_t> bytes(4096);
        DWORD count = 0;
        if (!::ReadFile(server_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr)) {
            count = 0;
        }
        bytes.resize(count);
        return bytes;
    }
    // Closing the server end makes the client's outstanding read end with an error.
    void unplug() { server_.reset(); }

private:
    // Shared by every PipedDevice in the process. It is a plain int, so devices have to be made on
    // one thread at a time.
    static int& count() {
        static int made = 0;
        return made;
    }
    std::wstring name_;
    UniqueHandle server_;
};

struct HandleOverPipe : testing::Test {
    PipedDevice device;
    // Manual reset matters: the event stays signalled after a wait has seen it, so the stop test
    // can wait on it twice after setting it once.
    UniqueHandle stop = makeManualResetEvent();
    NullLog log;
    std::unique_ptr<WindowsHidHandle> open() {
        UniqueHandle client = device.connect();
        EXPECT_TRUE(client.valid());
        // Ownership of the client end passes to the handle under test, while the fixture keeps the
        // server end.
        return std::make_unique<WindowsHidHandle>(std::move(client), HidAttributes{0x0416, 0xA316, 0x0100}, "", "pipe",
                                                  log);
    }
};

TEST_F(HandleOverPipe, WritesAWholeReportAndReadsTheAnswerIntoTheCallersBufferWhenItCompletes) {
    const auto handle = open();
    const std::array<std::uint8_t, 3> shortReport{0, 0xA6, 0x01};
    const IoStatus written = handle->startWrite(shortReport);
    // An overlapped write may finish at once or later, and both are right. The wait that follows
    // has to succeed in either case.
    ASSERT_TRUE(written == IoStatus::Done || written == IoStatus::Pending);
    EXPECT_TRUE(handle->waitWrite(5s));
    const std::vector<std::uint8_t> sent = device.receive();
    ASSERT_EQ(sent.size(), kReportSize) << "filled to the report's size";
    EXPECT_EQ(sent[1], 0xA6);
    EXPECT_EQ(sent[2], 0x01);
    EXPECT_TRUE(std::all_of(sent.begin() + 3, sent.end(), [](std::uint8_t b) { return b == 0; }));

    std::array<std::uint8_t, kReportSize> answer{};
    // The filler differs from the answer's bytes, so an early write into the buffer would show.
    answer.fill(0xEE);
    ASSERT_EQ(handle->startRead(answer).status, IoStatus::Pending);
    // A wait that runs out leaves the read in flight. The later wait collects that same read
    // without starting another.
    EXPECT_EQ(handle->waitRead(0ms).status, IoStatus::Pending);
    EXPECT_EQ(answer[1], 0xEE) << "nothing is written into the buffer before the read completes";
    device.send(0x5A);
    const IoResult read = handle->waitRead(10s);
    ASSERT_EQ(read.status, IoStatus::Done);
    EXPECT_EQ(read.count, kReportSize);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(answer[1], 0x5A);
}

TEST_F(HandleOverPipe, TheStopEventEndsAnAnswerWaitAtOnce) {
    const auto handle = open();
    std::array<std::uint8_t, kReportSize> answer{};
    ASSERT_EQ(handle->startRead(answer).status, IoStatus::Pending);
    EXPECT_EQ(handle->waitReadOrStop(0ms, StopEvent::readableDescriptor(3)), std::nullopt)
        << "a descriptor is no stop a Windows wait can watch";
    ::SetEvent(stop.get());
    // Were the stop event not waited on, this would wait out the whole limit.
    const std::optional<IoResult> stopped =
        handle->waitReadOrStop(std::chrono::hours(1), StopEvent::eventHandle(stop.get()));
    ASSERT_TRUE(stopped);
    // Pending means the stop ended the wait but not the read, which is still there to take the
    // answer sent next.
    EXPECT_EQ(stopped->status, IoStatus::Pending);
    device.send(0x77);
    // Both the read and the stop event are ready now, so this checks which of them is told first.
    const std::optional<IoResult> answered = handle->waitReadOrStop(10s, StopEvent::eventHandle(stop.get()));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, IoStatus::Done) << "an answer that came is told before the stop";
    EXPECT_EQ(answer[1], 0x77);
}

TEST_F(HandleOverPipe, ACancelledReadNeverTouchesItsBufferAndTheNextReadGetsWhatCameAfter) {
    const auto handle = open();
    std::array<std::uint8_t, kReportSize> old{};
    old.fill(0xEE);
    ASSERT_EQ(handle->startRead(old).status, IoStatus::Pending);
    // The cancel comes before the report is sent, so the abandoned read must neither consume the
    // report nor write into its old buffer.
    handle->cancelIo();
    device.send(0x42);
    std::array<std::uint8_t, kReportSize> fresh{};
    const IoResult started = handle->startRead(fresh);
    // The report may already be waiting in the pipe, so the new read can complete at once. A wait
    // is needed only if it is pending.
    const IoResult read = started.status == IoStatus::Pending ? handle->waitRead(10s) : started;
    ASSERT_EQ(read.status, IoStatus::Done);
    EXPECT_EQ(fresh[1], 0x42);
    EXPECT_TRUE(std::all_of(old.begin(), old.end(), [](std::uint8_t b) { return b == 0xEE; }));
}

TEST_F(HandleOverPipe, AFailedTransferIsAFailureAndAWaitWithoutAReadFails) {
    const auto handle = open();
    std::array<std::uint8_t, kReportSize> answer{};
    EXPECT_EQ(handle->waitRead(0ms).status, IoStatus::Failed) << "no read was started";
    ASSERT_EQ(handle->startRead(answer).status, IoStatus::Pending);
    device.unplug();  // a pipe's end says ERROR_BROKEN_PIPE: no removal of a device
    EXPECT_EQ(handle->waitRead(10s).status, IoStatus::Failed);
    EXPECT_EQ(handle->startWrite({}), IoStatus::Failed) << "an empty report";
}

}  // namespace
}  // namespace updater
