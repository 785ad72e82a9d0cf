#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/ConvertFuncs.h"
#include "core/CalcTestTours.h"
#include "core/PowerTestTours.h"

using calctest::MessageOf;

namespace {

// Rolling resistance per kg at 36 km/h (10 m/s): the only part of the flat
// tour's power that depends on the mass.
constexpr double kRollPerKg = 10 * 0.0051 * 9.81;

// 115 W for 2 h: dCED 3600 kJ, work 828000 J.
THacBase Tour115W() { return MakeTourOfPower(100, 10, 5); }

void ExpectWeights(const TBikerInfo& rider, int biker, int material) {
    EXPECT_EQ(rider.BikerWeight, biker);
    EXPECT_EQ(rider.MaterialWeight, material);
}

std::string EncodingError(const std::string& reason) {
    return "unexpected error during encoding of new calculated net.ridetime!\r\nMethod: WhatIfMorePower()\r\nReason: " +
           reason;
}

}  // namespace

TEST(WhatIfLessWeight, PowerSavedAndWeightsRestored) {
    struct Case {
        int32_t kilosLess;
        int massAfter;  // kg in the second calculation
    };
    const Case cases[] = {
        {0, 85}, {10, 75}, {74, 11},  // from the rider only, down to 1 kg
        {75, 10}, {80, 5},            // rider 1 kg, the rest from the bike
        {83, 2},                      // both at 1 kg
        {-20, 105},                   // more weight
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(6, 36);
        TBikerInfo rider = MakeRider(75, 10);
        double powerDiff = -1;
        WhatIfLessWeight(tour, rider, c.kilosLess, powerDiff, StandardSampleInterval);
        EXPECT_NEAR(powerDiff, (85 - c.massAfter) * kRollPerKg, 1e-9) << c.kilosLess;
        // The array keeps the powers of the reduced weight.
        EXPECT_NEAR(tour[3].dPowerRoll, c.massAfter * kRollPerKg, 1e-9) << c.kilosLess;
        ExpectWeights(rider, 75, 10);
    }
}

TEST(WhatIfLessWeight, ClimbPowerScalesWithTheMass) {
    THacBase tour = MakeTour({{100, 36}, {102, 36}, {104, 36}, {106, 36}, {108, 36}, {110, 36}});
    TBikerInfo rider = MakeRider(75, 10);
    double powerDiff = 0;
    WhatIfLessWeight(tour, rider, 5, powerDiff, StandardSampleInterval);
    EXPECT_NEAR(powerDiff, 5 * (6 * 9.81 / 60 + kRollPerKg), 1e-9);
}

