// The udev rules installed for access without root: the receiver's two
// identities on hidraw, through the uaccess tag, and nothing wider.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

TEST(UdevRules, GrantTheSeatUserExactlyTheTwoReceiverIdentities) {
    std::ifstream file(UDEV_RULES_FILE);
    ASSERT_TRUE(file) << UDEV_RULES_FILE;
    const std::regex rule(
        R"re(SUBSYSTEM=="hidraw", ATTRS\{idVendor\}=="([0-9a-f]{4})", ATTRS\{idProduct\}=="([0-9a-f]{4})", TAG\+="uaccess")re");

    std::set<std::string> identities;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, rule)) << "unexpected rule: " << line;
        identities.insert(match[1].str() + ":" + match[2].str());
        EXPECT_EQ(line.find("MODE"), std::string::npos) << line;
    }
    EXPECT_EQ(identities, (std::set<std::string>{"0416:a316", "0c12:1cf6"}));
}

}  // namespace
