#include "ui/CloseSignals.h"

#include <QSocketNotifier>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace updater {

CloseSignals::CloseSignals() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGHUP);
    sigaddset(&signals_, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    fd_.reset(::signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!fd_) {
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
}

CloseSignals::~CloseSignals() {
    notifier_.reset();
    if (fd_) {
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
}

void CloseSignals::watch(std::function<void()> onSignal) {
    if (!fd_) {
        return;
    }
    onSignal_ = std::move(onSignal);
    notifier_ = std::make_unique<QSocketNotifier>(fd_.get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { take(); });
}

void CloseSignals::take() {
    signalfd_siginfo info{};
    bool any = false;
    while (::read(fd_.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        any = true;
    }
    if (any && onSignal_) {
        onSignal_();
    }
}

}  // namespace updater
