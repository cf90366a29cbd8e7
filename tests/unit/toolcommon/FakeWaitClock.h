#pragma once
// A WaitClock whose time moves only by the waits that run out: whether a
// descriptor is ready is asked of the kernel without waiting, and when it is
// not, the whole limit passes at once. waitsForReal lets a test wait for a
// child's first line the real way before its time-outs are faked.

#include "toolcommon/LineReader.h"

#include <poll.h>

namespace updater::toolcommon {

class FakeWaitClock final : public WaitClock {
public:
    TimePoint now() const override { return now_; }

    bool waitReadable(int fd, Duration limit) override {
        if (waitsForReal) {
            return real_.waitReadable(fd, limit);
        }
        pollfd watch{fd, POLLIN, 0};
        if (::poll(&watch, 1, 0) == 1) {
            return true;
        }
        now_ = deadlineAfter(now_, limit);
        return false;
    }

    bool waitsForReal = false;

private:
    TimePoint now_ = TimePoint(std::chrono::hours(1));
    SystemWaitClock real_;
};

}  // namespace updater::toolcommon
