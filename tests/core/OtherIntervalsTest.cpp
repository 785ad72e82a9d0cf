// Tours recorded at other intervals than the usual 20 s: the same ride
// (turgen's known ride, worked out by hand in KnownRide.h) at 1, 5, 10 and
// 20 s gives the same ride time, stops, distance, climbing, temperature and,
// within a few per mille, the same power and energy. Steady rides at speeds
// that do not divide into 10-m steps (SteadyRide.h) show that slow riding
// does not count as standing at short intervals.
#include <gtest/gtest.h>

#include <algorithm>

#include "TurTestSupport.h"
#include "calc/ConvertFuncs.h"
#include "turgen/KnownRide.h"
#include "turgen/SteadyRide.h"

using turtest::ReadSpec;
using turtest::TReadTour;

namespace {

TDateTime Secs(double s) { return s / 86400.0; }

// Flat 36 km/h with 85 kg: air 10³ * 0.2440125 W, rolling 10 * 85 * 0.0051
// * 9.81 W; the climb and the descent of 0.2 m/s add and take 0.2 * 9.81 *
// 85 W. Each part lasts 20 minutes, every total power is positive, so the
// average power is that of the flat part, and the energy is that power over
// the hour of riding at 23 % efficiency.
constexpr double kFlatPower = 244.0125 + 42.52635;
constexpr double kEnergy = kFlatPower * 3600 / 0.23 / 1000;  // 4484.96 kJ

TReadTour ReadKnownRide(int interval) {
    TReadTour t;
    EXPECT_EQ(ReadSpec(turgen::MakeKnownRide(interval), t, false), "") << interval;
    return t;
}

const THacSet* MarkerNamed(const THacBase& h, const std::string& text) {
    const auto it = std::find_if(h.begin(), h.end(), [&](const THacSet& s) { return s.MarkerText == text; });
    return it == h.end() ? nullptr : &*it;
}

class OtherIntervals : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(OtherIntervals, TheKnownRideGivesItsResultsAtEveryInterval) {
    const int interval = GetParam();
    const TReadTour t = ReadKnownRide(interval);
    const TTourInfo& info = t.TourInfo;
    EXPECT_EQ(info.SampleInterval, interval);
    EXPECT_EQ(info.IrregularSampleSteps, 0);

    // 3600 / interval + 1 moving sets: all intervals but the last one, and
    // the last one of the same length at 36 km/h.
    EXPECT_DOUBLE_EQ(info.NetRideTime, Secs(3600));
    EXPECT_NEAR(info.EndTime - info.StartTime, Secs(4300), 1e-9);
    ASSERT_EQ(info.PauseCount, 1);
    ASSERT_EQ(info.Pauses.size(), 1u);
    EXPECT_DOUBLE_EQ(info.Pauses[0].Duration, Secs(600));
    EXPECT_DOUBLE_EQ(info.Pauses[0].dDistance, 24.0);  // the sample before the stop
    ASSERT_EQ(info.StillStands.size(), 1u);
    EXPECT_DOUBLE_EQ(info.StillStands[0].Duration, Secs(100));
    EXPECT_DOUBLE_EQ(info.StillStands[0].dDistance, 12.0 + interval * 0.01);  // the sample after it
    EXPECT_DOUBLE_EQ(info.dDistance, 36.0);
    EXPECT_DOUBLE_EQ(info.dAveSpeed, 36.0);
    EXPECT_EQ(info.dNetUphillAltDiff, 240);
    EXPECT_DOUBLE_EQ(info.dAltPerHour, 240);
    EXPECT_EQ(info.dAveTemperature, 20);  // the first 280 s and the standstills masked
    EXPECT_EQ(info.AveHeartRate, 130);
    EXPECT_NEAR(info.dAvePower, kFlatPower, kFlatPower * 0.005);
    EXPECT_NEAR(info.dCED, kEnergy, kEnergy * 0.005);

