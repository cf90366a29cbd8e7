#pragma once
// What a user whose account may not open the receiver's node runs to be let
// in: the udev rule that grants the user at the computer's seat access to
// receivers in either mode, installed by hand.

#include <string>
#include <string_view>

namespace updater {

// Shell commands, one a line, that install the rule and apply it to the
// receivers plugged in now. The rule is the one the project installs.
std::string udevRuleInstallCommands();

// The name the rule is installed under.
inline constexpr std::string_view kUdevRuleFileName = "70-receiver-updater.rules";

}  // namespace updater
