/*
 * Turns a tour's data sets into the points, colours and titles of the chart series and reports
 * what was drawn. BuildRefSeries and BuildAddSeries are the full runs for the reference and for a
 * comparison tour: they clear first, then fill chart by chart. The order matters for the titles,
 * since one step sets a message that a later step removes or replaces. FollowShownTours settles
 * titles and visibility from given outcomes without touching any point.
 */
#include "app/charts/SeriesBuilders.h"

#include <algorithm>
#include <cmath>

#include "data/TextCodec.h"

namespace {

// Half width of the centred trend window.
constexpr int TrendHalfWindow = 40;
// The effectiveness needs a clean window of 2 * 8 + 1 data sets and averages
// over the inner 2 * 5 + 1.
constexpr int FitCheckHalf = 8;
constexpr int FitSumHalf = 5;
// Trusted data sets at least this far apart (m) bridge the untrusted slopes
// between them. Closer ones say little: a stop at a hill top leaves its
// neighbours 20 s apart, but at 1 s a few metres of altitude noise would
// make a steep slope.
constexpr double MinBridgeMetres = 100;
// Distances count whole 10 m; exactly 100 m must not become more by the
// rounding of the km values.
constexpr double MetreTolerance = 1e-6;

// fromStdString reads UTF-8, so the Windows-1252 bytes are converted first.
QString TourText(const std::string& bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }

// A pulse outside 0..255 matches no half, even when the zone's limits would include it.
bool InHalf(int h, int low, int high) { return h >= 0 && h <= 255 && h >= low && h <= high; }

// Upper half first: the middle value belongs to both.
std::optional<QColor> ZoneHalfColour(int h, const THRRange& z, QColor upper, QColor lower) {
    // For 142..156 mid is 156 - 14 / 2 = 149: 149 takes the upper colour, 148 the lower. An odd
    // span rounds mid up, as 171..180 gives 180 - 4 = 176.
    const int mid = z.High - (z.High - z.Low) / 2;
    if (InHalf(h, mid, z.High)) return upper;
    if (InHalf(h, z.Low, mid)) return lower;
    return std::nullopt;
}

// Profile, markers and slope of one slot; shared by the reference and the
// comparison tours.
void FillProfileMarkersSlope(TChartSet& set, int slot, const THacBase& hac, const TTourInfo& tour) {
    // Points are appended, so the callers clear the slot beforehand. Profile and slope get exactly
    // one point per data set; the extreme-value markers rely on point i belonging to data set i.
    TChartSeries& profile = set.Series(ctMain, sr::ProfileOf(slot));
    TChartSeries& markers = set.Series(ctMain, sr::MarkerOf(slot));
    TChartSeries& slope = set.Series(ctMain, sr::SlopeOf(slot));
    const int n = hac.Length();
    profile.Points.reserve(static_cast<size_t>(n));
    slope.Points.reserve(static_cast<size_t>(n));
    const std::vector<double> slopes = ChartSlopes(hac);
    // The marker points in km order, as the rows of the marker list: the
    // start, the markers, the finish.
    if (n > 0) markers.Add(hac[0].dDistance, hac[0].Altitude, markers.Color, TourText(tour.StartPlace));
    for (int i = 0; i < n; ++i) {
        const THacSet& s = hac[static_cast<size_t>(i)];
        profile.Add(s.dDistance, s.Altitude, profile.Color);
        if (!s.MarkerText.empty())
            markers.Add(s.dMarkerDistance, s.dMarkerAltitude, markers.Color, MarkerLabel(s.MarkerText));
        slope.Add(s.dDistance, slopes[static_cast<size_t>(i)], slope.Color);
    }
    if (n > 0) {
        const THacSet& last = hac[static_cast<size_t>(n - 1)];
        // A tour of a single data set gets its start and its finish at the same place.
        markers.Add(last.dDistance, last.Altitude, markers.Color, TourText(tour.EndPlace));
    }
}

// The effectiveness pass: a value starts or continues a drawn stretch; a
// failed data set closes it with one hidden point.
bool FillFitness(TChartSet& set, int slot, const THacBase& hac, const TBikerInfo& biker, int hrMax, int hrRest) {
    TChartSeries& fit = set.Series(ctFitness, slot);
    const QColor bg = set.Background[ctFitness];
    const int weight = int(biker.BikerWeight) + int(biker.MaterialWeight);
    bool prevDrawn = false, any = false;
    double last = 0;
    for (int i = 0; i < hac.Length(); ++i) {
        double value = 0;
        const auto r = EffectivenessValue(hac, i, hrMax, hrRest, weight, value);
        const double km = hac[static_cast<size_t>(i)].dDistance;
        // Value, Value, Failed, Failed, Value adds a background point, a coloured one, a
        // background one, nothing, and a background one. NotPositive enters neither branch: it
        // adds no point and leaves the stretch open, so the next value continues it in colour.
        if (r == TEffectivenessResult::Value) {
            fit.Add(km, value, prevDrawn ? fit.Color : bg);
            last = value;
            prevDrawn = true;
            any = true;
        } else if (r == TEffectivenessResult::Failed && prevDrawn) {
            fit.Add(km, last, bg);
            prevDrawn = false;
        }
    }
    // Only a success touches the title; otherwise a message set by the caller stays.
    if (any) set.Titles[ctFitness] = TChartTitle{};
    return any;
}

// Heart rate with a colour per valid data set; shared by the zone-coloured
// and the plain series.
template <class ColourOf>
bool FillHeartRate(const THacBase& hac, const QColor& bg, TChartSeries& target, ColourOf colourOf) {
    target.Clear();
    target.IsTrend = false;
    const int n = hac.Length();
    target.Points.reserve(static_cast<size_t>(n));
    // Starting with true lets a valid first data set be drawn at once. After a gap the first valid
    // pulse is still added in the background colour: valid, invalid, valid, valid gives coloured,
    // background, background, coloured. A single valid pulse between gaps therefore does not count
    // as drawn.
    bool prevValid = true, anyDrawn = false;
    // Invalid data sets repeat the last valid pulse, so each data set keeps a point. Before the
    // first valid one, the first data set's own pulse is used.
    int lastHR = n > 0 ? hac[0].HeartRate : 0;
    for (const THacSet& s : hac) {
        if (s.HRValid) {
            if (prevValid) {
                target.Add(s.dDistance, s.HeartRate, colourOf(s.HeartRate));
                anyDrawn = true;
            } else {
                target.Add(s.dDistance, s.HeartRate, bg);
            }
            prevValid = true;
            lastHR = s.HeartRate;
        } else {
            target.Add(s.dDistance, lastHR, bg);
            prevValid = false;
        }
    }
    return anyDrawn;
}

}  // namespace

