#pragma once
// Stored heights of the chart stack ("CHARTSHEIGHT"). The profile chart fills
// the page above the lower container; the lower container holds the
// heart-rate chart above the inner container; the inner container holds the
// power chart above the effectiveness chart. No widgets.
#include "app/charts/ChartSeries.h"

constexpr int MinChartHeight = 100;
constexpr int ChartSplitterHeight = 4;

struct TChartHeights {
    int Main = 0;       // stored only
    int HR = 100;
    int Power = 100;
    int Fitness = 100;
    int Inner = 205;    // "pnCtL1Height": power and effectiveness
    int Lower = 310;    // "pnCtL0Height": heart rate and the inner container
    bool operator==(const TChartHeights&) const = default;
};

// The heights after "Puls", "Leistung" or "Effektivität" was switched on: the
// neighbour gives up the chart's height plus 30 (inner container for "Puls",
// ctFitness for "Leistung", ctPower for "Effektivität").
void ChartSwitchedOn(TChartHeights& Heights, TChartId Chart);
// Switched off: the chart's stored height becomes 100.
void ChartSwitchedOff(TChartHeights& Heights, TChartId Chart);
// Heights after the options dialog's reset.
TChartHeights ResetChartHeightsValues(int CurrentMainHeight);
