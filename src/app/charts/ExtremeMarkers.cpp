#include "app/charts/ExtremeMarkers.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/common/DisplayText.h"

namespace {

struct TEntry {
    double Value, X, Y;
};
using TEntries = std::vector<TEntry>;

// Run marking: one entry at the first point of every stretch of consecutive
// candidates at the extreme; candidates skipped (Candidate false) neither
// give an entry nor end a stretch. Templates: one pass per marker kind on
// every hover, so the calls are inlined.
template <class TCandidate, class TValue, class TMake>
void MarkRuns(int Count, double Extreme, const TCandidate& Candidate, const TValue& Value, const TMake& Entry,
              TEntries& out) {
    bool armed = true;
    for (int i = 0; i < Count; ++i) {
        if (!Candidate(i)) continue;
        const double v = Value(i);
        if (armed && v == Extreme) {
            out.push_back(Entry(i));
            armed = false;
        } else if (!armed && v != Extreme) {
            armed = true;
        }
    }
}

double LargestY(const TChartSeries& s) {
    double m = 0;
    bool any = false;
    for (const TSeriesPoint& p : s.Points) {
        if (!any || p.Y > m) m = p.Y;
        any = true;
    }
    return m;
}

}  // namespace

void FillExtremeMarkers(TChartSet& Set, int Slot, const THacBase& Hac, const TExtremeChoice& Choice,
                        const QLocale& Locale) {
    const TChartSeries& P = Set.Series(ctMain, sr::ProfileOf(Slot));
    const TChartSeries& S = Set.Series(ctMain, sr::SlopeOf(Slot));
    const TChartSeries& H = Set.Series(ctHR, Slot);
    const TChartSeries& W = Set.Series(ctPower, Slot);
    TChartSeries& markers = Set.Series(ctMain, sr::MarkerInfosOf(Slot));
    const int n = Hac.Length();
    const int pCount = static_cast<int>(P.Points.size());
    if (n == 0 || pCount == 0) return;

    // A marker of data set i sits on the profile as drawn.
    const auto onProfile = [&](int i) { return TEntry{0, P.Points[i].X, P.Points[i].Y}; };
    // Steps 1, 5, 6: a chart series of the slot, its own km.
    const auto seriesEntries = [&](const TChartSeries& series, const auto& valid) {
        TEntries out;
        const int count = std::min(pCount, static_cast<int>(series.Points.size()));
        MarkRuns(
            count, LargestY(series), valid, [&](int i) { return series.Points[i].Y; },
            [&](int i) { return TEntry{series.Points[i].Y, series.Points[i].X, P.Points[i].Y}; }, out);
        return out;
    };
    // Steps 2 to 4: a field of the samples, placed on the profile.
    const auto sampleEntries = [&](double extreme, const auto& field) {
        TEntries out;
        MarkRuns(
            std::min(n, pCount), extreme, [](int) { return true; }, [&](int i) { return field(Hac[i]); },
            [&](int i) {
                TEntry e = onProfile(i);
                e.Value = field(Hac[i]);
                return e;
            },
            out);
        return out;
    };
    const auto largestField = [&](const auto& field) {
        double m = 0;  // starts from 0: only a greater value replaces it
        for (const THacSet& s : Hac) m = std::max(m, field(s));
        return m;
    };

    TEntries hr, cadence, speed, power, maxTemp, minTemp, slope, height;
    if (Choice.HR) hr = seriesEntries(H, [&](int i) { return i < n && Hac[i].HRValid; });
    if (Choice.Cadence) {
        const auto field = [](const THacSet& s) { return s.dCadence; };
        cadence = sampleEntries(largestField(field), field);
    }
    if (Choice.Speed) {
        const auto field = [](const THacSet& s) { return s.dSpeed; };
        speed = sampleEntries(largestField(field), field);
    }
    if (Choice.MaxTemp || Choice.MinTemp) {
        // Over the trusted temperatures; a tour without any matches nothing.
        double highest = -273.15, lowest = 1000.0;
        for (const THacSet& s : Hac) {
            if (!s.TempValid) continue;
            highest = std::max(highest, s.dTemperature);
            lowest = std::min(lowest, s.dTemperature);
        }
        const auto field = [](const THacSet& s) { return s.dTemperature; };
        if (Choice.MaxTemp) maxTemp = sampleEntries(highest, field);
        if (Choice.MinTemp) minTemp = sampleEntries(lowest, field);
    }
    if (Choice.Power) power = seriesEntries(W, [](int) { return true; });
    if (Choice.Slope) slope = seriesEntries(S, [&](int i) { return i < n && Hac[i].SlopeValid; });
    if (Choice.Height) height = seriesEntries(P, [](int) { return true; });

    const auto fixed = [&](double v, int decimals) { return FixedText(v, decimals, Locale); };
    // Every entry of a list has the list's extreme: one label serves them all.
    const auto add = [&](const TEntries& entries, const std::function<QString(double)>& label) {
        if (entries.empty()) return;
        const QString text = label(entries.front().Value);
        for (const TEntry& e : entries) markers.Add(e.X, e.Y, markers.Color, text);
    };
    const auto addHR = [&] { add(hr, [&](double v) { return fixed(v, 0) + QStringLiteral(" bpm"); }); };
    const auto addPower = [&] { add(power, [&](double v) { return fixed(v, 0) + QStringLiteral(" W"); }); };
    const auto temperature = [&](double v) { return fixed(v, 1) + QStringLiteral(" °C"); };
    markers.Points.reserve(markers.Points.size() + hr.size() + cadence.size() + speed.size() + power.size() + maxTemp.size() +
                           minTemp.size() + slope.size() + height.size());
    addHR();
    add(cadence, [&](double v) { return fixed(v, 0) + QStringLiteral(" rpm"); });
    add(speed, [&](double v) { return fixed(v, 1) + QStringLiteral(" km/h "); });
    // The reference lists its power before the temperatures, a comparison
    // tour after them.
    if (Slot == SlotRef) addPower();
    add(maxTemp, temperature);
    add(minTemp, temperature);
    if (Slot != SlotRef) addPower();
    add(slope, [&](double v) { return fixed(v, 1) + QStringLiteral(" %"); });
    add(height, [&](double v) { return fixed(v, 0) + QStringLiteral(" hm"); });
    std::stable_sort(markers.Points.begin(), markers.Points.end(),
                     [](const TSeriesPoint& a, const TSeriesPoint& b) { return a.X < b.X; });
}
