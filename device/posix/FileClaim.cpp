#include "device/FileClaim.h"

#include "UniqueFd.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace updater {

namespace {

// A lock file is the user's own: another user's process neither takes nor
// blocks it.
constexpr mode_t kLockFileMode = 0600;

class FileClaim final : public ReceiverClaim {
public:
    explicit FileClaim(UniqueFd fd) : fd_(std::move(fd)) {}

private:
    UniqueFd fd_;  // the lock lives as long as this open file
};

std::string reasonOf(const std::string& file, int error) { return file + ": " + std::strerror(error); }

// Locks the open file `fd`; `name` is the receiver's in the Busy detail.
ClaimAttempt lockOpened(UniqueFd fd, const std::string& file, const std::string& name) {
    switch (lockExclusiveWithoutWaiting(fd.get())) {
    case LockOutcome::Locked: return {ClaimStatus::Claimed, std::make_unique<FileClaim>(std::move(fd)), {}};
    case LockOutcome::Busy: return {ClaimStatus::Busy, nullptr, name + " is in use by another process"};
    case LockOutcome::Failed: break;
    }
    return {ClaimStatus::NoAccess, nullptr, reasonOf(file, errno)};
}

}  // namespace

LockOutcome lockExclusiveWithoutWaiting(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        return LockOutcome::Locked;
    }
    return errno == EWOULDBLOCK ? LockOutcome::Busy : LockOutcome::Failed;
}

ClaimStatus claimStatusOfOpenError(int error) {
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO: return ClaimStatus::Gone;
    default: return ClaimStatus::NoAccess;
    }
}

ClaimAttempt claimDeviceNode(const std::string& node) {
    UniqueFd fd(::open(node.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK));
    if (!fd) {
        const int error = errno;
        return {claimStatusOfOpenError(error), nullptr, reasonOf(node, error)};
    }
    return claimOpenedNode(std::move(fd), node);
}

ClaimAttempt claimOpenedNode(UniqueFd fd, const std::string& node) { return lockOpened(std::move(fd), node, node); }

ClaimAttempt claimLockFile(const std::string& lockFile, const std::string& name) {
    // A link placed where the lock file goes is refused, not followed: the
    // open must not create or lock a file elsewhere on the user's behalf.
    UniqueFd fd(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockFileMode));
    if (!fd) {
        return {ClaimStatus::NoAccess, nullptr, reasonOf(lockFile, errno)};
    }
    return lockOpened(std::move(fd), lockFile, name);
}

}  // namespace updater
