#pragma once
// What the benchmarks share: the size of a 24-hour tour, a tour of that
// size as the reader leaves it, the application object Qt needs, and the
// median of measured times.
#include <algorithm>
#include <vector>

#include "calc/CalcSettings.h"
#include "calc/ExtractTURFile.h"
#include "turgen/TurWriter.h"

namespace bench {

// Data sets of a 24-hour tour recorded every 20 s.
constexpr int DaySamples = 24 * 3600 / 20;

// A generated 24-hour tour read and derived like a file the user opens.
inline void ReadDayTour(unsigned Seed, THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    ExtractTURData(turgen::BuildTurFile(turgen::MakeSyntheticTour(DaySamples, Seed)), HacBase, TourInfo, BikerInfo,
                   false, TCalcSettings{});
}

// The one application object of a benchmark program (QApplication for
// widgets, QGuiApplication for painting only).
template <class TApp>
TApp& App() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    static TApp app(argc, argv);
    return app;
}

inline double Median(std::vector<double> Times) {
    std::sort(Times.begin(), Times.end());
    return Times.empty() ? 0 : Times[Times.size() / 2];
}

}  // namespace bench
