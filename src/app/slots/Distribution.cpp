/*
 * Counts how often values occur in up to three tours and turns the counts into percentage points
 * for a chart. ComputeDistributions leads: it reads each loaded tour once into a value list,
 * derives the span and from it one bin count shared by the slots, then counts and builds points
 * slot by slot. The reference slot also supplies the preferred point and the title. GrownLeftAxis
 * works on that finished result, while ProgressionSeries reads a tour directly and needs none of
 * the counting.
 */
#include "app/slots/Distribution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/charts/ChartSeries.h"
#include "data/Numbers.h"

// A set without a value still gets an entry, so index i of the result belongs to set i of the
// tour.
std::vector<double> DistributionValues(TDistKind Kind, const THacBase& Tour) {
    std::vector<double> values;
    values.reserve(Tour.size());
    for (const THacSet& s : Tour)
        values.push_back(DistributionValue(Kind, s).value_or(std::numeric_limits<double>::quiet_NaN()));
    return values;
}

TBinCounts CountBins(TDistKind Kind, const std::vector<double>& Values, int BinCount) {
    TBinCounts c;
    // A negative bin count gives an empty list, and each value is then counted as missing.
    c.Counts.assign(static_cast<size_t>(std::max(0, BinCount)), 0);
    for (const double v : Values) {
        // NaN is sorted out before the rounding because it has no integer equivalent; -1 sends it
        // to the missing ones.
        const int64_t bin = std::isnan(v) ? -1 : DistributionBin(Kind, v);
        if (bin < 0 || bin >= BinCount) {
            ++c.Missing;
            continue;
        }
        ++c.Counts[static_cast<size_t>(bin)];
        ++c.Total;
    }
    return c;
}

TBinCounts CountBins(TDistKind Kind, const THacBase& Tour, int BinCount) {
    return CountBins(Kind, DistributionValues(Kind, Tour), BinCount);
}

std::optional<TValueSpan> DistributionSpan(const std::array<const std::vector<double>*, 3>& Values) {
    std::optional<TValueSpan> span;
    for (const std::vector<double>* values : Values) {
        if (!values) continue;
        for (const double v : *values) {
            if (std::isnan(v)) continue;
            // Rounded the same way as the bins, so the span's ends match bin values: 23.46 becomes
            // 234.6, then 235, then 23.5.
            const double r = RoundHalfEven(v * 10) / 10;
            if (!span)
                span = TValueSpan{r, r};
            else {
                span->Lowest = std::min(span->Lowest, r);
                span->Highest = std::max(span->Highest, r);
            }
        }
    }
    return span;
}

// The pointers refer to the local value lists, and a slot that isn't loaded keeps its null
// pointer. That tells it apart from a loaded tour without values.
std::optional<TValueSpan> DistributionSpan(TDistKind Kind, const std::array<const THacBase*, 3>& Tours) {
    std::array<std::vector<double>, 3> values;
    std::array<const std::vector<double>*, 3> given{};
    for (size_t i = 0; i < 3; ++i)
        if (Tours[i]) {
            values[i] = DistributionValues(Kind, *Tours[i]);
            given[i] = &values[i];
        }
    return DistributionSpan(given);
}

// The added 2 leaves room above the highest value even when it is rounded down: 42.5 rounds to 42
// and gives 440 bins, up to 43.9. 43.2 gives 450 bins.
int DistributionBinCount(TDistKind Kind, double Highest) {
    if (Kind == TDistKind::Cadence) return 121;
    const int64_t bins = 10 * (RoundHalfEvenInt(Highest) + 2);
    // Far beyond any real speed or temperature; keeps a broken value from
    // asking for billions of bins.
    return static_cast<int>(std::clamp<int64_t>(bins, 0, 100000));
}

TDistPoints DistributionPoints(const TDistributionTraits& Traits, const TBinCounts& Counts,
                               const TPointSelection& Selection) {
    TDistPoints points;
    const int bins = static_cast<int>(Counts.Counts.size());
    // Without counted values the shares below would divide by zero.
    if (Counts.Total == 0 || bins == 0) return points;
    // Held as a double so that the shares aren't cut by integer division.
    const double total = Counts.Total;
    auto count = [&](int b) { return Counts.Counts[static_cast<size_t>(b)]; };
    auto add = [&](int b, double y) {
        if (Traits.OnlyPositivePoints && !(y > 0)) return;
        points.push_back({BinValue(Traits.Kind, b), y});
    };
    if (!Selection.Smoothing) {
        for (int b = 0; b < bins; ++b) add(b, count(b) / total * 100);
        return points;
    }
    // The last bin gets no point.
    for (int b = 0; b < bins - 1; ++b) {
        if (Traits.Kind == TDistKind::Cadence && Selection.VisibleX) {
            const double x = BinValue(Traits.Kind, b);
            // Skips just the point; the counts of hidden bins still enter the mean of a visible
            // neighbour.
            if (x < Selection.VisibleX->Lower || x > Selection.VisibleX->Upper) continue;
        }
        double y = count(b) / total * 100;
        // Only the neighbours have to be non-empty, so a gap of one bin is filled too. With 200
        // values, counts of 2, 6 and 4 show 12 / 200 / 3 * 100 = 2 % in the middle instead of 3 %.
        // Bin 0 has no left neighbour and keeps its own share.
        if (b > 0 && count(b - 1) > 0 && count(b + 1) > 0)
            y = static_cast<double>(count(b - 1) + count(b) + count(b + 1)) / total / 3 * 100;
        add(b, y);
    }
    return points;
}

