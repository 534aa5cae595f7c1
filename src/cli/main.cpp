/*
 * Hands the arguments and the standard streams to runCli and returns its exit status.
 */
#include "cli/Cli.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    return vexor::cli::runCli(arguments, std::cin, std::cout, std::cerr);
}
