// receiver-emulator: receivers behind a Unix socket, for the updater's
// emulator backend, its tests and demonstrations. See --help.

#include "Emulator.h"
#include "Options.h"

#include <unistd.h>

#include <iostream>
#include <system_error>

// Parses the arguments, then runs the emulator with commands from standard input and reports on
// standard output. Help and a normal end return 0, a usage error 2, and a std::system_error, such
// as a socket that cannot be listened on, 1. Error messages go to standard error, apart from the
// JSON reports.
int main(int argc, char** argv) {
    using namespace updater::emulator;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = parseOptions(arguments);
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << helpText();
        return 0;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "receiver-emulator: " << error->message << "\n(see receiver-emulator --help)\n";
        return 2;
    }
    try {
        Emulator emulator(std::get<Options>(parsed), std::cout);
        emulator.run(STDIN_FILENO);
    } catch (const std::system_error& error) {
        std::cerr << "receiver-emulator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
