// The one way a receiver is opened for a run, an identification or a look: a node
// listed as a boot loader whose opened device is another one (other IDs,
// another device number, no IDs at all) gets nothing sent, holds no claim and
// no handle, and the refusal names the node and what it held.

#include "FakeHidBus.h"
#include "FakeHost.h"
#include "image/BuiltInFirmware.h"
#include "update/ReceiverSession.h"
#include "update/UpdateRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace updater {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// A security key's IDs: a device that may get the node's number once the receiver has left.
constexpr HidAttributes kSecurityKey{0x1050, 0x0407, 0x0100};

struct MismatchCase {
    const char* name;
    std::function<void(FakeInterface&)> change;  // turns the listed boot loader into what is opened there
    const char* held;                            // what the refusal says the node holds
};

void PrintTo(const MismatchCase& row, std::ostream* out) { *out << row.name; }

class ListedButOther : public testing::TestWithParam<MismatchCase> {
protected:
    // A boot loader as the listing shows it, whose node now holds what the row makes of it.
    std::string plugChanged() {
        const std::string path = bus.plugReceiver(ReceiverMode::BootLoader);
        FakeInterface& interface = *bus.find(path);
        GetParam().change(interface);
        return path;
    }
    void expectNothingSentOrHeld() const {
        EXPECT_TRUE(simulated->requests().empty());
        EXPECT_EQ(bus.openHandleCount(), 0);
        EXPECT_EQ(bus.heldClaimCount(), 0);
    }

    std::shared_ptr<sim::SimulatedBootLoader> simulated = std::make_shared<sim::SimulatedBootLoader>();
    FakeHidBus bus{simulated};
    FakeClock clock{0, 1};
    FakeProgressBar progress;
    RecordingLog log;
};

TEST_P(ListedButOther, NothingIsSentToItByARunNamedOrFound) {
    const std::string path = plugChanged();
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named by path" : "the first found");
        IspLink link;
        TargetInfo target;
        auto image = std::make_unique<FirmwareImage>();
        FakeMessagePump pump;
        UpdateRun run(UpdateRecords{link, target, *image}, UpdateServices{bus, clock, pump, progress, log},
                      {builtInFirmwareLines(), kBuiltInFirmwareChecksum});
        if (named) {
            run.setReceiverPath(path);
        }
        struct : UpdateRunObserver {
            void receiverOpened() override { ++opened; }
            int opened = 0;
        } observer;

        EXPECT_EQ(run.run(observer), UpdateOutcome::NoReceiver);
        EXPECT_EQ(observer.opened, 0);
        EXPECT_EQ(run.openedPath(), path);
        EXPECT_THAT(run.accessProblem(), AllOf(HasSubstr(path), HasSubstr("holds " + std::string(GetParam().held))));
        EXPECT_FALSE(run.awaitedReturn().has_value());
        expectNothingSentOrHeld();
    }
}

TEST_P(ListedButOther, NothingIsSentToItByAnIdentification) {
    const std::string path = plugChanged();
    const auto listed = bus.describe();
    ASSERT_TRUE(listed && listed->size() == 1);

    const IdentifiedBootLoader identified = identifyListedBootLoader(bus, listed->front(), clock, progress, log);
    EXPECT_EQ(identified.status, Identification::OtherDevice);
    EXPECT_THAT(identified.detail, AllOf(HasSubstr(path), HasSubstr("listed as 0416:a316"),
                                         HasSubstr("holds " + std::string(GetParam().held))));
    expectNothingSentOrHeld();
}

TEST_P(ListedButOther, ALookFindsNoReceiverThereAndKeepsNothingOpen) {
    plugChanged();
    const PresenceLook look = lookForReceivers(bus);
    EXPECT_EQ(look.presence, Presence::Nothing);
    EXPECT_EQ(look.bootLoader, nullptr);
    EXPECT_TRUE(look.unopened.empty()) << "it opened: what it holds is another device, not a refusal to tell of";
    expectNothingSentOrHeld();
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, ListedButOther,
    testing::Values(MismatchCase{"AnotherDeviceNumber",
                                 [](FakeInterface& interface) {
                                     interface.listedDeviceNumber = interface.deviceNumber + 1;
                                 },
                                 "0416:a316 (device"},
                    MismatchCase{"OtherIds",
                                 [](FakeInterface& interface) {
                                     interface.listedAttributes = interface.attributes;
                                     interface.attributes = kSecurityKey;
                                 },
                                 "1050:0407"},
                    MismatchCase{"TheReceiverInNormalMode",
                                 [](FakeInterface& interface) {
                                     interface.listedAttributes = interface.attributes;
                                     interface.attributes = {static_cast<std::uint16_t>(kNormalModeVendorId),
                                                             static_cast<std::uint16_t>(kNormalModeProductId), 0x0100};
                                 },
                                 "0c12:1cf6"},
                    MismatchCase{"NoIdsTold", [](FakeInterface& interface) { interface.attributesAvailable = false; },
                                 "no IDs it would tell"}),
    [](const testing::TestParamInfo<MismatchCase>& row) { return std::string(row.param.name); });

TEST(ReceiverSession, TheReceiverOpenedIsHeldAndItsPortIsTheOpenedDevicesOwn) {
    auto simulated = std::make_shared<sim::SimulatedBootLoader>();
    FakeHidBus bus(simulated);
    bus.plugUnrelated();
    const std::string path = bus.plugReceiver(ReceiverMode::BootLoader);
    const auto listed = bus.describe();
    ASSERT_TRUE(listed);

    BootLoaderOpening opening = openBootLoader(bus);
    ASSERT_TRUE(opening.opened.has_value()) << opening.detail;
    EXPECT_EQ(opening.path, path);
    EXPECT_EQ(opening.opened->port, kFakeReceiverPort);
    EXPECT_EQ(bus.heldClaimCount(), 1);
    EXPECT_EQ(bus.openHandleCount(), 1);
    EXPECT_EQ(bus.openRequests(), std::vector<std::string>{path}) << "the unrelated device is never opened";

    // A second opening while the first holds it: busy, nothing sent.
    const BootLoaderOpening second = openBootLoader(bus, path);
    EXPECT_FALSE(second.opened.has_value());
    EXPECT_EQ(second.refusal, OpenRefusal::Busy);
    EXPECT_TRUE(simulated->requests().empty());

    opening.opened.reset();
    EXPECT_EQ(bus.heldClaimCount(), 0);
    EXPECT_EQ(bus.openHandleCount(), 0);
}

}  // namespace
}  // namespace updater
