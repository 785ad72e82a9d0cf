#pragma once
// How often each value of cadence, speed or temperature occurs in the
// visible range of the loaded tours ("Verteilung"), and the quantity along
// the whole tour ("Verlauf"). Every data set counts once, whatever the
// recording interval, so the shares are shares of the recorded time.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "app/charts/ChartScaling.h"
#include "app/slots/DistributionKinds.h"

struct TDistPoint {
    double X = 0;  // the bin's value
    double Y = 0;  // % of the counted data sets
    bool operator==(const TDistPoint&) const = default;
};
using TDistPoints = std::vector<TDistPoint>;

// The value of each data set of a tour, NaN where it has none. Read once,
// so that the sets (large records) are walked only once per refresh.
std::vector<double> DistributionValues(TDistKind Kind, const THacBase& Tour);

// The data sets of one slot sorted into bins 0 .. BinCount - 1.
struct TBinCounts {
    std::vector<int> Counts;
    int Total = 0;    // data sets in a bin
    int Missing = 0;  // data sets without a usable value or outside the bins
    bool operator==(const TBinCounts&) const = default;
};
TBinCounts CountBins(TDistKind Kind, const std::vector<double>& Values, int BinCount);
TBinCounts CountBins(TDistKind Kind, const THacBase& Tour, int BinCount);

// Lowest and highest usable value of the given tours (null: slot not
// loaded), each rounded to one decimal; nullopt without any usable value.
struct TValueSpan {
    double Lowest = 0;
    double Highest = 0;
};
std::optional<TValueSpan> DistributionSpan(const std::array<const std::vector<double>*, 3>& Values);
std::optional<TValueSpan> DistributionSpan(TDistKind Kind, const std::array<const THacBase*, 3>& Tours);

// Cadence: 121 bins (0 .. 120 rpm). Speed and temperature: ten bins per
// unit up to the highest value rounded + 2.
int DistributionBinCount(TDistKind Kind, double Highest);

// Which bins get a point. Smoothing: a bin between two non-empty bins shows
// the mean of the three. VisibleX (cadence): only the bins inside the
// chart's bottom axis get a bar; without it all of them ("Unzoom").
struct TPointSelection {
    bool Smoothing = true;
    std::optional<TValueRange> VisibleX;
};
TDistPoints DistributionPoints(const TDistributionTraits& Traits, const TBinCounts& Counts,
                               const TPointSelection& Selection);

// The largest share among the searched points (the first of equal ones),
// nullopt when none is above 0.
std::optional<TDistPoint> PreferredPoint(const TDistributionTraits& Traits, const TDistPoints& Points);

struct TDistributionRequest {
    TDistKind Kind = TDistKind::Cadence;
    // The visible-range samples of the loaded slots; null for the others.
    std::array<const THacBase*, 3> Tours{};
    TPointSelection Selection;
};

struct TDistributionResult {
    // Speed and temperature without a value above 0: nothing to show, and
    // the bottom axis stays as it is.
    bool Computed = false;
    int BinCount = 0;
    // Speed and temperature: the bottom axis that shows all points.
    std::optional<TValueRange> XRange;
    std::array<TDistPoints, 3> Points;
    std::array<TBinCounts, 3> Counts;
    QString Hint;                        // the chart's hint
    std::optional<TDistPoint> Preferred; // of the reference
    QString Title;                       // empty: no title
    bool operator==(const TDistributionResult&) const = default;
};
TDistributionResult ComputeDistributions(const TDistributionRequest& Request);

// "y-Achse autom. skalieren": when the preferred share rises above the left
// axis, the axis grows to [smallest share shown, preferred share + 1].
std::optional<TValueRange> GrownLeftAxis(const TDistributionResult& Result, const TValueRange& LeftAxis);

// The progression page of one slot: one point per data set of the whole
// tour, x = km + the slot's shift.
struct TProgressionSeries {
    std::vector<double> X, Y;
    void Shift(double Dx);
    bool operator==(const TProgressionSeries&) const = default;
};
TProgressionSeries ProgressionSeries(TDistKind Kind, const THacBase& Tour, double Offset);
