#pragma once
// A front end of the receiver service for the tests: it keeps what a run
// told it, answers the stop as the test sets it, and lets the return wait
// pass on the fake clock.

#include "update/ReceiverService.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace updater {

class FakeRunHost final : public RunHost {
public:
    bool stopRequested() const override { return stopAsked; }
    void position(int position) override {
        positions.push_back(position);
        if (onPosition) {
            onPosition(position);
        }
    }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        taken.emplace_back(acknowledged, total);
    }
    void opened() override { ++openedCount; }
    void connected(const ReceiverIdentity& identity) override { connectedTo.push_back(identity.deviceId); }
    void verified() override {
        ++verifiedCount;
        if (onVerified) {
            onVerified();
        }
    }
    bool awaitBusChange(std::chrono::milliseconds atMost) override {
        waits.push_back(atMost);
        if (onWait) {
            onWait(atMost);
        }
        return false;  // the service sleeps on its clock
    }

    bool stopAsked = false;
    std::function<void(int)> onPosition;
    std::function<void()> onVerified;
    std::function<void(std::chrono::milliseconds)> onWait;
    std::vector<int> positions;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> taken;
    int openedCount = 0;
    int verifiedCount = 0;
    std::vector<std::uint32_t> connectedTo;
    std::vector<std::chrono::milliseconds> waits;
};

}  // namespace updater
