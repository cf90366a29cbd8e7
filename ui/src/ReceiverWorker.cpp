#include "ui/ReceiverWorker.h"

#include <QMetaObject>

namespace updater {

ReceiverThread::ReceiverThread(QObject& window) : window_(window), onThread_(std::make_unique<QObject>()) {
    thread_.setObjectName(QStringLiteral("receiver"));
    onThread_->moveToThread(&thread_);
    thread_.start();
}

ReceiverThread::~ReceiverThread() {
    pump_.stop.request();
    // Queued behind the jobs already started, so that each runs to its end.
    QMetaObject::invokeMethod(
        onThread_.get(), [this] { thread_.quit(); }, Qt::QueuedConnection);
    thread_.wait();
    onThread_.reset();
}

void ReceiverThread::start(std::function<void(MessagePump& pump)> job) {
    QMetaObject::invokeMethod(
        onThread_.get(),
        [this, job = std::move(job)] {
            // Once the window has gone, what it asked for is of no use; what
            // it held is let go as the receiver's side is destroyed.
            if (!pump_.stop.requested()) {
                job(pump_);
            }
        },
        Qt::QueuedConnection);
}

void ReceiverThread::report(std::function<void()> report) {
    QMetaObject::invokeMethod(&window_, std::move(report), Qt::QueuedConnection);
}

}  // namespace updater
