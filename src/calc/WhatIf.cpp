// What-if questions on a tour: the power saved by less weight, the extra
// power a shorter ride time needs and the time more power saves. Each runs
// the power model and compares two results.
#include <cmath>
#include <string>
#include <vector>

#include "calc/ConvertFuncs.h"
#include "calc/PowerModel.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"

namespace {

void CheckDatasets(const THacBase& AHacBase, const TTourInfo& ATourInfo, const std::string& function) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\n" + function + "()");
}

// A weight is one byte; anything else is a range error.
uint8_t WeightInRange(int64_t kilos) {
    if (kilos < 0 || kilos > 255) throw ERovanta(rtl::SRangeError);
    return static_cast<uint8_t>(kilos);
}

// Restores the rider's weights however the calculation ends.
class TWeightGuard {
public:
    explicit TWeightGuard(TBikerInfo& ABikerInfo)
        : info_(ABikerInfo), biker_(ABikerInfo.BikerWeight), material_(ABikerInfo.MaterialWeight) {}
    ~TWeightGuard() {
        info_.BikerWeight = biker_;
        info_.MaterialWeight = material_;
    }
    TWeightGuard(const TWeightGuard&) = delete;
    TWeightGuard& operator=(const TWeightGuard&) = delete;

private:
    TBikerInfo& info_;
    uint8_t biker_;
    uint8_t material_;
};

// The average power counts only the sets that need power at the rider's
// weight. A weight change moves sets on gentle descents across zero; were
// they to enter or leave the average, one kilogram more or less would give
// answers that jump. So both weights are averaged over the sets counted at
// the rider's own weight, whatever their sign afterwards: the answer then
// grows linearly with the change.
std::vector<bool> SetsNeedingPower(const THacBase& AHacBase) {
    std::vector<bool> counted(AHacBase.size());
    for (size_t i = 0; i < AHacBase.size(); ++i) counted[i] = Pges(AHacBase[i]) > 0;
    return counted;
}

double MeanPower(const THacBase& AHacBase, const std::vector<bool>& counted) {
    double sum = 0;
    int count = 0;
    for (size_t i = 0; i < AHacBase.size(); ++i) {
        if (!counted[i]) continue;
        sum = CheckedFloat(sum + Pges(AHacBase[i]));
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

void WhatIfLessWeight(THacBase& AHacBase, TBikerInfo& ABikerInfo, int32_t KilosLess, double& PowerDiff,
                      int32_t ASampleInterval) {
    // Checked whatever the recording mode.
    if (AHacBase.Length() < 2) throw ERovanta("Too less datasets in: \r\nWhatIfLessWeight()");
    // Each weight keeps at least 1 kg.
    const int32_t bikerSpare = ABikerInfo.BikerWeight - 1;
    const int32_t materialSpare = ABikerInfo.MaterialWeight - 1;
    if (bikerSpare + materialSpare < KilosLess)
        throw ERovanta(
            "\"KilosLess\" more than the \"sum - 2 kg\" of ABikerInfo-weights!\r\nMethod: WhatIfLessWeight()");

    // Without stops the powers the model leaves in the array are those it
    // averaged.
    TTourInfo scratch;
    scratch.SampleInterval = ASampleInterval;
    CalculatePowersAndCED(AHacBase, ABikerInfo, scratch);
    const std::vector<bool> counted = SetsNeedingPower(AHacBase);
    const double before = MeanPower(AHacBase, counted);

    TWeightGuard restoreWeights(ABikerInfo);
    if (bikerSpare < KilosLess) {
        ABikerInfo.MaterialWeight = WeightInRange(ABikerInfo.MaterialWeight - (KilosLess - bikerSpare));
        ABikerInfo.BikerWeight = 1;
    } else {
        ABikerInfo.BikerWeight = WeightInRange(int64_t{ABikerInfo.BikerWeight} - KilosLess);
    }
    CalculatePowersAndCED(AHacBase, ABikerInfo, scratch);
    PowerDiff = before - MeanPower(AHacBase, counted);
}

void WhatIfLessRideTime(THacBase& AHacBase, TBikerInfo& ABikerInfo, TTourInfo& ATourInfo, TDateTime LessTime,
                        bool AddTime, double& PowerDiff) {
    CheckDatasets(AHacBase, ATourInfo, "WhatIfLessRideTime");
    if (LessTime > ATourInfo.NetRideTime)
        throw ERovanta(
            "\"LessTime\" is longer than sum \"ATourInfo.NetRideTime\"!\r\nMethod: WhatIfLessRideTime()");

    CalculatePowersAndCED(AHacBase, ABikerInfo, ATourInfo);
    const TDateTime newTime = AddTime ? ATourInfo.NetRideTime + LessTime : ATourInfo.NetRideTime - LessTime;
    const double seconds = DurationSeconds(CheckedFloat(newTime));
    // The same work in the new time.
    const double newPower = seconds == 0
                                ? ATourInfo.dAvePower
                                : CheckedFloat(PowerModel::WorkFromCED(ATourInfo.dCED) / seconds);
    PowerDiff = newPower - ATourInfo.dAvePower;
}

void WhatIfMorePower(THacBase& AHacBase, TBikerInfo& ABikerInfo, TTourInfo& ATourInfo, double MoreWatts,
                     TDateTime& TimeDiff) {
    CheckDatasets(AHacBase, ATourInfo, "WhatIfMorePower");
    CalculatePowersAndCED(AHacBase, ABikerInfo, ATourInfo);

    const double newPower = ATourInfo.dAvePower + MoreWatts;
    if (newPower == 0) {
        TimeDiff = ATourInfo.NetRideTime;
        return;
    }
    TDateTime newTime = 0;
    try {
        // The same work at the new power, in whole seconds.
        const double seconds = RoundHalfEven(CheckedFloat(PowerModel::WorkFromCED(ATourInfo.dCED) / newPower));
        if (std::fabs(seconds) >= 9.2e18) throw ERovanta(rtl::SInvalidOp);  // beyond a 64-bit integer
        const auto duration = TrySecondsToDuration(static_cast<int64_t>(seconds));
        if (!duration) throw ERovanta(rtl::SRangeError);  // a negative time has no clock reading
        newTime = *duration;
    } catch (const std::exception& e) {
        throw ERovanta("unexpected error during encoding of new calculated net.ridetime!\r\nMethod: "
                       "WhatIfMorePower()\r\nReason: " +
                       std::string(e.what()));
    }
    TimeDiff = ATourInfo.NetRideTime - newTime;
}
