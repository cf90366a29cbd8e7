#pragma once
// Telling that a receiver updated in boot-loader mode has come back in normal
// mode, and that the one that came back is that receiver and no other.
//
// A receiver re-enumerates after its application starts: it leaves under its
// boot-loader path and arrives in normal mode under a new one, on the same
// port. With the port known the match is by port. Without it, a new
// normal-mode interface can be taken for the receiver only while no other
// receiver is expected back at the same time; otherwise the return cannot be
// confirmed.

#include "device/HidBus.h"

#include <string>
#include <vector>

namespace updater {

struct AwaitedReturn {
    std::string bootLoaderPath;                   // where the receiver was updated
    std::string port;                             // where it is plugged in; empty when not known
    std::vector<std::string> normalPathsBefore;  // normal-mode interfaces present before it left
};

enum class ReturnState {
    Pending,      // not back (yet)
    Back,         // back in normal mode on its own port, or, without a port, the one new normal-mode interface
    Unconfirmed,  // something came back, but it cannot be told whose it is
};

// The awaited receiver's state among the interfaces `present` now.
// `othersAwaitedWithoutPort` counts the other receivers expected back at the
// same time whose port is not known either.
ReturnState returnState(const std::vector<HidInterfaceInfo>& present, const AwaitedReturn& awaited,
                        int othersAwaitedWithoutPort);

bool isBootLoaderInterface(const HidInterfaceInfo& info);
bool isNormalModeInterface(const HidInterfaceInfo& info);

}  // namespace updater