// Gives one slope per data set. A trusted slope is taken as it is; a run of untrusted ones is
// handled in one step and filled with a single value, either the slope between its trusted
// neighbours or the last trusted slope.
std::vector<double> ChartSlopes(const THacBase& hac) {
    const int n = hac.Length();
    std::vector<double> slopes(static_cast<size_t>(std::max(n, 0)));
    const auto at = [&](int i) -> const THacSet& { return hac[static_cast<size_t>(i)]; };
    // An untrusted run at the very start has nothing before it to repeat and takes the first data
    // set's own slope.
    double last = n > 0 ? at(0).dSlope : 0;
    int lastTrusted = -1;
    for (int i = 0; i < n;) {
        if (at(i).SlopeValid) {
            last = slopes[static_cast<size_t>(i)] = at(i).dSlope;
            lastTrusted = i++;
            continue;
        }
        int next = i;
        while (next < n && !at(next).SlopeValid) ++next;
        // A stop at a summit makes the first slopes of the descent untrusted;
        // repeating the climb's last slope there would draw a descent as
        // uphill and let a climb run on past its top.
        double value = last;
        // A run at the start or the end has a trusted neighbour on one side only and cannot be
        // bridged.
        if (lastTrusted >= 0 && next < n) {
            const THacSet& a = at(lastTrusted);
            const THacSet& b = at(next);
            const double metres = (b.dDistance - a.dDistance) * 1000;
            // From km 2.0 at 300 m to km 2.2 at 290 m are 200 m, which gives -10 / 200 * 100 = -5
            // %. Neighbours exactly 100 m apart keep the last slope.
            if (metres > MinBridgeMetres + MetreTolerance) value = (b.Altitude - a.Altitude) / metres * 100;
        }
        std::fill(slopes.begin() + i, slopes.begin() + next, value);
        i = next;
    }
    return slopes;
}

