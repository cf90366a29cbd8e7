#include "ui/NoticeWatch.h"

#include <QSocketNotifier>
#include <QtGlobal>
#ifdef Q_OS_WIN
#include <QWinEventNotifier>
#endif

namespace updater {

std::unique_ptr<QObject> watchNotices(const DeviceNoticeSource& source, std::function<void()> ready) {
#ifdef Q_OS_WIN
    // QWinEventNotifier exists only in Qt for Windows; a source gives a wait
    // object only there.
    if (void* object = source.waitObject()) {
        auto notifier = std::make_unique<QWinEventNotifier>(static_cast<Qt::HANDLE>(object));
        QObject::connect(notifier.get(), &QWinEventNotifier::activated, notifier.get(),
                         [ready = std::move(ready)] { ready(); });
        return notifier;
    }
#endif
    if (source.fileDescriptor() < 0) {
        return nullptr;
    }
    auto notifier = std::make_unique<QSocketNotifier>(source.fileDescriptor(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                     [ready = std::move(ready)] { ready(); });
    return notifier;
}

}  // namespace updater
