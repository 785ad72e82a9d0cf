/*
 * Turns a seed into a tour specification plus matching command-line options. One generator feeds
 * each choice in turn, so adding or removing a draw shifts the later ones and changes the tour a
 * given seed yields. Ride-wide values such as base speed, altitude and heart rate are drawn first;
 * the record loop then varies around them while carrying time, distance and the current stop
 * forward. Markers and options follow, and are drawn even for a tour without records.
 */
#include "turgen/VariedTours.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>

namespace turgen {

namespace {

class TRandom {
public:
    // Unsigned arithmetic wraps, and the odd multiplier spreads neighbouring seeds far apart; seed
    // 0 becomes 12345.
    explicit TRandom(unsigned seed) : rng_(seed * 2654435761u + 12345u) {}
    // An integer from lo to hi, both included.
    int Int(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<uint32_t>(hi - lo + 1)); }
    // A real number in [0, 1).
    double Real() { return rng_() / 4294967296.0; }
    double Real(double lo, double hi) { return lo + (hi - lo) * Real(); }
    bool Chance(int percent) { return Int(0, 99) < percent; }

private:
    std::mt19937 rng_;
};

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

VariedTour MakeVariedTour(unsigned Seed) {
    TRandom r(Seed);
    VariedTour tour;
    TurFileSpec& f = tour.File;

    // 8 in 100 tours are tiny, and 0 samples leaves Records empty.
    const int samples = r.Chance(8) ? r.Int(0, 4) : r.Int(5, 1500);
    f.TourName = "Tour " + std::to_string(Seed);
    f.StartDate = Two(r.Int(1, 28)) + "." + Two(r.Int(1, 12)) + "." + std::to_string(r.Int(2000, 2030));
    f.StartTime = Two(r.Int(0, 23)) + ":" + Two(r.Int(0, 59));
    for (int i = r.Int(0, 3); i > 0; --i) f.Notes.push_back("Notiz " + std::to_string(i));
    const int mode = r.Int(0, 99);
    // Out of 100: 85 times "1", 5 "0", 4 "2", 3 "3" and 3 "9".
    f.RecModeLine = mode < 85 ? "1" : mode < 90 ? "0" : mode < 94 ? "2" : mode < 97 ? "3" : "9";
    f.WeightLine = std::to_string(r.Int(45, 110));
    f.MaterialWeightLine = std::to_string(r.Int(5, 20));
    if (r.Chance(3)) f.WeightLine = "0";
    if (r.Chance(3)) f.MaterialWeightLine = "300";

    // A few tours have repeated time stamps or odd steps; 20 s stays the rule.
    const bool oddTimes = r.Chance(15);
    const double baseSpeed = r.Real(8, 45);
    const double baseAltitude = r.Chance(25) ? r.Real(700, 2600) : r.Real(0, 700);
    const double hill = r.Real(0, 400), hillLength = r.Real(40, 400);
    const double baseHeart = r.Real(90, 170);
    const double baseTemperature = r.Real(-5, 30);
    int stopLeft = r.Chance(8) ? r.Int(1, 20) : 0;  // zero speeds at the very start
    const int trailingStop = r.Chance(8) ? r.Int(1, 25) : 0;
    double distance10m = 0;
    int32_t time = 0;
    for (int i = 0; i < samples; ++i) {
        if (i > 0) {
            time += 20;
            // -20 cancels the step just added and repeats the time stamp; otherwise the step
            // becomes 5 to 80 s, so time never runs backwards.
            if (oddTimes && r.Chance(2)) time += r.Chance(50) ? -20 : r.Int(-15, 60);
        }
        if (stopLeft == 0 && i > 0 && r.Chance(2)) stopLeft = r.Chance(60) ? r.Int(1, 15) : r.Int(16, 45);
        // Set again for each of the last trailingStop records, because the decrement below uses it
        // up.
        if (i >= samples - trailingStop) stopLeft = 1;
        const bool stopped = stopLeft > 0;
        if (stopped) --stopLeft;
        const double speed = stopped ? 0 : std::max(0.0, baseSpeed + r.Real(-6, 6));
        // km/h to 10 m units over 20 s: 36 km/h is 10 m/s, 200 m, so 20 units. The sum stays a
        // double so that truncation per record doesn't add up.
        distance10m += speed / 3.6 * 20 / 10;
        TurRecord rec;
        rec.TimeSecs = time;
        rec.Distance10m = static_cast<int32_t>(distance10m);
        rec.Altitude = static_cast<int16_t>(baseAltitude + hill * std::sin(i / hillLength) + r.Real(-2, 2));
        const int heart = r.Chance(3) ? (r.Chance(50) ? 0 : r.Int(200, 255)) : static_cast<int>(baseHeart + r.Real(-15, 15));
        rec.HeartRate = static_cast<uint8_t>(std::clamp(heart, 0, 255));
        rec.Cadence = static_cast<int8_t>(stopped ? 0 : r.Int(55, 110));
        rec.Temperature = static_cast<int8_t>(baseTemperature + 4 * std::sin(i / 300.0) + r.Real(-1, 1));
        f.Records.push_back(rec);
    }
    for (int k = r.Int(0, 8); k > 0; --k) {
        // Either before the start or up to 200 s past samples * 20; markers aren't sorted by time.
        const int T = r.Chance(10) ? -5 : r.Int(0, samples * 20 + 200);
        f.Markers.push_back({T, "Marke " + std::to_string(k)});
    }

    if (r.Chance(30)) {
        const int choices[] = {0, 20, 45, 120, 600};
        tour.Options = {"--min-pause-time", std::to_string(choices[r.Int(0, 4)])};
    }
    if (r.Chance(20)) {
        // The ranges keep the lower filter limit (at most 90) below the upper one (at least 150).
        for (const auto& [name, lo, hi] : {std::tuple{"--upper-filter-limit", 150, 220},
                                            std::tuple{"--lower-filter-limit", 40, 90},
                                            std::tuple{"--hide-go-down", 0, 6}, std::tuple{"--hide-go-up", 0, 6},
                                            std::tuple{"--impossible-hr-delta", 10, 60}}) {
            tour.Options.push_back(name);
            tour.Options.push_back(std::to_string(r.Int(lo, hi)));
        }
    }
    return tour;
}

}  // namespace turgen
