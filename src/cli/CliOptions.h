#pragma once
// Command line of rovanta-cli.
#include <optional>
#include <string>
#include <vector>

#include "app/export/TourExport.h"
#include "calc/CalcSettings.h"

enum class TCliCommand { Json, Summary, Evaluate, Export, Season, Help };

// What "evaluate" is asked to show as the window would after the user set
// the rider strip and zoomed the charts.
struct TEvaluateOptions {
    std::optional<double> FromKm, ToKm;      // both or neither: the chart's km range
    std::optional<std::string> TotalWeight;  // typed into the reference rider's total weight
    int WeightChange = 0;                    // kg, -50 .. 50
    int TimeChange = 0;                      // min, -59 .. 59
    int MoreWatts = 0;                       // W, -300 .. 300
};

// What "export" writes, and where.
struct TExportOptions {
    TExportFormat Format = TExportFormat::Tcx;  // csv with --german: CsvGerman
    std::optional<std::string> Output;          // none: standard output
};

// What "season" reads, and how it writes the table.
struct TSeasonOptions {
    std::vector<std::string> Paths;  // folders and files
    bool Csv = false;
    bool German = false;  // CSV with semicolon and decimal comma
};

struct TCliOptions {
    TCliCommand Command = TCliCommand::Help;
    std::string FileName;
    bool NoCalculations = false;
    TCalcSettings Settings;  // starts from the defaults of the calculations
    TEvaluateOptions Evaluate;
    TExportOptions Export;
    TSeasonOptions Season;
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
