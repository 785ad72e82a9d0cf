#pragma once
// Values of a data set as every export writes them.
#include <algorithm>
#include <optional>

#include "data/ConvConstTypes.h"
#include "data/Numbers.h"

// The heart rate where the filter kept it and it is a beat at all (a limit
// of 0 bpm lets 0 pass the filter).
inline std::optional<int> ExportHeartRate(const THacSet& Set) {
    if (!Set.HRValid || Set.HeartRate < 1 || Set.HeartRate > 255) return std::nullopt;
    return Set.HeartRate;
}

// The power in whole W as the power chart shows it: no negative power
// downhill.
inline long long ExportPower(const THacSet& Set) { return RoundHalfEvenInt(std::max(0.0, Pges(Set))); }
