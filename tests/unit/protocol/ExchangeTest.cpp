#include "Rig.h"
#include "ScriptedHidHandle.h"
#include "host/StopSwitch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/Wait.h"

#include <cstdint>
#include <limits>

namespace updater {
namespace {

using ::testing::IsEmpty;

// A link whose handle plays a scripted conversation.
struct ChatLink {
    // The handle and the test share the conversation. The handle plays it, and the test can still
    // ask afterwards whether the code departed from the script.
    explicit ChatLink(std::vector<ChatStep> steps) : chat(std::make_shared<Chat>(std::move(steps))) {
        link.deviceHandle.assign(std::make_unique<ScriptedHidHandle>(chat));
    }
    // Starts at 5000 ms and moves by 1 ms per look, so a wait that watches the tick count reaches
    // its limit without real time passing.
    FakeClock clock{5000, 1};
    FakeMessagePump pump;
    IspLink link;
    std::shared_ptr<Chat> chat;
};

// The request carries number 7, so the answer that matches it carries 8.
const Packet kGetVersionAt7 = chat::request(0xA6, 7);

// The number goes up once for the request and once more for an answer that carries the expected
// number: 7 becomes 8, then 9. A short answer or a wrong echo still counts as the second step,
// while a time-out or a failed write stays at 8.
struct ExchangeRow {
    const char* name;
    ChatWrite write;
    std::vector<ChatRead> reads;
    bool result;
    IspError error;
    std::uint32_t numberAfter;  // the request was begun at 7
};

TEST(Exchange, EveryOutcomeLeavesItsResultErrorAndNumber) {
    const std::vector<ExchangeRow> rows = {
        {"a good answer", ChatWrite::Done, {chat::answerTo(kGetVersionAt7)}, true, IspError::Ok, 9},
        {"a write taken within the wait", ChatWrite::Pending, {chat::answerTo(kGetVersionAt7)}, true, IspError::Ok, 9},
        {"a refused write", ChatWrite::Refused, {}, false, IspError::WriteRefused, 8},
        {"a write still pending after the wait", ChatWrite::Stuck, {}, false, IspError::WriteUnfinished, 8},
        {"a refused read", ChatWrite::Done, {chat::refusedRead()}, false, IspError::ReadFailed, 8},
        {"no answer at all", ChatWrite::Done, {}, false, IspError::Timeout, 8},
        {"a read that fails after it was under way",
         ChatWrite::Done,
         {chat::failingRead()},
         false,
         IspError::Timeout,
         8},
        {"an answer of 64 bytes",
         ChatWrite::Done,
         {chat::shortAnswerTo(kGetVersionAt7)},
         false,
         IspError::ShortAnswer,
         9},
        {"the right number with an echo off by one",
         ChatWrite::Done,
         {chat::answerTo(kGetVersionAt7, {}, 1, 1)},
         false,
         IspError::EchoMismatch,
         9},
        {"an echo that differs in its high byte only",
         ChatWrite::Done,
         {chat::answerTo(kGetVersionAt7, {}, 1, 0x100)},
         false,
         IspError::EchoMismatch,
         9},
        {"only answers with earlier numbers",
         ChatWrite::Done,
         {chat::answerTo(kGetVersionAt7, {}, 0), chat::answerTo(kGetVersionAt7, {}, -1)},
         false,
         IspError::Timeout,
         8},
        {"a number that differs in its high bits only",
         ChatWrite::Done,
         {chat::answerTo(kGetVersionAt7, {}, 1 + 0x01000000)},
         false,
         IspError::Timeout,
         8},
        {"a late answer before the right one",
         ChatWrite::Done,
         {chat::answerTo(kGetVersionAt7, {}, 0), chat::answerTo(kGetVersionAt7, {38})},
         true,
         IspError::Ok,
         9},
        {"reads of zero bytes before the answer",
         ChatWrite::Done,
         {chat::zeroByteRead(), chat::zeroByteRead(), chat::answerTo(kGetVersionAt7, {38})},
         true,
         IspError::Ok,
         9},
    };
    for (const ExchangeRow& row : rows) {
        SCOPED_TRACE(row.name);
        ChatLink chat({ChatStep{kGetVersionAt7, row.write, row.reads}});
        chat.link.sequenceNumber = 7;
        chat.link.inputReport.fill(0xEE);
        const std::uint32_t started = chat.clock.now();

        EXPECT_EQ(sendCommand(chat.link, chat.clock, chat.pump, 0xA6), row.result);
        EXPECT_EQ(chat.link.lastError, row.error) << errorName(chat.link.lastError);
        EXPECT_EQ(chat.link.sequenceNumber, row.numberAfter);
        EXPECT_EQ(chat.link.currentCommand, 0xA6u);
        EXPECT_EQ(chat.link.lastChecksum, 0xAD);
        EXPECT_THAT(chat.chat->departures(), IsEmpty());
        if (row.error == IspError::Timeout) {
            EXPECT_GT(chat.clock.now() - started, 5000u);
        }
        if (row.write == ChatWrite::Refused || row.write == ChatWrite::Stuck) {
            EXPECT_EQ(chat.link.inputReport[1], 0xEE) << "a read was issued after a failed write";
        }
        if (row.result) {
            EXPECT_EQ(readLe32(chat.link.answerPacket() + 4), 8u);
        }
    }
}

TEST(Exchange, WithoutAnOpenHandleSendAndReceiveFailWithNoDevice) {
    FakeClock clock;
    FakeMessagePump pump;
    // Covers both states without a device: a handle that was not assigned, and one that was
    // released.
    for (const bool invalid : {false, true}) {
        IspLink link;
        if (invalid) {
            link.deviceHandle.release();
        }
        // A different error is put in before each call, so NoDevice must have been set by that
        // call and not be left over from the one before.
        link.lastError = IspError::Timeout;
        beginRequest(link, 0xA6);
        EXPECT_FALSE(sendPacket(link, clock, pump));
        EXPECT_EQ(link.lastError, IspError::NoDevice);
        link.lastError = IspError::Timeout;
        EXPECT_FALSE(receiveAnswer(link, clock, pump));
        EXPECT_EQ(link.lastError, IspError::NoDevice);
        // The count goes from 1 to 2 for the request and no further, because no answer came.
        EXPECT_EQ(link.sequenceNumber, 2u);
    }
}

TEST(Exchange, SyncPacketNumberRepeatsItsNumberInThePayload) {
    // The number 5 stands in the header and again as a little-endian payload. That is why the
    // checksum below is 0xA4 + 5 + 5 = 0xAE.
    const Packet sync = chat::request(0xA4, 5, {5, 0, 0, 0});
    ChatLink chat({ChatStep{sync, ChatWrite::Done, {chat::answerTo(sync)}}});
    chat.link.sequenceNumber = 5;
    chat.link.currentCommand = 0xA2;

    EXPECT_TRUE(syncPacketNumber(chat.link, chat.clock, chat.pump));
    EXPECT_EQ(chat.link.lastChecksum, 0xAE);
    EXPECT_EQ(chat.link.sequenceNumber, 7u);
    // The current command selects the time-out and the polling pauses, so a synchronisation in the
    // middle of programming has to leave it alone.
    EXPECT_EQ(chat.link.currentCommand, 0xA2u) << "synchronising changed the answer rules";
    EXPECT_THAT(chat.chat->departures(), IsEmpty());
}

TEST(Exchange, RunApplicationIsWrittenAndNothingIsRead) {
    const Packet run = chat::request(0xAB, 5);
    // The script offers an answer, so a read would have something to fetch. The untouched filler
    // in the input report shows that none was made.
    ChatLink chat({ChatStep{run, ChatWrite::Done, {chat::answerTo(run)}}});
    chat.link.sequenceNumber = 5;
    chat.link.currentCommand = 0xA0;
    chat.link.inputReport.fill(0xEE);

    EXPECT_TRUE(sendRunApplication(chat.link, chat.clock, chat.pump));
    EXPECT_EQ(chat.link.inputReport[1], 0xEE);
    // One step only, from 5 to 6: without an answer there is no second one.
    EXPECT_EQ(chat.link.sequenceNumber, 6u);
    EXPECT_EQ(chat.link.currentCommand, 0xA0u);
    EXPECT_TRUE(chat.chat->finished());
    EXPECT_THAT(chat.chat->departures(), IsEmpty());
}

// The fake clock moves 1000 ms per tick-count look, so the exchange looks at
// elapsed times of exactly 1000, 2000, ...; the answer is ready `latency`
// after the write.
struct TimeoutRow {
    const char* name;
    std::uint32_t start;
    std::uint32_t currentCommand;
    std::chrono::milliseconds latency;
    bool answered;
};

TEST(Exchange, TimeOutBoundaries) {
    constexpr std::uint32_t kNearWrap = std::numeric_limits<std::uint32_t>::max() - 2500;
    const std::vector<TimeoutRow> rows = {
        {"an elapsed time equal to 5000 ms is not yet a time-out", 0, 0xA6, std::chrono::milliseconds{6000}, true},
        {"one millisecond later the answer is too late", 0, 0xA6, std::chrono::milliseconds{6001}, false},
        {"a tick count that wraps during the wait is harmless", kNearWrap, 0xA6, std::chrono::milliseconds{6000}, true},
        {"and times out as usual across the wrap", kNearWrap, 0xA6, std::chrono::milliseconds{6001}, false},
        {"while programming 20000 ms equal is not a time-out", 0, 0xA0, std::chrono::milliseconds{21000}, true},
        {"while programming 20001 ms is", 0, 0xA0, std::chrono::milliseconds{21001}, false},
        {"0xC3 takes the long time-out too", 0, 0xC3, std::chrono::milliseconds{21000}, true},
        {"while setting the flash size the short one", 0, 0xAA, std::chrono::milliseconds{6001}, false},
    };
    for (const TimeoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        rig.clock = FakeClock(row.start, 1000);
        CarrierSettings carrier = test::withLatency(row.latency);
        carrier.waitsAdvanceClock = false;  // only the tick-count looks move the time
        rig.open(carrier);
        rig.link.currentCommand = row.currentCommand;

        EXPECT_EQ(syncPacketNumber(rig.link, rig.clock, rig.pump), row.answered);
        EXPECT_EQ(rig.link.lastError, row.answered ? IspError::Ok : IspError::Timeout);
        EXPECT_EQ(rig.link.sequenceNumber, row.answered ? 3u : 2u);
        EXPECT_THAT(rig.clock.sleeps(), IsEmpty());
    }
}

TEST(Exchange, OnlyTheAnswerToTheFirstDataPacketIsPolledWithPauses) {
    struct Row {
        const char* name;
        std::uint32_t currentCommand;
        std::uint32_t requestNumber;
        std::size_t pauses;
    };
    // The counter is already one past the request while the answer is awaited, so request 3 waits
    // with the counter at 4. Both that number and the programming command are needed for the
    // pauses: the other two rows each change one of them.
    const std::vector<Row> rows = {
        {"programming, answer awaited with the counter at 4", 0xA0, 3, 5},
        {"programming, any other number", 0xA0, 5, 0},
        {"connecting, counter at 4", 0xA6, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        // Time moves only by the pauses, and by a step when there are none.
        rig.clock.setStepPerTick(row.pauses > 0 ? 0 : 1);
        CarrierSettings carrier = test::withLatency(std::chrono::milliseconds{50});
        carrier.waitsAdvanceClock = false;
        rig.open(carrier);
        rig.link.currentCommand = row.currentCommand;
        rig.link.sequenceNumber = row.requestNumber;

        EXPECT_TRUE(syncPacketNumber(rig.link, rig.clock, rig.pump));
        // Only the pauses move the clock in the first row, so four must fall short of the 50 ms
        // latency and the fifth must reach it.
        EXPECT_EQ(rig.clock.sleeps().size(), row.pauses);
        for (const auto pause : rig.clock.sleeps()) {
            EXPECT_EQ(pause, kPollPause);
        }
    }
}

TEST(Exchange, AnAnswerThatArrivesAfterItsTimeOutIsDroppedByTheNextExchange) {
    test::Rig rig;
    // A latency of 6000 ms lies beyond the 5000 ms limit, so the first answer is still on its way
    // when its exchange gives up.
    FakeHidHandle& handle = rig.open(test::withLatency(std::chrono::milliseconds{6000}));
    rig.link.currentCommand = 0xA6;

    ASSERT_FALSE(syncPacketNumber(rig.link, rig.clock, rig.pump));
    ASSERT_EQ(rig.link.lastError, IspError::Timeout);
    ASSERT_EQ(rig.link.sequenceNumber, 2u);

    handle.carrier().answerLatency = std::chrono::milliseconds{0};
    EXPECT_TRUE(syncPacketNumber(rig.link, rig.clock, rig.pump));
    // The late answer carries number 2, while the second request was sent with 2 and awaits 3. The
    // difference in number is what lets the exchange drop the old answer and accept the new one.
    EXPECT_EQ(readLe32(rig.link.answerPacket() + 4), 3u);
    EXPECT_EQ(rig.link.sequenceNumber, 4u);
    EXPECT_EQ(handle.queuedAnswers(), 0u) << "the late answer was not read and dropped";
    // The read left over from the time-out has to be finished with before another starts, because
    // two reads under way at once would be counted here.
    EXPECT_EQ(handle.overlappingStarts(), 0) << "the timed-out read was not retired";
}

TEST(Exchange, AnEndlessRunOfZeroByteReadsEndsWithATimeOut) {
    test::Rig rig;
    CarrierSettings endless;
    // The run is too long to end within the test, so only the exchange's own time limit can stop
    // it.
    endless.zeroByteReadRun = std::numeric_limits<std::uint32_t>::max();
    rig.open(endless);
    rig.bootLoader->arm({sim::Fault::ZeroByteRead, 1});
    rig.link.currentCommand = 0xA6;
    const std::uint32_t started = rig.clock.now();

    EXPECT_FALSE(syncPacketNumber(rig.link, rig.clock, rig.pump));
    EXPECT_EQ(rig.link.lastError, IspError::Timeout);
    EXPECT_EQ(rig.link.sequenceNumber, 2u);
    EXPECT_GT(rig.clock.now() - started, 5000u);
    // The limit has to be checked between empty reads as well. Restarting the wait after each one
    // would pass this bound.
    EXPECT_LT(rig.clock.now() - started, 5100u);
}

// Every wait blocks for one slice at a time and lets the host handle its
// events in between; time moves only by the waits here.
struct SliceRow {
    const char* name;
    sim::Fault fault;
    IspError error;
    std::uint32_t limit;   // the wait's bound in ms
    bool readSlicesSlept;  // a failed read's slices are slept by the exchange itself
};

TEST(Exchange, WaitsInSlicesAndLetsTheHostHandleItsEventsBetweenThem) {
    // A receiver that does not answer and a read that fails both use the answer's limit of 5000
    // ms, while an unfinished write is given up after 1000 ms.
    const std::vector<SliceRow> rows = {
        {"a silent receiver", sim::Fault::NoAnswer, IspError::Timeout, 5000, false},
        {"a read that failed (the receiver pulled out)", sim::Fault::ReadFails, IspError::Timeout, 5000, true},
        {"a write the receiver never takes", sim::Fault::WritePending, IspError::WriteUnfinished, 1000, false},
    };
    for (const SliceRow& row : rows) {
        SCOPED_TRACE(row.name);
        test::Rig rig;
        // Looking at the tick count costs no time here, so the time that passes is exactly the
        // time spent waiting.
        rig.clock.setStepPerTick(0);
        rig.open();
        rig.bootLoader->arm({row.fault, 1});
        rig.link.currentCommand = 0xA6;
        const std::uint32_t started = rig.clock.now();

        EXPECT_FALSE(syncPacketNumber(rig.link, rig.clock, rig.pump));
        EXPECT_EQ(rig.link.lastError, row.error) << errorName(rig.link.lastError);
        const std::uint32_t waited = rig.clock.now() - started;
        EXPECT_GE(waited, row.limit);
        // The limit is noticed only at the end of a slice, so the wait may run over it a little,
        // by two slices at most.
        EXPECT_LE(waited, row.limit + 2 * kWaitSlice.count());
        // One look at the host's events per slice: never more than a slice without one.
        const auto slices = static_cast<int>(waited / kWaitSlice.count());
        // One call either way is allowed, since the first or last slice may go without its look at
        // the events.
        EXPECT_GE(rig.pump.calls(), slices - 1);
        EXPECT_LE(rig.pump.calls(), slices + 1);
        if (row.readSlicesSlept) {
            // A failed read leaves nothing to block on, so the exchange has to sleep each slice
            // itself. Without that it would spin until the time-out, and here the clock would not
            // move at all.
            EXPECT_EQ(rig.clock.slept().count(), waited);
            for (const auto slept : rig.clock.sleeps()) {
                EXPECT_EQ(slept, kWaitSlice);
            }
        } else {
            EXPECT_THAT(rig.clock.sleeps(), IsEmpty()) << "the handle did the waiting";
        }
    }
}

TEST(Exchange, AHandleTheHostLetGoOfDuringAWaitEndsTheExchange) {
    test::Rig rig;
    rig.open(test::withLatency(std::chrono::milliseconds{200}));
    rig.link.currentCommand = 0xA6;
    rig.pump.onProcess = [&] {
        // calls() already includes the call under way, so the handle goes away inside the third
        // one. The 200 ms latency keeps the answer from arriving first.
        if (rig.pump.calls() == 3) {
            rig.link.deviceHandle.reset();  // the receiver was pulled out and the host closed it
        }
    };
    EXPECT_FALSE(syncPacketNumber(rig.link, rig.clock, rig.pump));
    EXPECT_EQ(rig.link.lastError, IspError::NoDevice);
    // The count stays at 3, so the exchange looks at its handle again after the host's events and
    // does not wait another slice on one that is gone.
    EXPECT_EQ(rig.pump.calls(), 3);
}

TEST(Exchange, TheAnswerWaitIsToldToTheHostWithWhatWasWaitedAndItsLimit) {
    for (const IspError ending : {IspError::Ok, IspError::Timeout}) {
        SCOPED_TRACE(errorName(ending));
        test::Rig rig;
        rig.clock.setStepPerTick(0);
        rig.open(test::withLatency(std::chrono::milliseconds{50}));
        if (ending == IspError::Timeout) {
            rig.bootLoader->arm({sim::Fault::NoAnswer, 1});
        }
        rig.link.currentCommand = code(IspCommand::UpdateApplication);
        EXPECT_EQ(syncPacketNumber(rig.link, rig.clock, rig.pump), ending == IspError::Ok);
        const auto& told = rig.pump.awaited;
        ASSERT_FALSE(told.empty());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].second, kAnswerTimeoutProgramming);
            if (i > 0) {
                EXPECT_GE(told[i].first, told[i - 1].first) << "one wait counts up";
            }
        }
        EXPECT_LE(told.front().first, kWaitSlice);
        if (ending == IspError::Timeout) {
            EXPECT_GE(told.back().first, kAnswerTimeoutProgramming - kWaitSlice);
        }
    }
}

