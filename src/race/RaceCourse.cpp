/*
 * Computes a race step by step from tours cut to the visible range. CutRaceTour prepares a tour;
 * the TRaceCourse constructor derives step length and count and puts the riders at the start;
 * ComputeStep then moves Ref first, because the others are measured against Ref's new position.
 * The results go into state_, which is changed in place and returned by reference, so a caller
 * that keeps a step must copy it.
 */
#include "race/RaceCourse.h"

#include <algorithm>
#include <cstdlib>

#include "data/RovantaError.h"

int32_t FindIndexByDistance(const THacBase& HacBase, double Distance, TSearchDirection Direction) {
    if (Direction == TSearchDirection::Forward) return FindIndexByDistance(HacBase, Distance);
    // The mirror image of the forward scan.
    const int high = HacBase.High();
    for (int i = high; i >= 0; --i) {
        const double d = HacBase[i].dDistance;
        if (d > Distance) {
            if (i == 0) return 0;
            continue;
        }
        // Beyond the last sample the last one is taken, which also keeps i + 1 in range below.
        // With samples at 0, 1 and 2 km, 1.5 km is a tie and gives index 2.
        if (d == Distance || i == high) return i;
        // A tie goes to the later sample.
        return std::abs(Distance - d) < std::abs(HacBase[i + 1].dDistance - Distance) ? i : i + 1;
    }
    return -1;
}

TRaceTour CutRaceTour(THacBase Processed, THacBase Raw, int32_t Interval, double Min, double Max, double XOffset,
                      double YOffset) {
    TRaceTour t;
    t.Interval = std::max(Interval, int32_t{1});
    t.XOffset = XOffset;
    t.YOffset = YOffset;
    const double from = Min - XOffset, to = Max - XOffset;
    const int32_t first = FindIndexByDistance(Processed, from);
    const int32_t last = FindIndexByDistance(Processed, to);
    t.FirstIndex = first;
    if (first >= 0 && last >= first) {
        Processed = Processed.Copy(first, last - first + 1);
        // The raw copy also holds the stops, so the same km have other indices there.
        const int32_t rawFirst = FindIndexByDistance(Raw, from);
        const int32_t rawLast = FindIndexByDistance(Raw, to);
        if (rawFirst >= 0 && rawLast >= rawFirst) {
            Raw = Raw.Copy(rawFirst, rawLast - rawFirst + 1);
            // The first sample is the start, not a step: raw samples 100 to 160 are 61 samples and
            // 60 steps.
            t.Steps = rawLast - rawFirst;
        }
    }
    t.Processed = std::move(Processed);
    t.Raw = std::move(Raw);
    return t;
}

TRaceCourse::TRaceCourse(int LoadState, bool UsePureRideTime, std::array<TRaceTour, 3> Tours)
    : loadState_(LoadState), pureRideTime_(UsePureRideTime), tours_(std::move(Tours)) {
    bool first = true;
    for (int slot = 0; slot < 3; ++slot) {
        if (!Races(slot)) continue;
        const int32_t interval = tours_[static_cast<size_t>(slot)].Interval;
        // The first racing tour replaces the default, which would otherwise cap coarser intervals.
        stepSeconds_ = first ? interval : std::min(stepSeconds_, interval);
        first = false;
    }
    for (int slot = 0; slot < 3; ++slot) {
        if (!Races(slot)) continue;
        const TRaceTour& t = tours_[static_cast<size_t>(slot)];
        // Steps of race time until the tour's last step has been raced.
        const int64_t seconds = int64_t{t.Steps} * t.Interval;
        // Rounded up, so that a tour ending within a step still gets that step: 3 samples of 7 s
        // at a step of 5 s are 21 s and 5 steps.
        stepCount_ = std::max(stepCount_, static_cast<int32_t>((seconds + stepSeconds_ - 1) / stepSeconds_));
    }
    ShowStart();
}

bool TRaceCourse::Races(int Slot) const {
    return loadState_ >= 10 && (Slot == 0 || (Slot == 1 && loadState_ >= 20) || (Slot == 2 && loadState_ >= 30));
}

const TAnimStep& TRaceCourse::ShowStart() {
    state_ = TAnimStep{};
    for (int slot = 0; slot < 3; ++slot) {
        const TRaceTour& t = tours_[static_cast<size_t>(slot)];
        TRiderStep& r = state_.Riders[static_cast<size_t>(slot)];
        r.SampleIndex = t.FirstIndex;
        if (!Races(slot) || t.Raw.empty()) continue;
        const THacSet& s = t.Raw[0];
        r.ChartKm = s.dDistance + t.XOffset;
        r.ChartAltitude = s.Altitude + t.YOffset;
        r.Altitude = s.Altitude;
        if (slot == 0) r.Distance = s.dDistance;
    }
    return state_;
}

