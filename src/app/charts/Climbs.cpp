/*
 * Climbs are found by walking the slope series by point index, and the same index then reads km
 * and altitude from the profile series, so both must match point for point. FindClimb yields one
 * candidate, FindMergedClimb joins near neighbours, and RateClimbsInView rates the results in
 * view, feeding the end index of one search into the next. Searches wrap around at the end of the
 * series, so callers compare indexes to notice a second round. Kept climbs point back into the
 * slope series, which must outlive them for the hover values.
 */
#include "app/charts/Climbs.h"

#include <algorithm>

#include "app/charts/NearestPoint.h"
#include "data/Numbers.h"

namespace {

constexpr double ClimbStartSlope = 4.0;   // % that starts a climb
constexpr double MinClimbLength = 1.0;    // km a climb must exceed
constexpr double MaxMergeGap = 0.75;      // km between two climbs that merge
constexpr double MaxMergeLoss = -20.0;    // m the gap may lose
constexpr double ViewOverlap = 0.1;       // km a climb must reach into the view

bool HasPoint(const TChartSeries& s, int i) { return i >= 0 && i < static_cast<int>(s.Points.size()); }
double X(const TChartSeries& s, int i) { return s.Points[static_cast<size_t>(i)].X; }
double Y(const TChartSeries& s, int i) { return s.Points[static_cast<size_t>(i)].Y; }

// A length or height to the nearest tenth (halves to even), in tenths.
int64_t Tenths(double value) { return RoundHalfEvenInt(value / 0.1); }

TClimb MakeClimb(const TChartSeries& profile, const TChartSeries& slope, TClimbRange r, uint8_t category) {
    TClimb c;
    c.SlopeSeries = &slope;
    c.Category = category;
    c.StartIndex = r.Start;
    c.EndIndex = r.End;
    c.StartX = X(profile, r.Start);
    c.StartY = Y(profile, r.Start);
    c.EndX = X(profile, r.End);
    c.EndY = Y(profile, r.End);
    c.HeightGain = c.EndY - c.StartY;
    return c;
}

// Both indexes must exist in the profile. With altitudes from 320 to 790 m between them the left
// axis becomes 310 to 800 m.
TClimbZoom ZoomTo(const TChartSeries& profile, int start, int end) {
    TClimbZoom z;
    z.Found = true;
    z.KmMin = X(profile, start);
    z.KmMax = X(profile, end);
    // The whole climb stays in view: its top may lie above its end (a merged
    // climb, a dip before the end), a dip after its start below the start.
    double low = Y(profile, start), high = low;
    for (int i = std::min(start, end); i <= std::max(start, end); ++i) {
        low = std::min(low, Y(profile, i));
        high = std::max(high, Y(profile, i));
    }
    z.AltitudeMin = low - 10;
    z.AltitudeMax = high + 10;
    return z;
}

}  // namespace

QString CategoryName(uint8_t category) {
    switch (category) {
        case ccCategory1: return QStringLiteral("1");
        case ccCategory2: return QStringLiteral("2");
        case ccCategory3: return QStringLiteral("3");
        case ccCategory4: return QStringLiteral("4");
        case ccHC: return QStringLiteral("HC");
        default: return {};
    }
}

double CategoryStarBonus(uint8_t category) {
    switch (category) {
        case ccHC: return 1.0;
        case ccCategory1: return 0.75;
        case ccCategory2: return 0.5;
        case ccCategory3: return 0.25;
        case ccCategory4: return 0.125;
        default: return 0.0;
    }
}

