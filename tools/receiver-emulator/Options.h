#pragma once
// The command line of receiver-emulator.

#include "simulated/SimulatedBootLoader.h"

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace updater::emulator {

enum class ReceiverState { BootLoader, Normal, Unplugged };

struct Options {
    std::string socketPath;
    ReceiverState startState = ReceiverState::BootLoader;
    sim::Settings bootLoader;
    std::chrono::milliseconds answerLatency{0};
    std::vector<sim::ArmedFault> faults;
    int unrelatedInterfaces = 0;
    // Where the receiver sits among the unrelated interfaces; default: after them.
    std::optional<int> receiverIndex;
    std::set<int> exclusiveInterfaces;      // unrelated interfaces that refuse every open
    std::set<int> attributelessInterfaces;  // unrelated interfaces whose attribute query fails
    std::chrono::milliseconds reenumerationDelay{1000};
    std::chrono::milliseconds reenumerationGap{100};
    int zeroByteReadRun = 3;
};

struct HelpRequested {};
struct UsageError {
    std::string message;
};

std::variant<Options, HelpRequested, UsageError> parseOptions(const std::vector<std::string>& arguments);
std::string helpText();

std::string_view stateName(ReceiverState state);

}  // namespace updater::emulator
