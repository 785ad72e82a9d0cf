#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "CalcTestTours.h"
#include "calc/ConvertFuncs.h"

using namespace calctest;

namespace {

const char* const kCompensateError =
    "Exception bei Höhenkorrektur:\r\nFehlermeldung: \r\n%s\r\nFunktion: CompensateAltitudes()"
    "Info (in Funktion):\r\nHacBase-Length: 3\r\nHacBase-Low: 0\r\nHacBase-High: 2";

std::string CompensateError(const std::string& reason) {
    std::string text = kCompensateError;
    return text.replace(text.find("%s"), 2, reason);
}

std::vector<bool> SlopeValidFlags(const THacBase& base) {
    return Field(base, [](const THacSet& s) { return s.SlopeValid; });
}

}  // namespace

TEST(CompensateAltitudes, CorrectsAltitudesAbove800Metres) {
    // Corrections worked out from altitude ^ 3.4444 * 1e-10, rounded.
    const std::vector<int16_t> recorded = {-20, 0, 800, 801, 1000, 1500, 2000, 2500, 3000, 13942};
    const std::vector<int16_t> expected = {-20, 0, 800, 802, 1002, 1509, 2023, 2551, 3095, 32766};
    THacBase base = WithAltitudes(recorded);
    CompensateAltitudes(base);
    EXPECT_EQ(Field(base, [](const THacSet& s) { return s.Altitude; }), expected);
}

TEST(CompensateAltitudes, CorrectsMarkerAltitudesWithoutRounding) {
    THacBase base = WithAltitudes({100, 100});
    base[0].dMarkerAltitude = 1000;
    base[1].dMarkerAltitude = 800;
    CompensateAltitudes(base);
    EXPECT_NEAR(base[0].dMarkerAltitude, 1002.15377336, 1e-8);
    EXPECT_EQ(base[1].dMarkerAltitude, 800);
}

TEST(CompensateAltitudes, NeedsTwoDataSetsInEveryMode) {
    for (int n : {0, 1}) {
        THacBase base = WithAltitudes(std::vector<int16_t>(n, 900));
        EXPECT_EQ(MessageOf([&] { CompensateAltitudes(base); }), "Too less datasets in: \r\nCompensateAltitudes()");
    }
}

TEST(CompensateAltitudes, ReportsAltitudesBeyondTheRangeWithTheArrayBounds) {
    // 13943 m would become 32772 m, more than a 16-bit altitude holds.
    THacBase base = WithAltitudes({1000, 13943, 1000});
    EXPECT_EQ(MessageOf([&] { CompensateAltitudes(base); }), CompensateError("Range check error"));
    EXPECT_EQ(base[0].Altitude, 1002);  // corrected before the failure
    EXPECT_EQ(base[1].Altitude, 13943);
    EXPECT_EQ(base[2].Altitude, 1000);

    THacBase huge = WithAltitudes({100, 100, 100});
    huge[1].dMarkerAltitude = 1e300;
    EXPECT_EQ(MessageOf([&] { CompensateAltitudes(huge); }), CompensateError("Floating point overflow"));
    EXPECT_EQ(huge[1].dMarkerAltitude, 1e300);
}

TEST(CalculateNetUphillAltDiff, CountsOnlyClimbsAboveTheThreshold) {
    struct Case {
        std::vector<int16_t> profile;
        uint8_t minClimb;
        double climb;
    };
    const Case cases[] = {
        {{100, 102, 101, 105}, 3, 5},       // a small dip does not end the climb
        {{100, 103, 100}, 3, 0},            // exactly the threshold is not more
        {{100, 104, 100}, 3, 4},            // counted when the descent begins
        {{100, 110, 106, 115}, 3, 19},      // a dip of 4 ends it: 10 + 9
        {{100, 102, 99, 106}, 3, 6},        // the dip of 3 stays inside
        {{100, 102, 95, 99}, 3, 4},         // the candidate restarts at the low of 95
        {{100, 100, 104, 104, 100}, 3, 4},  // a flat top ends the climb
        {{120, 110, 100}, 3, 0},
        {{100, 101, 100}, 0, 1},
        {{100}, 3, 0},
        {{}, 3, 0},
    };
    for (const Case& c : cases) {
        THacBase base = WithAltitudes(c.profile);
        TTourInfo info = TourInRecMode(RecModeJogging);
        CalculateNetUphillAltDiff(base, info, c.minClimb);
        EXPECT_EQ(info.dNetUphillAltDiff, c.climb) << testing::PrintToString(c.profile);
    }
}

