// Cleaning of the recorded samples: untrusted temperatures, standstills and
// implausible heart rates.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

namespace {

using Extended = long double;  // see Slopes.cpp: formulas in extended precision

// The temperature sensor needs 300 s to reach the air temperature, at the
// start and after every stop: 15 data sets at 20 s.
constexpr int32_t TempSettleSeconds = 300;

TDateTime SecondsOrZero(int64_t seconds) { return TrySecondsToDuration(seconds).value_or(0); }

bool HasMarker(const THacSet& s) { return !s.MarkerText.empty(); }

void CopyMarker(const THacSet& from, THacSet& to) {
    to.MarkerText = from.MarkerText;
    to.MarkerTime = from.MarkerTime;
    to.dMarkerDistance = from.dMarkerDistance;
    to.dMarkerAltitude = from.dMarkerAltitude;
}

// Removes the zero-speed samples in one compacting pass and records the stops.
//
// The result is that of removing the samples one at a time from the front:
// the array at any moment is the kept sets [0, kept_) followed by the sets
// still to be read [next_, n), so the index of the current sample is kept_ and
// the high index kept_ + n - next_ - 1. Every removed sample moves the marker
// times of all later samples back by one recording interval; instead of
// touching them each time, the pass counts the removals and settles a
// marker's time once, when its set is kept.
class TZeroSpeedRemover {
public:
    TZeroSpeedRemover(THacBase::Sets& sets, TTourInfo& info, int32_t minPauseTimeDiff, int32_t interval)
        : sets_(sets), info_(info), n_(sets.size()), removalsAtMarker_(sets.size(), 0), interval_(interval),
          pauseSets_(minPauseTimeDiff / interval) {}

    void Run() {
        try {
            int32_t remaining = pauseSets_;  // zero samples still missing for a pause
            int32_t zeroRun = -1;            // counted zero samples of the stop, -1: none
            bool pauseRecorded = false;
            while (next_ < n_) {
                const size_t i = kept_;
                const size_t high = kept_ + (n_ - next_) - 1;
                if (sets_[next_].dSpeed == 0) {
                    // The first and the last sample never count into a stop.
                    if (i > 0 && i < high) {
                        zeroRun = zeroRun == -1 ? 1 : zeroRun + 1;
                        if (!pauseRecorded) {
                            if (remaining <= 0) {
                                ++info_.PauseCount;
                                pauseRecorded = true;
                                info_.Pauses.push_back({static_cast<int32_t>(info_.Pauses.size() + 1),
                                                        sets_[i - 1].dDistance, 0});
                            }
                            --remaining;
                        }
                    }
                    ++removals_;
                    if (HasMarker(sets_[next_])) MoveMarkerOfCurrent(i == 0);
                    if (i < high)
                        ++next_;  // dropped
                    else
                        Keep();   // the last sample stays
                } else {
                    if (zeroRun >= 0) {
                        const TDateTime length = SecondsOrZero(int64_t{zeroRun} * interval_);
                        if (remaining < 0) {
                            if (!info_.Pauses.empty()) info_.Pauses.back().Duration = length;
                        } else {
                            info_.StillStands.push_back({static_cast<int32_t>(info_.StillStands.size() + 1),
                                                         sets_[next_].dDistance, length});
                        }
                    }
                    Keep();
                    pauseRecorded = false;
                    remaining = pauseSets_;
                    zeroRun = -1;
                }
            }
        } catch (...) {
            // The sets not yet read stay, as they would after a removal one at a time.
            while (next_ < n_) Keep();
            sets_.resize(kept_);
            throw;
        }
        sets_.resize(kept_);
    }

private:
    // Moves the current sample from next_ to kept_ and settles its marker time.
    void Keep() {
        THacSet& s = sets_[next_];
        if (HasMarker(s)) s.MarkerTime = SettledMarkerTime(next_);
        if (kept_ != next_) sets_[kept_] = std::move(s);
        if (kept_ > 0 && !HasMarker(sets_[kept_])) freeKept_.push_back(kept_);
        ++kept_;
        ++next_;
    }

    TDateTime SettledMarkerTime(size_t index) const {
        const int64_t shift = removals_ - removalsAtMarker_[index];
        if (shift == 0) return sets_[index].MarkerTime;
        return sets_[index].MarkerTime - static_cast<double>(shift * interval_) / SecsPerDay;
    }