TClimbRange FindClimb(const TChartSeries& slope, int afterIndex) {
    const int n = static_cast<int>(slope.Points.size());
    // Counts the start tests, not the points passed inside a climb, so the search ends after n of
    // them although the index wraps. An empty series returns before a slope is read.
    int examined = 0;
    int i = afterIndex;
    for (;;) {
        // The start: the next point of at least 4 %, wrapping around to the
        // first point; every point is looked at once at most.
        do {
            i = (i >= n - 1 || i < -1) ? 0 : i + 1;
            if (++examined > n) return {};
        } while (!(Y(slope, i) >= ClimbStartSlope));
        int start = i;

        // The climb goes on until two consecutive points fall; a single dip
        // and level points do not end it.
        int j = start;
        for (;;) {
            ++j;
            if (j >= n) {  // the start was the last point
                start = j = n - 1;
                break;
            }
            const double a = Y(slope, j);
            const double b = j + 1 < n - 1 ? Y(slope, j + 1) : a;
            // Slopes 5, -1, 6, -1, -2 with more points after them: the dip at index 1 is followed
            // by 6, so the walk stops at index 3 and the climb ends at index 2.
            if ((a < 0 && b < 0) || j == n - 1) break;
        }
        const int end = j - 1;
        // A start on the last point gives end = n - 2, so with ascending km the length is not
        // positive and the candidate fails. With a single point end is -1 and must not be read.
        if (end >= 0 && X(slope, end) - X(slope, start) > MinClimbLength) return {start, end};
        // A climb that is too short is dropped as a whole: the next start is sought after j, not
        // inside it.
        i = j;
    }
}

TClimbRange FindMergedClimb(const TChartSeries& profile, const TChartSeries& slope, int afterIndex) {
    TClimbRange r = FindClimb(slope, afterIndex);
    if (r.Start < 0 || r.End < 0) return {};
    for (;;) {
        const TClimbRange next = FindClimb(slope, r.End);
        // A search that wrapped around finds an earlier climb: no merge.
        if (next.Start <= r.End || !HasPoint(profile, next.Start) || !HasPoint(profile, r.End)) break;
        if (X(profile, next.Start) - X(profile, r.End) > MaxMergeGap) break;
        if (Y(profile, next.Start) - Y(profile, r.End) < MaxMergeLoss) break;
        // End moves forward with a merge while Start stays, so the loop ends. A gap of 0.5 km that
        // drops from 300 to 285 m merges, one down to 275 m does not.
        r.End = next.End;
    }
    return r;
}

double AverageSlope(const TChartSeries* slope, double fromKm, double toKm) {
    if (!slope) return -1;
    const int i1 = NearestPointIndex(*slope, fromKm);
    const int i2 = NearestPointIndex(*slope, toKm);
    if (i1 < 0 || i2 < 1) return -1;
    if (i2 < i1) return Y(*slope, i1);
    // The mean counts points, not distance, so unevenly spaced points weigh the same.
    double sum = 0;
    for (int i = i1; i <= i2; ++i) sum += Y(*slope, i);
    return sum / (i2 - i1 + 1);
}

double MaxSlope(const TChartSeries* slope, double fromKm, double toKm) {
    if (!slope) return -1;
    const int i1 = NearestPointIndex(*slope, fromKm);
    const int i2 = NearestPointIndex(*slope, toKm);
    if (i1 < 0 || i2 < 1) return -1;
    // Starting at 0 keeps a purely falling stretch at 0, and so does an empty index range.
    double result = 0;
    for (int i = i1; i <= i2; ++i) result = std::max(result, Y(*slope, i));
    return result;
}

uint8_t RateClimb(const TChartSeries* profile, const TChartSeries* slope, int start, int end) {
    if (!profile || !slope || start < 0 || end < 1) return ccNone;
    if (!HasPoint(*profile, start) || !HasPoint(*profile, end)) return ccNone;
    const double startX = X(*profile, start), endX = X(*profile, end);
    const double gain = Y(*profile, end) - Y(*profile, start);
    if (!IsFiniteNumber(endX - startX) || !IsFiniteNumber(gain)) return ccNone;
    const int64_t length = Tenths(endX - startX);  // km / 10
    const int64_t height = Tenths(gain);           // m / 10
    const double average = AverageSlope(slope, startX, endX);
    const double steepest = MaxSlope(slope, startX, endX);

    uint8_t category;
    // Rounding comes before the limits: 4.96 km becomes 50 tenths and is rated in the 5 to 7 km
    // band.
    if (length < 5) {
        return ccNone;  // a wall of a few hundred metres is no mountain
    } else if (length < 50) {
        category = average < 5 ? ccCategory4 : ccCategory3;
        if (steepest > 12) category = ccCategory3;
    } else if (length < 70) {
        category = average < 7 ? ccCategory3 : ccCategory2;
    } else {
        category = average < 7 ? ccCategory2 : ccCategory1;
    }
    // More than 1000 m of gain overrides the band, but a climb under 0.5 km has already returned.
    if (height > 10000) category = ccHC;
    return category;
}

