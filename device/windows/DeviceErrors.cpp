#include "DeviceErrors.h"

namespace updater {

namespace {

// ERROR_NO_SUCH_DEVICE (433), which mingw-w64's headers do not name.
constexpr DWORD kErrorNoSuchDevice = 433;

}  // namespace

IoErrorMeaning meaningOfIoError(DWORD error) {
    switch (error) {
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case kErrorNoSuchDevice:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_ACCESS_DENIED:  // wine's word for a removed device
        return IoErrorMeaning::Removed;
    case ERROR_GEN_FAILURE:
    case ERROR_OPERATION_ABORTED:
    case ERROR_NOT_READY:
    case ERROR_BAD_COMMAND:
    case ERROR_IO_DEVICE: return IoErrorMeaning::RemovedUnlessPresent;
    default: return IoErrorMeaning::Failure;
    }
}

ClaimStatus claimStatusOfOpenError(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case kErrorNoSuchDevice:
    case ERROR_DEV_NOT_EXIST: return ClaimStatus::Gone;
    case ERROR_SHARING_VIOLATION: return ClaimStatus::Busy;
    default: return ClaimStatus::NoAccess;
    }
}

}  // namespace updater