    // Marker times count the riding time: the short stop lies before 2000 s,
    // both stops before 4290 s.
    const THacSet* climb = MarkerNamed(t.HacBase, "Anstieg");
    ASSERT_NE(climb, nullptr);
    EXPECT_NEAR(climb->MarkerTime, Secs(1900), 1e-9);
    EXPECT_DOUBLE_EQ(climb->dMarkerDistance, 19.0);
    const THacSet* finish = MarkerNamed(t.HacBase, "Ziel");
    ASSERT_NE(finish, nullptr);
    EXPECT_NEAR(finish->MarkerTime, Secs(3590), 1e-9);
    EXPECT_DOUBLE_EQ(finish->dMarkerDistance, 35.9);
}

// The what-if answers follow from the hour of riding and the average power:
// 10 kg less saves the rolling resistance of 10 kg at 10 m/s (the climb and
// the descent cancel, but for the sets whose window reaches across a join:
// within 3 %), 6 minutes less need a ninth more power, and 50 W more save
// 3600 s * 50 / (P + 50).
TEST_P(OtherIntervals, WhatIfAnswersAreThoseOfTheHourRidden) {
    const int interval = GetParam();
    TReadTour t = ReadKnownRide(interval);
    double powerDiff = 0;
    WhatIfLessWeight(t.HacBase, t.BikerInfo, 10, powerDiff, t.TourInfo.SampleInterval);
    EXPECT_NEAR(powerDiff, 10 * 10 * 0.0051 * 9.81, 0.15);

    TTourInfo info = t.TourInfo;
    WhatIfLessRideTime(t.HacBase, t.BikerInfo, info, Secs(360), false, powerDiff);
    EXPECT_NEAR(powerDiff, kFlatPower / 9, kFlatPower / 9 * 0.005);

    info = t.TourInfo;
    TDateTime timeDiff = 0;
    WhatIfMorePower(t.HacBase, t.BikerInfo, info, 50, timeDiff);
    EXPECT_NEAR(timeDiff * 86400, 3600 * 50 / (kFlatPower + 50), 3);
}

INSTANTIATE_TEST_SUITE_P(Intervals, OtherIntervals, ::testing::Values(1, 5, 10, 20));

// Energy and power differ between the intervals only where a 60-s window of
// the power model reaches across a join of the ride's parts or a removed
// standstill, and at the ends: the sets there weigh a little differently at
// each interval. Everything else is the same minutes of riding.
TEST(OtherIntervalsCompared, EnergyWithinAFewPerMilleOfTheTwentySecondRecording) {
    const double energy20 = ReadKnownRide(20).TourInfo.dCED;
    for (int interval : {1, 5, 10}) EXPECT_NEAR(ReadKnownRide(interval).TourInfo.dCED, energy20, energy20 * 0.005);
}

// A 5-s recording with a gap of 15 s (two records missing) and a repeated
// time stamp: the interval stays 5 s, two steps are counted as irregular, and
// the ride time loses the two missing sets and gains the repeated one.
TEST(OtherIntervalsCompared, IrregularStepsKeepTheTypicalInterval) {
    turgen::TurFileSpec tourFile = turgen::MakeKnownRide(5);
    auto& records = tourFile.Records;
    records.erase(records.begin() + 121, records.begin() + 123);  // 605 s and 610 s
    const auto at2000 = std::find_if(records.begin(), records.end(), [](const auto& r) { return r.TimeSecs == 2000; });
    records.insert(at2000, *at2000);
    TReadTour t;
    ASSERT_EQ(ReadSpec(tourFile, t, false), "");
    EXPECT_EQ(t.TourInfo.SampleInterval, 5);
    EXPECT_EQ(t.TourInfo.IrregularSampleSteps, 2);
    EXPECT_DOUBLE_EQ(t.TourInfo.NetRideTime, Secs(3600 - 10 + 5));
    EXPECT_EQ(t.TourInfo.PauseCount, 1);
    EXPECT_EQ(t.TourInfo.StillStands.size(), 1u);
    EXPECT_NEAR(t.TourInfo.dCED, kEnergy, kEnergy * 0.01);
}

// The power model's window spans 60 s whatever the interval: a single step
// of one metre of the altimeter lifts the rider over 60 s in every set whose
// window holds it (3 sets at 20 s, 12 at 5 s), not over three intervals. And
// at a stop the powers go to zero 40 s either side of the stop's set.
TEST(OtherIntervalsCompared, PowerWindowAndStopsSpanTheSameTime) {
    for (int interval : {5, 20}) {
        SCOPED_TRACE(interval);
        const int sets = 3600 / interval;
        THacBase h(THacBase::Sets(static_cast<size_t>(sets)));
        for (int i = 0; i < sets; ++i) {
            h[i].dSpeed = 36;
            h[i].dDistance = i * interval * 0.01;
            h[i].Altitude = i * interval < 1800 ? 100 : 101;
        }
        TBikerInfo rider;
        rider.BikerWeight = 75;
        rider.MaterialWeight = 10;
        TTourInfo info;
        info.SampleInterval = interval;
        const int stop = 600 / interval;  // a short stop at 6 km
        info.StillStands = {{1, h[stop].dDistance, Secs(60)}};
        CalculatePowersAndCED(h, rider, info);

        const double stepPower = 1 * 9.81 * 85 / 60.0;
        int lifted = 0;
        for (const THacSet& s : h) {
            if (s.dPowerClimb == 0) continue;
            EXPECT_NEAR(s.dPowerClimb, stepPower, 1e-9);
            ++lifted;
        }
        EXPECT_EQ(lifted, 60 / interval);
        const int reach = 40 / interval;
        for (int i = stop - reach - 1; i <= stop + reach + 1; ++i)
            EXPECT_EQ(Pges(h[i]) == 0, i >= stop - reach && i <= stop + reach) << i;
    }
}

namespace {

// One hour at a steady speed and slope; the energy worked by hand from the
// power model with 85 kg: climbing m * g * v * slope, air 0.2440125 * v³,
// rolling v * m * 0.0051 * g, over 3600 s at 23 %.
struct TSteadyCase {
    double SpeedKmh, SlopePercent;
    double EnergyKJ;
};

double SteadyEnergy(double kmh, double slope) {
    const double v = kmh / 3.6, m = 85, g = 9.81;
    const double power = m * g * v * slope / 100 + 0.2440125 * v * v * v + v * m * 0.0051 * g;
    return power * 3600 / 0.23 / 1000;
}

const TSteadyCase kSteadyCases[] = {
    {25, 0, SteadyEnergy(25, 0)},  // 1741,5 kJ
    {18, 7, SteadyEnergy(18, 7)},  // 5378 kJ
    {6, 5, SteadyEnergy(6, 5)},    // 1216 kJ
};

TReadTour ReadSteadyRide(int interval, const TSteadyCase& c, int stopSecs = 0) {
    TReadTour t;
    EXPECT_EQ(ReadSpec(turgen::MakeSteadyRide(interval, c.SpeedKmh, c.SlopePercent, stopSecs), t, false), "");
    return t;
}

}  // namespace

// At 1 s a rider at 25 km/h moves 0 or 10 m a step, at 5 s a rider at 6 km/h
// too: no such step is a stop, and the speeds, the ride time and the energy
// are those of the same ride recorded every 20 s.
TEST(OtherIntervalsSteadyRides, SlowRidingIsRidingAtEveryInterval) {
    for (const TSteadyCase& c : kSteadyCases) {
        const TReadTour at20 = ReadSteadyRide(20, c);
        for (int interval : {1, 5, 10, 20}) {
            SCOPED_TRACE(testing::Message() << c.SpeedKmh << " km/h, " << c.SlopePercent << " %, every "
                                            << interval << " s");
            const TReadTour t = ReadSteadyRide(interval, c);
            const TTourInfo& info = t.TourInfo;
            EXPECT_EQ(info.StillStands.size(), 0u);
            EXPECT_EQ(info.PauseCount, 0);
            EXPECT_NEAR(info.NetRideTime * 86400, 3600, 3600 * 0.02);
            EXPECT_NEAR(info.NetRideTime, at20.TourInfo.NetRideTime, at20.TourInfo.NetRideTime * 0.02);
            EXPECT_NEAR(info.dAveSpeed, c.SpeedKmh, c.SpeedKmh * 0.02);
            EXPECT_NEAR(info.dCED, c.EnergyKJ, c.EnergyKJ * 0.02);
            EXPECT_NEAR(info.dCED, at20.TourInfo.dCED, at20.TourInfo.dCED * 0.02);
            // Over 20 s one 10-m unit more or less is 1,8 km/h.
            for (int i = 0; i < t.HacBase.Length(); ++i)
                ASSERT_NEAR(t.HacBase[i].dSpeed, c.SpeedKmh, 1.8 + 1e-9) << "record " << i;
            // The slope of the climb, not of single 10-m steps.
            if (c.SlopePercent > 0) {
                const THacSet& middle = t.HacBase[t.HacBase.Length() / 4];
                EXPECT_TRUE(middle.SlopeValid);
                EXPECT_NEAR(middle.dSlope, c.SlopePercent, 1.0);
            }
        }
    }
}

// A stop of 60 s is a short stop at every interval. The slow creeping
// before and after it lies within one 10-m step, so it may add up to the
// time of one such step (6 s at 6 km/h) and never more than an interval.
TEST(OtherIntervalsSteadyRides, AMinuteStandingIsAShortStopAtEveryInterval) {
    for (const TSteadyCase& c : kSteadyCases) {
        for (int interval : {1, 5, 10, 20}) {
            SCOPED_TRACE(testing::Message() << c.SpeedKmh << " km/h, every " << interval << " s");
            const TReadTour t = ReadSteadyRide(interval, c, 60);
            const TTourInfo& info = t.TourInfo;
            EXPECT_EQ(info.PauseCount, 0);
            ASSERT_EQ(info.StillStands.size(), 1u);
            const double stopSecs = info.StillStands[0].Duration * 86400;
            EXPECT_GE(stopSecs, 60 - 1e-6);
            EXPECT_LE(stopSecs, 60 + std::max(interval, 6) + 1e-6);
            // the sample after the stop: at most one interval of riding and one 10-m unit off
            EXPECT_NEAR(info.StillStands[0].dDistance, c.SpeedKmh / 3.6 * 1800 / 1000, c.SpeedKmh / 180 + 0.01);
            EXPECT_NEAR(info.NetRideTime * 86400, 3600, 3600 * 0.02);
        }
    }
}
