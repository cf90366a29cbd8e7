/*
 * Makes writes to a closed pipe fail with EPIPE instead of ending the process, and measures the
 * terminal's width.
 */
#include "host/Console.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>

namespace updater {

struct ConsoleStreams::State {};

ConsoleStreams::ConsoleStreams() { std::signal(SIGPIPE, SIG_IGN); }

ConsoleStreams::~ConsoleStreams() = default;

int terminalColumns() {
    if (::isatty(STDOUT_FILENO) != 1) {
        return 0;
    }
    winsize size{};
    constexpr int kDefaultColumns = 80;
    // A terminal that reports 0 columns counts as 80.
    return ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 ? size.ws_col : kDefaultColumns;
}

}  // namespace updater
