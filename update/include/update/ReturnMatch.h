#pragma once
// Telling that a receiver updated in boot-loader mode has come back in normal
// mode, and that the one that came back is that receiver and no other.
//
// A receiver re-enumerates after its application starts: it leaves under its
// boot-loader path and arrives in normal mode under a new one, on the same
// port. With the port known the match is by port. Without it, a new
// normal-mode interface can be taken for the receiver only when the listing
// before it left worked (so that "new" means something) and no other
// receiver is expected back at the same time; otherwise the return cannot be
// confirmed. A receiver whose new application does not start comes back in
// boot-loader mode on its port: told apart from one that has not left yet by
// its new path, or by having been seen gone in between.

#include "device/HidBus.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace updater {

struct AwaitedReturn {
    std::string bootLoaderPath;  // where the receiver was updated
    std::string port;            // where it is plugged in; empty when not known
    // The normal-mode interfaces present before it left; nullopt when they
    // could not be listed, and then no interface is known to be new.
    std::optional<std::vector<std::string>> normalPathsBefore;
    // Seen gone from boot-loader mode since it was updated: a boot loader on
    // its port from then on is the receiver back in that mode, even when the
    // node's path was given to it again.
    bool leftBootLoader = false;
};

enum class ReturnState {
    Pending,           // not back (yet)
    Back,              // back in normal mode on its own port, or, without a port, the one new normal-mode interface
    Unconfirmed,       // something came back, but it cannot be told whose it is
    BackInBootLoader,  // back on its own port, but in boot-loader mode: the application did not start
};

// The awaited receiver's state among the interfaces `present` now.
// `othersAwaitedWithoutPort` counts the other receivers expected back at the
// same time whose port is not known either.
ReturnState returnState(const std::vector<HidInterfaceInfo>& present, const AwaitedReturn& awaited,
                        int othersAwaitedWithoutPort);

// Follows one receiver's return over successive looks, noting when it was
// seen gone from boot-loader mode.
class ReturnWatch {
public:
    explicit ReturnWatch(AwaitedReturn awaited) : awaited_(std::move(awaited)) {}
    ReturnState look(const std::vector<HidInterfaceInfo>& present, int othersAwaitedWithoutPort);
    const AwaitedReturn& awaited() const { return awaited_; }

private:
    AwaitedReturn awaited_;
};

// Counts the receivers awaited back at the same time whose port is not known:
// while there are two, neither can be told from the other. Shared by the
// runs of one command, each on its own thread.
class PortlessReturns {
public:
    void enter() {
        const std::lock_guard lock(mutex_);
        ++count_;
    }
    void leave() {
        const std::lock_guard lock(mutex_);
        --count_;
    }
    // The others awaited besides one that entered.
    int others() const {
        const std::lock_guard lock(mutex_);
        return count_ - 1;
    }

private:
    mutable std::mutex mutex_;
    int count_ = 0;
};

bool isBootLoaderInterface(const HidInterfaceInfo& info);
bool isNormalModeInterface(const HidInterfaceInfo& info);

// The paths of the normal-mode interfaces on `bus` now, for
// AwaitedReturn::normalPathsBefore; nullopt when the bus cannot be listed.
std::optional<std::vector<std::string>> normalModePathsPresent(HidBus& bus);

}  // namespace updater
