/*
 * Helpers that feed recordings to the tour reader and turn its ERovanta exceptions into values a
 * test can compare. Rec and SteadyRide make records for a TurFileSpec, which is read either
 * through a temporary file or directly from memory; finished files and raw bytes can be read as
 * well. Results land in the caller's TReadTour, which is not reset here, so a test can inspect
 * what was stored before a failure. Other exception types pass through to the test.
 */
#include "TurTestSupport.h"

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "data/RovantaError.h"
#include "calc/ExtractTURFile.h"

namespace turtest {

std::string TempPath(const std::string& fileName) {
    // The process id keeps test programs running at the same time from overwriting each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("rovanta-reader-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / fileName).string();
}

std::string ReadFile(const std::string& path, TReadTour& tour, bool NoCalculations) {
    try {
        ExtractTURFile(path, tour.HacBase, tour.TourInfo, tour.BikerInfo, NoCalculations, TCalcSettings{});
    } catch (const ERovanta& e) {
        return e.Message();
    }
    return "";
}

std::string ReadSpec(const turgen::TurFileSpec& tourFile, TReadTour& tour, bool NoCalculations,
                     const TCalcSettings& settings) {
    const std::string path = TempPath("fixture.tur");
    turgen::WriteTurFile(path, tourFile);
    // The message is kept instead of returned from the handler, so that the file is removed after
    // a failed read too.
    std::string error;
    try {
        ExtractTURFile(path, tour.HacBase, tour.TourInfo, tour.BikerInfo, NoCalculations, settings);
    } catch (const ERovanta& e) {
        error = e.Message();
    }
    std::filesystem::remove(path);
    return error;
}

TReadOutcome ReadSpecOutcome(const turgen::TurFileSpec& tourFile, TReadTour& tour, bool NoCalculations) {
    TReadOutcome outcome;
    try {
        ExtractTURData(turgen::BuildTurFile(tourFile), tour.HacBase, tour.TourInfo, tour.BikerInfo, NoCalculations,
                       TCalcSettings{});
    } catch (const ETourUnreadable& e) {
        // Handlers are tried from top to bottom. Keep this one above the ERovanta handler, which
        // would also take any type derived from ERovanta.
        outcome = {e.Message(), true};
    } catch (const ERovanta& e) {
        outcome = {e.Message(), false};
    }
    return outcome;
}

std::string ReadBytes(const std::string& data, TReadTour& tour, bool NoCalculations) {
    try {
        ExtractTURData(data, tour.HacBase, tour.TourInfo, tour.BikerInfo, NoCalculations, TCalcSettings{});
    } catch (const ERovanta& e) {
        return e.Message();
    }
    return "";
}

// Distance counts in units of 10 m, so 50 means 0.5 km. Cadence and temperature are the same in
// each record.
turgen::TurRecord Rec(int32_t timeSecs, int32_t distance10m, int16_t altitude, uint8_t heartRate) {
    turgen::TurRecord r;
    r.TimeSecs = timeSecs;
    r.Distance10m = distance10m;
    r.Altitude = altitude;
    r.HeartRate = heartRate;
    r.Cadence = 80;
    r.Temperature = 18;
    return r;
}

// Each step is 20 s and 100 m on level ground, a constant 18 km/h. A count of 5 ends at 80 s and
// 400 m.
std::vector<turgen::TurRecord> SteadyRide(int count, int16_t altitude) {
    std::vector<turgen::TurRecord> records;
    for (int i = 0; i < count; ++i) records.push_back(Rec(i * 20, i * 10, altitude));
    return records;
}

// Rejects NaN as well as both infinities. The fields are listed by hand, so a new floating point
// field is checked only once it is added here.
bool AllFinite(const TReadTour& tour) {
    for (const THacSet& s : tour.HacBase) {
        for (double v : {s.dDistance, s.dSpeed, s.dSlope, s.dTemperature, s.dPowerClimb, s.dPowerAir, s.dPowerRoll,
                         s.MarkerTime, s.dMarkerDistance, s.dMarkerAltitude, s.dCadence})
            if (!std::isfinite(v)) return false;
    }
    const TTourInfo& t = tour.TourInfo;
    for (double v : {t.StartTime, t.EndTime, t.dDistance, t.dNetUphillAltDiff, t.NetRideTime, t.dAveSpeed,
                     t.dAvePower, t.dAveSlope, t.dAltPerHour, t.dAveTemperature, t.dCED, tour.BikerInfo.BirthDate})
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace turtest