namespace {

// A ride at 27 km/h (7.5 m/s) recorded every Interval s, in time: 300 s
// flat, 300 s gently down at 0.15 m/s, 200 s steeply down at 0.5 m/s,
// 300 s gently down again, 300 s up at 0.1 m/s. Over the model's 60 s the
// gentle descent loses 9 m; for 93 kg on it:
//   air 7.5^3 * 0.2440125                  = 102.9428 W
//   per kg: roll 7.5 * 0.0051 * 9.81       =   0.3752 W
//           climb -9 * 9.81 / 60           =  -1.4715 W
//   93 kg: 102.9428 - 93 * 1.0963          =   0.99 W (counted)
//   94 kg: 102.9428 - 94 * 1.0963          =  -0.11 W (no longer positive)
// so one kilogram more moves those sets across zero.
THacBase GentleDescentRide(int interval) {
    const auto altitudeAt = [](int t) {
        double a = 500;
        const struct { int From, To; double Rate; } legs[] = {
            {300, 600, -0.15}, {600, 800, -0.5}, {800, 1100, -0.15}, {1100, 1400, 0.1}};
        for (const auto& leg : legs) a += leg.Rate * (std::clamp(t, leg.From, leg.To) - leg.From);
        return static_cast<int16_t>(std::floor(a + 1e-9));
    };
    std::vector<TSample> samples;
    for (int t = 0; t <= 1400; t += interval) samples.push_back({altitudeAt(t), 27});
    THacBase tour = MakeTour(samples);
    for (size_t i = 0; i < tour.size(); ++i) tour[i].dDistance = 7.5 * interval * static_cast<double>(i) / 1000;
    return tour;
}

// What one kilogram changes in the average power, found apart from the
// what-if: the powers of the model at the rider's weight, and of the sets
// with positive power there, the mean of the climb and roll power per kg
// (the air does not depend on the mass).
double PowerPerKilogram(const THacBase& ride, const TBikerInfo& rider, int interval) {
    THacBase sets = ride.Copy();
    TTourInfo info;
    info.SampleInterval = interval;
    CalculatePowersAndCED(sets, rider, info);
    const double mass = rider.BikerWeight + rider.MaterialWeight;
    double sum = 0;
    int count = 0;
    for (const THacSet& s : sets) {
        if (Pges(s) <= 0) continue;
        sum += (s.dPowerClimb + s.dPowerRoll) / mass;
        ++count;
    }
    return sum / count;
}

// Sets with positive power at the rider's weight and none at Kilos more.
int SetsCrossingZero(const THacBase& ride, int interval, uint8_t biker, int kilos) {
    const auto powers = [&](uint8_t weight) {
        THacBase sets = ride.Copy();
        TTourInfo info;
        info.SampleInterval = interval;
        CalculatePowersAndCED(sets, MakeRider(weight, 10), info);
        return sets;
    };
    const THacBase own = powers(biker), heavier = powers(static_cast<uint8_t>(biker + kilos));
    int crossing = 0;
    for (size_t i = 0; i < own.size(); ++i) crossing += Pges(own[i]) > 0 && Pges(heavier[i]) <= 0;
    return crossing;
}

}  // namespace

// The power saved grows linearly with the change and is the same, with the
// other sign, for as many kilograms more; also when sets on a gentle descent
// cross zero.
TEST(WhatIfLessWeight, LinearAndSymmetricAcrossGentleDescents) {
    for (int interval : {1, 5, 20}) {
        SCOPED_TRACE(interval);
        const THacBase ride = GentleDescentRide(interval);
        ASSERT_GT(SetsCrossingZero(ride, interval, 83, 1), 0);  // the fixture shows the fault
        const double perKilogram = PowerPerKilogram(ride, MakeRider(83, 10), interval);
        // On the flat 0.3752 W per kg, on the gentle descent -1.0963 W: the
        // mean lies between them.
        EXPECT_GT(perKilogram, -1.1);
        EXPECT_LT(perKilogram, 0.38);
        for (int32_t kilos : {1, -1, 5, -5, 10, -10}) {
            THacBase tour = ride.Copy();
            TBikerInfo rider = MakeRider(83, 10);
            double powerDiff = 0;
            WhatIfLessWeight(tour, rider, kilos, powerDiff, interval);
            EXPECT_NEAR(powerDiff, kilos * perKilogram, 1e-9) << kilos << " kg";
        }
    }
}

