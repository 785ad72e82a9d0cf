#pragma once
// Profile and slope series built point by point for the climb tests: every
// value is chosen by the test, nothing is derived from samples.
#include <utility>
#include <vector>

#include <ostream>

#include "app/charts/ChartSeries.h"
#include "app/charts/Climbs.h"

namespace climbtest {

// Km of 0.125 km steps (exact in binary, so lengths like 1.0 km are exact).
inline std::vector<double> Km(size_t n, double step = 0.125, double from = 0) {
    std::vector<double> km(n);
    for (size_t i = 0; i < n; ++i) km[i] = from + step * static_cast<double>(i);
    return km;
}

inline TChartSeries Series(const std::vector<double>& x, const std::vector<double>& y) {
    TChartSeries s;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) s.Add(x[i], y[i], Qt::black);
    return s;
}

// Slopes built from runs: {count, value}, ...
inline std::vector<double> Runs(std::initializer_list<std::pair<int, double>> runs) {
    std::vector<double> y;
    for (const auto& [count, value] : runs) y.insert(y.end(), static_cast<size_t>(count), value);
    return y;
}

// A pair of series whose profile rises with the slope (altitude change of
// slope % over each step), starting at Altitude0.
struct TProfilePair {
    TChartSeries Profile, Slope;
};
inline TProfilePair Pair(const std::vector<double>& km, const std::vector<double>& slopes, double altitude0 = 500) {
    std::vector<double> alt(slopes.size());
    double a = altitude0;
    for (size_t i = 0; i < slopes.size(); ++i) {
        if (i > 0) a += (km[i] - km[i - 1]) * 1000 * slopes[i] / 100;
        alt[i] = a;
    }
    return {Series(km, alt), Series(km, slopes)};
}

}  // namespace climbtest

// Readable failures for climb ranges.
inline void PrintTo(const TClimbRange& r, std::ostream* os) { *os << "(" << r.Start << ", " << r.End << ")"; }
