#include "data/RecordSpeeds.h"

#include <algorithm>

#include "data/SampleInterval.h"

namespace {

// Evaluated in extended precision and stored as double: in double arithmetic
// 0.24 km in 20 s would give a speed one unit above the exact 43.19999... km/h
// of the stored distance.
using Extended = long double;

// The usual recording interval is the resolution of every speed rule.
constexpr int32_t WindowSeconds = StandardSampleInterval;

// Records inside a run of at least Steps steps without any distance, whose
// own time step is positive.
std::vector<bool> StandingRecords(const THacBase& h, const std::vector<int64_t>& t, int Steps) {
    const int n = h.Length();
    std::vector<bool> standing(static_cast<size_t>(n), false);
    for (int i = 1; i < n;) {
        if (h[i].dDistance != h[i - 1].dDistance) {
            ++i;
            continue;
        }
        int end = i;
        while (end + 1 < n && h[end + 1].dDistance == h[end].dDistance) ++end;
        if (end - i + 1 >= Steps)
            for (int k = i; k <= end; ++k) standing[k] = t[k] - t[k - 1] > 0;
        i = end + 1;
    }
    return standing;
}

}  // namespace

void DeriveRecordSpeeds(THacBase& h, const std::vector<int64_t>& t, int32_t Interval) {
    const int n = h.Length();
    const int steps = SetsCovering(WindowSeconds, Interval);  // steps of a window
    const std::vector<bool> standing = StandingRecords(h, t, steps);
    // The windows run over the records that do not stand, in riding time: a
    // stop inside a window adds neither distance nor time to it.
    std::vector<int> riding;
    std::vector<int64_t> ridingTime;
    int64_t clock = 0;
    for (int i = 0; i < n; ++i) {
        if (standing[i]) {
            h[i].dSpeed = 0;
            continue;
        }
        if (i > 0) clock += t[i] - t[i - 1];
        riding.push_back(i);
        ridingTime.push_back(clock);
    }
    const int m = static_cast<int>(riding.size());
    for (int p = 0; p < m; ++p) {
        const int i = riding[p];
        if (i == 0) continue;
        if (t[i] - t[i - 1] <= 0) {
            h[i].dSpeed = -1;
            continue;
        }
        // The window ends half a window after the record (the record's own
        // step at 20 s) and is moved inside the tour at its ends.
        const int from = std::max(0, std::min(p - (steps + 1) / 2, m - 1 - steps));
        const int to = std::min(m - 1, from + steps);
        const int64_t span = ridingTime[to] - ridingTime[from];
        h[i].dSpeed =
            span > 0 ? static_cast<double>((Extended{h[riding[to]].dDistance} - h[riding[from]].dDistance) / span * 3600)
                     : -1;
    }
    if (n >= 2) {
        h[0].dSpeed = h[1].dSpeed;
        h[n - 1].dSpeed = h[n - 2].dSpeed;
    }
}