    // The marker of a removed sample goes to the nearest sample without one:
    // forward from the first sample, else backward down to the first sample.
    void MoveMarkerOfCurrent(bool atStart) {
        THacSet moved = sets_[next_];
        moved.MarkerTime = SettledMarkerTime(next_);
        if (atStart) {
            // Nothing is kept yet; the candidates are the sets after the current one.
            if (next_ + 1 >= n_) return;  // no later set: the marker is lost
            size_t q = std::max(next_ + 1, forward_);
            while (q < n_ - 1 && HasMarker(sets_[q])) ++q;
            forward_ = q;
            if (!HasMarker(sets_[q])) {
                CopyMarker(moved, sets_[q]);
                removalsAtMarker_[q] = removals_;
            }
        } else {
            // freeKept_ holds the kept sets after the first one that have no
            // marker, in order; markers only ever fill the last of them.
            const size_t q = freeKept_.empty() ? 0 : freeKept_.back();
            if (HasMarker(sets_[q])) return;  // every candidate has one: lost
            CopyMarker(moved, sets_[q]);
            if (q > 0) freeKept_.pop_back();
        }
    }

    THacBase::Sets& sets_;
    TTourInfo& info_;
    const size_t n_;
    size_t kept_ = 0;
    size_t next_ = 0;
    int64_t removals_ = 0;                   // zero samples passed so far
    std::vector<int64_t> removalsAtMarker_;  // removals_ when a set's marker time was set
    std::vector<size_t> freeKept_;
    size_t forward_ = 0;  // the sets from the current one up to here carry markers
    const int32_t interval_;
    // A stop of more than this many data sets lasts longer than the minimum
    // pause time: S div interval, whatever the interval.
    const int32_t pauseSets_;
};

}  // namespace

void FilterInvalidTemperatures(THacBase& AHacBase, TTourInfo& ATourInfo) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\nFilterInvalidTemperatures()");
    try {
        ATourInfo.dAveTemperature = 0;
        const int settleSets = SetsCovering(TempSettleSeconds, SampleIntervalOf(ATourInfo));
        const int high = AHacBase.High();
        for (THacSet& s : AHacBase) s.TempValid = true;
        for (int i = 0; i < settleSets && i <= high; ++i) AHacBase[i].TempValid = false;
        // After a stop the sensor settles again: a zero-speed sample masks
        // itself and the sets of the next 300 s.
        int i = settleSets - 1;
        while (i <= high) {
            if (AHacBase[i].dSpeed == 0) {
                for (int k = i; k <= i + settleSets && k <= high; ++k) AHacBase[k].TempValid = false;
                i += settleSets + 1;
            } else {
                AHacBase[i].TempValid = true;
                ++i;
            }
        }
        ATourInfo.dAveTemperature = CheckedFloat(AverageTrustedTemperature(AHacBase));
    } catch (const std::exception& e) {
        ReraiseIn(e, "FilterInvalidTemperatures");
    }
}

void DeleteZeroSpeeds(THacBase& AHacBase, TTourInfo& ATourInfo, int32_t AMinPauseTimeDiff) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\nDeleteZeroSpeeds()");
    if (ATourInfo.RecMode == RecModeJogging) return;
    int32_t interval = StandardSampleInterval;
    try {
        interval = SampleIntervalOf(ATourInfo);
        TZeroSpeedRemover(AHacBase.sets(), ATourInfo, AMinPauseTimeDiff, interval).Run();
    } catch (const std::exception& e) {
        ReraiseIn(e, "DeleteZeroSpeeds");
    }
    // Every interval but the last one lasted the recording interval.
    int64_t rideSecs = AHacBase.Length() >= 2 ? int64_t{AHacBase.Length() - 2} * interval : 0;
    if (AHacBase.High() <= 0)
        throw ERovanta(
            "Error:\r\nLength of AHacBase insufficient after\r\ndeleting all datasets with zero speed in\r\n"
            "DeleteZeroSpeeds()");
    try {
        const THacSet& last = AHacBase[AHacBase.High()];
        if (last.dSpeed == 0) {
            AHacBase.SetLength(AHacBase.Length() - 1);
        } else if (last.dSpeed < 0) {
            // The recording's own time step was not positive: the interval
            // counts as the recording interval rather than as negative time.
            rideSecs += interval;
        } else {
            const double lastSecs = CheckedFloat(static_cast<double>(
                (Extended{last.dDistance} - AHacBase[AHacBase.High() - 1].dDistance) * 1000 /
                (Extended{last.dSpeed} / 3.6L)));
            const double rounded = RoundHalfEven(lastSecs);
            // The ride time is a 32-bit count of seconds.
            if (std::fabs(rounded) > INT32_MAX) throw ERovanta(rtl::SRangeError);
            rideSecs += static_cast<int64_t>(rounded);
            if (rideSecs > INT32_MAX || rideSecs < INT32_MIN) throw ERovanta(rtl::SRangeError);
        }
        ATourInfo.NetRideTime = SecondsOrZero(rideSecs);
        ATourInfo.dDistance = AHacBase[AHacBase.High()].dDistance - AHacBase[0].dDistance;
        ATourInfo.dAveSpeed =
            rideSecs > 0 ? CheckedFloat(static_cast<double>(ATourInfo.dDistance / Extended(rideSecs) * 3600)) : 0;
    } catch (const std::exception& e) {
        ReraiseIn(e, "DeleteZeroSpeeds");
    }
}

