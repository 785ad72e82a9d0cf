#pragma once
// The chart heights as the settings store them and as the chart stack uses them.
#include "app/settings/MainWindowSettings.h"

#include "app/charts/ChartLayout.h"

namespace shell {

// The chart stack's heights as stored ("CHARTSHEIGHT") and back.
TChartHeights ToChartHeights(const TStoredChartHeights& Stored);
TStoredChartHeights ToStoredHeights(const TChartHeights& Heights);

}  // namespace shell
