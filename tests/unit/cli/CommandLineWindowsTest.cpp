// What the command line does on Windows alone.

#include "ReceiverUpdate.h"
#include "translations/VerdictText.h"
#include "update/ReceiverAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace updater::cli {
namespace {

using testing::HasSubstr;
using testing::Not;

// Windows lets every user open a receiver: a refused open is no matter of a
// udev rule, a group or sudo, and the user is told what may hold it instead.
TEST(AccessAdvice, OnWindowsNamesNoRuleGroupOrSudoButTheProgramThatMayHoldTheReceiver) {
    const std::string refused = "\\\\?\\hid#vid_0416&pid_a316#1: Access is denied.";
    const AccessAdvice advice = accessAdviceFor(refused);
    EXPECT_FALSE(advice.byUdevRule);
    const std::string message = accessAdviceText(advice).toStdString();
    EXPECT_THAT(message, HasSubstr(refused));
    EXPECT_THAT(message, HasSubstr("close any other program"));
    for (const char* linuxOnly : {"udev", "sudo", "plugdev", "ssh", "\n"}) {
        EXPECT_THAT(message, Not(HasSubstr(linuxOnly))) << message;
    }
}

}  // namespace
}  // namespace updater::cli
