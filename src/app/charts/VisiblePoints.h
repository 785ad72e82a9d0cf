#pragma once
// Which points of a series the chart shows for a km range. The statistics of
// the visible range, "->Sektion" and rovanta-cli's --from/--to all take the
// visible points by this one rule.
#include "app/charts/ChartSeries.h"

// Point indexes First..Last; both -1 when no point is visible.
struct TIndexRange {
    int First = -1;
    int Last = -1;
    bool Empty() const { return First < 0 || Last < First; }
    int Count() const { return Empty() ? 0 : Last - First + 1; }
    bool operator==(const TIndexRange&) const = default;
};

// The points whose x lies within [Lower, Upper], ends included. The x values
// of a series never decrease, so this is one contiguous run.
TIndexRange VisiblePoints(const std::vector<TSeriesPoint>& Points, double Lower, double Upper);
inline TIndexRange VisiblePoints(const TChartSeries& Series, double Lower, double Upper) {
    return VisiblePoints(Series.Points, Lower, Upper);
}
