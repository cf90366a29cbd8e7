/*
 * Turns something the system can signal into a callback on the Qt event loop. The notifier handed
 * back carries the callback with it, so the caller must keep it for as long as it wants calls, and
 * destroying it ends them.
 */
#include "ui/NoticeWatch.h"

#include <QSocketNotifier>
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif

namespace updater {

std::unique_ptr<QObject> watchReady(Waitable waitable, std::function<void()> ready) {
#ifdef Q_OS_WIN
    // QWinEventNotifier exists only in Qt for Windows; a wait object is
    // given only there.
    if (waitable.object != nullptr) {
        auto notifier = std::make_unique<QWinEventNotifier>(static_cast<Qt::HANDLE>(waitable.object));
        QObject::connect(notifier.get(), &QWinEventNotifier::activated, notifier.get(),
                         [ready = std::move(ready)] { ready(); });
        return notifier;
    }
#endif
    // With a negative descriptor there is nothing to watch: the caller gets null and ready is
    // never called.
    if (waitable.descriptor < 0) {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(waitable.descriptor, QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [ready = std::move(ready)] { ready(); });
    return notifier;
}

std::unique_ptr<QObject> watchNotices(const DeviceNoticeSource& source, std::function<void()> ready) {
    return watchReady(Waitable{source.fileDescriptor(), source.waitObject()}, std::move(ready));
}

}  // namespace updater
