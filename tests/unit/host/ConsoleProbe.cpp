// Writes UTF-8 text and line ends to standard output and error through
// ConsoleStreams, for console-test.cmake to hold against the bytes it gets.

#include "host/Console.h"

#include <iostream>

int main() {
    const updater::ConsoleStreams streams;
    std::cout << "Gr\xC3\xBC\xC3\x9F"
                 "e \xE2\x9C\x93\n"
              << std::flush;
    std::cerr << "\xE6\x9B\xB4\xE6\x96\xB0\n";
    std::cout << "columns " << updater::terminalColumns() << "\n";
    return 0;
}