int32_t TRaceCourse::SampleAt(int32_t S, const TRaceTour& Tour) const {
    // The product is taken in 64 bits, as it may exceed 32. The division rounds down: with 5-s
    // steps, step 7 is 35 s and a 20-s tour stands at sample 1.
    return static_cast<int32_t>(int64_t{S} * stepSeconds_ / Tour.Interval);
}

void TRaceCourse::MoveTo(int Slot, int32_t K) {
    const TRaceTour& t = tours_[static_cast<size_t>(Slot)];
    TRiderStep& r = state_.Riders[static_cast<size_t>(Slot)];
    const THacSet& s = t.Raw[static_cast<size_t>(K)];
    r.ChartKm = s.dDistance + t.XOffset;
    r.ChartAltitude = s.Altitude + t.YOffset;
    r.Altitude = s.Altitude;
    // The processed copy holds the samples with speed only: a moving raw
    // sample is the next processed one. A tour recorded more coarsely than
    // the step stays at its sample for several steps and counts it once.
    int32_t& at = atSample_[static_cast<size_t>(Slot)];
    // Steps must come one by one: stepSeconds_ is no longer than a racing tour's Interval, so K
    // then grows by at most one, and no moving sample goes uncounted.
    if (K != at && s.dSpeed != 0) ++r.SampleIndex;
    at = K;
}

const TAnimStep& TRaceCourse::ComputeStep(int32_t S) {
    if (loadState_ < 10) throw ERovanta("no REF in Thread.Execute()");
    state_.Step = S;
    const TRaceTour& ref = tours_[0];
    TRiderStep& r = state_.Riders[0];
    // How far Ref has come; its whole distance once it has finished.
    double dRef = ref.Raw.empty() ? 0 : ref.Raw[ref.Raw.size() - 1].dDistance - ref.Raw[0].dDistance;
    const int32_t kRef = SampleAt(S, ref);
    // From the last raw sample on Ref has finished: its fields keep the values of the step before.
    if (kRef < ref.Raw.High()) {
        MoveTo(0, kRef);
        r.Distance = ref.Raw[static_cast<size_t>(kRef)].dDistance;
        dRef = r.Distance - ref.Raw[0].dDistance;
        int64_t seconds = int64_t{S} * stepSeconds_;
        if (pureRideTime_) {
            // Ride time only: the processed copy has no samples of the stops.
            const int32_t i = FindIndexByDistance(ref.Processed, r.Distance);
            // Index times interval: sample 30 of a 20-s tour is 600 s of riding, however long the
            // stops were.
            if (i >= 0) seconds = int64_t{ref.Interval} * i;
        }
        r.Time = static_cast<double>(seconds) / SecsPerDay;
        // Preset for this step: a comparison rider whose own tour is over keeps this time and
        // counts as level while Ref rides on.
        for (int slot : {1, 2}) {
            state_.Riders[static_cast<size_t>(slot)].Time = r.Time;
            state_.Riders[static_cast<size_t>(slot)].Lead = LeadLevel;
        }
    }
    // The time gap counts the samples of the reference tour between where
    // the comparison rider is and where Ref is.
    const THacBase& refCopy = pureRideTime_ ? ref.Processed : ref.Raw;
    for (int slot : {1, 2}) {
        if (!Races(slot)) continue;
        const TRaceTour& add = tours_[static_cast<size_t>(slot)];
        TRiderStep& a = state_.Riders[static_cast<size_t>(slot)];
        const int32_t k = SampleAt(S, add);
        if (k >= add.Raw.High()) continue;
        MoveTo(slot, k);
        const double d1 = add.Raw[static_cast<size_t>(k)].dDistance - add.Raw[0].dDistance;
        a.Distance = d1 - dRef;
        // Finds where on Ref's tour the rider would be after the same distance from its start.
        const int32_t ia = refCopy.empty() ? -1 : FindIndexByDistance(refCopy, refCopy[0].dDistance + d1);
        const int32_t ir = FindIndexByDistance(refCopy, r.Distance);
        if (ia == -1 || ir == -1) {
            a.Time = 0;
            continue;
        }
        // With ia 103, ir 100 and an interval of 20 s, n is -3 and the rider is 60 s ahead.
        const int32_t n = ir - ia;
        a.Lead = n < 0 ? LeadAhead : n == 0 ? LeadLevel : LeadBehind;
        a.Time = static_cast<double>(int64_t{std::abs(n)} * ref.Interval) / SecsPerDay;
    }
    return state_;
}
