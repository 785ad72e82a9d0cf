#pragma once
// The laps of an exported tour: the sections between its markers, as the
// program's "->Sektion" measures them, or the whole tour when it has none.
#include <vector>

#include "data/ConvConstTypes.h"

// One kilocalorie in kJ.
constexpr double KiloJoulePerKcal = 4.187;

struct TExportLap {
    int First = 0;        // index of the lap's first data set
    int Count = 0;        // its data sets; the set of a marker begins a lap
    double Seconds = 0;   // ride time of the section
    double Meters = 0;    // distance of the section
    long long Calories = 0;
    // Of the valid heart rates of the lap's sets; 0 when it has none.
    int AverageHeartRate = 0;
    int MaximumHeartRate = 0;
};

// A section runs from the start (the first set's distance, ride time 0) or a
// marker (its dMarkerDistance and MarkerTime, the ride time up to the marker)
// to the next marker or the finish (the last set's distance, NetRideTime).
// The calories are the tour's energy dCED in kcal, shared by ride time; the
// laps' calories add up to the tour's, rounded. A lap never counts a
// negative time or distance.
std::vector<TExportLap> ExportLaps(const THacBase& HacBase, const TTourInfo& TourInfo);
