#pragma once
// The chart options taken from the program options and the view switches.
#include "app/charts/SeriesBuilders.h"
#include "app/settings/Options.h"

// Zones of the reference rider (Riders[0]), standard scales, grid lines; the
// three switches are the states of "Trendlinien (Puls, Leistung)",
// "Vergleichskurven -> Trendlinien" and "gefilterte Pulswerte".
TChartSeriesOptions ChartOptionsFrom(const TOptions& Options, TDateTime Now, bool RefTrendLines,
                                     bool AddTrendLines, bool FilteredHRView);
