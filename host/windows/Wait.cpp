/*
 * Waits for Windows objects and answers with one flag per waitable, in the caller's order.
 * WakeEvent and UserStopRequests each lend a handle for such a wait and keep owning it, so they
 * must outlive it. Both throw from the constructor when the system refuses them.
 */
#include "host/Wait.h"

#include "ConsoleStop.h"

#include <windows.h>

#include <system_error>

namespace updater {

std::vector<bool> waitForAny(std::span<const Waitable> waitables, std::optional<std::chrono::milliseconds> timeout) {
    std::vector<HANDLE> handles;
    // Maps a handle's index back to its waitable: with a null object at 0 and real ones at 1 and
    // 2, places is {1, 2}, so handle 1 sets readiness[2].
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < waitables.size(); ++i) {
        if (waitables[i].object != nullptr) {
            handles.push_back(static_cast<HANDLE>(waitables[i].object));
            places.push_back(i);
        }
    }
    std::vector<bool> readiness(waitables.size(), false);
    const DWORD bound = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
    if (handles.empty()) {
        Sleep(bound);
        return readiness;
    }
    const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, bound);
    if (woken >= WAIT_OBJECT_0 + handles.size()) {
        return readiness;  // the time ran out, or the wait failed
    }
    // The wait names the first signalled object only: the others are asked.
    for (std::size_t h = woken - WAIT_OBJECT_0; h < handles.size(); ++h) {
        readiness[places[h]] = WaitForSingleObject(handles[h], 0) == WAIT_OBJECT_0;
    }
    // Set without asking again: an auto-reset event was already reset by the wait that it ended,
    // so the loop's check would find it unsignalled.
    readiness[places[woken - WAIT_OBJECT_0]] = true;
    return readiness;
}

// Manual reset: once set() it wakes every wait until clear().
WakeEvent::WakeEvent() : native_{-1, CreateEventW(nullptr, TRUE, FALSE, nullptr)} {
    if (native_.object == nullptr) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateEvent");
    }
}

WakeEvent::~WakeEvent() { CloseHandle(static_cast<HANDLE>(native_.object)); }

void WakeEvent::set() { SetEvent(static_cast<HANDLE>(native_.object)); }

void WakeEvent::clear() { ResetEvent(static_cast<HANDLE>(native_.object)); }

Waitable WakeEvent::waitable() const { return native_; }

struct UserStopRequests::State {
    ConsoleStop console;
};

UserStopRequests::UserStopRequests() : state_(std::make_unique<State>()) {
    if (!state_->console.valid()) {
        throw std::system_error(static_cast<int>(state_->console.error()), std::system_category(),
                                "SetConsoleCtrlHandler");
    }
}

// Defined here, where State is complete, as unique_ptr needs to delete it.
UserStopRequests::~UserStopRequests() = default;

Waitable UserStopRequests::waitable() const { return {-1, state_->console.event()}; }

int UserStopRequests::take() { return state_->console.take(); }

}  // namespace updater
