/*
 * Walks once through the data sets and throws at the first one that breaks a limit, with a German
 * message giving its position and values. Each set is tested for altitude first, then against its
 * predecessor for distance and speed.
 */
#include "data/DataBlockCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/RovantaError.h"

namespace {

// German decimals: a comma.
std::string Decimal(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Turns the 0-based index into the 1-based number shown to the user.
[[noreturn]] void Implausible(int index, int count, const std::string& reason) {
    throw ETourUnreadable(fmt::format("Unplausibler Datensatz {} von {}: {}", index + 1, count, reason));
}

}  // namespace

// Times needs an entry for each data set, and a positive Interval keeps the divisor below above
// zero.
void CheckDataBlock(const THacBase& h, const std::vector<int64_t>& Times, int32_t Interval) {
    const int n = h.Length();
    for (int i = 0; i < n; ++i) {
        const int altitude = h[i].Altitude;
        if (altitude < MinPlausibleAltitude || altitude > MaxPlausibleAltitude)
            Implausible(i, n, fmt::format("Höhe {} m (möglich sind {} bis {} m).", altitude, MinPlausibleAltitude,
                                          MaxPlausibleAltitude));
        // The first set has no predecessor, so only its altitude is tested.
        if (i == 0) continue;
        const double step = h[i].dDistance - h[i - 1].dDistance;
        if (step < 0)
            Implausible(i, n, "Die Strecke nimmt ab (von " + Decimal(h[i - 1].dDistance, 2) + " km auf " +
                                  Decimal(h[i].dDistance, 2) + " km).");
        // With an interval of 20 s and a repeated time stamp, 0.5 km counts as 90 km/h and passes,
        // while 1 km gives 180 km/h and is refused.
        const int64_t seconds = std::max<int64_t>(Times[i] - Times[i - 1], Interval);
        const double speed = step / static_cast<double>(seconds) * 3600;
        if (speed > MaxPlausibleSpeed)
            Implausible(i, n, Decimal(step, 2) + " km in " + std::to_string(seconds) + " s, das sind " +
                                  Decimal(speed, 1) + " km/h (möglich sind höchstens " +
                                  Decimal(MaxPlausibleSpeed, 0) + " km/h).");
    }
}
