#pragma once
// The crosshair ("Fadenkreuz"): Ctrl + left button in a chart's plot area
// measures from a start point to the pointer; with snap ("Fadenkreuz
// fangen") the crosshair jumps to the nearest point of the chosen tour's
// curve. The state, the snap, the texts and where its window goes; the
// chart controller draws and moves it.
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>
#include <vector>

#include "app/charts/ChartSeries.h"
#include "app/charts/PanelLine.h"
#include "app/charts/PlotGeometry.h"

inline constexpr QPoint UnsetPoint{-1, -1};

struct TCrosshair {
    bool Active = false;
    TChartId Chart = ctMain;
    QPoint Start = UnsetPoint;    // pixels in the chart
    QPoint Current = UnsetPoint;
    double X0 = 0, Y0 = 0;        // values at the start point
    double X = 0, Y = 0;          // values at the current point
    // Where its window stands: left above the start point, right below it,
    // or where it was created (left above its anchor).
    enum TPlacement { LeftAbove = 0, RightBelow = 1, Fresh = 2 };
};

// A press with the left button inside the plot area: an active crosshair
// stays active with Ctrl or with both buttons held (the right one sets a new
// start point); an inactive one becomes active with Ctrl.
bool CrosshairActiveAfterPress(bool WasActive, bool Ctrl, bool LeftHeld, bool RightHeld);

// The crosshair's point for the pointer: its position and values, or with a
// snap target the nearest point of that series (the one nearest-point rule)
// when it lies within 60 % of the visible ranges in x and in y. An empty or
// missing target, or a visible range that is not positive, keeps the pointer.
struct TCrosshairPoint {
    QPoint Pixel;
    double X = 0, Y = 0;
    bool Snapped = false;
};
constexpr double SnapRangePercent = 60;
TCrosshairPoint CrosshairPointFor(const TPlotGeometry& Geometry, QPoint Pointer, const TChartSeries* SnapTarget);

// Unit of a chart's values in the crosshair texts: "hm", "bpm", "W", none.
QString ChartUnit(TChartId Chart);

// The label above the start point, e.g. "412 hm, 12,34 km".
QString CrosshairStartLabel(TChartId Chart, double X0, double Y0);

// The window's lines: heading, current values, an empty line, dY and dX.
std::vector<TPanelLine> CrosshairWindowLines(TChartId Chart, double X, double Y, double X0, double Y0);

// The window: navy, 128 x 60 px. It appears left above its anchor (the
// start point, or the pointer while none is set).
inline const QColor CrosshairWindowColour{0x00, 0x00, 0x80};
constexpr QSize CrosshairWindowSize{128, 60};
QPoint CrosshairWindowPosition(int Placement, QPoint Anchor, QSize Size);

// When the pointer enters the window it changes sides around the start point
// (left above <-> right below), moving right by its own width when the
// pointer would still be inside the rectangle Place gives for the new
// position (the window's placement rules). nullopt: the pointer is not inside.
struct TWindowJump {
    QPoint Position;
    int Placement = TCrosshair::Fresh;
};
std::optional<TWindowJump> CrosshairWindowJump(const QRect& Window, int Placement, QPoint Start, QPoint Pointer,
                                               const std::function<QRect(QPoint)>& Place);

// "+" and the number for positive differences, the number with its minus for
// negative ones, the bare number for 0.
QString SignedText(double Delta, int Decimals);
