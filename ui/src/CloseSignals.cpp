#include "ui/CloseSignals.h"

#include "host/Wait.h"
#include "ui/NoticeWatch.h"

#include <QObject>

#include <system_error>

namespace updater {

CloseSignals::CloseSignals() {
    try {
        requests_ = std::make_unique<UserStopRequests>();
    } catch (const std::system_error&) {
        // No console handler or signalfd: the requests end the program as before.
        requests_.reset();
    }
}

CloseSignals::~CloseSignals() = default;

void CloseSignals::watch(std::function<void()> onSignal) {
    if (!requests_) {
        return;
    }
    onSignal_ = std::move(onSignal);
    notifier_ = watchReady(requests_->waitable(), [this] {
        if (requests_->take() > 0 && onSignal_) {
            onSignal_();
        }
    });
}

}  // namespace updater
