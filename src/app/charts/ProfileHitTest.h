#pragma once
// Which profile curve of the profile chart lies under the pointer: the curve
// a right-button press grabs in move mode, and the hand cursor over it.
#include <QPoint>

#include "app/charts/ChartSeries.h"
#include "app/charts/PlotGeometry.h"

// How near (pixels) the pointer must come to a profile line.
constexpr double ProfileHitTolerance = 3;

// The slot whose shown profile series is under the pixel, or -1. The lines
// of the comparison tours are drawn over the reference area and win where
// they lie within the tolerance (comparison tour 2 on top); the reference
// counts inside its filled area and near its outline.
int ProfileSlotAt(const TChartSet& Set, const TPlotGeometry& Geometry, QPoint Pixel);
