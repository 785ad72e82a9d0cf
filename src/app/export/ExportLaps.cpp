#include "app/export/ExportLaps.h"

#include <algorithm>

#include "app/export/ExportValues.h"
#include "data/Numbers.h"

namespace {

struct TLapEnd {
    int Set;         // the first set after the lap
    double Km;       // where the lap ends
    double Seconds;  // ride time when it ends
};

void AddHeartRates(TExportLap& lap, const THacBase& hac) {
    long long sum = 0;
    int count = 0;
    for (int i = lap.First; i < lap.First + lap.Count; ++i) {
        const std::optional<int> bpm = ExportHeartRate(hac[static_cast<size_t>(i)]);
        if (!bpm) continue;
        sum += *bpm;
        ++count;
        lap.MaximumHeartRate = std::max(lap.MaximumHeartRate, *bpm);
    }
    if (count > 0) lap.AverageHeartRate = static_cast<int>(RoundHalfEvenInt(static_cast<double>(sum) / count));
}

}  // namespace

std::vector<TExportLap> ExportLaps(const THacBase& HacBase, const TTourInfo& TourInfo) {
    std::vector<TExportLap> laps;
    const int n = HacBase.Length();
    if (n == 0) return laps;

    // A marker on the first set begins the first lap anyway.
    std::vector<TLapEnd> ends;
    for (int i = 1; i < n; ++i) {
        const THacSet& s = HacBase[static_cast<size_t>(i)];
        if (!s.MarkerText.empty()) ends.push_back({i, s.dMarkerDistance, DurationSeconds(s.MarkerTime)});
    }
    ends.push_back({n, HacBase[static_cast<size_t>(n - 1)].dDistance, DurationSeconds(TourInfo.NetRideTime)});

    TLapEnd begin{0, HacBase[0].dDistance, 0};
    for (const TLapEnd& end : ends) {
        TExportLap lap;
        lap.First = begin.Set;
        lap.Count = end.Set - begin.Set;
        lap.Seconds = std::max(0.0, end.Seconds - begin.Seconds);
        lap.Meters = std::max(0.0, (end.Km - begin.Km) * 1000);
        AddHeartRates(lap, HacBase);
        laps.push_back(lap);
        begin = end;
    }

    // Rounded along the running sum, so that the laps add up to the tour.
    double total = 0;
    for (const TExportLap& lap : laps) total += lap.Seconds;
    const double kcal = std::max(0.0, TourInfo.dCED / KiloJoulePerKcal);
    double done = 0;
    long long given = 0;
    for (size_t k = 0; k < laps.size(); ++k) {
        done += laps[k].Seconds;
        // Without any ride time the first lap takes all.
        const double share = total > 0 ? done / total : 1.0;
        const long long upTo = RoundHalfEvenInt(kcal * share);
        laps[k].Calories = upTo - given;
        given = upTo;
    }
    return laps;
}
