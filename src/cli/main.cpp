/*
 * Passes the arguments and standard streams to RunCli, whose result becomes the exit status.
 */
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "cli/CliMain.h"

int main(int argc, char* argv[]) {
    // Must come before any stream input or output.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunCli(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
