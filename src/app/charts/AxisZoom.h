#pragma once
// The arithmetic of the zoom gestures and commands of the four charts: wheel
// zoom about the pointer, the rectangle drag, panning and the common range of
// all tours. No widgets; the chart controller applies the results.
#include <QPoint>
#include <optional>

#include "app/charts/ChartScaling.h"
#include "app/charts/ChartSeries.h"

// Every axis range the interaction sets is a pair: a lower bound above the
// upper one is swapped, and a width below 1e-10 is widened to 1e-10.
constexpr double MinAxisWidth = 1e-10;
TValueRange AxisPair(double Lower, double Upper);

// One wheel step: a delta >= 0 zooms in by 0.97, a negative one out by 1.03.
constexpr double WheelZoomInFactor = 0.97;
constexpr double WheelZoomOutFactor = 1.03;
double WheelFactor(int Delta);

// The range zoomed about C (the value under the pointer), which keeps its
// place on screen: new minimum = C - (C - minimum) / w * w'.
TValueRange ZoomAbout(const TValueRange& Visible, double C, double Factor);

// One wheel step about C that stops zooming in below MinWidth and zooming
// out beyond MaxWidth (nullopt), and leaves a range that is not positive.
std::optional<TValueRange> WheelZoomWithin(const TValueRange& Visible, double C, int Delta, double MinWidth,
                                           double MaxWidth);

// Ctrl + wheel: the km range of the chart under the pointer, or nullopt when
// it stays: a range that is not positive, zooming in below 0.1 km, zooming
// out beyond ten times the reference tour's length.
std::optional<TValueRange> WheelZoomKm(const TValueRange& Visible, double C, int Delta, double RefTourLength);

// Shift + wheel: the left axis, or nullopt when it stays: a range that is not
// positive, zooming in below a width of 10, zooming out beyond ten times the
// span of the values on that axis.
std::optional<TValueRange> WheelZoomValue(const TValueRange& Visible, double C, int Delta, double DataSpan);

// "opt. Zoom": the km range all loaded tours share (the intersection of the
// profiles' x ranges) and the altitude range that holds all of them (the
// union of their y ranges). The comparison tours LoadState counts take part
// whether their curves are shown or not. A moved tour that no longer overlaps
// the reference gives the gap between them (the bounds swapped). nullopt
// without reference profile.
struct TCommonZoom {
    TValueRange Km;
    TValueRange Altitude;
};
std::optional<TCommonZoom> CommonZoomRanges(const TChartSet& Set, int LoadState);

// The rectangle dragged with the left button, from press to release: drawn
// from top left to bottom right, at least this size both ways, it zooms in;
// dragged at least this far to the left or upwards it returns to the whole
// tours; anything else does nothing.
constexpr int MinZoomDragPixels = 16;
enum class TDragZoom { None, ZoomIn, Unzoom };
TDragZoom DragZoomOutcome(QPoint Press, QPoint Release);