THRZones DefaultHRZones() { return THRZones{{0, 141}, {142, 156}, {157, 170}, {171, 180}, {181, 200}}; }

THRZones ComputeHRZones(const TChartSeriesOptions& o) {
    return ComputeHRZones(o.ZoneMaxPulse, o.ZoneRestPulse, o.HRZoneCalcType, o.ZoneSex, o.ZoneBirthDate, o.Now);
}

THRZones ComputeHRZones(int32_t MaxPulse, int32_t RestPulse, uint8_t CalcType, uint8_t Sex, TDateTime BirthDate,
                        TDateTime Now) {
    THRZones z = DefaultHRZones();
    // The zones are passed one by one and could be partly written when an exception arrives, so
    // the catch restores the whole set of defaults rather than mixing both.
    try {
        CalcHRZones(MaxPulse, RestPulse, CalcType, Sex, BirthDate, z.KB, z.GA1, z.GA2, z.EB, z.SB, Now);
    } catch (const std::exception&) {
        z = DefaultHRZones();
    }
    return z;
}

// Each zone is split into two colours at its middle, with separate colours above the top zone and
// below the lowest. With the default zones a pulse of 190 lies under the middle of 181..200, which
// is 191, and takes the lower colour of SB.
QColor HRZoneColour(int h, const THRZones& z) {
    if (h > z.SB.High) return QColor(0xCC, 0x00, 0x00);
    const struct {
        const THRRange& zone;
        QColor upper, lower;
    } halves[] = {
        {z.SB, QColor(0xD7, 0x00, 0x00), QColor(0xFF, 0x00, 0x00)},
        {z.EB, QColor(0xE9, 0x9A, 0x30), QColor(0xF4, 0xC8, 0x17)},
        {z.GA2, QColor(0xC2, 0xE4, 0x03), QColor(0x00, 0xCC, 0x00)},
        {z.GA1, QColor(0x02, 0x9D, 0x40), QColor(0x02, 0x82, 0x68)},
        {z.KB, QColor(0x01, 0x86, 0xA3), QColor(0x04, 0x04, 0xFF)},
    };
    // The zones are tried from the highest down, so a pulse that two zones share belongs to the
    // higher one.
    for (const auto& h2 : halves)
        if (auto c = ZoneHalfColour(h, h2.zone, h2.upper, h2.lower)) return *c;
    if (h < z.KB.Low) return QColor(0x00, 0x00, 0xAE);
    // What remains is a pulse in a gap between two zones, or one over 255 that does not exceed
    // SB.High.
    return QColor(0x00, 0x00, 0x75);
}

