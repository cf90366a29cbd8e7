// The udev rules installed for access without root: the boot-loader
// receiver on hidraw, through the uaccess tag and the plugdev group, and
// nothing wider: not the normal-mode receiver, which is never opened, and no
// mode that lets every user write.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

TEST(UdevRules, GrantTheSeatUserAndThePlugdevGroupTheBootLoaderReceiverOnly) {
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
    EXPECT_EQ(rules,
              (std::set<std::string>{
                  R"(SUBSYSTEM=="hidraw", KERNELS=="0003:0416:A316.*", TAG+="uaccess", GROUP="plugdev", MODE="0660")",
              }));
    for (const std::string& rule : rules) {
        EXPECT_EQ(rule.find("0C12"), std::string::npos) << "normal mode needs no grant: " << rule;
        const std::size_t mode = rule.find("MODE=\"");
        ASSERT_NE(mode, std::string::npos) << rule;
        const char others = rule.at(mode + 9);  // the last of four octal digits
        EXPECT_TRUE(others == '0' || others == '4') << "world-writable or world-executable: " << rule;
    }
}

}  // namespace
