// The udev rules installed for access without root: the receiver's two
// identities on hidraw, through the uaccess tag, and nothing wider.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

TEST(UdevRules, GrantTheSeatUserExactlyTheTwoReceiverIdentities) {
    std::ifstream file(UDEV_RULES_FILE);
    ASSERT_TRUE(file) << UDEV_RULES_FILE;
    std::set<std::string> rules;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] != '#') {
            rules.insert(line);
        }
    }
    // The kernel names a HID device with upper-case hex IDs.
    EXPECT_EQ(rules, (std::set<std::string>{
                         R"(SUBSYSTEM=="hidraw", KERNELS=="0003:0416:A316.*", TAG+="uaccess")",
                         R"(SUBSYSTEM=="hidraw", KERNELS=="0003:0C12:1CF6.*", TAG+="uaccess")",
                     }));
}

}  // namespace
