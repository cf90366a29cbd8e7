#include "update/ReceiverAccess.h"

#include "UdevRuleText.h"

#include <system_error>

namespace updater {

std::vector<std::filesystem::path> udevRuleDirectories() {
    return {"/usr/lib/udev/rules.d", "/lib/udev/rules.d", "/etc/udev/rules.d"};
}

namespace {

// A rule file that udev takes as switched off: a link to /dev/null.
bool isMasked(const std::filesystem::path& rule) {
    std::error_code error;
    return std::filesystem::is_symlink(rule, error) && std::filesystem::canonical(rule, error) == "/dev/null";
}

}  // namespace

std::optional<std::filesystem::path> installedUdevRule(std::span<const std::filesystem::path> directories) {
    // A later directory's file of the same name overrides an earlier one's,
    // so the last one that has it decides: its rule, or none when masked.
    for (auto directory = directories.rbegin(); directory != directories.rend(); ++directory) {
        const std::filesystem::path rule = *directory / kUdevRuleFileName;
        if (isMasked(rule)) {
            return std::nullopt;
        }
        std::error_code error;
        if (std::filesystem::is_regular_file(rule, error)) {
            return rule;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> installedUdevRule() {
    const std::vector<std::filesystem::path> directories = udevRuleDirectories();
    return installedUdevRule(directories);
}

std::string udevRuleInstallCommands() {
    const std::string rule = "/etc/udev/rules.d/" + std::string(kUdevRuleFileName);
    // A link to /dev/null there masks the rule, and tee would write through it.
    std::string commands = "sudo rm -f " + rule + "\n";
    commands += "sudo tee " + rule + " >/dev/null <<'EOF'\n";
    commands += kUdevRuleLines;
    commands += "EOF\n";
    commands += "sudo udevadm control --reload-rules\n";
    commands += "sudo udevadm trigger --subsystem-match=hidraw\n";
    return commands;
}

std::string udevRuleGroupCommand() { return "sudo usermod -aG " + std::string(kUdevRuleGroup) + " \"$USER\""; }

AccessAdvice accessAdviceFor(std::string refused, std::span<const std::filesystem::path> directories) {
    AccessAdvice advice;
    advice.refused = std::move(refused);
    if (!kAccessByUdevRule) {
        advice.byUdevRule = false;
        return advice;
    }
    advice.installedRule = installedUdevRule(directories);
    if (!advice.installedRule) {
        advice.installCommands = udevRuleInstallCommands();
        advice.installCommands.pop_back();  // the last line break: the wording ends the line
    }
    advice.group = kUdevRuleGroup;
    advice.groupCommand = udevRuleGroupCommand();
    return advice;
}

AccessAdvice accessAdviceFor(std::string refused) {
    const std::vector<std::filesystem::path> directories = udevRuleDirectories();
    return accessAdviceFor(std::move(refused), directories);
}

}  // namespace updater