TEST(StopSwitch, ItsEventIsSetOnceItIsThrownAndStaysSet) {
    StopSwitch stop;
    ASSERT_FALSE(stop.event().none());
    const Waitable look = waitableOf(stop.event());
    const auto isSet = [&look]() -> bool { return waitForAny({&look, 1}, std::chrono::milliseconds{0}).front(); };
    EXPECT_FALSE(stop.requested());
    EXPECT_FALSE(isSet());
    stop.request();
    stop.request();
    EXPECT_TRUE(stop.requested());
    EXPECT_TRUE(isSet());
    EXPECT_TRUE(isSet()) << "a wait that looked does not unset it";
}

// A rig whose handle watches the stop beside the receiver, and whose host
// has a stop event: the fake clock moves only as the waits let it.
struct StopWatchingRig {
    explicit StopWatchingRig(std::chrono::milliseconds latency) {
        rig.clock.setStepPerTick(0);
        CarrierSettings carrier = test::withLatency(latency);
        carrier.watchesStop = true;
        rig.open(carrier);
        rig.pump.stop = stop.event();
        rig.link.currentCommand = 0xA6;  // connecting: a 5000 ms answer time-out
    }
    test::Rig rig;
    // The host's stop event, which the test sets without asking the fake host
    // to stop (its stopAsked says that).
    StopSwitch stop;
};

