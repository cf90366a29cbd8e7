#pragma once
// The command line's standard output and error, made ready for its UTF-8
// text and its redrawn progress bars on each platform (host/posix,
// host/windows).

#include <memory>

namespace updater {

// While it lives: on a Windows console the text goes out through
// WriteConsoleW (through the C library it would be garbled whatever the
// console's code page), with the console's virtual-terminal mode on for the
// bars that redraw; to a pipe or a file the UTF-8 bytes go out unchanged,
// lines ending in a line feed alone as on Linux. On POSIX a reader that goes
// away (| head) no longer ends the program: the output is lost, an update
// goes on to its verdict. Make one, early in main, before anything is written.
class ConsoleStreams {
public:
    ConsoleStreams();
    ~ConsoleStreams();
    ConsoleStreams(const ConsoleStreams&) = delete;
    ConsoleStreams& operator=(const ConsoleStreams&) = delete;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// The width in columns of the terminal or console standard output goes to;
// 0 when it goes to none (a pipe, a file).
int terminalColumns();

}  // namespace updater
