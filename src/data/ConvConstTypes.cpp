#include "data/ConvConstTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

THacBase THacBase::Copy(int From, int Count) const {
    const int from = std::clamp(From, 0, Length());
    // 64 bits: a count "to the end" such as INT32_MAX must not overflow.
    const int to = static_cast<int>(std::clamp<int64_t>(int64_t{from} + std::max(Count, 0), from, Length()));
    return THacBase(Sets(sets_->begin() + from, sets_->begin() + to));
}

void ClearTourRecords(THacBase& HacBase, TTourInfo& TourInfo, TBikerInfo& BikerInfo) {
    // The sets are cleared in place: other holders of the array see the change.
    for (THacSet& set : HacBase) set = THacSet{};
    TourInfo = TTourInfo{};
    TourInfo.RecMode = RecModeUnknown;  // not 0, which would mean jogging mode
    BikerInfo = TBikerInfo{};
}

void SetBirthDate(TBikerInfo& BikerInfo, std::optional<TDateTime> BirthDate) {
    BikerInfo.BirthDateUnreadable = !BirthDate;
    BikerInfo.BirthDate = BirthDate ? *BirthDate : *TryEncodeDate(2003, 1, 1);
}

namespace {

// The scan of FindIndexByDistance from index From; FirstNotBelow receives
// where a later scan for a larger distance may begin.
int32_t ScanIndexByDistance(const THacBase& HacBase, double Distance, int32_t From, int32_t& FirstNotBelow) {
    const int high = HacBase.High();
    for (int i = From; i <= high; ++i) {
        const double d = HacBase[i].dDistance;
        FirstNotBelow = i;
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

}  // namespace

int32_t FindIndexByDistance(const THacBase& HacBase, double Distance) {
    int32_t unused = 0;
    return ScanIndexByDistance(HacBase, Distance, 0, unused);
}

int32_t TDistanceScanner::Find(double Distance) {
    if (!started_ || Distance < lastDistance_) start_ = 0;
    started_ = true;
    lastDistance_ = Distance;
    return ScanIndexByDistance(hacBase_, Distance, start_, start_);
}
