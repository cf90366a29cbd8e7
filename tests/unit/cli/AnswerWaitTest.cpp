// A receiver whose answer is awaited past a short moment: its output says
// so, and how long until the answer time-out, counting down on a fake clock.

#include "ReceiverUpdate.h"
#include "cli/Output.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace updater::cli {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

// Drives the reporting of a long wait for a receiver's answer with made-up times, so nothing here
// really waits. The first test feeds waited times to an AnswerWaitWatch and compares what it
// passes on to a recording Output: nothing during the first two seconds, then one call for each
// new whole second left. The other tests skip the watch and call awaitingAnswer themselves, to
// compare the text a terminal, plain lines and JSON make of it. Told holds one such call without
// the receiver, and its memberwise equality lets whole sequences be compared at once.
struct Told {
    std::chrono::milliseconds waited;
    std::chrono::milliseconds remaining;
    bool first;
    bool operator==(const Told&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Told's namespace;
// otherwise a failed comparison would print the raw bytes of the struct.
void PrintTo(const Told& told, std::ostream* out) {
    *out << '{' << told.waited.count() << " ms, " << told.remaining.count() << " ms left"
         << (told.first ? ", first" : "") << '}';
}

// Keeps what it was told of answer waits; everything else is dropped.
class WaitRecordingOutput final : public Output {
public:
    void listed(const ListedReceiver&) override {}
    void firmware(const CheckedFirmware&) override {}
    void found(const ReceiverName&) override {}
    void connected(const ReceiverName&, const ReceiverIdentity&) override {}
    void progress(const ReceiverName&, std::uint32_t, std::uint32_t) override {}
    void awaitingAnswer(const ReceiverName&, std::chrono::milliseconds waited, std::chrono::milliseconds remaining,
                        bool first) override {
        // The receiver's name is left out, as the test that uses this class has a single receiver.
        told.push_back({waited, remaining, first});
    }
    void verified(const ReceiverName&, std::uint16_t) override {}
    void result(const ReceiverName&, const Verdict&) override {}
    void tally(int, int, bool) override {}
    void error(Reason, const std::string&) override {}
    void note(const std::string&) override {}
    void diagnostic(const ReceiverName&, std::string_view) override {}

    // In the order of the calls. The test clears it between two waits, so that the second
    // comparison sees the second wait alone.
    std::vector<Told> told;
};

TEST(AnswerWaitWatch, TellsAWaitPastTheQuietMomentOnceForEachSecondLeft) {
    WaitRecordingOutput output;
    const ReceiverName receiver{"emu/receiver-4", "usb-1.4"};
    AnswerWaitWatch watch(output, receiver);

    // 1999 ms is the last millisecond before the wait becomes worth telling; 2000 ms below is the
    // first that is told.
    for (const auto waited : {0ms, 1000ms, 1999ms}) {
        watch.tell(waited, kAnswerTimeoutProgramming);
    }
    EXPECT_EQ(output.told, std::vector<Told>{}) << "a quick answer is nothing to tell";

    // The time left, rounded up to whole seconds, decides what is told: 2000 ms leaves 18, 2100 ms
    // and 2900 ms still round up to 18 and stay silent, 3000 ms leaves 17, 19900 ms leaves 1 and
    // 20000 ms leaves 0. 20100 ms is past the time-out and adds nothing after that 0.
    for (const auto waited : {2000ms, 2100ms, 2900ms, 3000ms, 19900ms, 20000ms, 20100ms}) {
        watch.tell(waited, kAnswerTimeoutProgramming);
    }
    // Whole seconds left, rounded up: 17.1 s is still 18.
    EXPECT_EQ(output.told,
              (std::vector<Told>{
                  {2000ms, 18000ms, true}, {3000ms, 17000ms, false}, {19900ms, 100ms, false}, {20000ms, 0ms, false}}));

    // The next wait starts again from nearly 0: a new one, told afresh.
    output.told.clear();
    // A waited time lower than the last one marks the new wait. This call is within the quiet
    // moment and is not told itself, but it makes the next one a first again.
    watch.tell(10ms, kAnswerTimeout);
    // The time-out is the shorter one here: 5000 ms less 2000 ms leaves 3000 ms.
    watch.tell(2000ms, kAnswerTimeout);
    EXPECT_EQ(output.told, (std::vector<Told>{{2000ms, 3000ms, true}}));
}

// The stream keeps every redraw, so the row now on the screen is the text from the last "usb-1.4"
// on. The percentage is cut, not rounded: 10800 of 18708 is 57.7 % and shows as 57%, 10856 is
// 58.03 % and shows as 58%.
TEST(TextOutput, ATerminalRowShowsTheAnswerWaitInPlaceOfTheBarUntilTheNextProgress) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 100);
    const ReceiverName receiver{"emu/receiver-4", "usb-1.4"};
    output->found(receiver);
    output->progress(receiver, 10800, 18708);
    output->awaitingAnswer(receiver, 3000ms, 17000ms, true);
    std::string text = out.str();
    std::string lastRow = text.substr(text.rfind("usb-1.4"));
    EXPECT_EQ(lastRow, "usb-1.4 (emu/receiver-4)  57%  waiting for an answer, time-out in 17 s\n");

    output->awaitingAnswer(receiver, 3500ms, 16500ms, false);
    text = out.str();
    EXPECT_THAT(text.substr(text.rfind("usb-1.4")), HasSubstr("time-out in 17 s"));  // whole seconds, rounded up
    output->awaitingAnswer(receiver, 4000ms, 16000ms, false);
    text = out.str();
    EXPECT_THAT(text.substr(text.rfind("usb-1.4")), HasSubstr("time-out in 16 s"));

    output->progress(receiver, 10856, 18708);
    text = out.str();
    lastRow = text.substr(text.rfind("usb-1.4"));
    EXPECT_THAT(lastRow, Not(HasSubstr("waiting"))) << "the answer came: the bar is back at once";
    EXPECT_THAT(lastRow, HasSubstr("]  58%  "));  // the bar with the new figures
}

// A width of 0 stands for output that is no terminal. Lines cannot be redrawn there, so only the
// call marked as first is written and the countdown is dropped.
TEST(TextOutput, PlainLinesTellAnAnswerWaitOnce) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeTextOutput(out, errors, 0);
    const ReceiverName receiver{"emu/receiver-4", "usb-1.4"};
    output->awaitingAnswer(receiver, 2000ms, 18000ms, true);
    output->awaitingAnswer(receiver, 3000ms, 17000ms, false);
    EXPECT_EQ(out.str(), "usb-1.4 (emu/receiver-4): waiting for an answer, time-out in 18 s\n");
}

// As in plain lines, only the first call is written, but with both times in exact milliseconds
// instead of rounded seconds.
TEST(JsonOutput, AnAnswerWaitIsOneLineWithWhatWasWaitedAndWhatRemains) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    const ReceiverName receiver{"/dev/hidraw3", "usb-1.2"};
    output->awaitingAnswer(receiver, 2000ms, 18000ms, true);
    output->awaitingAnswer(receiver, 3000ms, 17000ms, false);
    EXPECT_EQ(out.str(),
              "{\"event\":\"waiting\",\"path\":\"/dev/hidraw3\",\"port\":\"usb-1.2\",\"waitedMs\":2000,"
              "\"timeoutInMs\":18000}\n");
}

}  // namespace
}  // namespace updater::cli
