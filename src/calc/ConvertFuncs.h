#pragma once
// Calculations on a tour's data sets. Each raises ERovanta with the exact
// message text of its failure.
#include <cstdint>

#include "calc/CalcSettings.h"
#include "data/ConvConstTypes.h"

// Altitude correction for recorded altitudes above 800 m.
void CompensateAltitudes(THacBase& AHacBase);
// Net climbing ("Höhenmeter") with a noise threshold; every caller passes 3.
void CalculateNetUphillAltDiff(const THacBase& AHacBase, TTourInfo& ATourInfo, uint8_t MinClimb);
// Slope of every data set, SlopeValid, and the tour's average slope.
void CalculateSlopes(THacBase& AHacBase, TTourInfo& ATourInfo);

void FilterInvalidTemperatures(THacBase& AHacBase, TTourInfo& ATourInfo);
// Mean of the temperatures with TempValid; 0 when none is trusted.
double AverageTrustedTemperature(const THacBase& AHacBase);
void DeleteZeroSpeeds(THacBase& AHacBase, TTourInfo& ATourInfo, int32_t AMinPauseTimeDiff);
void FilterInvalidHeartRates(THacBase& AHacBase, TTourInfo& ATourInfo, uint8_t AUpperFilterLimit,
                             uint8_t ALowerFilterLimit, uint8_t AHideGoDownPulseCount,
                             uint8_t AHideGoUpPulseCount, uint8_t AImpossibleHRDelta);

void CalculatePowersAndCED(THacBase& AHacBase, const TBikerInfo& ABikerInfo, TTourInfo& ATourInfo);

// ASampleInterval is the recording interval of the tour the samples belong
// to (TTourInfo::SampleInterval). Both weights are averaged over the sets
// that need power at the rider's own weight, so the power saved grows
// linearly with KilosLess.
void WhatIfLessWeight(THacBase& AHacBase, TBikerInfo& ABikerInfo, int32_t KilosLess, double& PowerDiff,
                      int32_t ASampleInterval);
void WhatIfLessRideTime(THacBase& AHacBase, TBikerInfo& ABikerInfo, TTourInfo& ATourInfo,
                        TDateTime LessTime, bool AddTime, double& PowerDiff);
void WhatIfMorePower(THacBase& AHacBase, TBikerInfo& ABikerInfo, TTourInfo& ATourInfo, double MoreWatts,
                     TDateTime& TimeDiff);

// Lowest and highest heart rate of a zone, bpm.
struct THRRange {
    int32_t Low = 0;
    int32_t High = 0;
    bool operator==(const THRRange&) const = default;
};
// The five zones KB, GA1, GA2, EB, SB. CalcType 0 pulse formula, 1 age
// formula; Now is the day the age is counted to.
void CalcHRZones(int32_t MaxPulse, int32_t RestPulse, uint8_t CalcType, uint8_t Sex, TDateTime BirthDate,
                 THRRange& KB, THRRange& GA1, THRRange& GA2, THRRange& EB, THRRange& SB, TDateTime Now);
// The age of the age formula: the whole days between the date of birth and
// Now divided by 365.25, truncated, taken as a positive number; not finite
// for dates that are no numbers.
double HRZoneAge(TDateTime BirthDate, TDateTime Now);
