/*
 * Looks up points by km with binary searches, which need the x values in non-decreasing order.
 */
#include "app/charts/NearestPoint.h"

#include <algorithm>
#include <cmath>

int NearestPointIndex(const std::vector<TSeriesPoint>& Points, double X) {
    if (Points.empty()) return -1;
    // x never decreases, so the first point with x >= X is a binary search.
    const auto it = std::lower_bound(Points.begin(), Points.end(), X,
                                     [](const TSeriesPoint& p, double x) { return p.X < x; });
    if (it == Points.end()) return static_cast<int>(Points.size()) - 1;
    const int i = static_cast<int>(it - Points.begin());
    if (it->X == X || i == 0) return i;
    // With points at km 1 and 2, X = 1.5 is equally far from both and gives index 0, while 1.6
    // gives index 1.
    const double before = Points[static_cast<size_t>(i - 1)].X;
    return std::fabs(it->X - X) >= std::fabs(X - before) ? i - 1 : i;
}

TIndexRange VisibleIndexRange(const std::vector<TSeriesPoint>& Points, double Min, double Max) {
    const auto first = std::lower_bound(Points.begin(), Points.end(), Min,
                                        [](const TSeriesPoint& p, double x) { return p.X < x; });
    const auto end = std::upper_bound(Points.begin(), Points.end(), Max,
                                      [](double x, const TSeriesPoint& p) { return x < p.X; });
    // A range that falls between two points has first == end, and a reversed one can have first
    // beyond end; both give {-1, -1}.
    if (first >= end) return {};
    return {static_cast<int>(first - Points.begin()), static_cast<int>(end - Points.begin()) - 1};
}