TEST(Exchange, OnAHandleThatWatchesTheStopAnAnswerIsAwaitedInOneWaitWithoutSlices) {
    StopWatchingRig s(std::chrono::milliseconds{300});
    EXPECT_TRUE(syncPacketNumber(s.rig.link, s.rig.clock, s.rig.pump));
    EXPECT_EQ(s.rig.handle().stopWatchingWaits(), std::vector<std::chrono::milliseconds>{kAnswerWaitNews});
    EXPECT_EQ(s.rig.handle().waitReadCalls(), 0) << "no slice";
    EXPECT_EQ(s.rig.pump.calls(), 0) << "nothing woke the host";
    EXPECT_TRUE(s.rig.clock.sleeps().empty());
}

TEST(Exchange, OneWaitWakesOnlyToTellTheHostAndEndsJustPastTheTimeOut) {
    StopWatchingRig s(std::chrono::milliseconds{0});
    s.rig.bootLoader->arm({sim::Fault::NoAnswer, 1});
    const std::uint32_t start = s.rig.clock.now();
    EXPECT_FALSE(syncPacketNumber(s.rig.link, s.rig.clock, s.rig.pump));
    EXPECT_EQ(s.rig.link.lastError, IspError::Timeout);
    // 5 wakes for news, then the last millisecond: an elapsed time equal to
    // the time-out is not yet a time-out.
    using std::chrono::milliseconds;
    const milliseconds news = kAnswerWaitNews;
    EXPECT_EQ(s.rig.handle().stopWatchingWaits(),
              (std::vector<milliseconds>{news, news, news, news, news, milliseconds{1}}));
    EXPECT_EQ(s.rig.clock.now() - start, kAnswerTimeout.count() + 1);
    std::vector<milliseconds> told;
    for (const auto& [waited, limit] : s.rig.pump.awaited) {
        EXPECT_EQ(limit, kAnswerTimeout);
        told.push_back(waited);
    }
    EXPECT_EQ(told, (std::vector<milliseconds>{news, 2 * news, 3 * news, 4 * news, 5 * news}));
    EXPECT_EQ(s.rig.handle().waitReadCalls(), 0);
}

