#pragma once
// Command line of rovanta-cli.
#include <string>
#include <vector>

#include "calc/CalcSettings.h"

enum class TCliCommand { Json, Summary, Evaluate, Help };

struct TCliOptions {
    TCliCommand Command = TCliCommand::Help;
    std::string FileName;
    bool NoCalculations = false;
    TCalcSettings Settings;  // starts from the defaults of the calculations
};

// Raised for a command line that cannot be run; the text says why.
struct ECliUsage {
    std::string Reason;
};

// Parses the arguments after the program name. Options may come before or
// after the file, as "--name value" or "--name=value". Raises ECliUsage.
TCliOptions ParseCliOptions(const std::vector<std::string>& Args);

// The usage text (German, as every text the user reads).
std::string CliUsageText();
