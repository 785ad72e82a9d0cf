/*
 * Two binary searches find both ends of the visible run, so the points must be sorted by x.
 */
#include "app/charts/VisiblePoints.h"

#include <algorithm>

TIndexRange VisiblePoints(const std::vector<TSeriesPoint>& Points, double Lower, double Upper) {
    const auto first = std::lower_bound(Points.begin(), Points.end(), Lower,
                                        [](const TSeriesPoint& p, double x) { return p.X < x; });
    // Searching from first on keeps the run empty, not reversed, when Upper is below Lower.
    const auto end = std::upper_bound(first, Points.end(), Upper,
                                      [](double x, const TSeriesPoint& p) { return x < p.X; });
    if (first == end) return {};
    return {static_cast<int>(first - Points.begin()), static_cast<int>(end - Points.begin()) - 1};
}
