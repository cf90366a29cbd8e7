// list and update --device over a fake bus whose listing names a boot loader
// at a node that now holds another device: nothing is sent to it, and the
// output names the node and what it held.

#include "FakeHidBus.h"
#include "cli/Commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace updater::cli {
namespace {

using testing::HasSubstr;

class NoStopRequests final : public StopRequests {
public:
    int fileDescriptor() const override { return -1; }
    int take() override { return 0; }
};

struct Row {
    const char* name;
    void (*change)(FakeInterface&);
};

TEST(ReceiverSessionCommands, ANodeThatHoldsAnotherDeviceGetsNothingFromListOrUpdate) {
    const Row rows[] = {
        {"another device number", [](FakeInterface& node) { node.listedDeviceNumber = node.deviceNumber + 7; }},
        {"a security key's IDs",
         [](FakeInterface& node) {
             node.listedAttributes = node.attributes;
             node.attributes = {0x1050, 0x0407, 0x0100};
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto simulated = std::make_shared<sim::SimulatedBootLoader>();
        FakeHidBus bus(simulated);
        const std::string path = bus.plugReceiver(ReceiverMode::BootLoader);
        row.change(*bus.find(path));
        NoStopRequests stops;

        std::ostringstream listOut;
        std::ostringstream listErrors;
        const auto listOutput = makeJsonOutput(listOut, listErrors);
        CommandServices listServices{{bus, {}}, *listOutput, stops};
        CommandLine list;
        list.command = Command::List;
        list.json = true;
        EXPECT_EQ(listReceivers(list, listServices), kExitUpdated);
        EXPECT_THAT(listOut.str(), HasSubstr("\"access\":\"other-device\""));
        EXPECT_THAT(listOut.str() + listErrors.str(), HasSubstr(path + " was listed as 0416:A316"));

        std::ostringstream updateOut;
        std::ostringstream updateErrors;
        const auto updateOutput = makeJsonOutput(updateOut, updateErrors);
        CommandServices updateServices{{bus, {}}, *updateOutput, stops};
        CommandLine update;
        update.command = Command::Update;
        update.json = true;
        update.devicePath = path;
        EXPECT_EQ(updateReceivers(update, updateServices), kExitNoReceiver);
        EXPECT_THAT(updateOut.str(), HasSubstr("\"reason\":\"no-receiver\""));
        EXPECT_THAT(updateOut.str(), HasSubstr(path + " was listed as 0416:A316"));

        EXPECT_TRUE(simulated->requests().empty());
        EXPECT_EQ(bus.openHandleCount(), 0);
        EXPECT_EQ(bus.heldClaimCount(), 0);
    }
}

}  // namespace
}  // namespace updater::cli
