/*
 * Each record is computed from the seconds spent moving, not from the record before it, so
 * truncation never adds up and a stop merely holds that time still.
 */
#include "turgen/SteadyRide.h"

#include <cmath>

namespace turgen {

TurFileSpec MakeSteadyRide(int32_t IntervalSecs, double SpeedKmh, double SlopePercent, int32_t StopSecs) {
    constexpr int32_t RideSecs = 3600, StopAt = RideSecs / 2;
    TurFileSpec tourFile;
    tourFile.TourName = "Gleichmäßige Fahrt";
    tourFile.WeightLine = "75";
    tourFile.MaterialWeightLine = "10";
    for (int32_t t = 0; t <= RideSecs + StopSecs; t += IntervalSecs) {
        const bool standing = t > StopAt && t <= StopAt + StopSecs;
        // With a stop of 100 s, t = 1900 still gives 1800 moving seconds and t = 1920 gives 1820.
        const int32_t moving = t <= StopAt ? t : standing ? StopAt : t - StopSecs;
        const double metres = SpeedKmh / 3.6 * moving;
        TurRecord r;
        r.TimeSecs = t;
        // A hair above the exact value, so that whole units stay whole.
        r.Distance10m = static_cast<int32_t>(std::floor(metres / 10 + 1e-9));
        // Floor rounds down below zero too: 50 m at -1 % is -0.5 m and gives 199.
        r.Altitude = static_cast<int16_t>(200 + std::floor(metres * SlopePercent / 100 + 1e-9));
        r.HeartRate = 130;
        r.Cadence = standing ? 0 : 85;
        r.Temperature = 20;
        tourFile.Records.push_back(r);
    }
    return tourFile;
}

}  // namespace turgen
