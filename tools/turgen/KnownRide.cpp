/*
 * Distance, altitude and standing are pure functions of the time, so a ride sampled every 20 s
 * holds exactly the records that one sampled every second has at those times.
 */
#include "turgen/KnownRide.h"

namespace turgen {

namespace {

// The first second is left out because the record at 1200 still ends a moving step; 1201 is the
// first without new distance.
bool Standing(int t) { return (t > 1200 && t <= 1300) || (t > 2500 && t <= 3100); }

int32_t Distance10m(int t) {
    if (t <= 1200) return t;
    if (t <= 1300) return 1200;
    if (t <= 2500) return 1200 + (t - 1300);
    if (t <= 3100) return 2400;
    return 2400 + (t - 3100);
}

int16_t Altitude(int t) {
    if (t <= 1300) return 400;
    if (t <= 2500) return static_cast<int16_t>(400 + (t - 1300) / 5);
    if (t <= 3100) return 640;
    return static_cast<int16_t>(640 - (t - 3100) / 5);
}

}  // namespace

TurFileSpec MakeKnownRide(int32_t IntervalSecs) {
    TurFileSpec tourFile;
    tourFile.TourName = "Bekannte Runde";
    tourFile.WeightLine = "75";
    tourFile.MaterialWeightLine = "10";
    // The end is included: at 20 s this makes 216 records, the last at 3600 distance units.
    for (int t = 0; t <= 4300; t += IntervalSecs) {
        TurRecord r;
        r.TimeSecs = t;
        r.Distance10m = Distance10m(t);
        r.Altitude = Altitude(t);
        r.HeartRate = 130;
        r.Cadence = Standing(t) ? 0 : 85;
        r.Temperature = static_cast<int8_t>(t < 280 ? 30 : Standing(t) ? 10 : 20);
        tourFile.Records.push_back(r);
    }
    tourFile.Markers = {{600, "Ebene"}, {1250, "Stopp"}, {2000, "Anstieg"}, {4290, "Ziel"}};
    return tourFile;
}

}  // namespace turgen
