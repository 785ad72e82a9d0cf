#pragma once
// Hand-built tours for the chart tests, the screenshots and the benchmark:
// no reader and no calculations involved, every value known.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "data/ConvConstTypes.h"

namespace charttest {

// One data set with the fields the charts read.
inline THacSet Set(double km, int altitude, double slope, bool slopeValid, int hr, bool hrValid,
                   double powerClimb = 0, double powerAir = 0, double powerRoll = 0) {
    THacSet s;
    s.dDistance = km;
    s.Altitude = static_cast<int16_t>(altitude);
    s.dSlope = slope;
    s.SlopeValid = slopeValid;
    s.HeartRate = static_cast<int16_t>(hr);
    s.HRValid = hrValid;
    s.dPowerClimb = powerClimb;
    s.dPowerAir = powerAir;
    s.dPowerRoll = powerRoll;
    return s;
}

// N clean data sets 0.1 km apart: slope 1 %, heart rate Hr, Pges 200 W.
inline THacBase CleanTour(int n, int hr = 150) {
    THacBase::Sets sets;
    for (int i = 0; i < n; ++i) sets.push_back(Set(0.1 * i, 300 + i, 1.0, true, hr, true, 100, 60, 40));
    return THacBase(std::move(sets));
}

// A ride of Samples data sets (20 s apart) with hills, descents, a few heart
// rate dropouts and markers; the same Seed gives the same tour. Offset shifts
// the altitude and the rider's form so that three tours look different.
inline THacBase SyntheticTour(int samples, unsigned seed, double form = 1.0) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    THacBase::Sets sets;
    sets.reserve(static_cast<size_t>(samples));
    double km = 0, hr = 115, lastAlt = 0;
    for (int i = 0; i < samples; ++i) {
        const double phase = i / (60.0 + 10 * seed);
        const double alt = 380 + 220 * std::sin(phase) + 60 * std::sin(phase * 3.7 + seed);
        const double dAlt = i == 0 ? 0 : alt - lastAlt;
        lastAlt = alt;
        const double speed = std::clamp(27 - 2.2 * dAlt * form + 1.5 * noise(rng), 8.0, 55.0);  // km/h
        const double step = speed / 180.0;                                                     // km in 20 s
        km += step;
        const double slope = step > 0 ? dAlt / (step * 10) : 0;  // %
        hr = std::clamp(hr + 0.35 * (118 + 9 * slope * form - hr) + 2 * noise(rng), 85.0, 188.0);
        THacSet s = Set(km, static_cast<int>(alt), slope, true, static_cast<int>(hr), true);
        s.dPowerClimb = 85 * 9.81 * (dAlt / 20.0);
        s.dPowerAir = 0.5 * 1.2 * 0.4 * std::pow(speed / 3.6, 3);
        s.dPowerRoll = 85 * 9.81 * 0.005 * speed / 3.6;
        s.dCadence = 85 + 5 * noise(rng);
        // Heart-rate dropouts and untrusted slopes now and then.
        if (i % 997 > 985) s.HRValid = false, s.HeartRate = 0;
        if (i % 613 > 610) s.SlopeValid = false;
        if (i > 0 && i % 900 == 450) {
            s.MarkerText = "Marke " + std::to_string(i / 900 + 1) + ";Notiz";
            s.dMarkerDistance = km;
            s.dMarkerAltitude = alt;
        }
        sets.push_back(s);
    }
    return THacBase(std::move(sets));
}

inline TTourInfo TourInfo(const std::string& name, const std::string& start, const std::string& end) {
    TTourInfo t;
    t.TourName = name;
    t.StartPlace = start;
    t.EndPlace = end;
    t.RecMode = 1;
    return t;
}

inline TBikerInfo Biker(int weight = 75, int material = 10) {
    TBikerInfo b;
    b.LastName = "Muster";
    b.FirstName = "Max";
    b.BikerWeight = static_cast<uint8_t>(weight);
    b.MaterialWeight = static_cast<uint8_t>(material);
    return b;
}

}  // namespace charttest
