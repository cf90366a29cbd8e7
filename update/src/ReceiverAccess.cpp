#include "update/ReceiverAccess.h"

#include "UdevRuleText.h"

namespace updater {

std::string udevRuleInstallCommands() {
    std::string commands = "sudo tee /etc/udev/rules.d/" + std::string(kUdevRuleFileName) + " >/dev/null <<'EOF'\n";
    commands += kUdevRuleLines;
    commands += "EOF\n";
    commands += "sudo udevadm control --reload-rules\n";
    commands += "sudo udevadm trigger --subsystem-match=hidraw\n";
    return commands;
}

}  // namespace updater
