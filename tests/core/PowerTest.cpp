/*
 * Checks CalculatePowersAndCED, which gives each set a climbing, an air and a rolling power,
 * averages the positive totals into dAvePower, derives the energy dCED from that average and the
 * net ride time, and zeroes powers around stops. Long tours test the power model itself. Short
 * ones, and those from MakeTourOfPower, keep preset powers through the call, so that average and
 * energy can be tested alone. The last tests cover refused input and arithmetic failures, whose
 * messages tell the stage that failed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "calc/ConvertFuncs.h"
#include "core/CalcTestTours.h"
#include "core/PowerTestTours.h"

using calctest::MessageOf;

namespace {

// Expected powers of one set in watts, kept apart because a right total could hide a wrong split.
struct TPowers {
    double Climb, Air, Roll;
};

void ExpectPowers(const THacBase& tour, const std::vector<TPowers>& expected) {
    // Ends only this helper when the lengths differ, so the loop never reads past the tour; the
    // calling test goes on.
    ASSERT_EQ(tour.Length(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(tour[i].dPowerClimb, expected[i].Climb, 1e-9) << "set " << i;
        EXPECT_NEAR(tour[i].dPowerAir, expected[i].Air, 1e-9) << "set " << i;
        EXPECT_NEAR(tour[i].dPowerRoll, expected[i].Roll, 1e-9) << "set " << i;
    }
}

// Failures of the average and of the energy carry different texts, so a test can tell how far the
// calculation got. The comparison is exact, line breaks included.
std::string PgesError(const std::string& reason) {
    return "exception during calculation of \"Pges\" in: \r\nCalculatePowersAndCED()\r\nError: " + reason;
}
std::string CEDError(const std::string& reason) {
    return "exception caused by the calculation of \"dCED\" in: \r\nCalculatePowersAndCED()\r\nError: " + reason;
}

}  // namespace

TEST(CalculatePowersAndCED, FlatRideAtConstantSpeed) {
    // 36 km/h is 10 m/s; rider 75 kg and bike 10 kg.
    THacBase tour = MakeFlatTour(6, 36);
    TTourInfo info = MakeTourInfo(Hours(1));
    CalculatePowersAndCED(tour, MakeRider(75, 10), info);
    // Air 10³ * 0.2440125 W, rolling 10 * 85 * 0.0051 * 9.81 W.
    const TPowers flat{0, 244.0125, 42.52635};
    ExpectPowers(tour, std::vector<TPowers>(6, flat));
    EXPECT_NEAR(info.dAvePower, 244.0125 + 42.52635, 1e-9);
    EXPECT_NEAR(info.dCED, (244.0125 + 42.52635) * 3600 / 0.23 / 1000, 1e-9);
}

TEST(CalculatePowersAndCED, ClimbAndSpeedWindowsAndEdges) {
    // Altitude over three intervals ahead of the set before, speed as the
    // mean of four sets; the edges take their neighbours' powers.
    THacBase tour = MakeTour({{0, 10}, {1, 20}, {3, 30}, {7, 40}, {15, 50}, {31, 60}});
    TTourInfo info = MakeTourInfo(0);
    CalculatePowersAndCED(tour, MakeRider(75, 10), info);
    // The 60 are the seconds of three 20-s intervals: 7 m with 85 kg give 7 * 9.81 * 85 / 60 =
    // 97.28 W.
    auto at = [](int altitudeDiff, double meanKmh) {
        const double v = meanKmh / 3.6;
        return TPowers{altitudeDiff * 9.81 * 85 / 60, v * v * v * 0.2440125, v * 85 * 0.0051 * 9.81};
    };
    // Set 1 takes the altitudes of sets 0 and 3 and the mean speed of sets 0 to 3, (10 + 20 + 30 +
    // 40) / 4 = 25 km/h. Sets 2 and 3 shift that window by one each.
    const TPowers p1 = at(7 - 0, 25), p2 = at(15 - 1, 35), p3 = at(31 - 3, 45);
    // Only sets 1 to 3 have a full window. Set 0 copies set 1, and sets 4 and 5 copy set 3.
    ExpectPowers(tour, {p1, p1, p2, p3, p3, p3});
    EXPECT_DOUBLE_EQ(at(6, 0).Climb, 83.385);  // 6 m in 60 s with 85 kg
}

TEST(CalculatePowersAndCED, NegativeMeanSpeedGivesNegativeAirPower) {
    // -1 marks sets whose time step was not positive.
    THacBase tour = MakeTour({{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}});
    TTourInfo info = MakeTourInfo(Hours(1));
    CalculatePowersAndCED(tour, MakeRider(75, 10), info);
    // Cubing keeps the sign, so the totals are negative and none enters the average; it stays 0
    // instead of dividing by a count of zero.
    const double v = -1 / 3.6;
    EXPECT_NEAR(tour[2].dPowerAir, v * v * v * 0.2440125, 1e-12);
    EXPECT_LT(tour[2].dPowerAir, 0);
    EXPECT_LT(tour[2].dPowerRoll, 0);
    EXPECT_EQ(info.dAvePower, 0);
    EXPECT_EQ(info.dCED, 0);
}

TEST(CalculatePowersAndCED, TooFewSetsKeepTheirPowers) {
    // A full window needs four sets. With fewer, no power is computed, yet the edges still copy
    // set 1, so its preset values reach the whole tour: 7 + 8 + 9 = 24 W.
    for (int count : {2, 3}) {
        THacBase tour = MakeFlatTour(count, 36);
        tour[1].dPowerClimb = 7;
        tour[1].dPowerAir = 8;
        tour[1].dPowerRoll = 9;
        TTourInfo info = MakeTourInfo(Hours(1));
        CalculatePowersAndCED(tour, MakeRider(75, 10), info);
        ExpectPowers(tour, std::vector<TPowers>(count, TPowers{7, 8, 9}));
        EXPECT_DOUBLE_EQ(info.dAvePower, 24) << count << " sets";
    }
}

TEST(CalculatePowersAndCED, AverageCountsOnlyPositiveTotals) {
    // Up 30 m, down 30 m, flat; 36 km/h throughout.
    THacBase tour = MakeTour({{100, 36}, {100, 36}, {100, 36}, {130, 36}, {70, 36}, {100, 36}});
    TTourInfo info = MakeTourInfo(Hours(1.5));
    CalculatePowersAndCED(tour, MakeRider(75, 10), info);
    const double flat = 244.0125 + 42.52635;
    const double climb = 30 * 9.81 * 85 / 60;
    ASSERT_LT(flat - climb, 0);  // set 2 descends: not counted
    // Set 1 sees +30 m and set 0 copies it, set 2 sees 70 - 100 = -30 m, and set 3 sees no
    // difference, as do its copies 4 and 5. Five of the six sets count: 286.54 + 2 * 416.93 / 5 =
    // 453.31 W.
    const double average = (2 * (flat + climb) + 3 * flat) / 5;
    EXPECT_NEAR(info.dAvePower, average, 1e-9);
    EXPECT_NEAR(info.dCED, average * 5400 / 0.23 / 1000, 1e-9);
}

TEST(CalculatePowersAndCED, EnergyFromAveragePowerAndRideTime) {
    struct Case {
        TDateTime NetRideTime;
        double CED;
    };
    // Ride times are in days, and the energy in kJ is watts times seconds at 23 % efficiency.
    const Case cases[] = {
        {Hours(1.5), 3521.7391304347826},       // 150 W * 5400 s / 0.23 / 1000
        {1 + Hours(1.5), 150.0 * 91800 / 0.23 / 1000},  // a ride of more than a day counts whole
        {Seconds(0.5), 150 * 0.5 / 0.23 / 1000},  // milliseconds count
        {0, 0},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeTourOfPower(100, 40, 10);
        TTourInfo info = MakeTourInfo(c.NetRideTime);
        CalculatePowersAndCED(tour, MakeRider(75, 10), info);
        EXPECT_DOUBLE_EQ(info.dAvePower, 150);
        EXPECT_NEAR(info.dCED, c.CED, 1e-9) << c.NetRideTime;
    }
}

TEST(CalculatePowersAndCED, NoPositivePowerGivesZero) {
    // The totals are 0, -35 and 0 W: a total of exactly zero does not count as positive, even when
    // its parts cancel.
    for (const TPowers& p : {TPowers{0, 0, 0}, TPowers{-50, 10, 5}, TPowers{-10, 5, 5}}) {
        THacBase tour = MakeTourOfPower(p.Climb, p.Air, p.Roll);
        TTourInfo info = MakeTourInfo(Hours(2));
        // Values left from before must be overwritten with 0, not kept.
        info.dAvePower = 99;
        info.dCED = 99;
        CalculatePowersAndCED(tour, MakeRider(75, 10), info);
        EXPECT_EQ(info.dAvePower, 0);
        EXPECT_EQ(info.dCED, 0);
    }
}

TEST(CalculatePowersAndCED, StopsZeroThePowersWhereTheSlopeIsNotTrusted) {
    struct Case {
        const char* name;
        std::set<int> invalidSlopes;
        int stopAt;
        bool asPause;
        std::set<int> zeroed;
    };
    // The stop's set and its two neighbours are looked at, and each of them with an invalid slope
    // zeroes itself and the sets next to it. With all invalid and a stop at 4, sets 3, 4 and 5
    // together clear 2 to 6; with only set 3 invalid, 2 to 4 are cleared. At the ends of the tour
    // the range is cut off.
    const Case cases[] = {
        {"all invalid, as after reading", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, true, {2, 3, 4, 5, 6}},
        {"short stop, all invalid", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 4, false, {2, 3, 4, 5, 6}},
        {"only the stop's set", {4}, 4, true, {3, 4, 5}},
        {"only the set before", {3}, 4, true, {2, 3, 4}},
        {"only the set after", {5}, 4, true, {4, 5, 6}},
        {"all trusted", {}, 4, true, {}},
        {"first set, all invalid", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0, true, {0, 1, 2}},
        {"last set, all invalid", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 8, false, {6, 7, 8}},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(9, 36);
        // Both loops together set the flag of every set, so the cases do not depend on what
        // MakeFlatTour leaves there.
        for (int i : c.invalidSlopes) tour[i].SlopeValid = false;
        for (int i = 0; i < 9; ++i)
            if (!c.invalidSlopes.count(i)) tour[i].SlopeValid = true;
        TTourInfo info = MakeTourInfo(Hours(1));
        // A stop is given by its distance alone, from which the set is found again. Pauses and
        // short stops must have the same effect.
        if (c.asPause)
            info.Pauses.push_back({1, tour[c.stopAt].dDistance, Seconds(600)});
        else
            info.StillStands.push_back({1, tour[c.stopAt].dDistance, Seconds(60)});
        CalculatePowersAndCED(tour, MakeRider(75, 10), info);
        for (int i = 0; i < 9; ++i) {
            const bool zero = c.zeroed.count(i) > 0;
            EXPECT_EQ(Pges(tour[i]) == 0, zero) << c.name << ", set " << i;
            // A total of 0 could also come from parts that cancel, so each part is checked.
            if (zero) {
                EXPECT_TRUE(tour[i].dPowerClimb == 0 && tour[i].dPowerAir == 0 && tour[i].dPowerRoll == 0);
            }
        }
        // The average is taken before the stops are zeroed.
        EXPECT_NEAR(info.dAvePower, 244.0125 + 42.52635, 1e-9) << c.name;
    }
}

TEST(CalculatePowersAndCED, StopsBeyondTheTourMapToTheLastSet) {
    THacBase tour = MakeFlatTour(6, 36);
    TTourInfo info = MakeTourInfo(Hours(1));
    // 1000 km lies far past the end, so the stop falls on set 5 and clears it and the two sets
    // before it.
    info.Pauses.push_back({1, 1000.0, Seconds(600)});
    CalculatePowersAndCED(tour, MakeRider(75, 10), info);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Pges(tour[i]) == 0, i >= 3) << "set " << i;
}

TEST(CalculatePowersAndCED, JoggingModeAcceptsTooFewSets) {
    for (int count : {0, 1}) {
        THacBase tour = MakeFlatTour(count, 10);
        TTourInfo info = MakeTourInfo(Hours(1), RecModeJogging);
        // Even a pause must not lead to an access into a tour without sets.
        info.Pauses.push_back({1, 0.5, Seconds(600)});
        info.dCED = 5;
        CalculatePowersAndCED(tour, MakeRider(75, 10), info);
        EXPECT_EQ(info.dAvePower, 0);
        EXPECT_EQ(info.dCED, 0);
    }
}

TEST(CalculatePowersAndCED, ChecksOfTheInput) {
    struct Case {
        int sets;
        uint8_t recMode, biker, material;
        const char* message;
    };
    // The order of the checks shows where several inputs are bad: the number of sets comes first,
    // then the biker, then the material. Mode 0 skips the count, so a single set gets as far as
    // the weights.
    const Case cases[] = {
        {1, 1, 75, 10, "Too less datasets in: \r\nCalculatePowersAndCED()"},
        {0, 4, 75, 10, "Too less datasets in: \r\nCalculatePowersAndCED()"},
        {1, 3, 0, 10, "Too less datasets in: \r\nCalculatePowersAndCED()"},
        {6, 1, 0, 10, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {1, 0, 0, 10, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {6, 2, 0, 0, "Weight of biker is zero!\r\nFunction: CalculatePowersAndCED()"},
        {6, 1, 75, 0, "Weight of biker's material is zero!\r\nFunction: CalculatePowersAndCED()"},
        {0, 0, 75, 0, "Weight of biker's material is zero!\r\nFunction: CalculatePowersAndCED()"},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(c.sets, 36);
        TTourInfo info = MakeTourInfo(Hours(1), c.recMode);
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(tour, MakeRider(c.biker, c.material), info); }), c.message);
    }
}

TEST(CalculatePowersAndCED, ArithmeticFailuresOfTheSetPowers) {
    struct Case {
        double speed;
        const char* message;
    };
    // The mean over four sets still leaves about 6.9e103 m/s, whose cube of 3.3e311 is beyond a
    // double's range of about 1.8e308. An infinite speed is reported as an overflow too, NaN as an
    // invalid operation.
    const Case cases[] = {
        {1e105, "Floating point overflow in \r\nCalculatePowersAndCED()"},  // v cubed
        {std::numeric_limits<double>::infinity(), "Floating point overflow in \r\nCalculatePowersAndCED()"},
        {std::nan(""), "Invalid floating point operation in \r\nCalculatePowersAndCED()"},
    };
    for (const Case& c : cases) {
        THacBase tour = MakeFlatTour(6, 36);
        // Set 3 lies in the windows of all three computed sets (0 to 3, 1 to 4, 2 to 5), so none
        // of them can succeed.
        tour[3].dSpeed = c.speed;
        TTourInfo info = MakeTourInfo(Hours(1));
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(tour, MakeRider(75, 10), info); }), c.message);
        // The failing set stops the calculation before anything non-finite is stored.
        for (const THacSet& s : tour) EXPECT_TRUE(std::isfinite(Pges(s)));
    }
}

TEST(CalculatePowersAndCED, ArithmeticFailuresOfTheAverageAndEnergy) {
    const double big = 1e308;
    {
        // Here the total of a single set overflows, 1e308 + 1e308.
        THacBase oneTooBig = MakeTourOfPower(big, big, 0);
        TTourInfo info = MakeTourInfo(Hours(1));
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(oneTooBig, MakeRider(75, 10), info); }),
                  PgesError("Floating point overflow"));
    }
    {
        // Each total fits, but adding up the sets for the average overflows.
        THacBase sumTooBig = MakeTourOfPower(big, 0, 0);
        TTourInfo info = MakeTourInfo(Hours(1));
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(sumTooBig, MakeRider(75, 10), info); }),
                  PgesError("Floating point overflow"));
    }
    {
        THacBase notANumber = MakeTourOfPower(std::nan(""), 0, 0);
        TTourInfo info = MakeTourInfo(Hours(1));
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(notANumber, MakeRider(75, 10), info); }),
                  PgesError("Invalid floating point operation"));
    }
    {
        // 1e305 W for 1.5 h exceeds the range; the average stays, dCED keeps its value.
        THacBase huge = MakeTourOfPower(1e305, 0, 0);
        // The result, about 2.3e306 kJ, would fit; it is the step 1e305 * 5400 = 5.4e308 that
        // overflows. Dividing by 1000 earlier would therefore change what this case sees.
        TTourInfo info = MakeTourInfo(Hours(1.5));
        info.dCED = 12;
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(huge, MakeRider(75, 10), info); }),
                  CEDError("Floating point overflow"));
        EXPECT_DOUBLE_EQ(info.dAvePower, 1e305);
        EXPECT_EQ(info.dCED, 12);
    }
    {
        THacBase tour = MakeTourOfPower(100, 0, 0);
        // The average does not use the ride time, so NaN shows up only in the energy.
        TTourInfo info = MakeTourInfo(std::nan(""));
        EXPECT_EQ(MessageOf([&] { CalculatePowersAndCED(tour, MakeRider(75, 10), info); }),
                  CEDError("Invalid floating point operation"));
    }
}
