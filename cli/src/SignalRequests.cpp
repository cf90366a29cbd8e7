#include "SignalRequests.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace updater::cli {

SignalRequests::SignalRequests() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGINT);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    fd_.reset(::signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK));
    if (!fd_) {
        const int error = errno;
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);  // Ctrl-C ends the program as before
        throw std::system_error(error, std::generic_category(), "signalfd");
    }
}

SignalRequests::~SignalRequests() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

int SignalRequests::take() {
    int requests = 0;
    signalfd_siginfo info{};
    while (::read(fd_.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        ++requests;
    }
    return requests;
}

}  // namespace updater::cli
