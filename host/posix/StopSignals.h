#pragma once
// The signals that ask a program to stop: SIGINT (Ctrl-C), SIGTERM, and
// SIGHUP (its terminal or ssh session closed). Blocked and read through a
// signalfd, so that a program in the middle of an image decides itself when
// to stop, and reads them as it reads its other descriptors.

#include "UniqueFd.h"

#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>

#include <cerrno>

namespace updater {

class StopSignals {
public:
    // Blocks the signals in the calling thread and in the threads it makes
    // from now on: construct it before any other thread exists. When no
    // signalfd can be made, the signals are unblocked again (they end the
    // program as before), valid() is false and error() says why.
    StopSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        sigaddset(&signals_, SIGHUP);
        pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
        fd_.reset(::signalfd(-1, &signals_, SFD_CLOEXEC | SFD_NONBLOCK));
        if (!fd_) {
            error_ = errno;
            pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        }
    }
    ~StopSignals() {
        if (fd_) {
            pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        }
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    bool valid() const { return fd_.valid(); }
    int error() const { return error_; }
    // Readable while a signal waits.
    int fileDescriptor() const { return fd_.get(); }
    // How many signals came since the last call.
    int take() {
        int taken = 0;
        signalfd_siginfo info{};
        while (::read(fd_.get(), &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
            ++taken;
        }
        return taken;
    }

private:
    sigset_t signals_{};
    sigset_t previous_{};
    UniqueFd fd_;
    int error_ = 0;
};

}  // namespace updater
