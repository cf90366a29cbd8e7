// list and update --device over a fake bus whose listing names a boot loader
// at a node that now holds another device: nothing is sent to it, and the
// output names the node and what it held.

#include "FakeHidBus.h"
#include "NoStopRequests.h"
#include "cli/Commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace updater::cli {
namespace {

using testing::HasSubstr;

// A command run over `bus` with JSON output: its status and what it wrote.
struct JsonRun {
    int status = 0;
    std::string out;
    std::string errors;
};

JsonRun runJson(CommandLine line, HidBus& bus, int (*command)(const CommandLine&, CommandServices&)) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    NoStopRequests stops;
    CommandServices services{{bus, {}}, *output, stops};
    line.json = true;
    JsonRun run;
    run.status = command(line, services);
    run.out = out.str();
    run.errors = errors.str();
    return run;
}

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
        CommandLine list;
        list.command = Command::List;
        const JsonRun listed = runJson(list, bus, listReceivers);
        EXPECT_EQ(listed.status, kExitUpdated);
        EXPECT_THAT(listed.out, HasSubstr("\"access\":\"other-device\""));
        EXPECT_THAT(listed.out + listed.errors, HasSubstr(path + " was listed as 0416:A316"));

        CommandLine update;
        update.command = Command::Update;
        update.devicePath = path;
        const JsonRun updated = runJson(update, bus, updateReceivers);
        EXPECT_EQ(updated.status, kExitNoReceiver);
        EXPECT_THAT(updated.out, HasSubstr("\"reason\":\"no-receiver\""));
        EXPECT_THAT(updated.out, HasSubstr(path + " was listed as 0416:A316"));

        EXPECT_TRUE(simulated->requests().empty());
        EXPECT_EQ(bus.openHandleCount(), 0);
        EXPECT_EQ(bus.heldClaimCount(), 0);
    }
}

}  // namespace
}  // namespace updater::cli
