// Per-sample powers against gravity, air and rolling resistance, the tour's
// average power and its energy expenditure (CED).
#include <string>

#include "calc/ConvertFuncs.h"
#include "calc/PowerModel.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

namespace {

const std::string kFunction = "CalculatePowersAndCED";

// The powers of a data set come from a window of 60 s around it: the
// altitude change from 20 s before the set to 40 s after it, lifted at
// constant speed, and the mean of the speeds in that window. At 20 s that is
// the altitude change over three intervals and the mean of four speeds; at
// other intervals the window spans the same time, so the altimeter's whole
// metres weigh the same whatever the interval.
struct TPowerWindow {
    int Back;   // intervals before the set
    int Ahead;  // intervals after it

    explicit TPowerWindow(int32_t interval)
        : Back(IntervalsNearest(20, interval)), Ahead(IntervalsNearest(40, interval)) {}
};

void CopyPowers(THacSet& to, const THacSet& from) {
    to.dPowerClimb = from.dPowerClimb;
    to.dPowerAir = from.dPowerAir;
    to.dPowerRoll = from.dPowerRoll;
}

void ZeroPowers(THacBase& AHacBase, int index) {
    if (index < 0 || index > AHacBase.High()) return;
    THacSet& set = AHacBase[index];
    set.dPowerClimb = 0;
    set.dPowerAir = 0;
    set.dPowerRoll = 0;
}

void CalculateSamplePowers(THacBase& AHacBase, double mass, int32_t interval) {
    const TPowerWindow window(interval);
    const double windowSeconds = static_cast<double>(window.Back + window.Ahead) * interval;
    const double speedCount = window.Back + window.Ahead + 1;
    const int high = AHacBase.High();
    const int first = window.Back;         // the first set with a full window
    const int last = high - window.Ahead;  // the last one
    for (int i = first; i <= last; ++i) {
        THacSet& set = AHacBase[i];
        const int altitudeDiff = AHacBase[i + window.Ahead].Altitude - AHacBase[i - window.Back].Altitude;
        set.dPowerClimb = CheckedFloat(PowerModel::ClimbPower(altitudeDiff, mass, windowSeconds));
        double speedSum = AHacBase[i - window.Back].dSpeed;
        for (int k = i - window.Back + 1; k <= i + window.Ahead; ++k) speedSum += AHacBase[k].dSpeed;
        const double v = CheckedFloat(speedSum / speedCount / 3.6);
        set.dPowerAir = CheckedFloat(PowerModel::AirPower(v));
        set.dPowerRoll = CheckedFloat(PowerModel::RollPower(v, mass));
    }
    // The edges have no full window and take their neighbour's powers.
    if (high <= 0) return;
    if (first <= last) {
        for (int i = 0; i < first; ++i) CopyPowers(AHacBase[i], AHacBase[first]);
        for (int i = last + 1; i <= high; ++i) CopyPowers(AHacBase[i], AHacBase[last]);
    } else {
        // Too short for any window: the sets keep the powers of set 1.
        CopyPowers(AHacBase[0], AHacBase[1]);
        CopyPowers(AHacBase[high - 1], AHacBase[high >= 2 ? high - 2 : 0]);
        CopyPowers(AHacBase[high], AHacBase[high - 1]);
    }
}

void ZeroPowers(THacBase& AHacBase, int from, int to) {
    for (int i = from; i <= to; ++i) ZeroPowers(AHacBase, i);
}

// Standing still is no work; the slope next to a stop is not trusted, so
// the powers around it go to zero where a slope is invalid: Span sets (20 s)
// on either side of the stop's set when its own slope is invalid, and the
// 2 * Span sets between the stop and an untrusted neighbour and beyond it.
void ZeroPowersAtStop(THacBase& AHacBase, TDistanceScanner& Scanner, double distance, int span) {
    const int f = Scanner.Find(distance);
    if (f == -1) return;
    const int high = AHacBase.High();
    if (!AHacBase[f].SlopeValid) ZeroPowers(AHacBase, f - span, f + span);
    if (f - 1 >= 0 && !AHacBase[f - 1].SlopeValid) ZeroPowers(AHacBase, f - 2 * span, f);
    if (f + 1 <= high && !AHacBase[f + 1].SlopeValid) ZeroPowers(AHacBase, f, f + 2 * span);
}

}  // namespace

void CalculatePowersAndCED(THacBase& AHacBase, const TBikerInfo& ABikerInfo, TTourInfo& ATourInfo) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\n" + kFunction + "()");
    if (ABikerInfo.BikerWeight == 0) RaiseInFunction("Weight of biker is zero!", kFunction);
    if (ABikerInfo.MaterialWeight == 0) RaiseInFunction("Weight of biker's material is zero!", kFunction);

    int32_t interval = StandardSampleInterval;
    try {
        interval = SampleIntervalOf(ATourInfo);
        CalculateSamplePowers(AHacBase, ABikerInfo.BikerWeight + ABikerInfo.MaterialWeight, interval);
    } catch (const std::exception& e) {
        ReraiseIn(e, kFunction);
    }

    // The average counts only the sets that needed power: descents and
    // standstills do not pull it down.
    ATourInfo.dAvePower = 0;
    double sum = 0;
    int nonPositive = 0;
    try {
        for (const THacSet& set : AHacBase) {
            const double pges = CheckedFloat(set.dPowerRoll + set.dPowerAir + set.dPowerClimb);
            if (pges > 0)
                sum = CheckedFloat(sum + pges);
            else
                ++nonPositive;
        }
    } catch (const std::exception& e) {
        throw ERovanta("exception during calculation of \"Pges\" in: \r\n" + kFunction + "()\r\nError: " +
                       e.what());
    }

    TDistanceScanner scanner(AHacBase);
    const int span = TPowerWindow(interval).Back;
    for (const TPauseInfo& pause : ATourInfo.Pauses) ZeroPowersAtStop(AHacBase, scanner, pause.dDistance, span);
    for (const TStillStandInfo& stop : ATourInfo.StillStands)
        ZeroPowersAtStop(AHacBase, scanner, stop.dDistance, span);

    // A finite sum over a count of at least one cannot fail.
    if (AHacBase.Length() != nonPositive) {
        ATourInfo.dAvePower = sum / (AHacBase.Length() - nonPositive);
        if (ATourInfo.dAvePower < 0) ATourInfo.dAvePower = 0;
    }

    try {
        ATourInfo.dCED =
            CheckedFloat(PowerModel::CEDFromPower(ATourInfo.dAvePower, DurationSeconds(CheckedFloat(ATourInfo.NetRideTime))));
    } catch (const std::exception& e) {
        throw ERovanta("exception caused by the calculation of \"dCED\" in: \r\n" + kFunction + "()\r\nError: " +
                       e.what());
    }
}
