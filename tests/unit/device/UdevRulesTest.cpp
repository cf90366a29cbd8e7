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
    // udev compares the sysfs IDs as lower-case hex text.
    EXPECT_EQ(rules, (std::set<std::string>{
                         R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}=="0416", ATTRS{idProduct}=="a316", TAG+="uaccess")",
                         R"(SUBSYSTEM=="hidraw", ATTRS{idVendor}=="0c12", ATTRS{idProduct}=="1cf6", TAG+="uaccess")",
                     }));
}

}  // namespace