// Relates the power to the weight and to the pulse's share of the range between rest and maximum.
// value is written only together with the result Value. The outer window must lie fully inside the
// tour, so the first and last 8 data sets always fail and a tour needs at least 17.
TEffectivenessResult EffectivenessValue(const THacBase& hac, int i, int hrMax, int hrRest, int weight,
                                        double& value) {
    const int last = hac.High();
    for (int j = i - FitCheckHalf; j <= i + FitCheckHalf; ++j) {
        if (j < 0 || j > last) return TEffectivenessResult::Failed;  // "Index außerhalb Grenzen"
        const THacSet& s = hac[static_cast<size_t>(j)];
        if (!s.SlopeValid || s.dSlope < 0 || !s.HRValid) return TEffectivenessResult::Failed;
    }
    // The pulses come from the INI file unchecked; 64 bits hold any difference.
    const double reserve = static_cast<double>(int64_t{hrMax} - hrRest);
    if (reserve == 0) return TEffectivenessResult::Failed;  // division by zero
    double load = 0, power = 0;
    for (int j = i - FitSumHalf; j <= i + FitSumHalf; ++j) {
        const THacSet& s = hac[static_cast<size_t>(j)];
        // The share of the reserve in percent: with maximum 190, rest 50 and pulse 120 it is 12000
        // / 140 - 5000 / 140 = 50.
        load += (100.0 / reserve) * s.HeartRate - (double(hrRest) * 100) / reserve;
        power += Pges(s);
    }
    // A NaN fails both comparisons and ends as Failed. The distinction matters to FillFitness,
    // where NotPositive does not close a stretch.
    if (!(load > 0)) return load <= 0 ? TEffectivenessResult::NotPositive : TEffectivenessResult::Failed;
    if (weight == 0) return TEffectivenessResult::Failed;
    // Both sums cover the same 11 data sets, so their number cancels out. With Pges at 200, weight
    // 80 and a load of 50 each, this is 1000 * 2200 / 80 / 550 = 50.
    const double v = 1000 * power / weight / load;
    if (!std::isfinite(v)) return TEffectivenessResult::Failed;
    value = v;
    return TEffectivenessResult::Value;
}

bool FillHRZoneSeries(const THacBase& hac, const THRZones& zones, const QColor& bg, TChartSeries& target) {
    return FillHeartRate(hac, bg, target, [&](int h) { return HRZoneColour(h, zones); });
}

bool FillHRSeries(const THacBase& hac, const QColor& bg, TChartSeries& target) {
    const QColor c = target.Color;
    return FillHeartRate(hac, bg, target, [&](int) { return c; });
}

// A centred moving average over the valid pulses, with one point per data set whether or not a
// value exists for it.
void FillHRTrend(const THacBase& hac, bool filtered, const QColor& bg, TChartSeries& target) {
    target.Clear();
    target.IsTrend = true;
    const int n = hac.Length();
    const int last = n - 1;
    target.Points.reserve(static_cast<size_t>(n));
    int start = 0;
    // With the filter, data sets before the first valid pulse get a background point at 1.0 and
    // are not averaged. If no pulse is valid, start stays 0 and the loop below adds background
    // points at 0.
    if (filtered) {
        const auto first = std::find_if(hac.begin(), hac.end(), [](const THacSet& s) { return s.HRValid; });
        if (first != hac.end()) {
            start = static_cast<int>(first - hac.begin());
            for (int i = 0; i < start; ++i) target.Add(hac[static_cast<size_t>(i)].dDistance, 1.0, bg);
        }
    }
    bool prevDrawn = false;
    double lastA = 0;
    for (int i = start; i < n; ++i) {
        // The window shrinks towards both ends to stay symmetrical. In a tour of 200 data sets,
        // number 10 averages 0 to 20 and number 100 averages 60 to 140; the first and the last
        // stand alone.
        const int e = std::min({i, last - i, TrendHalfWindow});
        double sum = 0;
        int count = 0;
        for (int j = i - e; j <= i + e; ++j) {
            const THacSet& s = hac[static_cast<size_t>(j)];
            if (s.HRValid) {
                sum += s.HeartRate;
                ++count;
            }
        }
        const double a = count > 0 ? sum / count : 0;
        const double km = hac[static_cast<size_t>(i)].dDistance;
        // 0 stands for a window without a valid pulse; its point repeats the last average in the
        // background colour, and the next average after it is not coloured yet either.
        if (a != 0) {
            target.Add(km, a, prevDrawn ? target.Color : bg);
            lastA = a;
            prevDrawn = true;
        } else {
            target.Add(km, lastA, bg);
            prevDrawn = false;
        }
    }
}

void FillPowerSeries(const THacBase& hac, TChartSeries& target) {
    target.Clear();
    target.IsTrend = false;
    target.Points.reserve(hac.size());
    for (const THacSet& s : hac) target.Add(s.dDistance, std::max(0.0, Pges(s)), target.Color);
}

