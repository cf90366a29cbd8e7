// Telling that the receiver updated is the one back in normal mode.

#include "update/ReturnMatch.h"

#include <gtest/gtest.h>

namespace updater {
namespace {

HidInterfaceInfo bootLoader(std::string path, std::string port) {
    return {std::move(path), 0x0416, 0xA316, std::move(port)};
}
HidInterfaceInfo normal(std::string path, std::string port) {
    return {std::move(path), 0x0C12, 0x1CF6, std::move(port)};
}
HidInterfaceInfo unrelated(std::string path, std::string port) {
    return {std::move(path), 0x046D, 0xC52B, std::move(port)};
}

TEST(ReturnMatch, AReceiverWithAPortIsBackOnlyInNormalModeOnItsOwnPort) {
    const AwaitedReturn awaited{"/dev/hidraw3", "usb-1.2", std::vector<std::string>{}};
    struct Row {
        const char* name;
        std::vector<HidInterfaceInfo> present;
        ReturnState expected;
    };
    const std::vector<Row> rows = {
        {"still in boot-loader mode", {bootLoader("/dev/hidraw3", "usb-1.2")}, ReturnState::Pending},
        {"gone, nothing back yet", {unrelated("/dev/hidraw0", "usb-1.2")}, ReturnState::Pending},
        {"back on its port", {normal("/dev/hidraw5", "usb-1.2")}, ReturnState::Back},
        {"another receiver back on another port", {normal("/dev/hidraw5", "usb-1.3")}, ReturnState::Pending},
        {"in boot-loader mode again under a new path",
         {bootLoader("/dev/hidraw6", "usb-1.2")},
         ReturnState::BackInBootLoader},
        {"its old path now another port's boot loader",
         {bootLoader("/dev/hidraw3", "usb-1.4"), normal("/dev/hidraw5", "usb-1.2")},
         ReturnState::Pending},
        {"an unrelated interface on its port", {unrelated("/dev/hidraw5", "usb-1.2")}, ReturnState::Pending},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(returnState(row.present, awaited, 0), row.expected);
        // Receivers without a port elsewhere change nothing for one with a port.
        EXPECT_EQ(returnState(row.present, awaited, 3), row.expected);
    }
}

TEST(ReturnMatch, AReceiverSeenGoneAndBackInBootLoaderModeUnderItsOldPathCameBackInIt) {
    // hidraw hands a freed node number out again: the same path can be the
    // receiver back in boot-loader mode, once it was seen gone in between.
    const std::vector<HidInterfaceInfo> stillThere{bootLoader("/dev/hidraw3", "usb-1.2")};
    ReturnWatch watch({"/dev/hidraw3", "usb-1.2", std::vector<std::string>{}});
    EXPECT_EQ(watch.look(stillThere, 0), ReturnState::Pending);
    EXPECT_EQ(watch.look(stillThere, 0), ReturnState::Pending);
    EXPECT_EQ(watch.look({unrelated("/dev/hidraw0", "usb-1.5")}, 0), ReturnState::Pending);
    EXPECT_EQ(watch.look(stillThere, 0), ReturnState::BackInBootLoader);

    // Without a port nothing says the boot loader at its old path is this receiver.
    ReturnWatch portless({"emu/receiver-1", "", std::vector<std::string>{}});
    EXPECT_EQ(portless.look({}, 0), ReturnState::Pending);
    EXPECT_EQ(portless.look({bootLoader("emu/receiver-1", "")}, 0), ReturnState::Pending);
}

TEST(ReturnMatch, WithoutAPortOnlyASingleNewNormalModeReceiverIsTakenAndOnlyWhenNoOtherIsAwaited) {
    const AwaitedReturn awaited{"emu/receiver-1", "", std::vector<std::string>{"emu/receiver-9"}};
    // Present before the run: not the receiver that came back.
    EXPECT_EQ(returnState({normal("emu/receiver-9", "")}, awaited, 0), ReturnState::Pending);
    // Its boot-loader interface still there: not back, whatever else arrived.
    EXPECT_EQ(returnState({bootLoader("emu/receiver-1", ""), normal("emu/receiver-4", "")}, awaited, 0),
              ReturnState::Pending);
    EXPECT_EQ(returnState({normal("emu/receiver-9", ""), normal("emu/receiver-4", "")}, awaited, 0), ReturnState::Back);
    // Two new ones, or another receiver awaited without a port: it cannot be told whose it is.
    EXPECT_EQ(returnState({normal("emu/receiver-4", ""), normal("emu/receiver-5", "")}, awaited, 0),
              ReturnState::Unconfirmed);
    EXPECT_EQ(returnState({normal("emu/receiver-4", "")}, awaited, 1), ReturnState::Unconfirmed);

    // No listing from before it left: any receiver in normal mode may have
    // been there all along, so none is taken for it.
    const AwaitedReturn unlisted{"emu/receiver-1", "", std::nullopt};
    EXPECT_EQ(returnState({}, unlisted, 0), ReturnState::Pending);
    EXPECT_EQ(returnState({normal("emu/receiver-9", "")}, unlisted, 0), ReturnState::Unconfirmed);
    // With its port known the listing is not needed.
    EXPECT_EQ(returnState({normal("/dev/hidraw5", "usb-1.2")}, {"/dev/hidraw3", "usb-1.2", std::nullopt}, 0),
              ReturnState::Back);
}

}  // namespace
}  // namespace updater
