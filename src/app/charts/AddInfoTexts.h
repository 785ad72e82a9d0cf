#pragma once
// The additional information window ("zusätzliche Auswertung"): the values
// of the loaded tours at the km under the pointer, in the chart the pointer
// is over, and where the window stands. No widgets.
#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "app/charts/PanelLine.h"
#include "data/ConvConstTypes.h"

// The rider as the window names it: last name, blank, first letter of the
// first name, ".".
QString AddInfoRiderName(const TBikerInfo& Rider);

struct TAddInfoInput {
    TChartId Chart = ctMain;
    int LoadState = 0;
    std::array<QString, SlotCount> Riders;  // AddInfoRiderName of each slot
    double CursorX = 0;      // km under the pointer
    double CursorY = 0;      // left-axis value under the pointer
    double CursorSlope = 0;  // right-axis value under the pointer (profile chart)
};

// The lines: reference rider and value (and slope), per loaded comparison
// tour its rider and the difference to the reference (and the slope's), then
// "Cursor:" and the pointer's values. Each value comes from the point of its
// series nearest to CursorX; a missing one shows a placeholder.
std::vector<TPanelLine> AddInfoLines(const TChartSet& Set, const TAddInfoInput& Input);

// The window: 128 x 100 px in the hint colour.
constexpr QSize AddInfoWindowSize{128, 100};
// How far the pointer keeps away from the window in the chart's top left
// corner before it gives way to the top right one.
constexpr int AddInfoAvoidance = 70;

// Where the window goes: beside the pointer ("Fenster am Cursor"), or in the
// chart's top left corner, in the top right one while the pointer is within
// the avoidance rectangle around the left one.
QPoint AddInfoPosition(bool AtCursor, QPoint Pointer, QSize Chart, QSize Window);