TEST(Exchange, AStopEndsTheOneWaitAtOnceButAnAnswerAlreadyThereIsTaken) {
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "the answer is there" : "no answer yet");
        StopWatchingRig s(answered ? std::chrono::milliseconds{0} : std::chrono::milliseconds{3000});
        // The host asks to stop once the request is on its way.
        beginRequest(s.rig.link, code(IspCommand::GetVersion));
        ASSERT_TRUE(sendPacket(s.rig.link, s.rig.clock, s.rig.pump));
        const std::uint32_t before = s.rig.clock.now();
        s.rig.pump.stopAsked = true;
        s.stop.request();
        EXPECT_EQ(receiveAnswer(s.rig.link, s.rig.clock, s.rig.pump), answered);
        EXPECT_EQ(s.rig.link.lastError, answered ? IspError::Ok : IspError::Stopped);
        EXPECT_EQ(s.rig.clock.now(), before) << "no time was waited";
    }
}

TEST(Exchange, AStopEventSetWithoutAStopLeavesTheWaitToSlicesInsteadOfALoopThatNeverWaits) {
    StopWatchingRig s(std::chrono::milliseconds{0});
    s.rig.bootLoader->arm({sim::Fault::NoAnswer, 1});
    s.stop.request();  // and the host never asks to stop
    const std::uint32_t start = s.rig.clock.now();
    EXPECT_FALSE(syncPacketNumber(s.rig.link, s.rig.clock, s.rig.pump));
    EXPECT_EQ(s.rig.link.lastError, IspError::Timeout);
    EXPECT_EQ(s.rig.handle().stopWatchingWaits().size(), 1U);
    EXPECT_GT(s.rig.handle().waitReadCalls(), 0);
    EXPECT_GT(s.rig.clock.now() - start, kAnswerTimeout.count());
}

}  // namespace
}  // namespace updater
