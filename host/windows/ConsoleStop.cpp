#include "ConsoleStop.h"

#include <atomic>
#include <mutex>

namespace updater {

struct ConsoleStop::State {
    UniqueHandle requested = makeManualResetEvent();  // a request waits
    UniqueHandle stopped = makeManualResetEvent();    // the program has stopped
    std::atomic<int> count{0};
};

namespace {

// The handler routine is given no context of its own: the one live
// ConsoleStop's state is found here. The routine copies it under the lock,
// so that a state it uses outlives the ConsoleStop that is destroyed meanwhile.
struct Registration {
    std::mutex guard;
    std::shared_ptr<ConsoleStop::State> state;
};

Registration& registration() {
    static Registration current;
    return current;
}

bool endsTheSession(DWORD event) {
    return event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
}

}  // namespace

BOOL WINAPI consoleStopRoutine(DWORD event) {
    std::shared_ptr<ConsoleStop::State> state;
    {
        const std::lock_guard lock(registration().guard);
        state = registration().state;
    }
    if (!state) {
        return FALSE;  // the next handler, at last the system's: the process ends
    }
    state->count.fetch_add(1);
    ::SetEvent(state->requested.get());
    if (endsTheSession(event)) {
        ::WaitForSingleObject(state->stopped.get(), static_cast<DWORD>(kCloseGrace.count()));
    }
    return TRUE;
}

ConsoleStop::ConsoleStop() {
    auto state = std::make_shared<State>();
    if (!state->requested || !state->stopped) {
        error_ = ::GetLastError();
        return;
    }
    {
        const std::lock_guard lock(registration().guard);
        if (registration().state) {
            error_ = ERROR_ALREADY_EXISTS;
            return;
        }
        registration().state = state;
    }
    if (!::SetConsoleCtrlHandler(consoleStopRoutine, TRUE)) {
        error_ = ::GetLastError();
        const std::lock_guard lock(registration().guard);
        registration().state.reset();
        return;
    }
    state_ = std::move(state);
}

ConsoleStop::~ConsoleStop() {
    if (!state_) {
        return;
    }
    ::SetConsoleCtrlHandler(consoleStopRoutine, FALSE);
    {
        const std::lock_guard lock(registration().guard);
        registration().state.reset();
    }
    ::SetEvent(state_->stopped.get());
}

HANDLE ConsoleStop::event() const { return state_ ? state_->requested.get() : nullptr; }

int ConsoleStop::take() {
    if (!state_) {
        return 0;
    }
    ::ResetEvent(state_->requested.get());
    // A request that comes between the reset and the exchange sets the
    // event again and is counted next time.
    return state_->count.exchange(0);
}

void ConsoleStop::finished() {
    if (state_) {
        ::SetEvent(state_->stopped.get());
    }
}

}  // namespace updater
