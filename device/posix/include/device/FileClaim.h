#pragma once
// Claims made of flock(2): the exclusive advisory lock that one process of the
// machine holds on a receiver. flock locks belong to an open file: a second
// open of the same file, even in the same process, does not get the lock
// while the first holds it, and closing the file releases it.

#include "device/HidBus.h"

#include <string>

namespace updater {

class UniqueFd;

enum class LockOutcome { Locked, Busy, Failed };

// Takes flock(LOCK_EX | LOCK_NB) on `fd`. Busy when another open file holds
// a lock on it; Failed (errno set) for any other refusal.
LockOutcome lockExclusiveWithoutWaiting(int fd);

// What an open(2) of a receiver's node that failed with `error` means: the
// node is gone (ENOENT, ENODEV, ENXIO), or it is there but refuses us
// (anything else, EACCES and EPERM above all).
ClaimStatus claimStatusOfOpenError(int error);

// Opens the device node `node` read-write (the access an update needs) and
// locks it. NoAccess and Gone carry "<node>: <reason>", Busy "<node> is in
// use by another process". The claim holds the open node.
ClaimAttempt claimDeviceNode(const std::string& node);

// Locks the node `node` already open as `fd`: the claim keeps that open
// file, and with it the lock. Details as for claimDeviceNode.
ClaimAttempt claimOpenedNode(UniqueFd fd, const std::string& node);

// Locks `lockFile`, created when missing, readable and writable by the user
// only (a receiver with no node of its own, as the emulator's); `name` is the
// receiver's path in the Busy detail. NoAccess when the lock file cannot be
// made or opened, and when it is a symbolic link, which is never followed.
ClaimAttempt claimLockFile(const std::string& lockFile, const std::string& name);

}  // namespace updater
