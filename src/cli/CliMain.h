#pragma once
// rovanta-cli as a function, so that tests run it with their own streams.
#include <ostream>
#include <string>
#include <vector>

// Exit statuses.
constexpr int CliExitOk = 0;
constexpr int CliExitUsage = 1;
constexpr int CliExitReadError = 2;
constexpr int CliExitWriteError = 3;

// "season" tells its progress on Err from this many files on, when Err is a
// terminal (the line is rewritten in place).
constexpr size_t CliSeasonProgressMinFiles = 20;

// Args are the arguments after the program name. Returns the exit status.
// ErrIsTerminal: Err is a terminal, where a progress line can be rewritten.
int RunCli(const std::vector<std::string>& Args, std::ostream& Out, std::ostream& Err, bool ErrIsTerminal = false);
