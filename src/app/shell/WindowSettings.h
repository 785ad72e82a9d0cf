#pragma once
// The main window's stored settings. The settings layer and the chart layer
// both call their record of chart heights TChartHeights; the window needs
// both, so the stored one is seen here as TStoredChartHeights.
#define TChartHeights TStoredChartHeights
#include "app/settings/MainWindowSettings.h"
#undef TChartHeights

#include "app/charts/ChartLayout.h"

namespace shell {

// The chart stack's heights as stored ("CHARTSHEIGHT") and back.
TChartHeights ToChartHeights(const TStoredChartHeights& Stored);
TStoredChartHeights ToStoredHeights(const TChartHeights& Heights);

}  // namespace shell
