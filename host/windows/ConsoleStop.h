#pragma once
// The requests to stop a console program on Windows: Ctrl-C, Ctrl-Break, and
// the console closed (also the user logging off and the system shutting
// down). A console control handler (SetConsoleCtrlHandler) counts them and
// signals an event, so that a program in the middle of an image decides
// itself when to stop, and waits for them as it waits for its other handles;
// nothing ends the process between two packets.
//
// For a closed console Windows ends the process as soon as the handler
// returns, and at the latest after about 5 s: the handler holds the close
// until the program says it has stopped (finished(), or the destruction), at
// most kCloseGrace.

#include "UniqueHandle.h"

#include <windows.h>

#include <chrono>
#include <memory>

namespace updater {

// How long a closed console's handler waits for the program to stop what it
// does: a little less than the 5 s after which Windows ends it anyway.
inline constexpr std::chrono::milliseconds kCloseGrace{4500};

class ConsoleStop {
public:
    // Installs the handler. One instance at a time: while another lives, or
    // when the handler or its events cannot be had, valid() is false and
    // error() says why (Ctrl-C then ends the program as before).
    ConsoleStop();
    // Removes the handler and lets a held close go on.
    ~ConsoleStop();
    ConsoleStop(const ConsoleStop&) = delete;
    ConsoleStop& operator=(const ConsoleStop&) = delete;

    bool valid() const { return state_ != nullptr; }
    DWORD error() const { return error_; }
    // Signalled while a request waits to be taken.
    HANDLE event() const;
    // How many requests came since the last call; the event is reset.
    int take();
    // The program has stopped what it was doing: a closed console's handler
    // lets Windows end the process now.
    void finished();

    struct State;

private:
    std::shared_ptr<State> state_;
    DWORD error_ = ERROR_SUCCESS;
};

// The handler routine itself, as Windows calls it on a thread of its own;
// for tests. TRUE when a ConsoleStop took the event.
BOOL WINAPI consoleStopRoutine(DWORD event);

}  // namespace updater
