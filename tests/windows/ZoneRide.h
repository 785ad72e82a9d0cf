#pragma once
// A ride for the analysis windows whose heart rates are known by the
// minute, recorded at any interval that divides 20 s: 50 minutes at a
// steady 25.2 km/h (7 m a second, so the 10-m distance steps are uneven),
// heart rate 100 for the first 10 minutes, 130 for 10, 150 for 20, 170 for
// 5 and 180 for the last 5. Every step of the heart rate is small enough for
// the heart-rate filter to keep it. 8.4 km are reached after 20 minutes,
// 16.8 km after 40; between them the road climbs at 4 %, before and after
// it is flat.
#include <algorithm>
#include <string>

#include "turgen/TurWriter.h"

namespace zoneride {

constexpr int Seconds = 3000;

inline int HeartRateAt(int Secs) {
    if (Secs < 600) return 100;
    if (Secs < 1200) return 130;
    if (Secs < 2400) return 150;
    if (Secs < 2700) return 170;
    return 180;
}

inline turgen::TurFileSpec Make(int IntervalSecs, const std::string& LastName, const std::string& Weight = "70",
                                const std::string& Material = "10") {
    turgen::TurFileSpec f;
    f.TourName = "Pulsrunde";
    f.LastName = LastName;
    f.FirstName = "Max";
    f.WeightLine = Weight;
    f.MaterialWeightLine = Material;
    for (int t = 0; t < Seconds; t += IntervalSecs) {
        turgen::TurRecord r;
        r.TimeSecs = t;
        r.Distance10m = t * 7 / 10;
        r.Altitude = static_cast<int16_t>(300 + std::clamp(t - 1200, 0, 1200) * 28 / 100);
        r.HeartRate = static_cast<uint8_t>(HeartRateAt(t));
        r.Cadence = 85;
        r.Temperature = 18;
        f.Records.push_back(r);
    }
    return f;
}

}  // namespace zoneride