std::vector<TClimb> RateClimbsInView(const TChartSeries& profile, const TChartSeries& slope, double axisMin,
                                     double axisMax) {
    std::vector<TClimb> climbs;
    int from = -1;
    for (;;) {
        const int remembered = from;
        const TClimbRange r = FindMergedClimb(profile, slope, from);
        if (r.Start == -1 || r.End == 0) break;
        // Advance before the view tests below, since their continue would otherwise repeat the
        // same search.
        from = r.End;
        // The search wrapped around to a climb this run already handled.
        if (r.End <= remembered) break;
        if (!HasPoint(profile, r.Start) || !HasPoint(profile, r.End)) continue;
        // With an axis from 10 to 20 km, a climb starting at 19.95 km is skipped, as is one ending
        // at 10.05 km.
        if (X(profile, r.Start) > axisMax - ViewOverlap || X(profile, r.End) < axisMin + ViewOverlap) continue;
        const uint8_t category = RateClimb(&profile, &slope, r.Start, r.End);
        // ccHC is 4 and so passes this test too; the order of the codes is not an order of
        // difficulty.
        if (category < ccNone) climbs.push_back(MakeClimb(profile, slope, r, category));
    }
    return climbs;
}

// Until the bar has set a climb's label range both ends are 0, and the strict comparison matches
// no pixel.
int ClimbAtPixel(const std::vector<TClimb>& climbs, int x) {
    for (size_t i = 0; i < climbs.size(); ++i)
        if (climbs[i].LabelLeft < x && x < climbs[i].LabelRight) return static_cast<int>(i);
    return -1;
}

THoveredClimb HoveredClimb(const std::vector<TClimb>& climbs, int x) {
    THoveredClimb h;
    const int i = ClimbAtPixel(climbs, x);
    if (i < 0) return h;
    const TClimb& c = climbs[static_cast<size_t>(i)];
    h.Category = c.Category;
    h.StartX = c.StartX;
    h.StartY = c.StartY;
    h.EndX = c.EndX;
    h.EndY = c.EndY;
    h.Length = c.Length();
    h.HeightGain = c.HeightGain;
    h.MaxSlope = MaxSlope(c.SlopeSeries, c.StartX, c.EndX);
    h.AverageSlope = AverageSlope(c.SlopeSeries, c.StartX, c.EndX);
    return h;
}

TClimbZoom ZoomToClimb(const TClimb& climb, const TChartSeries& profile) {
    if (!HasPoint(profile, climb.StartIndex) || !HasPoint(profile, climb.EndIndex)) {
        TClimbZoom z;
        z.Message = CannotZoomToClimbText;
        return z;
    }
    return ZoomTo(profile, climb.StartIndex, climb.EndIndex);
}

TClimbZoom ZoomToNextClimb(const TChartSeries& profile, const TChartSeries& slope, int lastVisibleIndex) {
    // The search begins at the point after the last visible one, so a climb still running there
    // can be found from its next steep point.
    const TClimbRange r = FindMergedClimb(profile, slope, lastVisibleIndex);
    if (r.Start < 0 || !HasPoint(profile, r.Start) || !HasPoint(profile, r.End)) {
        TClimbZoom z;
        z.Message = NoClimbFoundText;
        return z;
    }
    return ZoomTo(profile, r.Start, r.End);
}
