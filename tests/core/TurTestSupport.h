#pragma once
// Reading TUR fixtures built with the TUR writer, for the reader's tests.
#include <string>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"
#include "turgen/TurWriter.h"

namespace turtest {

struct TReadTour {
    THacBase HacBase;
    TTourInfo TourInfo;
    TBikerInfo BikerInfo;
};

// A path in this test process's own temporary folder.
std::string TempPath(const std::string& fileName);

// Writes the file, reads it with ExtractTURFile and removes it again. Returns
// the reader's error message, or "" when it succeeded.
std::string ReadSpec(const turgen::TurFileSpec& tourFile, TReadTour& tour, bool NoCalculations = true,
                     const TCalcSettings& settings = TCalcSettings{});
// The reader's error and whether it refused the file as no readable tour
// (ETourUnreadable).
struct TReadOutcome {
    std::string Error;
    bool Refused = false;
};
TReadOutcome ReadSpecOutcome(const turgen::TurFileSpec& tourFile, TReadTour& tour, bool NoCalculations = true);
// The same for raw file contents.
std::string ReadBytes(const std::string& data, TReadTour& tour, bool NoCalculations = true);
// Reads a file that already exists.
std::string ReadFile(const std::string& path, TReadTour& tour, bool NoCalculations = true);

// A record of a tour: time in s, distance in units of 10 m, altitude in m.
turgen::TurRecord Rec(int32_t timeSecs, int32_t distance10m, int16_t altitude, uint8_t heartRate = 120);

// Steady riding: Count records 20 s apart, 100 m each, on flat ground.
std::vector<turgen::TurRecord> SteadyRide(int count, int16_t altitude = 200);

// No NaN or infinity anywhere in the records.
bool AllFinite(const TReadTour& tour);

}  // namespace turtest
