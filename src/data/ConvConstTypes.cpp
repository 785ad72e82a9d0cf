#include "data/ConvConstTypes.h"

#include <algorithm>
#include <cmath>

THacBase THacBase::Copy(int From, int Count) const {
    const int from = std::clamp(From, 0, Length());
    const int to = std::clamp(from + std::max(Count, 0), from, Length());
    return THacBase(Sets(sets_->begin() + from, sets_->begin() + to));
}

void ClearTourRecords(THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    // The sets are cleared in place: other holders of the array see the change.
    for (THacSet& set : HacBase) set = THacSet{};
    TourInfo = TTourInfo{};
    TourInfo.RecMode = RecModeUnknown;  // not 0, which would mean jogging mode
    BikerInfo = TBikerInfo{};
}

int32_t FindIndexByDistance(const THacBase& HacBase, double Distance) {
    const int high = HacBase.High();
    for (int i = 0; i <= high; ++i) {
        const double d = HacBase[i].dDistance;
        if (d < Distance) {
            if (i == high) return high;
            continue;
        }
        if (d == Distance || i == 0) return i;
        // A tie goes to the earlier sample.
        return std::fabs(d - Distance) < std::fabs(Distance - HacBase[i - 1].dDistance) ? i : i - 1;
    }
    return -1;
}