// The starting position is an index into the points, and a list shorter than that gives no result.
std::optional<TDistPoint> PreferredPoint(const TDistributionTraits& Traits, const TDistPoints& Points) {
    std::optional<TDistPoint> best;
    for (size_t i = static_cast<size_t>(std::max(0, Traits.PreferredFirstPoint)); i < Points.size(); ++i)
        if (Points[i].Y > 0 && (!best || Points[i].Y > best->Y)) best = Points[i];
    return best;
}

TDistributionResult ComputeDistributions(const TDistributionRequest& Request) {
    const TDistributionTraits& traits = DistributionTraits(Request.Kind);
    TDistributionResult r;
    // Stays in place when the reference isn't loaded or the function returns early.
    r.Title = traits.EmptyTitle;
    std::array<std::vector<double>, 3> values;
    std::array<const std::vector<double>*, 3> loaded{};
    for (size_t i = 0; i < 3; ++i)
        if (Request.Tours[i]) {
            values[i] = DistributionValues(Request.Kind, *Request.Tours[i]);
            loaded[i] = &values[i];
        }
    double highest = 0;
    if (traits.ValueIsBounded) {
        const std::optional<TValueSpan> span = DistributionSpan(loaded);
        // Written as a negated comparison after the null check; the result keeps Computed false,
        // no points and the empty title.
        if (!span || !(span->Highest > 0)) return r;
        highest = span->Highest;
        // Temperatures start 3 degrees below the lowest value because they can lie far from zero;
        // speeds start at 0. Cadence never gets here and leaves XRange unset.
        r.XRange = Request.Kind == TDistKind::Temp ? TValueRange{span->Lowest - 3, span->Highest}
                                                   : TValueRange{0, span->Highest};
    }
    r.Computed = true;
    r.BinCount = DistributionBinCount(Request.Kind, highest);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (!loaded[static_cast<size_t>(slot)]) continue;
        TBinCounts& counts = r.Counts[static_cast<size_t>(slot)];
        counts = CountBins(Request.Kind, values[static_cast<size_t>(slot)], r.BinCount);
        TDistPoints& points = r.Points[static_cast<size_t>(slot)];
        points = DistributionPoints(traits, counts, Request.Selection);
        // Each slot in turn decides the hint; the last loaded one stays.
        r.Hint = !points.empty() && points.front().Y == 100 ? traits.NoDataHint : QString();
        // A loaded reference without a preferred point clears the title, which differs from the
        // placeholder shown when no reference is loaded.
        if (slot == SlotRef) {
            r.Preferred = PreferredPoint(traits, points);
            r.Title = r.Preferred ? PreferredTitle(traits, r.Preferred->X) : QString();
        }
    }
    return r;
}

std::optional<TValueRange> GrownLeftAxis(const TDistributionResult& Result, const TValueRange& LeftAxis) {
    if (!Result.Preferred || !(Result.Preferred->Y > LeftAxis.Upper)) return std::nullopt;
    // The lower end takes the points of all slots into account. With a preferred share of 12.4, a
    // smallest share of 0.2 and an axis up to 10, the new axis is 0.2 to 13.4.
    double smallest = Result.Preferred->Y;
    for (const TDistPoints& points : Result.Points)
        for (const TDistPoint& p : points) smallest = std::min(smallest, p.Y);
    return TValueRange{smallest, Result.Preferred->Y + 1};
}

// Dx is added to what is already there, so a caller passes the change of the shift and not the new
// total.
void TProgressionSeries::Shift(double Dx) {
    for (double& x : X) x += Dx;
}

TProgressionSeries ProgressionSeries(TDistKind Kind, const THacBase& Tour, double Offset) {
    TProgressionSeries s;
    s.X.reserve(Tour.size());
    s.Y.reserve(Tour.size());
    for (const THacSet& set : Tour) {
        s.X.push_back(set.dDistance + Offset);
        s.Y.push_back(ProgressionValue(Kind, set));
    }
    return s;
}
