#include "Rig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

namespace updater {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// These are literal numbers and not IspCommand values. A changed code there makes the command
// lists differ, where shared constants would change both sides of the comparison at once.
constexpr std::uint32_t kSync = 0xA4;
constexpr std::uint32_t kVersion = 0xA6;
constexpr std::uint32_t kDeviceId = 0xB1;
constexpr std::uint32_t kConfig = 0xA2;
constexpr std::uint32_t kFlash = 0xAA;
constexpr std::uint32_t kRun = 0xAB;

// The update run's preconditions for a connect.
// Whatever an earlier exchange left in the link: the connect starts the
// count and chooses its command itself.
void prepareConnect(test::Rig& rig) {
    // Both values are ones a fresh connect would not have. Keeping 77 would show up in the number
    // of the second request, which has to be 2.
    rig.link.sequenceNumber = 77;
    rig.link.currentCommand = 0xC8;
}

// What every failed connect leaves.
void expectDisconnectedWithoutRun(const test::Rig& rig) {
    // The handle must be marked released and also be gone from the count of open handles, and the
    // packet count is back at 1 for the next connect. A run request may not have been written,
    // because the connection was not established.
    EXPECT_FALSE(rig.link.connected);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_EQ(rig.link.sequenceNumber, 1u);
    EXPECT_EQ(rig.bootLoader->runApplicationCount(), 0);
    EXPECT_EQ(rig.handles->open, 0);
}

TEST(Connect, AcceptedVersionsIdentifyTheReceiverAndOldOnesGetTheFlashSize) {
    struct Row {
        const char* name;
        std::uint8_t version;
        std::vector<int> positions;
        std::vector<std::uint32_t> commands;
    };
    // The lists differ only in 9 and 10, the positions for sending the flash size and for awaiting
    // its answer.
    const std::vector<int> withFlashSize = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    const std::vector<int> withoutFlashSize = {2, 3, 4, 5, 6, 7, 8, 11, 13};
    // Versions 34 and 35 stand on either side of the limit for sending the flash size, while 1 and
    // 38 are the ends of the accepted range; 0 and 39 are refused in a later test.
    const std::vector<Row> rows = {
        {"version 1", 1, withFlashSize, {kSync, kSync, kVersion, kDeviceId, kConfig, kFlash}},
        {"version 34", 34, withFlashSize, {kSync, kSync, kVersion, kDeviceId, kConfig, kFlash}},
        {"version 35", 35, withoutFlashSize, {kSync, kSync, kVersion, kDeviceId, kConfig}},
        {"version 38", 38, withoutFlashSize, {kSync, kSync, kVersion, kDeviceId, kConfig}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A first configuration word of zero is a legitimate reading and must not stop the
        // connect, unlike a device ID of zero.
        test::Rig rig({.version = row.version, .deviceId = 0x00A31601, .config0 = 0, .config1 = 0xDEADBEEF});
        prepareConnect(rig);

        EXPECT_TRUE(connectBootLoader(rig.session));
        EXPECT_TRUE(rig.link.connected);
        EXPECT_FALSE(rig.link.deviceHandle.isReleased());
        EXPECT_EQ(rig.progress.history(), row.positions);
        EXPECT_EQ(rig.commands(), row.commands);
        EXPECT_EQ(rig.target.bootLoaderVersion, row.version);
        EXPECT_EQ(rig.target.deviceId, 0x00A31601u);
        EXPECT_EQ(rig.target.config0, 0u);
        EXPECT_EQ(rig.target.config1, 0xDEADBEEFu);
        // The flash size is filled in for every row, including versions 35 and 38, to which it is
        // not sent.
        EXPECT_EQ(rig.target.flashSize, 0x11000u);
        // The current command stays at the last one the connect chose, so it depends on whether
        // the flash size step ran. The synchronisations do not show in it.
        EXPECT_EQ(rig.link.currentCommand, row.version < 35 ? kFlash : kConfig);
        // The connect's wait, in slices with the host's events handled
        // after each; the answers come at once, so nothing else waits.
        EXPECT_EQ(rig.clock.slept(), kConnectWait);
        EXPECT_THAT(rig.clock.sleeps(), Each(kWaitSlice));
        // Together with the two checks above, this needs the connect's wait to be a whole multiple
        // of the slice. A remainder would add a shorter sleep.
        EXPECT_EQ(rig.pump.calls(), kConnectWait / kWaitSlice);
    }
}

TEST(Connect, SetFlashSizeCarriesTheFlashSizeLittleEndian) {
    test::Rig rig({.version = 34});
    prepareConnect(rig);
    ASSERT_TRUE(connectBootLoader(rig.session));

    const auto flash = rig.requestsWith(IspCommand::SetFlashSize);
    ASSERT_EQ(flash.size(), 1u);
    // The payload starts at byte 8, behind the command and the packet number. 0x11000 is
    // 0x00011000, so its lowest byte 00 comes first, then 10, 01 and 00.
    EXPECT_THAT(std::span(flash[0].packet).subspan(8, 4), ElementsAre(0x00, 0x10, 0x01, 0x00));
    EXPECT_EQ(rig.bootLoader->flashSizeReceived(), 0x11000u);
}

TEST(Connect, RejectedVersionOrDeviceIdEndsTheConnectWithoutAnExchangeError) {
    struct Row {
        const char* name;
        sim::Settings settings;
        int position;
    };
    // The position tells which answer was turned down: 4 is the version step and 5 the device ID
    // step.
    const std::vector<Row> rows = {
        {"version 0", {.version = 0}, 4},
        {"version 39", {.version = 39}, 4},
        {"version 255", {.version = 255}, 4},
        {"device ID 0", {.version = 38, .deviceId = 0}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig(row.settings);
        prepareConnect(rig);

        EXPECT_FALSE(connectBootLoader(rig.session));
        EXPECT_EQ(rig.progress.position(), row.position);
        // The exchange itself succeeded and only its content was refused, so a caller cannot learn
        // the reason from the last error; the result and the position have to tell it.
        EXPECT_EQ(rig.link.lastError, IspError::Ok);
        expectDisconnectedWithoutRun(rig);
    }
}

TEST(Connect, EachFailingStepLeavesItsPositionAndError) {
    struct Row {
        const char* name;
        std::uint8_t version;
        std::vector<sim::ArmedFault> faults;
        int position;
        IspError error;
        std::vector<std::uint32_t> commands;
    };
    using sim::Fault;
    const std::vector<Row> rows = {
        {"first and second synchronisation",
         38,
         {{Fault::NoAnswer, 1}, {Fault::ShortAnswer, 2}},
         2,
         IspError::ShortAnswer,
         {kSync, kSync}},
        {"third synchronisation", 38, {{Fault::WrongEcho, 2}}, 3, IspError::EchoMismatch, {kSync, kSync}},
        {"third after a failed first",
         38,
         {{Fault::NoAnswer, 1}, {Fault::NoAnswer, 3}},
         3,
         IspError::Timeout,
         {kSync, kSync, kSync}},
        {"GetVersion", 38, {{Fault::ShortAnswer, 3}}, 4, IspError::ShortAnswer, {kSync, kSync, kVersion}},
        {"GetDeviceId", 38, {{Fault::WrongEcho, 4}}, 5, IspError::EchoMismatch, {kSync, kSync, kVersion, kDeviceId}},
        {"ReadConfig", 38, {{Fault::ReadFails, 5}}, 6, IspError::Timeout, {kSync, kSync, kVersion, kDeviceId, kConfig}},
        {"SetFlashSize send",
         34,
         {{Fault::WritePending, 6}},
         9,
         IspError::WriteUnfinished,
         {kSync, kSync, kVersion, kDeviceId, kConfig, kFlash}},
        {"SetFlashSize answer",
         34,
         {{Fault::NoAnswer, 6}},
         10,
         IspError::Timeout,
         {kSync, kSync, kVersion, kDeviceId, kConfig, kFlash}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig({.version = row.version});
        for (const sim::ArmedFault& fault : row.faults) {
            rig.bootLoader->arm(fault);
        }
        prepareConnect(rig);

        EXPECT_FALSE(connectBootLoader(rig.session));
        EXPECT_EQ(rig.progress.position(), row.position);
        EXPECT_EQ(rig.link.lastError, row.error) << errorName(rig.link.lastError);
        EXPECT_EQ(rig.commands(), row.commands);
        expectDisconnectedWithoutRun(rig);
    }
}

TEST(Connect, ASecondSynchronisationAttemptRescuesTheConnect) {
    test::Rig rig;
    rig.bootLoader->arm({sim::Fault::NoAnswer, 1});
    prepareConnect(rig);
    const std::uint32_t started = rig.clock.now();

    EXPECT_TRUE(connectBootLoader(rig.session));
    // The repeat reports no position of its own, so the history goes from 2 straight to 3.
    EXPECT_THAT(std::span(rig.progress.history()).first(2), ElementsAre(2, 3));
    const std::vector<std::uint32_t> commands = rig.commands();
    EXPECT_THAT(std::span(commands).first(4), ElementsAre(kSync, kSync, kSync, kVersion));
    // The second attempt carries the number the lost answer should have had.
    EXPECT_EQ(rig.bootLoader->requests()[1].number, 2u);
    // The lost first answer costs its full time-out of 5000 ms before the repeat is sent.
    EXPECT_GT(rig.clock.now() - started, 5000u);
}

TEST(Connect, AReceiverThatNeverAnswersIsGivenUpAfterTwoAttempts) {
    test::Rig rig;
    rig.bootLoader->arm({sim::Fault::NoAnswer, 1});
    rig.bootLoader->arm({sim::Fault::NoAnswer, 2});
    prepareConnect(rig);
    const std::uint32_t started = rig.clock.now();

    EXPECT_FALSE(connectBootLoader(rig.session));
    const std::uint32_t elapsed = rig.clock.now() - started;
    // Two time-outs of 5000 ms make 10000. The upper bound leaves 200 ms for everything else, so a
    // third attempt could not fit.
    EXPECT_GT(elapsed, 10000u);
    EXPECT_LT(elapsed, 10200u);
    EXPECT_THAT(rig.progress.history(), ElementsAre(2));
}

TEST(Identify, ReadsTheReceiversFactsAndLeavesItInTheBootLoaderEvenForAnOldVersion) {
    // Version 34 would be sent its flash size by a full connect, so it shows that identifying
    // stops before that step.
    for (const std::uint8_t version : {std::uint8_t{34}, std::uint8_t{38}}) {
        SCOPED_TRACE(version);
        test::Rig rig({.version = version, .deviceId = 0x00A31601, .config0 = 0x12345678, .config1 = 0xDEADBEEF});
        prepareConnect(rig);
        // Identifying has to clear this mark. If it stayed set, the disconnect below would send a
        // run request and the receiver would leave its boot loader.
        rig.link.connected = true;  // whatever an earlier run left

        ASSERT_TRUE(identifyBootLoader(rig.session));
        EXPECT_FALSE(rig.link.connected);
        EXPECT_EQ(rig.target.bootLoaderVersion, version);
        EXPECT_EQ(rig.target.deviceId, 0x00A31601u);
        EXPECT_EQ(rig.target.config0, 0x12345678u);
        EXPECT_EQ(rig.target.config1, 0xDEADBEEFu);

        disconnectBootLoader(rig.session);
        // Only reading requests: no flash size, no application start.
        EXPECT_THAT(rig.commands(), ElementsAre(kSync, kSync, kVersion, kDeviceId, kConfig));
        EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    }
}

TEST(Disconnect, AfterAConnectTellsTheBootLoaderToRunTheApplication) {
    test::Rig rig;
    prepareConnect(rig);
    ASSERT_TRUE(connectBootLoader(rig.session));
    // Taken before disconnecting, which puts the count back to 1. The run request must carry this
    // number, continuing the connection's count.
    const std::uint32_t reached = rig.link.sequenceNumber;

    disconnectBootLoader(rig.session);
    const auto runs = rig.requestsWith(IspCommand::RunApplication);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].number, reached);
    EXPECT_EQ(rig.commands().back(), kRun);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_EQ(rig.handles->open, 0);
    EXPECT_EQ(rig.link.sequenceNumber, 1u);
    EXPECT_FALSE(rig.link.connected);

    // Again: nothing more is written.
    rig.link.sequenceNumber = 9;
    // The mark is set by hand while the handle is already released. The run count stays at 1, so a
    // stale mark alone does not cause a write, yet the count and the mark are still put right.
    rig.link.connected = true;
    disconnectBootLoader(rig.session);
    EXPECT_EQ(rig.bootLoader->runApplicationCount(), 1);
    EXPECT_EQ(rig.link.sequenceNumber, 1u);
    EXPECT_FALSE(rig.link.connected);
}

TEST(Disconnect, AnOpenLinkThatIsNotConnectedIsClosedSilently) {
    test::Rig rig;
    disconnectBootLoader(rig.session);
    // Without the connected mark no request goes out, not even a run request, but the handle is
    // closed all the same.
    EXPECT_THAT(rig.bootLoader->requests(), IsEmpty());
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_EQ(rig.handles->open, 0);
}

TEST(Disconnect, ANullHandleBecomesInvalidAndTheRunRequestSimplyFails) {
    test::Rig rig;
    // reset() leaves an empty handle, a different state from a released one. Disconnecting has to
    // turn it into the released state and tidy the link even though the run request has no device
    // to go to.
    rig.link.deviceHandle.reset();
    rig.link.connected = true;
    rig.link.sequenceNumber = 12;

    disconnectBootLoader(rig.session);
    EXPECT_TRUE(rig.link.deviceHandle.isReleased());
    EXPECT_EQ(rig.link.sequenceNumber, 1u);
    EXPECT_FALSE(rig.link.connected);
    EXPECT_THAT(rig.bootLoader->requests(), IsEmpty());
}

}  // namespace
}  // namespace updater
