#pragma once
// The point of a series nearest to a km value. Every search "by x" of the
// charts (crosshair snap, information window, climb slopes) uses this one
// rule, so that all of them agree on which point belongs to a km.
#include <vector>

#include "app/charts/ChartSeries.h"

// The first point whose x is not below X, or the one before it when that one
// is at least as near (a tie goes to the lower index); the last point when
// every x lies below X; -1 for an empty series. The x values of a series
// never decrease (they are the samples' distances plus the slot's shift).
int NearestPointIndex(const std::vector<TSeriesPoint>& Points, double X);
inline int NearestPointIndex(const TChartSeries& Series, double X) { return NearestPointIndex(Series.Points, X); }

// The points a chart shows for the bottom axis range [Min, Max]: the first
// and the last index whose x lies in it; both -1 when none does.
struct TIndexRange {
    int First = -1;
    int Last = -1;
    bool operator==(const TIndexRange&) const = default;
};
TIndexRange VisibleIndexRange(const std::vector<TSeriesPoint>& Points, double Min, double Max);