TEST(CalculateNetUphillAltDiff, DerivesClimbingPerHourOfRiding) {
    THacBase base = WithAltitudes({100, 102, 101, 105});
    TTourInfo info = TourInRecMode(1);
    info.NetRideTime = 0.5 / 24;  // half an hour
    CalculateNetUphillAltDiff(base, info, 3);
    EXPECT_EQ(info.dAltPerHour, 10);

    info.NetRideTime = 0;
    info.dAltPerHour = 99;
    CalculateNetUphillAltDiff(base, info, 3);
    EXPECT_EQ(info.dAltPerHour, 0);
}

TEST(CalculateNetUphillAltDiff, Errors) {
    THacBase empty;
    TTourInfo info = TourInRecMode(1);
    EXPECT_EQ(MessageOf([&] { CalculateNetUphillAltDiff(empty, info, 3); }),
              "Too less datasets in: \r\nCalculateNetUphillAltDiff()");

    // A ride time so short that the climbing per hour overflows.
    THacBase base = WithAltitudes({100, 110});
    info.NetRideTime = 1e-320;
    EXPECT_EQ(MessageOf([&] { CalculateNetUphillAltDiff(base, info, 3); }),
              "Floating point overflow in \r\nCalculateNetUphillAltDiff()");
    EXPECT_EQ(info.dNetUphillAltDiff, 10);
}

TEST(CalculateSlopes, CentralDifferenceOverTwoIntervals) {
    THacBase base = WithAltitudes({0, 0.1, 0.2, 0.4}, {100, 104, 110, 112});
    base[0].SlopeValid = false;  // the end flags are left as they are
    base[3].SlopeValid = true;
    TTourInfo info = TourInRecMode(1);
    info.dDistance = 50;
    info.dNetUphillAltDiff = 250;
    CalculateSlopes(base, info);
    // (110 - 100) m over 200 m, (112 - 104) m over 300 m.
    const std::vector<double> slopes = {5, 5, 8.0 / 3, 8.0 / 3};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(base[i].dSlope, slopes[i], 1e-12) << i;
    EXPECT_EQ(SlopeValidFlags(base), (std::vector<bool>{false, true, true, true}));
    EXPECT_DOUBLE_EQ(info.dAveSlope, 0.5);  // 250 m over 50 km
}

TEST(CalculateSlopes, DistrustsAltitudeChangesWithoutDistance) {
    struct Case {
        std::vector<double> km;
        std::vector<int16_t> altitudes;
        std::vector<bool> valid;
        double slope1;
    };
    const Case cases[] = {
        {{1.0, 1.0, 1.0}, {100, 101, 102}, {true, false, true}, 0},  // no distance: slope 0
        {{1.0, 1.0, 1.0}, {100, 100, 100}, {true, true, true}, 0},
        {{1.0, 1.0, 1.1}, {100, 101, 102}, {true, false, true}, 2},  // stood still before
        {{1.0, 1.1, 1.1}, {100, 101, 102}, {true, false, true}, 2},  // stood still after
        {{1.0, 1.1, 1.1}, {100, 101, 101}, {true, true, true}, 1},
    };
    for (const Case& c : cases) {
        THacBase base = WithAltitudes(c.km, c.altitudes);
        base[0].SlopeValid = base[2].SlopeValid = true;
        TTourInfo info = TourInRecMode(1);
        info.dDistance = 0.1;
        CalculateSlopes(base, info);
        EXPECT_EQ(SlopeValidFlags(base), c.valid) << testing::PrintToString(c.km);
        EXPECT_NEAR(base[1].dSlope, c.slope1, 1e-12) << testing::PrintToString(c.km);
    }
}

TEST(CalculateSlopes, TwoDataSetsKeepTheSlopeOfTheLast) {
    THacBase base = WithAltitudes({0, 0.1}, {100, 150});
    base[0].dSlope = 3;
    base[1].dSlope = 4;
    TTourInfo info = TourInRecMode(1);
    info.dDistance = 0.1;
    info.dNetUphillAltDiff = 50;
    CalculateSlopes(base, info);
    EXPECT_EQ(base[0].dSlope, 4);
    EXPECT_EQ(base[1].dSlope, 4);
    EXPECT_DOUBLE_EQ(info.dAveSlope, 50);
}

