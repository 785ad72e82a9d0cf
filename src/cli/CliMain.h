#pragma once
// rovanta-cli as a function, so that tests run it with their own streams.
#include <ostream>
#include <string>
#include <vector>

// Exit statuses.
constexpr int CliExitOk = 0;
constexpr int CliExitUsage = 1;
constexpr int CliExitReadError = 2;

// Args are the arguments after the program name. Returns the exit status.
int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err);
