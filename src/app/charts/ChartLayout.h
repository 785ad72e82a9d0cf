#pragma once
// Stored heights of the chart stack ("CHARTSHEIGHT"). The profile chart fills
// the page above the lower container; the lower container holds the
// heart-rate chart above the inner container; the inner container holds the
// power chart above the effectiveness chart. No widgets.
#include "app/charts/ChartSeries.h"

constexpr int MinChartHeight = 100;
constexpr int ChartSplitterHeight = 4;
// Where the page is too low for the stored heights (a laptop screen) the
// lower charts give way down to a plot area of this height, the profile to
// ProfilePlotHeight below its title and category bar, and the profile keeps
// at least ProfileShare of the page, so that every shown chart stays usable.
// A page too low even for that scrolls.
constexpr int SqueezedChartHeight = 72;
constexpr int ProfilePlotHeight = 120;
constexpr double ProfileShare = 1.0 / 3;

struct TChartHeights {
    int Main = 0;       // stored only
    int HR = 100;
    int Power = 100;
    int Fitness = 100;
    int Inner = 205;    // "pnCtL1Height": power and effectiveness
    int Lower = 310;    // "pnCtL0Height": heart rate and the inner container
    bool operator==(const TChartHeights&) const = default;
};

// The least heights of the four charts (pixels of the whole chart, with its
// titles, bars and axes around the plot area).
struct TChartMinima {
    int Main = SqueezedChartHeight, HR = SqueezedChartHeight, Power = SqueezedChartHeight,
        Fitness = SqueezedChartHeight;
    bool operator==(const TChartMinima&) const = default;
};

// The sizes of the chart stack on a page Page pixels high: the stored heights
// where they fit, else the lower charts shrink in proportion, each chart
// down to its least height. Stack is the height of the whole stack: the
// page, or more when the least heights do not fit (the page then scrolls).
// Containers and charts that are not shown get 0.
struct TStackSizes {
    int Main = 0, Lower = 0, HR = 0, Inner = 0, Power = 0, Fitness = 0;
    int Stack = 0;
    bool operator==(const TStackSizes&) const = default;
};
TStackSizes FitChartStack(const TChartHeights& Stored, bool HR, bool Power, bool Fitness, int Page,
                          const TChartMinima& Minima = {});

// The heights after "Puls", "Leistung" or "Effektivität" was switched on: the
// neighbour gives up the chart's height plus 30 (inner container for "Puls",
// ctFitness for "Leistung", ctPower for "Effektivität").
void ChartSwitchedOn(TChartHeights& Heights, TChartId Chart);
// Switched off: the chart's stored height becomes 100.
void ChartSwitchedOff(TChartHeights& Heights, TChartId Chart);
// Heights after the options dialog's reset.
TChartHeights ResetChartHeightsValues(int CurrentMainHeight);
