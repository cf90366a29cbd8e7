// The emulator's command line for several receivers, and the described list
// of its socket protocol, as texts.

#include "EmulatorProtocol.h"
#include "Options.h"

#include <gtest/gtest.h>

#include <ostream>

namespace updater::emulator {
namespace {

using std::chrono::milliseconds;

// Puts a fixed socket path in front, so that the rows need to give only the options they are about
// and a refusal comes from those.
std::variant<Options, HelpRequested, UsageError> parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--socket", "/tmp/emulator.socket"});
    return parseOptions(arguments);
}

// The order on the command line does not matter to the plain options: --state, --latency and
// --fault stand after a --receiver here and still set receivers[0].
TEST(EmulatorOptions, ThePlainOptionsSetTheFirstReceiverAndEachReceiverOptionAddsOne) {
    const auto parsed = parse({"--receiver", "port=usb-1.2,state=normal,fault=NoAnswer:20,fault=ReadFails:3,latency=1",
                               "--state", "unplugged", "--latency", "4", "--fault", "ShortAnswer:2", "--receiver",
                               "reenumeration-delay=10,boot-loader-version=7,device-id=00a31602"});
    // Checked first, because std::get throws when the variant holds a usage error or a help
    // request.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const std::vector<ReceiverOptions>& receivers = std::get<Options>(parsed).receivers;
    ASSERT_EQ(receivers.size(), 3U);

    EXPECT_EQ(receivers[0].port, "usb-1");
    EXPECT_EQ(receivers[0].startState, ReceiverState::Unplugged);
    EXPECT_EQ(receivers[0].answerLatency, milliseconds(4));
    // Only the plain --fault counts here; the two faults inside the first --receiver belong to
    // receivers[1]. "ShortAnswer:2" gives request index 2, so the number is taken as written.
    ASSERT_EQ(receivers[0].faults.size(), 1U);
    EXPECT_EQ(receivers[0].faults[0].requestIndex, 2U);

    EXPECT_EQ(receivers[1].port, "usb-1.2");
    EXPECT_EQ(receivers[1].startState, ReceiverState::Normal);
    EXPECT_EQ(receivers[1].answerLatency, milliseconds(1));
    // The fault key may be repeated within one --receiver, and the faults keep their order:
    // NoAnswer at 20, then ReadFails at 3, not sorted by index.
    ASSERT_EQ(receivers[1].faults.size(), 2U);
    EXPECT_EQ(receivers[1].faults[0].fault, sim::Fault::NoAnswer);
    EXPECT_EQ(receivers[1].faults[1].requestIndex, 3U);

    // The number is the receiver's position, not the next free one: the second receiver named its
    // own port, and the third still gets usb-3.
    EXPECT_EQ(receivers[2].port, "usb-3") << "the default port counts the receivers";
    EXPECT_EQ(receivers[2].startState, ReceiverState::BootLoader) << "not the first receiver's";
    EXPECT_EQ(receivers[2].answerLatency, milliseconds(0));
    EXPECT_EQ(receivers[2].reenumerationDelay, milliseconds(10));
    EXPECT_EQ(receivers[2].bootLoader.version, 7);
    // The device id is read as hexadecimal without a 0x prefix.
    EXPECT_EQ(receivers[2].bootLoader.deviceId, 0x00a31602U);
}

TEST(EmulatorOptions, TheDefaultSocketLiesInTheUsersRuntimeDirectory) {
    const struct {
        const char* runtimeDirectory;
        // An empty text means that there is no default socket.
        std::string socket;
    } rows[] = {
        {"/run/user/1000", "/run/user/1000/receiver-emulator.sock"},
        {"/run/user/1000/", "/run/user/1000/receiver-emulator.sock"},
        {"/", "/receiver-emulator.sock"},
        {"run/user/1000", ""},  // relative: not a runtime directory
        {"", ""},
        {nullptr, ""},
    };
    // A slash at the end is not doubled: "/run/user/1000" and "/run/user/1000/" give the same
    // socket, and the root directory gives a path with one slash. An unset, empty or relative
    // directory gives none.
    for (const auto& row : rows) {
        EXPECT_EQ(defaultSocketPath(row.runtimeDirectory), row.socket)
            << (row.runtimeDirectory == nullptr ? "unset" : row.runtimeDirectory);
    }
}

// The first receiver is denied and the second is not, so a declared receiver's access is its own;
// the third shows that the key can also deny.
TEST(EmulatorOptions, AccessIsSetForTheFirstReceiverAndPerDeclaredOne) {
    const auto parsed = parse({"--access", "denied", "--receiver", "access=ok", "--receiver", "access=denied"});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed));
    const std::vector<ReceiverOptions>& receivers = std::get<Options>(parsed).receivers;
    ASSERT_EQ(receivers.size(), 3U);
    EXPECT_TRUE(receivers[0].accessDenied);
    EXPECT_FALSE(receivers[1].accessDenied);
    EXPECT_TRUE(receivers[2].accessDenied);
    EXPECT_FALSE(std::get<Options>(parse({})).receivers[0].accessDenied) << "ok by default";
}

// One command line that must be refused. The name doubles as the end of the test's name, so it has
// to be unique and without spaces.
struct RefusedLine {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const RefusedLine& row, std::ostream* out) { *out << row.name; }

class EmulatorOptionsRefuse : public testing::TestWithParam<RefusedLine> {};