TEST(WhatIfLessWeight, Failures) {
    struct Case {
        int sets;
        uint8_t biker, material;
        int32_t kilosLess;
        const char* message;
    };
    const Case cases[] = {
        {1, 75, 10, 0, "Too less datasets in: \r\nWhatIfLessWeight()"},
        {0, 75, 10, 0, "Too less datasets in: \r\nWhatIfLessWeight()"},
        {6, 75, 10, 84, "\"KilosLess\" more than the \"sum - 2 kg\" of ABikerInfo-weights!\r\nMethod: WhatIfLessWeight()"},
        {6, 1, 1, 1, "\"KilosLess\" more than the \"sum - 2 kg\" of ABikerInfo-weights!\r\nMethod: WhatIfLessWeight()"},
        {6, 0, 10, 0, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {6, 75, 0, -5, "Weight of biker's material is zero!\r\nFunction: CalculatePowersAndCED()"},
        {6, 75, 10, -181, "Range check error"},  // 256 kg does not fit the record
        {6, 75, 10, std::numeric_limits<int32_t>::min(), "Range check error"},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(c.sets, 36);
        TBikerInfo rider = MakeRider(c.biker, c.material);
        double powerDiff = 42;
        EXPECT_EQ(MessageOf([&] { WhatIfLessWeight(tour, rider, c.kilosLess, powerDiff, StandardSampleInterval); }),
                  c.message);
        ExpectWeights(rider, c.biker, c.material);
        EXPECT_EQ(powerDiff, 42);
    }
}

TEST(WhatIfLessWeight, RangeErrorLeavesThePowersOfTheFullWeight) {
    THacBase tour = MakeFlatTour(6, 36);
    TBikerInfo rider = MakeRider(75, 10);
    double powerDiff = 0;
    EXPECT_EQ(MessageOf([&] { WhatIfLessWeight(tour, rider, -200, powerDiff, StandardSampleInterval); }),
              "Range check error");
    EXPECT_NEAR(tour[3].dPowerRoll, 85 * kRollPerKg, 1e-9);
    ExpectWeights(rider, 75, 10);
}

TEST(WhatIfLessRideTime, ExtraPowerForTheSameWork) {
    struct Case {
        double lessMinutes;
        bool addTime;
        double powerDiff;
    };
    const Case cases[] = {
        {12, false, 828000.0 / 6480 - 115},  // 127.78 W in 1:48 h
        {12, true, 828000.0 / 7920 - 115},   // less power in 2:12 h
        {0, false, 0},
        {120, false, 0},  // nothing left: the time of day is 0
    };
    for (const Case& c : cases) {
        THacBase tour = Tour115W();
        TBikerInfo rider = MakeRider(75, 10);
        TTourInfo info = MakeTourInfo(Hours(2));
        double powerDiff = -1;
        WhatIfLessRideTime(tour, rider, info, Seconds(c.lessMinutes * 60), c.addTime, powerDiff);
        EXPECT_NEAR(powerDiff, c.powerDiff, 1e-9) << c.lessMinutes << " min, add " << c.addTime;
        EXPECT_DOUBLE_EQ(info.dAvePower, 115);
        EXPECT_NEAR(info.dCED, 3600, 1e-9);
        EXPECT_EQ(info.NetRideTime, Hours(2));
        ExpectWeights(rider, 75, 10);
    }
    EXPECT_NEAR(828000.0 / 6480 - 115, 12.78, 0.005);
}

TEST(WhatIfLessRideTime, CountsWholeDaysOfRideTime) {
    // A ride of one day and 2 h counts as 26 h, for the energy and the new time.
    THacBase tour = Tour115W();
    TBikerInfo rider = MakeRider(75, 10);
    TTourInfo info = MakeTourInfo(1 + Hours(2));
    double powerDiff = 0;
    WhatIfLessRideTime(tour, rider, info, Seconds(12 * 60), false, powerDiff);
    EXPECT_NEAR(powerDiff, 115.0 * 93600 / (93600 - 720) - 115, 1e-9);
}

TEST(WhatIfLessRideTime, Failures) {
    struct Case {
        int sets;
        uint8_t recMode, biker;
        double lessHours;
        bool addTime;
        const char* message;
    };
    const char* tooLong = "\"LessTime\" is longer than sum \"ATourInfo.NetRideTime\"!\r\nMethod: WhatIfLessRideTime()";
    const Case cases[] = {
        {1, 1, 75, 0, false, "Too less datasets in: \r\nWhatIfLessRideTime()"},
        {3, 1, 75, 2.5, false, tooLong},
        {3, 1, 75, 2.5, true, tooLong},
        {3, 1, 0, 1, false, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {3, 1, 75, std::nan(""), false, "Invalid floating point operation"},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(c.sets, 36);
        TBikerInfo rider = MakeRider(c.biker, 10);
        TTourInfo info = MakeTourInfo(Hours(2), c.recMode);
        double powerDiff = 42;
        EXPECT_EQ(MessageOf([&] { WhatIfLessRideTime(tour, rider, info, Hours(c.lessHours), c.addTime, powerDiff); }),
                  c.message);
        EXPECT_EQ(powerDiff, 42);
        EXPECT_EQ(info.NetRideTime, Hours(2));
    }
}

TEST(WhatIfLessRideTime, JoggingModeAcceptsOneSet) {
    THacBase tour = MakeFlatTour(1, 10);
    TBikerInfo rider = MakeRider(75, 10);
    TTourInfo info = MakeTourInfo(Hours(1), RecModeJogging);
    double powerDiff = 42;
    WhatIfLessRideTime(tour, rider, info, Seconds(600), false, powerDiff);
    EXPECT_EQ(powerDiff, 0);
}

TEST(WhatIfMorePower, TimeSavedForTheSameWork) {
    struct Case {
        double moreWatts;
        double savedSeconds;
    };
    const Case cases[] = {
        {5, 7200 - 6900},         // 828000 J at 120 W
        {-15, 7200 - 8280},       // less power takes longer
        {0, 0},
        {-51, 7200 - 12938},      // 12937.5 s: the half goes to the even 12938
        {77, 7200 - 4312},        // 4312.5 s: the half goes to the even 4312
        {-115, 7200},             // no power left: the whole ride time
        {828000 - 115, 7200 - 1}, // one second
    };
    for (const Case& c : cases) {
        THacBase tour = Tour115W();
        TBikerInfo rider = MakeRider(75, 10);
        TTourInfo info = MakeTourInfo(Hours(2));
        TDateTime timeDiff = -1;
        WhatIfMorePower(tour, rider, info, c.moreWatts, timeDiff);
        EXPECT_NEAR(timeDiff * 86400, c.savedSeconds, 1e-6) << c.moreWatts;
        EXPECT_DOUBLE_EQ(info.dAvePower, 115);
        EXPECT_EQ(info.NetRideTime, Hours(2));
        ExpectWeights(rider, 75, 10);
    }
}

TEST(WhatIfMorePower, NewTimeBeyondADay) {
    // 828000 J at 5 W take 165600 s: one day and 22 h.
    THacBase tour = Tour115W();
    TBikerInfo rider = MakeRider(75, 10);
    TTourInfo info = MakeTourInfo(Hours(2));
    TDateTime timeDiff = 0;
    WhatIfMorePower(tour, rider, info, -110, timeDiff);
    EXPECT_NEAR(timeDiff, Hours(2) - (1 + Hours(22)), 1e-12);
}

TEST(WhatIfMorePower, Failures) {
    struct Case {
        int sets;
        uint8_t recMode, biker;
        double moreWatts;
        std::string message;
    };
    const Case cases[] = {
        {1, 1, 75, 10, "Too less datasets in: \r\nWhatIfMorePower()"},
        {3, 1, 0, 10, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {3, 1, 75, -200, EncodingError("Range check error")},  // negative new time
        {3, 1, 75, std::nextafter(-115.0, 0.0), EncodingError("Invalid floating point operation")},
        {3, 1, 75, std::nan(""), EncodingError("Invalid floating point operation")},
    };
    for (const Case& c : cases) {
        THacBase tour = c.sets == 3 ? Tour115W() : MakeFlatTour(c.sets, 36);
        TBikerInfo rider = MakeRider(c.biker, 10);
        TTourInfo info = MakeTourInfo(Hours(2), c.recMode);
        TDateTime timeDiff = 42;
        EXPECT_EQ(MessageOf([&] { WhatIfMorePower(tour, rider, info, c.moreWatts, timeDiff); }), c.message);
        EXPECT_EQ(timeDiff, 42);
    }
}

TEST(WhatIfMorePower, JoggingModeAcceptsOneSet) {
    // No sets with power: no work, so any new power gives a new time of 0.
    THacBase tour = MakeFlatTour(1, 10);
    TBikerInfo rider = MakeRider(75, 10);
    TTourInfo info = MakeTourInfo(Hours(1), RecModeJogging);
    TDateTime timeDiff = 0;
    WhatIfMorePower(tour, rider, info, 10, timeDiff);
    EXPECT_NEAR(timeDiff, Hours(1), 1e-12);
}
