// Per-sample powers against gravity, air and rolling resistance, the tour's
// average power and its energy expenditure (CED).
#include <string>

#include "calc/ConvertFuncs.h"
#include "calc/PowerModel.h"
#include "data/RovantaError.h"

namespace {

const std::string kFunction = "CalculatePowersAndCED";

// The climb power looks three intervals ahead: altitude change over 60 s.
constexpr double kClimbSeconds = 3 * SampleIntervalSecs;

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

void CalculateSamplePowers(THacBase& AHacBase, double mass) {
    const int high = AHacBase.High();
    for (int i = 1; i <= high - 2; ++i) {
        THacSet& set = AHacBase[i];
        const int altitudeDiff = AHacBase[i + 2].Altitude - AHacBase[i - 1].Altitude;
        set.dPowerClimb = CheckedFloat(PowerModel::ClimbPower(altitudeDiff, mass, kClimbSeconds));
        const double v = CheckedFloat((AHacBase[i - 1].dSpeed + AHacBase[i].dSpeed + AHacBase[i + 1].dSpeed +
                                       AHacBase[i + 2].dSpeed) / 4 / 3.6);
        set.dPowerAir = CheckedFloat(PowerModel::AirPower(v));
        set.dPowerRoll = CheckedFloat(PowerModel::RollPower(v, mass));
    }
    // The edges have no full window and take their neighbour's powers.
    if (high > 0) {
        CopyPowers(AHacBase[0], AHacBase[1]);
        CopyPowers(AHacBase[high - 1], AHacBase[high >= 2 ? high - 2 : 0]);
        CopyPowers(AHacBase[high], AHacBase[high - 1]);
    }
}

// Standing still is no work; the slope next to a stop is not trusted, so
// the powers around it go to zero where a neighbour's slope is invalid.
void ZeroPowersAtStop(THacBase& AHacBase, TDistanceScanner& Scanner, double distance) {
    const int f = Scanner.Find(distance);
    if (f == -1) return;
    const int high = AHacBase.High();
    if (!AHacBase[f].SlopeValid) {
        ZeroPowers(AHacBase, f - 1);
        ZeroPowers(AHacBase, f);
        ZeroPowers(AHacBase, f + 1);
    }
    if (f - 1 >= 0 && !AHacBase[f - 1].SlopeValid) {
        ZeroPowers(AHacBase, f - 2);
        ZeroPowers(AHacBase, f - 1);
        ZeroPowers(AHacBase, f);
    }
    if (f + 1 <= high && !AHacBase[f + 1].SlopeValid) {
        ZeroPowers(AHacBase, f + 2);
        ZeroPowers(AHacBase, f + 1);
        ZeroPowers(AHacBase, f);
    }
}

}  // namespace

void CalculatePowersAndCED(THacBase& AHacBase, const TBikerInfo& ABikerInfo, TTourInfo& ATourInfo) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\n" + kFunction + "()");
    if (ABikerInfo.BikerWeight == 0) RaiseInFunction("Weight of biker is zero!", kFunction);
    if (ABikerInfo.MaterialWeight == 0) RaiseInFunction("Weight of biker's material is zero!", kFunction);

    try {
        CalculateSamplePowers(AHacBase, ABikerInfo.BikerWeight + ABikerInfo.MaterialWeight);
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
    for (const TPauseInfo& pause : ATourInfo.Pauses) ZeroPowersAtStop(AHacBase, scanner, pause.dDistance);
    for (const TStillStandInfo& stop : ATourInfo.StillStands) ZeroPowersAtStop(AHacBase, scanner, stop.dDistance);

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