void FillPowerTrend(const THacBase& hac, TChartSeries& target) {
    target.Clear();
    target.IsTrend = true;
    const int n = hac.Length();
    const int last = n - 1;
    target.Points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int e = std::min({i, last - i, TrendHalfWindow});
        double sum = 0;
        for (int j = i - e; j <= i + e; ++j) sum += Pges(hac[static_cast<size_t>(j)]);
        // Only the sum is limited, so negative values still lower the average: -100, 50 and 200
        // give 150 / 3 = 50. FillPowerSeries limits each value instead.
        if (sum < 0) sum = 0;
        target.Add(hac[static_cast<size_t>(i)].dDistance, sum / (2 * e + 1), target.Color);
    }
}

// Translates whether any pulse was drawn into the title message and the charts to show. HROutcome
// records that this decision was made at all.
void ApplyHRSeriesOutcome(TChartSet& set, bool isRef, bool anyDrawn, const THRChartWishes& wishes,
                          TSlotSeriesResult& result) {
    result.HROutcome = true;
    result.AnyHRDrawn = anyDrawn;
    if (wishes.WantHR) {
        if (anyDrawn) {
            set.Titles[ctHR] = TChartTitle{};
            result.ShowHR = true;
        } else {
            set.Titles[ctHR] = TChartTitle{QString::fromUtf8(NoHRValuesTitle), true};
            // A comparison tour without pulses leaves ShowHR untouched; only a call for the
            // reference switches it off.
            if (isRef) result.ShowHR = false;
        }
    }
    // The effectiveness chart follows the drawn pulses here, not whether an effectiveness value
    // exists.
    if (wishes.WantFitness) result.ShowFitness = anyDrawn;
}

std::optional<bool> FillComparisonHRPower(TChartSet& set, int slot, const THacBase& hac,
                                          const TChartSeriesOptions& o) {
    TChartSeries& hr = set.Series(ctHR, slot);
    TChartSeries& power = set.Series(ctPower, slot);
    // Both options must be set for the comparison tour to show trends. nullopt then says that no
    // single pulses were tried, which differs from false, where they were tried and none was
    // drawn.
    if (o.RefTrendLines && o.AddTrendLines) {
        FillHRTrend(hac, o.FilteredHRView, set.Background[ctHR], hr);
        FillPowerTrend(hac, power);
        return std::nullopt;
    }
    const bool anyHR = FillHRSeries(hac, set.Background[ctHR], hr);
    FillPowerSeries(hac, power);
    return anyHR;
}

TSlotSeriesResult RefillRefHeartRate(TChartSet& set, const THacBase& hac, const TChartSeriesOptions& o,
                                     const THRChartWishes& wishes) {
    TSlotSeriesResult result;
    // Must precede ApplyHRSeriesOutcome, which may put the message back. Without WantHR the title
    // stays empty.
    set.Titles[ctHR] = TChartTitle{};
    const bool anyHR =
        FillHRZoneSeries(hac, ComputeHRZones(o), set.Background[ctHR], set.Series(ctHR, SlotRef));
    ApplyHRSeriesOutcome(set, true, anyHR, wishes, result);
    FillHRTrend(hac, o.FilteredHRView, set.Background[ctHR], set.Series(ctHR, sr::HRRefTrend));
    return result;
}

TSlotSeriesResult BuildRefSeries(TChartSet& set, const THacBase& hac, const TTourInfo& tour,
                                 const TBikerInfo& biker, const TChartSeriesOptions& o, int hrMax, int hrRest,
                                 const THRChartWishes& wishes) {
    set.ClearAll();
    set.Titles[ctHR] = TChartTitle{};
    // The message is set in advance because FillFitness removes it as soon as a value exists.
    set.Titles[ctFitness] = TChartTitle{QString::fromUtf8(NoFitnessValuesTitle), true};
    TSlotSeriesResult result;
    FillProfileMarkersSlope(set, SlotRef, hac, tour);
    FillPowerSeries(hac, set.Series(ctPower, SlotRef));
    result.AnyFitnessValue = FillFitness(set, SlotRef, hac, biker, hrMax, hrRest);
    FillPowerTrend(hac, set.Series(ctPower, sr::PowerRefTrend));
    const TSlotSeriesResult hr = RefillRefHeartRate(set, hac, o, wishes);
    // Copied field by field, since assigning hr as a whole would overwrite AnyFitnessValue.
    result.HROutcome = hr.HROutcome;
    result.AnyHRDrawn = hr.AnyHRDrawn;
    result.ShowHR = hr.ShowHR;
    result.ShowFitness = hr.ShowFitness;
    return result;
}

