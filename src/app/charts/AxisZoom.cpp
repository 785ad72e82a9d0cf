/*
 * Computes new axis ranges for wheel steps, rectangle drags and the common zoom, and returns them
 * without touching any chart. The two wheel functions pass their limits to WheelZoomWithin, which
 * either refuses the step with nullopt or scales the range through ZoomAbout. New ranges are built
 * by AxisPair, so they come out ordered.
 */
#include "app/charts/AxisZoom.h"

#include <algorithm>
#include <cmath>

TValueRange AxisPair(double lower, double upper) {
    if (lower > upper) std::swap(lower, upper);
    if (upper - lower < MinAxisWidth) upper = lower + MinAxisWidth;
    return {lower, upper};
}

double WheelFactor(int delta) { return delta >= 0 ? WheelZoomInFactor : WheelZoomOutFactor; }

TValueRange ZoomAbout(const TValueRange& r, double c, double factor) {
    const double w = r.Upper - r.Lower;
    const double wNew = w * factor;
    // C keeps its relative position: 0..10 zoomed about 4 by 0.97 has width 9.7 and gives
    // 0.12..9.82, with 4 still at 40 %. The division needs a width other than 0.
    const double lower = c - (c - r.Lower) / w * wNew;
    return AxisPair(lower, lower + wNew);
}

std::optional<TValueRange> WheelZoomWithin(const TValueRange& r, double c, int delta, double minWidth,
                                           double maxWidth) {
    const double w = r.Upper - r.Lower;
    if (w <= 0) return std::nullopt;
    // The limits test the width before the step, so one step may cross them: 0.102 with a minimum
    // of 0.1 still shrinks to 0.09894, and only the next step is refused.
    if (w < minWidth && delta > 0) return std::nullopt;
    if (w > maxWidth && delta < 0) return std::nullopt;
    return ZoomAbout(r, c, WheelFactor(delta));
}

std::optional<TValueRange> WheelZoomKm(const TValueRange& r, double c, int delta, double refTourLength) {
    return WheelZoomWithin(r, c, delta, 0.1, 10 * refTourLength);
}

std::optional<TValueRange> WheelZoomValue(const TValueRange& r, double c, int delta, double dataSpan) {
    return WheelZoomWithin(r, c, delta, 10, 10 * dataSpan);
}

namespace {

struct TExtent {
    double X0, X1, Y0, Y1;
};

std::optional<TExtent> ExtentOf(const TChartSeries& s) {
    if (s.Points.empty()) return std::nullopt;
    TExtent e{s.Points.front().X, s.Points.front().X, s.Points.front().Y, s.Points.front().Y};
    for (const TSeriesPoint& p : s.Points) {
        e.X0 = std::min(e.X0, p.X);
        e.X1 = std::max(e.X1, p.X);
        e.Y0 = std::min(e.Y0, p.Y);
        e.Y1 = std::max(e.Y1, p.Y);
    }
    return e;
}

}  // namespace

std::optional<TCommonZoom> CommonZoomRanges(const TChartSet& set, int loadState) {
    const auto ref = ExtentOf(set.Series(ctMain, sr::Profile));
    if (!ref) return std::nullopt;
    double a = ref->X0, b = ref->X1, c = ref->Y0, d = ref->Y1;
    for (int slot : {SlotAdd1, SlotAdd2}) {
        if (!SlotLoaded(loadState, slot)) continue;
        const auto e = ExtentOf(set.Series(ctMain, sr::ProfileOf(slot)));
        if (!e) continue;
        // Reference 0..10 km against a tour moved to 12..20 gives a = 12 and b = 10, which
        // AxisPair turns into 10..12.
        a = std::max(a, e->X0);
        b = std::min(b, e->X1);
        c = std::min(c, e->Y0);
        d = std::max(d, e->Y1);
    }
    return TCommonZoom{AxisPair(a, b), AxisPair(c, d)};
}

TDragZoom DragZoomOutcome(QPoint press, QPoint release) {
    const int dx = release.x() - press.x(), dy = release.y() - press.y();
    // Unzoom is tested first, so 40 pixels right but 20 up still unzooms.
    if (dx <= -MinZoomDragPixels || dy <= -MinZoomDragPixels) return TDragZoom::Unzoom;
    if (dx >= MinZoomDragPixels && dy >= MinZoomDragPixels) return TDragZoom::ZoomIn;
    return TDragZoom::None;
}
