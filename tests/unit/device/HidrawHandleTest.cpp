// The hidraw handle over a descriptor that stands in for a node: one end of
// a packet socket pair, whose other end plays the receiver (each datagram one
// report without its ID, the end closed as a removed device hangs up). What
// is framed how, what says Gone, and which writes make no thread.

#include "FakeHost.h"
#include "HidrawHandle.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <optional>
#include <thread>
#include <vector>

namespace updater {
namespace {

using std::chrono::milliseconds;

// How long a test waits for what another thread does: generous, for a loaded
// machine; a passing test waits only as long as the thread needs.
constexpr milliseconds kThreadPatience{30000};

struct NodePair {
    UniqueFd node;      // the handle's end, non-blocking as a node the bus opened
    UniqueFd receiver;  // the test's end
};

NodePair nodePair() {
    int ends[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
        ADD_FAILURE() << "socketpair: " << std::strerror(errno);
        return {};
    }
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    return {UniqueFd(ends[0]), UniqueFd(ends[1])};
}

std::size_t threadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

void send(const UniqueFd& end, std::size_t length) {
    std::vector<std::uint8_t> data(length);
    std::iota(data.begin(), data.end(), std::uint8_t{1});
    ASSERT_EQ(::send(end.get(), data.data(), data.size(), 0), static_cast<ssize_t>(length));
}

class HidrawHandleTest : public testing::Test {
protected:
    // A write to a socket whose peer has gone would end the test process;
    // a hidraw node never raises it.
    void SetUp() override { ::signal(SIGPIPE, SIG_IGN); }

    std::unique_ptr<HidrawHandle> make() {
        NodePair pair = nodePair();
        receiver = std::move(pair.receiver);
        return std::make_unique<HidrawHandle>(std::move(pair.node), HidrawFacts{}, "/dev/hidraw9", log);
    }

    RecordingLog log;
    UniqueFd receiver;
};

TEST(NodeErrors, SayGoneOnlyForADeviceThatWasRemoved) {
    struct Row {
        int error;
        bool hungUp;
        IoStatus status;
    };
    const Row rows[] = {
        {ENODEV, false, IoStatus::Gone},     // hidraw's write after the removal
        {ESHUTDOWN, false, IoStatus::Gone},  // the device went under a transfer
        {EIO, true, IoStatus::Gone},         // hidraw's read after the removal: the node hung up
        {EIO, false, IoStatus::Failed},      // a transfer that failed on a device still there
        {EPROTO, true, IoStatus::Gone},      // a write under way as the USB device was pulled
        {EPROTO, false, IoStatus::Failed},
        {ETIMEDOUT, false, IoStatus::Failed},  // a device that did not take the report in time
        {EPIPE, true, IoStatus::Failed},       // a stalled endpoint
    };
    for (const Row& row : rows) {
        EXPECT_EQ(statusOfNodeError(row.error, row.hungUp), row.status) << std::strerror(row.error) << row.hungUp;
    }
}

TEST_F(HidrawHandleTest, AReportReadCarriesTheReportIdZeroInByte0AndCountsIt) {
    struct Row {
        std::size_t sent;
        std::size_t counted;
    };
    for (const Row row : {Row{64, kReportSize}, Row{10, 11}}) {
        SCOPED_TRACE(row.sent);
        auto handle = make();
        std::array<std::uint8_t, kReportSize> buffer{};
        buffer.fill(0xEE);
        EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Pending);
        EXPECT_EQ(handle->waitRead(milliseconds(0)).status, IoStatus::Pending);
        send(receiver, row.sent);
        const IoResult read = handle->waitRead(kThreadPatience);
        ASSERT_EQ(read.status, IoStatus::Done);
        EXPECT_EQ(read.count, row.counted);
        EXPECT_EQ(buffer[0], 0);
        EXPECT_EQ(buffer[1], 1);
        EXPECT_EQ(buffer[row.sent], row.sent) << "the data follows the report ID";
    }
}

TEST_F(HidrawHandleTest, ANodeThatHungUpIsGoneAfterWhatArrivedBeforeAndForEveryLaterCall) {
    auto handle = make();
    send(receiver, 64);
    receiver.reset();  // the device is removed
    std::array<std::uint8_t, kReportSize> buffer{};

    handle->startRead(buffer);
    const IoResult arrived = handle->waitRead(milliseconds(0));
    EXPECT_EQ(arrived.status, IoStatus::Done) << "a report that came before the removal is still read";
    EXPECT_EQ(arrived.count, kReportSize);
    handle->startRead(buffer);
    EXPECT_EQ(handle->waitRead(milliseconds(0)).status, IoStatus::Gone);
    EXPECT_EQ(handle->startRead(buffer).status, IoStatus::Gone);
    EXPECT_EQ(handle->waitRead(milliseconds(0)).status, IoStatus::Gone);
    EXPECT_EQ(handle->startWrite(buffer), IoStatus::Gone);
    EXPECT_NE(log.text().find("/dev/hidraw9"), std::string::npos) << log.text();
}

TEST_F(HidrawHandleTest, AWaitEndsAtTheHangUpNotAtItsLimit) {
    auto handle = make();
    std::array<std::uint8_t, kReportSize> buffer{};
    ASSERT_EQ(handle->startRead(buffer).status, IoStatus::Pending);
    std::thread removal([&] { receiver.reset(); });
    // Bounded by the test's patience only: a wait that ignored the hang-up
    // would run the whole of it and then be Pending.
    EXPECT_EQ(handle->waitRead(kThreadPatience).status, IoStatus::Gone);
    removal.join();
}

TEST_F(HidrawHandleTest, AWaitThatWatchesTheStopEndsWhenItIsSignalledButReadsAReportThatCameFirst) {
    auto handle = make();
    const UniqueFd stop(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    ASSERT_TRUE(stop.valid());
    std::array<std::uint8_t, kReportSize> buffer{};
    ASSERT_EQ(handle->startRead(buffer).status, IoStatus::Pending);
    EXPECT_EQ(handle->waitReadOrStop(milliseconds(0), StopEvent{}), std::nullopt) << "no descriptor to watch";

    const auto start = std::chrono::steady_clock::now();
    std::thread stopper([&] {
        const std::uint64_t one = 1;
        EXPECT_EQ(::write(stop.get(), &one, sizeof one), static_cast<ssize_t>(sizeof one));
    });
    const std::optional<IoResult> stopped =
        handle->waitReadOrStop(kThreadPatience, StopEvent::readableDescriptor(stop.get()));
    stopper.join();
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->status, IoStatus::Pending);
    // A wait that ignored the stop would have run its whole limit.
    EXPECT_LT(std::chrono::steady_clock::now() - start, kThreadPatience);

    send(receiver, 64);
    const std::optional<IoResult> answered =
        handle->waitReadOrStop(kThreadPatience, StopEvent::readableDescriptor(stop.get()));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, IoStatus::Done) << "the report is read before the stop is told";
    EXPECT_EQ(answered->count, kReportSize);
}

