// list and update over a fake bus: a listing that names a boot loader at a
// node that now holds another device (nothing is sent to it, and the output
// names the node and what it held), and update --all where one receiver's
// run cannot be started.

#include "FakeHidBus.h"
#include "FakeHidHandle.h"
#include "NoStopRequests.h"
#include "cli/Commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>

namespace updater::cli {
namespace {

using testing::HasSubstr;

// A command run over `bus` with JSON output: its status and what it wrote.
struct JsonRun {
    int status = 0;
    std::string out;
    std::string errors;
};

JsonRun runJson(CommandLine line, HidBus& bus, int (*command)(const CommandLine&, CommandServices&),
                ThreadStarter startThread = {}) {
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    NoStopRequests stops;
    CommandServices services{{bus, {}}, *output, stops, std::chrono::milliseconds{0}, nullptr, std::move(startThread)};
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
        EXPECT_THAT(listed.out + listed.errors, HasSubstr(path + " was listed as 0416:a316"));

        CommandLine update;
        update.command = Command::Update;
        update.devicePath = path;
        const JsonRun updated = runJson(update, bus, updateReceivers);
        EXPECT_EQ(updated.status, kExitNoReceiver);
        EXPECT_THAT(updated.out, HasSubstr("\"reason\":\"no-receiver\""));
        EXPECT_THAT(updated.out, HasSubstr(path + " was listed as 0416:a316"));

        EXPECT_TRUE(simulated->requests().empty());
        EXPECT_EQ(bus.openHandleCount(), 0);
        EXPECT_EQ(bus.heldClaimCount(), 0);
    }
}

}  // namespace
}  // namespace updater::cli

namespace updater::cli {
namespace {

// Under a process limit a thread may not be had: that receiver fails alone,
// before anything is sent to it, and the others are written.
TEST(UpdateAll, AReceiverWhoseRunCannotStartFailsAloneAndTheOthersAreWritten) {
    FakeHidBus bus;
    std::vector<std::shared_ptr<sim::SimulatedBootLoader>> bootLoaders;
    for (int n = 0; n < 3; ++n) {
        auto bootLoader = std::make_shared<sim::SimulatedBootLoader>();
        FakeInterface node;
        node.path = "fake/boot-loader-" + std::to_string(n);
        node.port = "usb-7." + std::to_string(n);
        node.attributes = {static_cast<std::uint16_t>(kBootLoaderVendorId),
                           static_cast<std::uint16_t>(kBootLoaderProductId), 0x0100};
        node.makeHandle = [bootLoader] { return std::make_unique<FakeHidHandle>(bootLoader); };
        bus.plug(std::move(node));
        bootLoaders.push_back(std::move(bootLoader));
    }
    // The runs one after the other on this thread (the fake bus is not
    // shared between threads); the second has no thread to run on.
    int starts = 0;
    const ThreadStarter startThread = [&](std::function<void()> body) {
        if (++starts == 2) {
            throw std::system_error(EAGAIN, std::generic_category(), "no thread");
        }
        body();
        return std::thread();
    };
    CommandLine update;
    update.command = Command::Update;
    update.all = true;
    // Whatever device IDs the build names for its image.
    update.deviceIds = std::vector<std::uint32_t>{sim::Settings{}.deviceId};

    const JsonRun run = runJson(update, bus, updateReceivers, startThread);

    EXPECT_EQ(run.status, kExitFailed);
    EXPECT_THAT(run.out, HasSubstr("\"path\":\"fake/boot-loader-1\",\"port\":\"usb-7.1\",\"ok\":false,"
                                   "\"reason\":\"cannot-start\",\"message\":\"the update could not be started (no "
                                   "thread"));
    EXPECT_THAT(run.out, HasSubstr("); nothing was written\""));
    EXPECT_TRUE(bootLoaders[1]->requests().empty());
    for (const int written : {0, 2}) {
        SCOPED_TRACE(written);
        EXPECT_EQ(bootLoaders[written]->runApplicationCount(), 1);
        EXPECT_THAT(run.out,
                    HasSubstr("\"event\":\"verified\",\"path\":\"fake/boot-loader-" + std::to_string(written)));
    }
    EXPECT_EQ(bus.openHandleCount(), 0);
}

}  // namespace
}  // namespace updater::cli
