#pragma once
// The command line of receiver-emulator.

#include "simulated/SimulatedBootLoader.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace updater::emulator {

enum class ReceiverState { BootLoader, Normal, Unplugged };

inline constexpr std::string_view kFirstReceiverPort = "usb-1";

// One emulated receiver: its own socket on the bus, boot loader and faults.
struct ReceiverOptions {
    // Where it is plugged in, as the bus reports it; the same in either mode.
    std::string port{kFirstReceiverPort};
    ReceiverState startState = ReceiverState::BootLoader;
    sim::Settings bootLoader;
    std::chrono::milliseconds answerLatency{0};
    std::vector<sim::ArmedFault> faults;
    std::chrono::milliseconds reenumerationDelay{1000};
    // Listed, but refuses OPEN, as a node the user may not write to does.
    bool accessDenied = false;
    // False: the application it is given does not start, and the receiver
    // falls back into boot-loader mode after RunApplication, as a receiver
    // given firmware that does not suit it does.
    bool applicationStarts = true;
};

struct Options {
    std::string socketPath;
    // Never empty. The first is the one the plain options (--state, --fault,
    // --latency ...) and the commands without a port address; each --receiver
    // adds one after it.
    std::vector<ReceiverOptions> receivers{ReceiverOptions{}};
    int unrelatedInterfaces = 0;
    // Where the receivers sit among the unrelated interfaces; default: after them.
    std::optional<int> receiverIndex;
    std::set<int> exclusiveInterfaces;      // unrelated interfaces that refuse every open
    std::set<int> attributelessInterfaces;  // unrelated interfaces whose attribute query fails
    std::chrono::milliseconds reenumerationGap{100};
    int zeroByteReadRun = 3;
    // WATCH is answered "ERR" and closed: a client without device notices.
    bool refuseWatch = false;
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

// Without --socket, the socket is defaultSocketPath($XDG_RUNTIME_DIR).
std::variant<Options, HelpRequested, UsageError> parseOptions(const std::vector<std::string>& arguments);

// The socket's name in the user's runtime directory.
inline constexpr std::string_view kDefaultSocketName = "receiver-emulator.sock";

// `runtimeDirectory`/receiver-emulator.sock; empty when it names no absolute
// directory (unset, empty or relative).
std::string defaultSocketPath(const char* runtimeDirectory);
std::string helpText();

std::string_view stateName(ReceiverState state);

// A receiver declared as KEY=VALUE pairs separated by commas (see --help);
// `number` (1-based, among all receivers) names its default port "usb-NUMBER".
std::variant<ReceiverOptions, UsageError> parseReceiverDeclaration(std::string_view declaration, std::size_t number);

// A port can be named in a command: printable, without spaces, not one of the
// words the commands take in its place.
bool isValidPort(std::string_view port);

}  // namespace updater::emulator