void FilterInvalidHeartRates(THacBase& AHacBase, TTourInfo& ATourInfo, uint8_t AUpperFilterLimit,
                             uint8_t ALowerFilterLimit, uint8_t AHideGoDownPulseCount,
                             uint8_t AHideGoUpPulseCount, uint8_t AImpossibleHRDelta) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\nFilterInvalidHeartRates()");
    try {
        const int high = AHacBase.High();
        auto hr = [&](int i) { return static_cast<int>(AHacBase[i].HeartRate); };
        auto inRange = [&](int i) { return hr(i) >= ALowerFilterLimit && hr(i) <= AUpperFilterLimit; };
        auto jump = [&](int i) { return std::abs(hr(i - 1) - hr(i)) > AImpossibleHRDelta; };
        auto valid = [&](int i) -> bool& { return AHacBase[i].HRValid; };
        auto invalidate = [&](int i) {
            if (i >= 0 && i <= high) valid(i) = false;
        };

        for (THacSet& s : AHacBase) s.HRValid = true;
        // The ends take the value of their neighbour when only they are off.
        if (high >= 1) {
            for (const auto& [end, inner] : {std::pair{0, 1}, std::pair{high, high - 1}}) {
                if (inRange(end)) continue;
                if (inRange(inner))
                    AHacBase[end].HeartRate = AHacBase[inner].HeartRate;
                else
                    valid(end) = false;
            }
        }
        for (int i = 1; i < high; ++i) {
            if (!valid(i)) continue;
            if (inRange(i)) {
                if (jump(i)) {
                    invalidate(i);
                    invalidate(i + 1);
                } else {
                    valid(i) = true;
                }
            } else if (!inRange(i - 1) || !inRange(i + 1)) {
                invalidate(i);
            } else if (jump(i)) {
                invalidate(i);
                invalidate(i + 1);
            } else {
                // An isolated outlier between two plausible values.
                AHacBase[i].HeartRate = static_cast<int16_t>((hr(i - 1) + hr(i + 1)) / 2);
                valid(i) = true;
            }
        }
        // The chest belt needs a few samples to settle after a dropout ...
        for (int i = 2; i <= high;) {
            if (valid(i) && !valid(i - 1) && !valid(i - 2)) {
                for (int k = i; k <= i + AHideGoUpPulseCount; ++k) invalidate(k);
                i += AHideGoUpPulseCount + 2;
            } else {
                ++i;
            }
        }
        // ... and already reads badly a few samples before it.
        for (int i = high - 2; i >= 0;) {
            if (valid(i) && !valid(i + 1) && !valid(i + 2)) {
                for (int k = i; k >= i - AHideGoDownPulseCount; --k) invalidate(k);
                i -= AHideGoDownPulseCount + 2;
            } else {
                --i;
            }
        }
        int64_t sum = 0;
        int count = 0;
        for (const THacSet& s : AHacBase) {
            if (!s.HRValid) continue;
            sum += s.HeartRate;
            ++count;
        }
        ATourInfo.AveHeartRate =
            count > 0 ? static_cast<int16_t>(RoundHalfEvenInt(static_cast<double>(sum) / count)) : 0;
    } catch (const std::exception& e) {
        ReraiseIn(e, "FilterInvalidHeartRates");
    }
}
