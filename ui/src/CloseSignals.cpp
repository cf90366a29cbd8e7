/*
 * Turns signals reported through a file descriptor into a callback on the Qt event loop; watch
 * does nothing when signals_ is invalid, and one wake-up makes at most one call.
 */
#include "ui/CloseSignals.h"

#include <QSocketNotifier>

namespace updater {

CloseSignals::CloseSignals() = default;

CloseSignals::~CloseSignals() = default;

void CloseSignals::watch(std::function<void()> onSignal) {
    if (!signals_.valid()) {
        return;
    }
    onSignal_ = std::move(onSignal);
    notifier_ = std::make_unique<QSocketNotifier>(signals_.fileDescriptor(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
        if (signals_.take() > 0 && onSignal_) {
            onSignal_();
        }
    });
}

}  // namespace updater
