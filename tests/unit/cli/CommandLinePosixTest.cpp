// What the command line does that POSIX alone has: the udev rule a user who
// may not open a receiver is told of, and the descriptors an update waits on.

#include "NoStopRequests.h"
#include "ReceiverUpdate.h"
#include "SignalRequests.h"
#include "cli/Commands.h"
#include "cli/Output.h"
#include "translations/VerdictText.h"
#include "update/ReceiverAccess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace updater::cli {
namespace {

using testing::HasSubstr;

TEST(AccessAdvice, TheInstalledRuleLeavesTheReplugAndTheGroupOtherwiseTheCommandsInstallIt) {
    const std::string packaged = "/usr/lib/udev/rules.d/70-receiver-updater.rules";
    const auto adviceWith = [](const std::optional<std::filesystem::path>& rule) {
        const std::filesystem::path root =
            std::filesystem::temp_directory_path() / ("advice-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        if (rule) {
            std::ofstream(root / rule->filename()) << "rule\n";
        }
        const std::vector<std::filesystem::path> directories{root};
        AccessAdvice advice = accessAdviceFor("/dev/hidraw3: Permission denied", directories);
        std::filesystem::remove_all(root);
        if (rule) {
            EXPECT_EQ(advice.installedRule, root / rule->filename());
            advice.installedRule = rule;  // as the package puts it
        }
        EXPECT_EQ(advice.group, "plugdev");
        return advice;
    };
    const std::string installed = accessAdviceText(adviceWith(packaged)).toStdString();
    EXPECT_THAT(installed, testing::HasSubstr("/dev/hidraw3: Permission denied"));
    EXPECT_THAT(installed, testing::HasSubstr("is installed (" + packaged + ")"));
    EXPECT_THAT(installed, testing::HasSubstr("unplug the receiver and plug it in again"));
    // Nothing that would put a second copy into /etc, where it shadows the
    // package's rule and outlives the package.
    EXPECT_THAT(installed, testing::Not(testing::HasSubstr("/etc/udev")));
    EXPECT_THAT(installed, testing::Not(testing::HasSubstr("udevadm")));

    const std::string missing = accessAdviceText(adviceWith(std::nullopt)).toStdString();
    EXPECT_THAT(missing, testing::HasSubstr("sudo tee /etc/udev/rules.d/70-receiver-updater.rules"));
    // First away with a mask (a link to /dev/null), which tee would write through.
    EXPECT_THAT(missing, testing::HasSubstr("sudo rm -f /etc/udev/rules.d/70-receiver-updater.rules\nsudo tee "));
    EXPECT_THAT(missing, testing::HasSubstr("udevadm trigger"));

    // Either way, a user without a seat (ssh) is told of the group.
    for (const std::string& message : {installed, missing}) {
        EXPECT_THAT(message, testing::HasSubstr("group plugdev"));
        EXPECT_THAT(message, testing::EndsWith("\nsudo usermod -aG plugdev \"$USER\""));
    }
}

TEST(AccessAdvice, TheRuleIsFoundWhereUdevReadsItAndOnlyThere) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("rule-lookup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::vector<std::filesystem::path> directories{root / "usr/lib/udev/rules.d", root / "lib/udev/rules.d",
                                                         root / "etc/udev/rules.d"};
    for (const auto& directory : directories) {
        std::filesystem::create_directories(directory);
    }
    EXPECT_EQ(installedUdevRule(directories), std::nullopt);
    std::filesystem::create_directory(directories[0] / "70-receiver-updater.rules");  // a directory is no rule
    std::ofstream(root / "70-receiver-updater.rules") << "elsewhere\n";
    EXPECT_EQ(installedUdevRule(directories), std::nullopt);

    std::ofstream(directories[1] / "70-receiver-updater.rules") << "rule\n";
    EXPECT_EQ(installedUdevRule(directories), directories[1] / "70-receiver-updater.rules");

    // A link to /dev/null in /etc masks the package's rule: udev reads none.
    std::filesystem::create_symlink("/dev/null", directories[2] / "70-receiver-updater.rules");
    EXPECT_EQ(installedUdevRule(directories), std::nullopt);
    // A copy in /etc overrides the package's, and is the one udev reads.
    std::filesystem::remove(directories[2] / "70-receiver-updater.rules");
    std::ofstream(directories[2] / "70-receiver-updater.rules") << "rule\n";
    EXPECT_EQ(installedUdevRule(directories), directories[2] / "70-receiver-updater.rules");
    std::filesystem::remove_all(root);
}

// While it lives, this process can open no more descriptors.
class NoMoreDescriptors {
public:
    NoMoreDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree), saved_.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    NoMoreDescriptors(const NoMoreDescriptors&) = delete;
    NoMoreDescriptors& operator=(const NoMoreDescriptors&) = delete;

private:
    rlimit saved_{};
};

// One receiver in boot-loader mode, listed; opening it is only counted.
class ListedReceiverBus final : public HidBus {
public:
    std::unique_ptr<HidHandle> open(const std::string&) override {
        ++opened;
        return nullptr;
    }
    std::optional<std::vector<HidInterfaceInfo>> describe() override {
        return std::vector<HidInterfaceInfo>{{"stub/receiver", kBootLoaderVendorId, kBootLoaderProductId, "usb-1"}};
    }
    int opened = 0;
};

// Without the descriptors that watch Ctrl-C and the runs' ends, an update
// would not stop or would wait on nothing for ever: it fails at its start,
// before any receiver is opened.
TEST(UpdateCommand, FailsAtItsStartWithoutTheDescriptorsItWaitsOn) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime needs descriptors of its own: its check of a
    // virtual call opens a pipe to read the object's type, so with none left
    // it reports a false "invalid vptr". The other builds run this test.
    GTEST_SKIP() << "no descriptors are left for the sanitizers' runtime";
#endif
    std::ostringstream out;
    std::ostringstream errors;
    const auto output = makeJsonOutput(out, errors);
    ListedReceiverBus bus;
    NoStopRequests stop;
    CommandServices services{Devices{bus, nullptr}, *output, stop};
    CommandLine line;
    line.command = Command::Update;
    int status = 0;
    {
        const NoMoreDescriptors limit;
        status = updateReceivers(line, services);
    }
    EXPECT_EQ(status, kExitFailed);
    EXPECT_EQ(bus.opened, 0);
    EXPECT_THAT(out.str(), HasSubstr("\"event\":\"error\",\"reason\":\"cannot-start\""));
    EXPECT_THAT(out.str(), HasSubstr("eventfd: Too many open files"));

    // Ctrl-C's signalfd: refused, and the signals are left unblocked.
    {
        const NoMoreDescriptors limit;
        EXPECT_THROW(SignalRequests{}, std::system_error);
    }
    sigset_t blocked;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    EXPECT_EQ(sigismember(&blocked, SIGINT), 0);
}

}  // namespace
}  // namespace updater::cli
