#include "update/ReceiverAccess.h"

#include "UdevRuleText.h"

#include <system_error>

namespace updater {

std::vector<std::filesystem::path> udevRuleDirectories() {
    return {"/usr/lib/udev/rules.d", "/lib/udev/rules.d", "/etc/udev/rules.d"};
}

std::optional<std::filesystem::path> installedUdevRule(std::span<const std::filesystem::path> directories) {
    for (const std::filesystem::path& directory : directories) {
        const std::filesystem::path rule = directory / kUdevRuleFileName;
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
    std::string commands = "sudo tee /etc/udev/rules.d/" + std::string(kUdevRuleFileName) + " >/dev/null <<'EOF'\n";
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