TEST_P(EmulatorOptionsRefuse, WithAUsageError) {
    // A help request would not do either: only the UsageError alternative passes.
    EXPECT_TRUE(std::holds_alternative<UsageError>(parse(GetParam().arguments)));
}

// Port clashes count defaults too: the first receiver is on usb-1 unless told otherwise, and with
// --port usb-2 it takes the default of the second. The word "hid" is refused because the plug
// command uses it for something else, and a space would split a port in two in commands and in the
// described list.
INSTANTIATE_TEST_SUITE_P(
    Lines, EmulatorOptionsRefuse,
    testing::Values(RefusedLine{"twoReceiversOnOnePort", {"--receiver", "port=usb-1"}},
                    RefusedLine{"twoDeclaredOnOnePort", {"--receiver", "port=a", "--receiver", "port=a"}},
                    RefusedLine{"aDefaultPortTakenByTheFirst", {"--port", "usb-2", "--receiver", "state=normal"}},
                    RefusedLine{"aPairWithoutValue", {"--receiver", "port"}},
                    RefusedLine{"anUnknownKey", {"--receiver", "colour=red"}},
                    RefusedLine{"aBadState", {"--receiver", "state=asleep"}},
                    RefusedLine{"aFaultWithoutIndex", {"--receiver", "fault=NoAnswer"}},
                    RefusedLine{"aNegativeLatency", {"--receiver", "latency=-1"}},
                    RefusedLine{"aPortThatIsACommandWord", {"--receiver", "port=hid"}},
                    RefusedLine{"aFirstPortWithASpace", {"--port", "usb 1"}},
                    RefusedLine{"anEmptyPort", {"--receiver", "port="}},
                    RefusedLine{"aBadAccess", {"--receiver", "access=maybe"}},
                    RefusedLine{"aBadFirstAccess", {"--access", "none"}}),
    [](const testing::TestParamInfo<RefusedLine>& row) { return std::string(row.param.name); });

// Fields are separated by spaces, so an empty port needs a sign of its own: it is sent as "-" and
// read back as empty. Ids are written as four lower-case hex digits, so 0x0001 becomes 0001 and
// 0xA316 becomes a316.
TEST(EmulatorDescribedList, RoundTripsWithAnUnknownPortSentAsADash) {
    const std::vector<HidInterfaceInfo> interfaces{{"emu/hid-0", 0x1209, 0x0001, "other-0"},
                                                   {"emu/receiver-7", 0x0416, 0xA316, ""}};
    const std::string text = formatDescribedList(interfaces);
    EXPECT_EQ(text, "emu/hid-0 1209 0001 other-0\nemu/receiver-7 0416 a316 -\n");
    EXPECT_EQ(parseDescribedList(text), interfaces);
    // An empty text is a valid list without interfaces, unlike the texts in the next test, which
    // give nullopt.
    EXPECT_EQ(parseDescribedList(""), std::vector<HidInterfaceInfo>{});
}

TEST(EmulatorDescribedList, RefusesWhatIsNotOne) {
    for (const char* text : {"ERR",                           // an emulator that predates the request
                             "emu/a 0416 a316 usb-1",         // no line end
                             "emu/a\n",                       // a plain list
                             "emu/a 0416 a316\n",             // no port
                             "emu/a 0416 A316 usb-1\n",       // upper-case hex
                             "emu/a 416 a316 usb-1\n",        // three digits
                             "emu/a 0416 a316 usb 1\n",       // a port with a space
                             "emu/a 0416 a316 usb-1\n\n"}) {  // an empty line
        EXPECT_EQ(parseDescribedList(text), std::nullopt) << text;
    }
}

TEST(EmulatorAccessTexts, RoundTripAndAnOlderEmulatorsErrIsNoneOfThem) {
    // The loop names each value itself, so a value added to Access is tested only once it is added
    // here.
    for (const Access access : {Access::Allowed, Access::Denied, Access::Gone}) {
        EXPECT_EQ(parseAccessReply(accessReplyText(access)), access);
    }
    EXPECT_EQ(parseAccessReply("ERR"), std::nullopt);
    EXPECT_EQ(parseAccessRequest("ACCESS emu/receiver-1"), "emu/receiver-1");
    // The prefix alone is no request; there has to be a path after it.
    EXPECT_EQ(parseAccessRequest("ACCESS "), std::nullopt);
    EXPECT_EQ(parseAccessRequest("OPEN emu/receiver-1"), std::nullopt);

    // The last member is the denied flag, and it is what turns a plain "ERR" into "ERR denied".
    // Both parse as replies, and only the second sets the flag.
    const std::string denied = formatOpenReply({OpenOutcome::Refused, {}, true});
    EXPECT_EQ(denied, "ERR denied");
    const auto reply = parseOpenReply(denied);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->outcome, OpenOutcome::Refused);
    EXPECT_TRUE(reply->denied);
    EXPECT_FALSE(parseOpenReply("ERR")->denied);
    // Any other word after ERR is not read as a plain refusal but gives nullopt.
    EXPECT_EQ(parseOpenReply("ERR busy"), std::nullopt);

    // The slash in the interface path becomes an underscore, so the lock file lies beside the
    // socket and does not need a folder named after it.
    EXPECT_EQ(lockFileOf("/tmp/e/socket", "emu/receiver-3"), "/tmp/e/socket.lock.emu_receiver-3");
}

}  // namespace
}  // namespace updater::emulator
