#include "update/CoalescedProgress.h"

namespace updater {

CoalescedProgress::CoalescedProgress(ProgressBar& host, Clock& clock, std::chrono::milliseconds interval)
    : host_(host), clock_(clock), intervalMs_(static_cast<std::uint32_t>(interval.count())) {}

void CoalescedProgress::begin() {
    position_ = host_.position();
    heldPosition_.reset();
    heldBytes_.reset();
    positionPassed_ = false;
    bytesPassed_ = false;
}

void CoalescedProgress::setPosition(int position) {
    position_ = position;
    heldPosition_ = position;
    // Once bytes are told, a position goes with the next bytes due (or the
    // run's end): one look at the clock an exchange.
    if (!bytesPassed_ || !positionPassed_) {
        passIfDue(!positionPassed_);
    }
}

void CoalescedProgress::bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) {
    heldBytes_ = Bytes{acknowledged, total};
    passIfDue(!bytesPassed_ || acknowledged == total);
}

void CoalescedProgress::flush() { passIfDue(true); }

void CoalescedProgress::passIfDue(bool now) {
    if (!heldPosition_ && !heldBytes_) {
        return;
    }
    // Unsigned 32-bit difference: a wrap of the tick count is harmless.
    const std::uint32_t tick = clock_.tickCount();
    if (!now && static_cast<std::uint32_t>(tick - lastPass_) < intervalMs_) {
        return;
    }
    lastPass_ = tick;
    if (heldPosition_) {
        host_.setPosition(*heldPosition_);
        heldPosition_.reset();
        positionPassed_ = true;
    }
    if (heldBytes_) {
        host_.bytesAcknowledged(heldBytes_->acknowledged, heldBytes_->total);
        heldBytes_.reset();
        bytesPassed_ = true;
    }
}

}  // namespace updater
