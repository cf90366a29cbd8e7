#pragma once
// What a user whose account may not open the receiver's node is told: whether
// the udev rule that lets users in is installed already, and if not, the
// commands that install it by hand.

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater {

// The name the rule is installed under.
inline constexpr std::string_view kUdevRuleFileName = "70-receiver-updater.rules";

// The group the rule grants the receiver's node to, besides the user at the
// seat: for users without a seat (an ssh session).
inline constexpr std::string_view kUdevRuleGroup = "plugdev";

// Where udev reads an installed rule of ours: the package's place (/usr/lib,
// or /lib on a system whose /lib is no link to it) and the administrator's
// (/etc, where the commands below put it), the overriding one last.
std::vector<std::filesystem::path> udevRuleDirectories();

// The installed rule, when one of `directories` holds it; nullopt when none.
// As in udev, a later directory's file overrides an earlier one's of the same
// name, and one that is a link to /dev/null masks them: no rule is installed.
std::optional<std::filesystem::path> installedUdevRule(std::span<const std::filesystem::path> directories);
std::optional<std::filesystem::path> installedUdevRule();

// Shell commands, one a line, that install the rule into /etc/udev/rules.d
// and apply it to the receivers plugged in now: for a system without the
// package (a build from source). The rule is the one the package installs.
std::string udevRuleInstallCommands();

// The command that adds the user to the rule's group.
std::string udevRuleGroupCommand();

// What a user whose account may not open a receiver is told, as data; each
// front end puts it into its own words.
struct AccessAdvice {
    // The node refused ("/dev/hidraw3"), or the nodes, apart by commas; the
    // system's reason goes to the log and the command line's --json detail.
    std::string refused;
    // Whether the system lets users open receivers by the udev rule. When
    // not (Windows lets every user open one), the fields below are empty:
    // what refused the open is another program holding the receiver, or the
    // receiver's state.
    bool byUdevRule = true;
    // The installed rule: what remains is the re-plug at the seat (installing
    // it again into /etc would shadow the package's rule and outlive the
    // package). nullopt: `installCommands` install it.
    std::optional<std::filesystem::path> installedRule;
    // Shell commands, one a line, without a last line break; empty when the
    // rule is installed.
    std::string installCommands;
    // For a session without a seat (ssh), which uaccess never gives the node:
    // the group the rule lets in, and the command that adds the user to it.
    std::string group;
    std::string groupCommand;
};

// The advice for `refused`, with the rule looked for in `directories`
// (where udev reads it, by default).
AccessAdvice accessAdviceFor(std::string refused, std::span<const std::filesystem::path> directories);
AccessAdvice accessAdviceFor(std::string refused);

}  // namespace updater