TEST(CalculateSlopes, SteepSlopesNextToStopsAreNotTrusted) {
    // Slopes 0, 0, 4, s, 4, 0, 0 % with s = (alt(4) - 100) / 2.
    auto tour = [](int16_t alt4) { return WithAltitudes({100, 100, 100, 108, alt4, 116, 116}); };
    struct Case {
        int16_t alt4;
        double stopKm;
        bool pause;
        std::vector<bool> valid;
    };
    const std::vector<bool> untouched = {true, true, true, true, true, true, true};
    const std::vector<bool> around3 = {true, true, false, false, false, true, true};
    const Case cases[] = {
        {116, 0.3, false, around3},    // 8 % at the stop
        {84, 0.3, false, around3},     // -8 %
        {116, 0.3, true, around3},     // a pause as well
        {114, 0.3, false, untouched},  // 7 % exactly
        {116, 0.2, false, around3},    // the steep sample after the stop
        {116, 0.4, false, around3},    // the steep sample before the stop
        {116, 0.34, false, around3},   // nearest sample 3
        {116, 0.1, false, untouched},  // two samples away
        {116, 9.0, false, untouched},  // beyond the end: the last sample
    };
    for (const Case& c : cases) {
        THacBase base = tour(c.alt4);
        for (THacSet& s : base) s.SlopeValid = true;
        TTourInfo info = TourInRecMode(1);
        info.dDistance = 0.6;
        if (c.pause)
            info.Pauses.push_back({1, c.stopKm, 0});
        else
            info.StillStands.push_back({1, c.stopKm, 0});
        CalculateSlopes(base, info);
        EXPECT_EQ(base[3].dSlope, (c.alt4 - 100) / 2.0);
        EXPECT_EQ(SlopeValidFlags(base), c.valid) << c.alt4 << " at km " << c.stopKm;
    }
}

TEST(CalculateSlopes, StopAtTheStartClearsOnlyTheFirstSteepSlope) {
    // Slopes 8, 8, 8, 0 %: the stop at sample 0 clears 0 and 1; sample 1 is
    // then no longer trusted, so its neighbour 2 keeps its flag.
    THacBase base = WithAltitudes({100, 100, 116, 116});
    for (THacSet& s : base) s.SlopeValid = true;
    TTourInfo info = TourInRecMode(1);
    info.dDistance = 0.3;
    info.StillStands.push_back({1, 0.0, 0});
    CalculateSlopes(base, info);
    EXPECT_NEAR(base[2].dSlope, 8, 1e-12);
    EXPECT_EQ(SlopeValidFlags(base), (std::vector<bool>{false, false, true, true}));
}

TEST(CalculateSlopes, Errors) {
    THacBase one = WithAltitudes({100});
    TTourInfo info = TourInRecMode(1);
    info.dDistance = 1;
    EXPECT_EQ(MessageOf([&] { CalculateSlopes(one, info); }), "Too less datasets in: \r\nCalculateSlopes()");

    // In jogging mode a single data set is no error; the average slope is still derived.
    info.RecMode = RecModeJogging;
    info.dNetUphillAltDiff = 10;
    CalculateSlopes(one, info);
    EXPECT_DOUBLE_EQ(info.dAveSlope, 1);

    // Without a distance the slopes are stored before the failure.
    THacBase base = WithAltitudes({0, 0.1, 0.2}, {100, 104, 110});
    TTourInfo zero = TourInRecMode(1);
    zero.dAveSlope = 7;
    EXPECT_EQ(MessageOf([&] { CalculateSlopes(base, zero); }),
              "dDistance is zero, required for calulation of dAveSlope!\r\nFunction: CalculateSlopes()");
    EXPECT_DOUBLE_EQ(base[1].dSlope, 5);
    EXPECT_EQ(zero.dAveSlope, 7);

    // Two samples a denormal distance apart: the slope overflows.
    THacBase tiny = WithAltitudes({0, 0, 1e-310}, {100, 100, 110});
    TTourInfo some = TourInRecMode(1);
    some.dDistance = 1;
    EXPECT_EQ(MessageOf([&] { CalculateSlopes(tiny, some); }), "Floating point overflow in \r\nCalculateSlopes()");
    EXPECT_TRUE(std::isfinite(tiny[1].dSlope));
}