TSlotSeriesResult BuildAddSeries(TChartSet& set, int slot, const THacBase& hac, const TTourInfo& tour,
                                 const TBikerInfo& biker, const TChartSeriesOptions& o, int hrMax, int hrRest,
                                 const THRChartWishes& wishes) {
    set.ClearSlot(slot);
    set.Titles[ctHR].Visible = false;
    TSlotSeriesResult result;
    FillProfileMarkersSlope(set, slot, hac, tour);
    result.AnyFitnessValue = FillFitness(set, slot, hac, biker, hrMax, hrRest);
    // In trend mode the heart-rate fields of the result keep their defaults, and the title hidden
    // above stays hidden.
    if (auto anyHR = FillComparisonHRPower(set, slot, hac, o))
        ApplyHRSeriesOutcome(set, false, *anyHR, wishes, result);
    return result;
}

TSlotChartOutcome OutcomeOf(const TSlotSeriesResult& r) { return {r.HROutcome, r.AnyHRDrawn, r.AnyFitnessValue}; }

// Merges the outcomes of all slots: one tour with drawn pulses or with an effectiveness value is
// enough for the chart concerned.
TSlotSeriesResult FollowShownTours(TChartSet& set, const std::array<TSlotChartOutcome, SlotCount>& outcomes,
                                   const THRChartWishes& wishes) {
    TSlotSeriesResult result;
    bool anyOutcome = false, anyHR = false, anyFitness = false;
    for (const TSlotChartOutcome& o : outcomes) {
        anyOutcome |= o.HROutcome;
        anyHR |= o.HROutcome && o.AnyHRDrawn;
        anyFitness |= o.AnyFitnessValue;
    }
    set.Titles[ctHR] = TChartTitle{};
    // Passed as the reference so that ShowHR is switched off when no tour has drawn pulses,
    // whichever slots took part. Without any outcome the visibility fields keep their defaults.
    if (anyOutcome) ApplyHRSeriesOutcome(set, true, anyHR, wishes, result);
    result.AnyFitnessValue = anyFitness;
    // "Keine Werte berechenbar" belongs to the reference tour: it stays while
    // no tour on screen has an effectiveness value.
    const bool refShown = outcomes[SlotRef].HROutcome;
    set.Titles[ctFitness] = refShown && !anyFitness ? TChartTitle{QString::fromUtf8(NoFitnessValuesTitle), true}
                                                    : TChartTitle{};
    return result;
}

// True as soon as one invalid pulse lies in the visible km range, borders included. The shift
// brings the data set's distance to where a moved curve shows it.
bool FilteredHRViewChecked(const THacBase& ref, double shift, double kmMin, double kmMax) {
    return std::any_of(ref.begin(), ref.end(), [&](const THacSet& s) {
        const double x = s.dDistance + shift;
        return !s.HRValid && x >= kmMin && x <= kmMax;
    });
}

double SeriesShiftOffset(const TChartSeries& series, const THacBase& hac) {
    if (series.Points.empty() || hac.empty()) return 0;
    return series.Points.front().X - hac[0].dDistance;
}

// Adding the same dx everywhere keeps the points in km order, which the nearest-point search
// needs.
void ShiftSeries(TChartSeries& series, double dx) {
    for (auto& p : series.Points) p.X += dx;
}

// Keeps the part before the first semicolon: "Pass;12" gives "Pass", and a text without a
// semicolon gives an empty label.
QString MarkerLabel(const std::string& text) {
    const auto semicolon = text.find(';');
    if (semicolon == std::string::npos) return {};
    return TourText(text.substr(0, semicolon));
}
