/*
 * Finds the slot whose profile lies under a pixel. Distances to lines are measured in pixels, so
 * the tolerance feels the same at every zoom. ProfileSlotAt asks the comparison tours first and
 * the reference last, and CandidateRange limits the line test to the points around the pointer's
 * column.
 */
#include "app/charts/ProfileHitTest.h"

#include <cmath>

#include "app/charts/NearestPoint.h"

namespace {

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a, ap = p - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // t is the foot of the perpendicular on a-b, held to 0..1 so that a pointer beyond an end is
    // measured to that end. Two equal points have no length to divide by and count as the point a.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = ap - t * ab;
    return std::hypot(d.x(), d.y());
}

// Index range of the points whose segments can come within the tolerance of
// pixel column Px (one point beyond each side).
void CandidateRange(const TChartSeries& s, const TPlotGeometry& g, double px, int& first, int& last) {
    const int n = static_cast<int>(s.Points.size());
    // The nearest point can lie on either side of the border km; one point more keeps the segment
    // that crosses it.
    first = std::max(0, NearestPointIndex(s, g.KmAt(px - ProfileHitTolerance)) - 1);
    last = std::min(n - 1, NearestPointIndex(s, g.KmAt(px + ProfileHitTolerance)) + 1);
}

bool NearLine(const TChartSeries& s, const TPlotGeometry& g, QPointF p) {
    if (s.Points.size() < 2) return false;
    int first = 0, last = 0;
    CandidateRange(s, g, p.x(), first, last);
    for (int i = first; i < last; ++i) {
        const TSeriesPoint& a = s.Points[static_cast<size_t>(i)];
        const TSeriesPoint& b = s.Points[static_cast<size_t>(i + 1)];
        if (DistanceToSegment(p, g.Pixel(a.X, a.Y), g.Pixel(b.X, b.Y)) <= ProfileHitTolerance) return true;
    }
    return false;
}

// Below the outline of the area (down to the plot's bottom edge) within the
// series' km range.
bool InsideArea(const TChartSeries& s, const TPlotGeometry& g, QPointF p) {
    if (s.Points.size() < 2 || p.y() > g.Plot.bottom()) return false;
    const double km = g.KmAt(p.x());
    if (km < s.Points.front().X || km > s.Points.back().X) return false;
    const int i = NearestPointIndex(s, km);
    // The segment that spans km.
    int j = s.Points[static_cast<size_t>(i)].X <= km ? i : i - 1;
    // At the km of the last point j can be the last index; the clamp steps back to the final
    // segment so that j + 1 exists.
    j = std::clamp(j, 0, static_cast<int>(s.Points.size()) - 2);
    const TSeriesPoint& a = s.Points[static_cast<size_t>(j)];
    const TSeriesPoint& b = s.Points[static_cast<size_t>(j + 1)];
    // Points at the same km would divide by zero here.
    const double t = b.X > a.X ? (km - a.X) / (b.X - a.X) : 0;
    const double outline = g.PixelY(a.Y + t * (b.Y - a.Y));
    // Pixel y grows downwards, so below the outline means a larger y.
    return p.y() >= outline;
}

}  // namespace

int ProfileSlotAt(const TChartSet& set, const TPlotGeometry& g, QPoint pixel) {
    // Empty or reversed axis ranges are refused because the pixel conversions divide by their
    // spans.
    if (!g.Contains(pixel) || g.X.Upper <= g.X.Lower || g.Y.Upper <= g.Y.Lower) return -1;
    const QPointF p(pixel);
    for (int slot : {SlotAdd2, SlotAdd1}) {
        const TChartSeries& s = set.Series(ctMain, sr::ProfileOf(slot));
        if (s.Active && NearLine(s, g, p)) return slot;
    }
    const TChartSeries& ref = set.Series(ctMain, sr::Profile);
    if (ref.Active && (InsideArea(ref, g, p) || NearLine(ref, g, p))) return SlotRef;
    return -1;
}
