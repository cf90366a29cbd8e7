#pragma once
// What the error codes of Windows say about a HID device: whether it was
// removed. Windows itself says so with ERROR_DEVICE_NOT_CONNECTED and its
// kin; wine completes a read pending on a removed device, and fails every
// later write, with ERROR_ACCESS_DENIED, which no present device gives on a
// handle already open. Some codes come from a device pulled out and from a
// transfer that failed on a present one alike: the device's presence tells.

#include "device/HidBus.h"

#include <windows.h>

namespace updater {

enum class IoErrorMeaning {
    Removed,               // the device is gone
    RemovedUnlessPresent,  // gone, unless the device is still there
    Failure,               // a failure of this transfer alone
};

// What a failed ReadFile, WriteFile or GetOverlappedResult on an open
// device means. ERROR_OPERATION_ABORTED is among the ambiguous ones: the
// handle's own cancellation never asks.
IoErrorMeaning meaningOfIoError(DWORD error);

// What a failed CreateFile of a listed device path means: Gone when the
// device is not there any more, Busy when another program holds it open
// alone (ERROR_SHARING_VIOLATION), NoAccess for a refusal.
ClaimStatus claimStatusOfOpenError(DWORD error);

}  // namespace updater
