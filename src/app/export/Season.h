#pragma once
// The season table: one row per tour of a set of TUR files, sorted by date,
// with the values of the summary page, and a totals row. Tours that cannot
// be evaluated are listed with the reason and do not stop the table.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/export/CsvFormat.h"
#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

struct TSeasonTour {
    std::string FileName;
    TDateTime StartTime = 0;
    QString Date;  // as the summary page shows it: "Sa, 01.06.2024"
    QString Name;  // the page's title: the tour name or "<Tourname n.a.>"
    double Km = 0;
    double Climbing = 0;     // hm
    double RideSeconds = 0;  // net ride time
    double AveSpeed = 0;     // km/h
    int AveHeartRate = 0;    // bpm; 0: no valid heart rate
    double AvePower = 0;     // W
    double Energy = 0;       // kJ
    int Stars = 0;           // the summary page's difficulty stars
};

struct TSeasonFailure {
    std::string FileName;
    std::string Reason;  // German, with the reader's message on one line; UTF-8
};

// Sums, and averages weighted by ride time: the speed is all km over all
// ride time; the heart rate counts only tours that have one.
struct TSeasonTotals {
    int Tours = 0;
    double Km = 0, Climbing = 0, RideSeconds = 0, Energy = 0;
    double AveSpeed = 0, AvePower = 0;
    std::optional<double> AveHeartRate;
    int Stars = 0;
};

struct TSeason {
    std::vector<TSeasonTour> Tours;  // by start time, then file name
    std::vector<TSeasonFailure> Failures;
    TSeasonTotals Totals;
};

// The files a season reads: a folder gives its TUR files ("*.tur", any
// letter case; no subfolders), a file is taken as it is. In the order given,
// each folder's files by name.
std::vector<std::string> SeasonFiles(const std::vector<std::string>& Paths);

// Reads and evaluates every file with the calculation settings. Progress is
// told after each file (done, total).
using TSeasonProgress = std::function<void(int Done, int Total)>;
TSeason ReadSeason(const std::vector<std::string>& Files, const TCalcSettings& Settings,
                   const TSeasonProgress& Progress = {});

// The table for the terminal, German numbers; the failures follow it.
std::string SeasonText(const TSeason& Season);
// The rows, then the totals row; the failures are not part of it.
std::string SeasonCsv(const TSeason& Season, TCsvStyle Style);
// A count, then one line per failure: "<file>: <reason>".
std::string SeasonFailuresText(const TSeason& Season);
