/*
 * Finds the ranges for the vertical axes and the km axis. StandardRange reads fixed limits from
 * the options, while AutoRange and FullKmRange scan the points of a TChartSet. AutoRange depends
 * on the Active flags, the axis side and the background colour, so these must be set before it is
 * called. FullKmRange ignores all three.
 */
#include "app/charts/ChartScaling.h"

#include <algorithm>
#include <cmath>


TScaledAxis ScaledAxisOf(TChartId chart) {
    switch (chart) {
        case ctMain: return TScaledAxis::Slope;
        case ctHR: return TScaledAxis::HeartRate;
        case ctPower: return TScaledAxis::Power;
        case ctFitness: return TScaledAxis::Fitness;
    }
    return TScaledAxis::Slope;
}

TValueRange StandardRange(TScaledAxis axis, const TChartSeriesOptions& o) {
    switch (axis) {
        case TScaledAxis::Slope: return {double(o.MinSlopeAxisValue), double(o.MaxSlopeAxisValue)};
        case TScaledAxis::HeartRate: return {double(o.MinHRAxisValue), double(o.MaxHRAxisValue)};
        case TScaledAxis::Power: return {double(o.MinPowerAxisValue), double(o.MaxPowerAxisValue)};
        case TScaledAxis::Fitness: return {double(o.MinFitnessAxisValue), double(o.MaxFitnessAxisValue)};
    }
    return {};
}

namespace {

// A line segment takes the colour of the point it ends at and is hidden in
// the background colour; a point counts when a drawn segment touches it,
// which includes a hidden point that starts a drawn stretch.
bool TakesPartInDrawing(const TChartSeries& s, size_t i, const QColor& bg) {
    // Example for a line coloured background, background, red, background: point 1 counts because
    // the segment to point 2 is drawn, point 2 counts because that segment ends there, and points
    // 0 and 3 do not count. No segment ends at the first point, so a line with a single point
    // never counts.
    const auto& pts = s.Points;
    if (s.Kind != TSeriesKind::Line) return !IsGapPoint(pts[i], bg);
    const bool endsDrawnSegment = i > 0 && !IsGapPoint(pts[i], bg);
    const bool startsDrawnSegment = i + 1 < pts.size() && !IsGapPoint(pts[i + 1], bg);
    return endsDrawnSegment || startsDrawnSegment;
}

}  // namespace

std::optional<TValueRange> AutoRange(const TChartSet& set, TChartId chart, TAxisSide side) {
    double lo = 0, hi = 0;
    bool any = false;
    const QColor bg = set.Background[chart];
    for (const TChartSeries& s : set.Charts[chart]) {
        if (!s.Active) continue;
        if (s.Axis != TAxisSide::Both && s.Axis != side) continue;
        for (size_t i = 0; i < s.Points.size(); ++i) {
            if (!TakesPartInDrawing(s, i, bg)) continue;
            const double y = s.Points[i].Y;
            // The first counting point sets both bounds. Starting from the initial 0 instead would
            // pull 0 into a range such as 120..160.
            if (!any) {
                lo = hi = y;
                any = true;
            } else {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
        }
    }
    if (!any) return std::nullopt;
    return TValueRange{lo, hi};
}

std::optional<TValueRange> FullKmRange(const TChartSet& set) {
    double lo = 0, hi = 0;
    bool any = false;
    // Inactive series and gap points count too, so switching a curve on or off leaves the km range
    // unchanged.
    for (const auto& chart : set.Charts)
        for (const TChartSeries& s : chart) {
            if (s.Points.empty()) continue;
            // Marker and extreme-value series are not sorted by km, so every
            // point counts.
            for (const TSeriesPoint& p : s.Points) {
                if (!any) {
                    lo = hi = p.X;
                    any = true;
                } else {
                    lo = std::min(lo, p.X);
                    hi = std::max(hi, p.X);
                }
            }
        }
    if (!any) return std::nullopt;
    return TValueRange{lo, hi};
}