// The wait set keeps the stop it watched last: a wait must still watch only
// the stop it is given (none, or another one), or a stop thrown for an
// earlier wait would end every later one at once.
TEST_F(HidrawHandleTest, AWaitWatchesOnlyTheStopItIsGiven) {
    const UniqueFd earlier(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    const UniqueFd later(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    ASSERT_TRUE(earlier.valid() && later.valid());
    const std::uint64_t one = 1;
    ASSERT_EQ(::write(earlier.get(), &one, sizeof one), static_cast<ssize_t>(sizeof one));
    for (const bool watchesAnother : {false, true}) {
        SCOPED_TRACE(watchesAnother ? "then a wait on another stop" : "then a wait on no stop");
        auto handle = make();
        std::array<std::uint8_t, kReportSize> buffer{};
        ASSERT_EQ(handle->startRead(buffer).status, IoStatus::Pending);
        const std::optional<IoResult> stopped =
            handle->waitReadOrStop(kThreadPatience, StopEvent::readableDescriptor(earlier.get()));
        ASSERT_TRUE(stopped);
        ASSERT_EQ(stopped->status, IoStatus::Pending);

        // The report comes after the next wait has begun: a wait still
        // watching the earlier stop would end at once, Pending.
        std::thread answer([&] {
            std::this_thread::sleep_for(milliseconds(50));
            send(receiver, 64);
        });
        const IoResult read = watchesAnother
                                  ? handle->waitReadOrStop(kThreadPatience, StopEvent::readableDescriptor(later.get()))
                                        .value_or(IoResult{IoStatus::Failed, 0})
                                  : handle->waitRead(kThreadPatience);
        answer.join();
        EXPECT_EQ(read.status, IoStatus::Done);
    }
}

TEST_F(HidrawHandleTest, AWriteIsTheWhole65ByteReportMadeOnTheCallerWithNoThread) {
    const std::size_t before = threadCount();
    auto handle = make();
    std::array<std::uint8_t, kReportSize> report{};
    report[1] = 0xA6;
    report[64] = 0x5A;

    EXPECT_EQ(handle->startWrite(report), IoStatus::Done);
    EXPECT_EQ(threadCount(), before);
    std::array<std::uint8_t, kReportSize + 1> received{};
    ASSERT_EQ(::recv(receiver.get(), received.data(), received.size(), 0), static_cast<ssize_t>(kReportSize));
    EXPECT_TRUE(std::equal(report.begin(), report.end(), received.begin()));
}

}  // namespace
}  // namespace updater
