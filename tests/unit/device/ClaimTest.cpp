// Claims of a receiver: flock's exclusive lock as the real and the emulator
// bus take it, and the fake bus's claims that tests set.

#include "EmulatorProcess.h"
#include "FakeHidBus.h"
#include "device/FileClaim.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

namespace updater {
namespace {

using emulator::TemporaryDirectory;

// Only builds the path; nothing is created, which the tests for missing files rely on.
std::string fileIn(const TemporaryDirectory& directory, const std::string& name) {
    return (directory.path() / name).string();
}

// Owns one descriptor from its own open call. A flock lock belongs to the open and not to the
// process, so two of these on one path compete as two programs would.
class OpenFile {
public:
    // Creates the file when it is missing. A failed open leaves -1, which the tests assert against
    // where the descriptor matters. Close-on-exec keeps a started program from inheriting the
    // descriptor and, with it, the lock.
    explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice, and the number might by then belong to another
    // file.
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

TEST(FileLock, ASecondOpenOfTheFileIsBusyUntilTheFirstIsClosed) {
    const TemporaryDirectory directory("claim-test");
    const std::string path = fileIn(directory, "node");
    // Held by pointer so that it can be closed in the middle of the test while the second stays
    // open.
    auto first = std::make_unique<OpenFile>(path);
    const OpenFile second(path);
    ASSERT_GE(first->fd(), 0);
    ASSERT_GE(second.fd(), 0);

    EXPECT_EQ(lockExclusiveWithoutWaiting(first->fd()), LockOutcome::Locked);
    EXPECT_EQ(lockExclusiveWithoutWaiting(first->fd()), LockOutcome::Locked) << "the holder may take it again";
    EXPECT_EQ(lockExclusiveWithoutWaiting(second.fd()), LockOutcome::Busy) << "even in the same process";
    // Closing the only descriptor of that open releases its lock; there is no explicit unlock.
    first.reset();
    EXPECT_EQ(lockExclusiveWithoutWaiting(second.fd()), LockOutcome::Locked);
    // An invalid descriptor is a failure, not Busy, so a caller does not take it for a receiver in
    // use.
    EXPECT_EQ(lockExclusiveWithoutWaiting(-1), LockOutcome::Failed);
}

// EBUSY from an open counts as NoAccess: ClaimStatus::Busy is what a claim reports when the lock
// is held by someone else.
TEST(FileLock, TheErrorOfAnOpenTellsAGoneNodeFromARefusingOne) {
    const struct {
        int error;
        ClaimStatus status;
    } rows[] = {{ENOENT, ClaimStatus::Gone},     {ENODEV, ClaimStatus::Gone},    {ENXIO, ClaimStatus::Gone},
                {EACCES, ClaimStatus::NoAccess}, {EPERM, ClaimStatus::NoAccess}, {EBUSY, ClaimStatus::NoAccess}};
    for (const auto& row : rows) {
        EXPECT_EQ(claimStatusOfOpenError(row.error), row.status) << row.error;
    }
}

// An ordinary file serves as the node, since flock works on it as well; no device is needed.
TEST(DeviceNodeClaim, IsHeldUntilDestroyedAndNamesTheNodeWhenRefused) {
    const TemporaryDirectory directory("claim-test");
    const std::string node = fileIn(directory, "hidraw7");
    { const OpenFile create(node); }

    ClaimAttempt held = claimDeviceNode(node);
    ASSERT_EQ(held.status, ClaimStatus::Claimed) << held.detail;
    EXPECT_NE(held.claim, nullptr);
    EXPECT_EQ(held.detail, "");

    // The holder here is this same process, yet the claim is refused with the same words as for
    // another one.
    const ClaimAttempt busy = claimDeviceNode(node);
    EXPECT_EQ(busy.status, ClaimStatus::Busy);
    EXPECT_EQ(busy.claim, nullptr);
    EXPECT_EQ(busy.detail, node + " is in use by another process");

    // Destroying the claim is what releases the node. The attempt on the next line succeeds and
    // gives its own claim back when the statement ends.
    held.claim.reset();
    EXPECT_EQ(claimDeviceNode(node).status, ClaimStatus::Claimed) << "released with the claim";

    // This file was never made. Claiming a device node must not create it, or an unplugged
    // receiver would look claimable.
    const ClaimAttempt gone = claimDeviceNode(fileIn(directory, "hidraw8"));
    EXPECT_EQ(gone.status, ClaimStatus::Gone);
    EXPECT_EQ(gone.detail, fileIn(directory, "hidraw8") + ": No such file or directory");
}

TEST(LockFileClaim, MakesItsFileAndRefusesOneItCannotMake) {
    const TemporaryDirectory directory("claim-test");
    const std::string lockFile = fileIn(directory, "socket.lock.emu_receiver-1");

    // The second argument is the name a Busy message shows; errors in opening name the lock file's
    // own path, as the last check here shows.
    const ClaimAttempt held = claimLockFile(lockFile, "emu/receiver-1");
    ASSERT_EQ(held.status, ClaimStatus::Claimed) << held.detail;
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    const ClaimAttempt busy = claimLockFile(lockFile, "emu/receiver-1");
    EXPECT_EQ(busy.status, ClaimStatus::Busy);
    EXPECT_EQ(busy.detail, "emu/receiver-1 is in use by another process");

    // The directory is missing, so the lock file cannot be made. The system's error is the same as
    // for the absent node above, but here it means NoAccess and not Gone: a lock file that cannot
    // be made says nothing about the receiver.
    const std::string unreachable = fileIn(directory, "missing/socket.lock.x");
    const ClaimAttempt refused = claimLockFile(unreachable, "x");
    EXPECT_EQ(refused.status, ClaimStatus::NoAccess);
    EXPECT_EQ(refused.detail, unreachable + ": No such file or directory");
}

TEST(LockFileClaim, IsTheUsersOwnAndNeverFollowsALink) {
    const TemporaryDirectory directory("claim-test");
    const std::string lockFile = fileIn(directory, "socket.lock.emu_receiver-1");
    // The umask belongs to the whole process, so it is put back right after the claim, before an
    // assertion can leave the test.
    const mode_t umaskBefore = ::umask(0);  // the mode asked for, not the umask, keeps others out
    const ClaimAttempt held = claimLockFile(lockFile, "emu/receiver-1");
    ::umask(umaskBefore);
    ASSERT_EQ(held.status, ClaimStatus::Claimed) << held.detail;
    // With no umask to hide extra bits, exactly read and write for the owner must remain.
    EXPECT_EQ(std::filesystem::status(lockFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // A link where the lock file goes, to a file of the user's or to a place
    // where none is yet: refused, and nothing is made or locked there.
    const std::string victim = fileIn(directory, "victim");
    const std::string linked = fileIn(directory, "socket.lock.emu_receiver-2");
    const std::string dangling = fileIn(directory, "socket.lock.emu_receiver-3");
    // Makes the target exist, so that the first link leads to a real file while the second leads
    // nowhere.
    const OpenFile victimFile(victim);
    std::filesystem::create_symlink(victim, linked);
    std::filesystem::create_symlink(fileIn(directory, "made"), dangling);
    for (const std::string& link : {linked, dangling}) {
        const ClaimAttempt refused = claimLockFile(link, "emu/receiver-2");
        EXPECT_EQ(refused.status, ClaimStatus::NoAccess) << link;
        // This is the system's text for ELOOP, which an open that refuses to follow links gives
        // for a link in the last place of the path. It is the same whether the target exists or
        // not.
        EXPECT_EQ(refused.detail, link + ": Too many levels of symbolic links");
    }
    // Creating the lock file through the dangling link would have made this file.
    EXPECT_FALSE(std::filesystem::exists(fileIn(directory, "made")));
}

TEST(FakeBusClaim, HoldsOneClaimPerInterfaceAndCountsThem) {
    FakeHidBus bus;
    const std::string receiver = bus.plugReceiver(ReceiverMode::BootLoader);
    const std::string other = bus.plugUnrelated();

    ClaimAttempt first = bus.claim(receiver);
    ASSERT_EQ(first.status, ClaimStatus::Claimed);
    ASSERT_NE(first.claim, nullptr);
    const ClaimAttempt second = bus.claim(receiver);
    EXPECT_EQ(second.status, ClaimStatus::Busy);
    EXPECT_EQ(second.detail, receiver + " is in use by another process");
    ClaimAttempt third = bus.claim(other);
    EXPECT_EQ(third.status, ClaimStatus::Claimed);
    // Three claims were tried and two are held: the refused one is not counted, and a claim on one
    // interface does not block another.
    EXPECT_EQ(bus.heldClaimCount(), 2);

    first.claim.reset();
    third.claim.reset();
    EXPECT_EQ(bus.heldClaimCount(), 0);
    EXPECT_EQ(bus.claim(receiver).status, ClaimStatus::Claimed);
    // The result of the line above was a temporary, destroyed at the end of its statement together
    // with its claim.
    EXPECT_EQ(bus.heldClaimCount(), 0) << "a claim not kept is given back at once";
}

TEST(FakeBusClaim, RefusesAsTheTestSaysOrAsGoneWhenAbsent) {
    FakeHidBus bus;
    const std::string receiver = bus.plugReceiver(ReceiverMode::BootLoader);

    // The status set on the interface decides the outcome although nobody holds a claim, so a test
    // can stage a refusal without a second holder.
    bus.find(receiver)->claimStatus = ClaimStatus::NoAccess;
    const ClaimAttempt refused = bus.claim(receiver);
    EXPECT_EQ(refused.status, ClaimStatus::NoAccess);
    EXPECT_EQ(refused.claim, nullptr);
    EXPECT_EQ(refused.detail, receiver + ": Permission denied");

    bus.find(receiver)->claimStatus = ClaimStatus::Busy;
    // A detail set by the test replaces the bus's default wording.
    bus.find(receiver)->claimDetail = "held by pid 42";
    EXPECT_EQ(bus.claim(receiver).detail, "held by pid 42");

    // A path that was never plugged in is Gone, as a missing node is on the real bus.
    EXPECT_EQ(bus.claim("fake/nothing").status, ClaimStatus::Gone);
    // None of the refusals above may leave a claim counted as held.
    EXPECT_EQ(bus.heldClaimCount(), 0);
}

}  // namespace
}  // namespace updater
