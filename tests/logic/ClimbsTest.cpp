// Climbs on the profile and slope series: the search with its wrap-around,
// merging, the category rules, the rating run of the category bar and the
// zoom targets of "->Anstieg" and of a clicked label.
#include <gtest/gtest.h>

#include "ClimbSeries.h"
#include "app/charts/NearestPoint.h"
#include "app/charts/Climbs.h"

using namespace climbtest;

TEST(NearestPoint, FirstNotBelowOrTheOneBeforeWhenAtLeastAsNear) {
    const TChartSeries s = Series({0, 1, 2, 3}, {0, 0, 0, 0});
    const struct {
        double x;
        int expected;
    } cases[] = {{-5, 0}, {0, 0}, {0.5, 0}, {0.51, 1}, {1.49, 1}, {2.0, 2}, {2.6, 3}, {9, 3}};
    for (const auto& c : cases) EXPECT_EQ(NearestPointIndex(s, c.x), c.expected) << "x = " << c.x;
    EXPECT_EQ(NearestPointIndex(TChartSeries{}, 1.0), -1);
}

TEST(FindClimb, StartsAtFourPercentAndEndsBeforeTwoFallingPoints) {
    const struct {
        const char* name;
        std::vector<double> slopes;
        int after;
        TClimbRange expected;
    } cases[] = {
        {"never 4 %", Runs({{30, 3.99}}), -1, {-1, -1}},
        {"starts at exactly 4 %", Runs({{2, 0}, {10, 4.0}, {2, -1}, {4, 0}}), -1, {2, 11}},
        {"exactly 1.0 km is no climb", Runs({{2, 0}, {9, 4.0}, {2, -1}, {3, 0}}), -1, {-1, -1}},
        {"one falling point and level points do not end it",
         Runs({{1, 5}, {3, 0}, {1, -2}, {4, 5}, {1, 0}, {2, -1}, {2, 0}}), -1, {0, 9}},
        {"the search wraps around to the first climb", Runs({{2, 0}, {10, 4.0}, {2, -1}, {4, 0}}), 13, {2, 11}},
        {"an index beyond the series starts at the first point", Runs({{2, 0}, {10, 4.0}, {2, -1}, {4, 0}}), 100,
         {2, 11}},
        {"a climb to the last point ends one before it", Runs({{2, 0}, {12, 5}}), -1, {2, 12}},
        {"the second last point falling alone ends it", Runs({{2, 0}, {11, 5}, {1, -1}, {1, 5}}), -1, {2, 12}},
    };
    for (const auto& c : cases) {
        const TChartSeries slope = Series(Km(c.slopes.size()), c.slopes);
        EXPECT_EQ(FindClimb(slope, c.after), c.expected) << c.name;
    }
    EXPECT_EQ(FindClimb(TChartSeries{}, -1), TClimbRange{});
    EXPECT_EQ(FindClimb(Series({0}, {9}), -1), TClimbRange{});
}

TEST(FindMergedClimb, MergesAClimbWithinThreeQuartersOfAKmThatLosesAtMostTwentyMetres) {
    // Climb A: points 0..15 (1.5 km), a falling gap, climb B of 16 points.
    const struct {
        int gapPoints;  // the gap from A's end to B's start is (gapPoints + 1) * 0.1 km
        double loss;
        bool merged;
    } cases[] = {{6, 15, true}, {6, 20, true}, {6, 25, false}, {7, 15, false}};
    for (const auto& c : cases) {
        const std::vector<double> slopes = Runs({{16, 5}, {c.gapPoints, -1}, {16, 5}, {2, -1}});
        const int startB = 16 + c.gapPoints;
        std::vector<double> altitude(slopes.size(), 600);
        for (size_t i = static_cast<size_t>(startB); i < altitude.size(); ++i) altitude[i] = 600 - c.loss;
        const auto km = Km(slopes.size(), 0.1);
        const TChartSeries profile = Series(km, altitude), slope = Series(km, slopes);
        const TClimbRange expected = c.merged ? TClimbRange{0, startB + 15} : TClimbRange{0, 15};
        EXPECT_EQ(FindMergedClimb(profile, slope, -1), expected) << c.gapPoints << " points, " << c.loss << " m";
    }
}

TEST(RateClimb, CategoryByLengthAverageAndSteepestSlopeAndHC) {
    const struct {
        const char* name;
        int tenths;    // length in 0.1 km
        double slope;  // every point
        double ramp;   // one point, 0 for none
        double gain;   // m
        uint8_t expected;
    } cases[] = {
        {"4.9 km at 4.5 %", 49, 4.5, 0, 220, ccCategory4},
        {"4.9 km at 4.5 % with a 13 % ramp", 49, 4.5, 13, 220, ccCategory3},
        {"a ramp of exactly 12 % does not count", 49, 4.5, 12, 220, ccCategory4},
        {"4.9 km at 6 % with a 13 % ramp", 49, 6, 13, 294, ccCategory3},
        {"5.0 km at 4 %", 50, 4, 0, 200, ccCategory3},
        {"6 km at 6.9 %", 60, 6.9, 0, 414, ccCategory3},
        {"6 km at 7 %", 60, 7, 0, 420, ccCategory2},
        {"7 km at 6 %", 70, 6, 0, 420, ccCategory2},
        {"12 km at 6.9 %", 120, 6.9, 0, 828, ccCategory2},
        {"12 km at 7 %", 120, 7, 0, 840, ccCategory1},
        {"1001 m over 0.5 km", 5, 5, 0, 1001, ccHC},
        {"1000 m is not HC", 5, 5, 0, 1000, ccCategory3},
        {"a 0.4 km wall", 4, 30, 0, 1001, ccNone},
    };
    for (const auto& c : cases) {
        const size_t n = static_cast<size_t>(c.tenths) + 1;
        std::vector<double> slopes(n, c.slope);
        if (c.ramp > 0) slopes[n / 2] = c.ramp;
        std::vector<double> altitude(n);
        for (size_t i = 0; i < n; ++i) altitude[i] = 500 + c.gain * static_cast<double>(i) / static_cast<double>(n - 1);
        const auto km = Km(n, 0.1);
        const TChartSeries profile = Series(km, altitude), slope = Series(km, slopes);
        EXPECT_EQ(RateClimb(&profile, &slope, 0, static_cast<int>(n) - 1), c.expected) << c.name;
    }
    const auto pair = Pair(Km(20, 0.1), Runs({{20, 8}}));
    EXPECT_EQ(RateClimb(nullptr, &pair.Slope, 0, 19), ccNone);
    EXPECT_EQ(RateClimb(&pair.Profile, nullptr, 0, 19), ccNone);
    EXPECT_EQ(RateClimb(&pair.Profile, &pair.Slope, -1, 19), ccNone);
    EXPECT_EQ(RateClimb(&pair.Profile, &pair.Slope, 0, 0), ccNone);
    EXPECT_EQ(RateClimb(&pair.Profile, &pair.Slope, 0, 99), ccNone);
}

TEST(SlopeOfAKmRange, MeanAndMaximumBetweenTheNearestPoints) {
    const TChartSeries s = Series({0, 1, 2, 3}, {-2, 4, 6, -8});
    EXPECT_DOUBLE_EQ(AverageSlope(&s, 0.4, 2.6), 0.0);  // points 0 .. 3
    EXPECT_DOUBLE_EQ(AverageSlope(&s, 0.5, 1.5), 1.0);  // ties go to the lower point: 0 .. 1
    EXPECT_DOUBLE_EQ(AverageSlope(&s, 2.2, 0.9), 6.0);  // reversed: the slope at the first point
    EXPECT_DOUBLE_EQ(AverageSlope(&s, 0, 0.2), -1.0);   // the second point must be 1 or later
    EXPECT_DOUBLE_EQ(MaxSlope(&s, 0, 3), 6.0);
    EXPECT_DOUBLE_EQ(MaxSlope(&s, 2.6, 3), 0.0);        // never below 0
    EXPECT_DOUBLE_EQ(AverageSlope(nullptr, 0, 3), -1.0);
    EXPECT_DOUBLE_EQ(MaxSlope(nullptr, 0, 3), -1.0);
    const TChartSeries empty;
    EXPECT_DOUBLE_EQ(MaxSlope(&empty, 0, 3), -1.0);
}

namespace {

// Three climbs of 12 points at 6 % (1.375 km), each followed by ten points
// at -3 %: climb k runs from point 22k to 22k + 11.
TProfilePair ThreeClimbs() {
    return Pair(Km(66), Runs({{12, 6}, {10, -3}, {12, 6}, {10, -3}, {12, 6}, {10, -3}}));
}

}  // namespace

TEST(RateClimbsInView, EachClimbOnceInTourOrderAndOnlyThoseReachingIntoTheView) {
    const TProfilePair t = ThreeClimbs();
    const std::vector<TClimb> all = RateClimbsInView(t.Profile, t.Slope, 0, 8.125);
    ASSERT_EQ(all.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const TClimb& c = all[static_cast<size_t>(k)];
        EXPECT_EQ(c.StartIndex, 22 * k);
        EXPECT_EQ(c.EndIndex, 22 * k + 11);
        EXPECT_DOUBLE_EQ(c.StartX, 2.75 * k);
        EXPECT_DOUBLE_EQ(c.EndX, 2.75 * k + 1.375);
        // 1.4 km at 6 %: category 3. Each climb gains 11 steps of 7.5 m.
        EXPECT_EQ(c.Category, ccCategory3);
        EXPECT_DOUBLE_EQ(c.HeightGain, 82.5);
        EXPECT_DOUBLE_EQ(c.EndY - c.StartY, 82.5);
        EXPECT_EQ(c.SlopeSeries, &t.Slope);
    }
    const std::vector<TClimb> middle = RateClimbsInView(t.Profile, t.Slope, 3.0, 5.0);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].StartIndex, 22);
    // Climb 1 ends at 1.375 km: 0.045 km into a view from 1.33 km is too little.
    EXPECT_TRUE(RateClimbsInView(t.Profile, t.Slope, 1.33, 2.0).empty());
    EXPECT_EQ(RateClimbsInView(t.Profile, t.Slope, 1.27, 2.0).size(), 1u);
}

TEST(ZoomToNextClimb, CyclesThroughTheClimbsAndStartsAgainAfterTheLast) {
    const TProfilePair t = ThreeClimbs();
    int last = -1;
    for (int k : {0, 1, 2, 0}) {
        const TClimbZoom z = ZoomToNextClimb(t.Profile, t.Slope, last);
        ASSERT_TRUE(z.Found);
        EXPECT_DOUBLE_EQ(z.KmMin, 2.75 * k);
        EXPECT_DOUBLE_EQ(z.KmMax, 2.75 * k + 1.375);
        EXPECT_DOUBLE_EQ(z.AltitudeMin, t.Profile.Points[static_cast<size_t>(22 * k)].Y - 10);
        EXPECT_DOUBLE_EQ(z.AltitudeMax, t.Profile.Points[static_cast<size_t>(22 * k + 11)].Y + 10);
        last = 22 * k + 11;  // the view now ends at the climb's end
    }
    // From inside a climb its rest is too short: the next climb follows.
    EXPECT_DOUBLE_EQ(ZoomToNextClimb(t.Profile, t.Slope, 5).KmMin, 2.75);

    const TProfilePair flat = Pair(Km(40), Runs({{40, 3}}));
    const TClimbZoom none = ZoomToNextClimb(flat.Profile, flat.Slope, -1);
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(none.Message.toStdString(), "Es konnte kein Anstieg\r\ngefunden werden!");
}

// The altitude axis shows the whole climb, 10 m beyond its highest and its
// lowest point, also where the top lies above the end or a dip below the start.
TEST(ZoomToNextClimb, TheAltitudeAxisShowsTheWholeClimb) {
    const struct {
        const char* Name;
        std::vector<double> Slopes;
        double Low, High;  // m, worked from the slopes over 0.125 km steps from 500 m
    } cases[] = {
        // Up 11 * 7.5 m to 582.5 m, one point down 25 m, level to the end at
        // 557.5 m: the top lies 25 m above the end.
        {"the top above the end", Runs({{12, 6}, {1, -20}, {3, 0}, {2, -3}, {4, 0}}), 500, 582.5},
        // From 500 m one point down 37.5 m, then up 12 * 7.5 m to 552.5 m.
        {"a dip below the start", Runs({{1, 6}, {1, -30}, {12, 6}, {2, -3}, {4, 0}}), 462.5, 552.5},
        {"a plain climb: start and end", Runs({{12, 6}, {2, -3}, {4, 0}}), 500, 582.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TProfilePair t = Pair(Km(c.Slopes.size()), c.Slopes);
        const TClimbZoom next = ZoomToNextClimb(t.Profile, t.Slope, -1);
        ASSERT_TRUE(next.Found);
        EXPECT_DOUBLE_EQ(next.KmMin, 0);
        EXPECT_DOUBLE_EQ(next.AltitudeMin, c.Low - 10);
        EXPECT_DOUBLE_EQ(next.AltitudeMax, c.High + 10);
        // A click on the climb's label zooms alike.
        const std::vector<TClimb> climbs = RateClimbsInView(t.Profile, t.Slope, 0, 3);
        ASSERT_EQ(climbs.size(), 1u);
        const TClimbZoom clicked = ZoomToClimb(climbs[0], t.Profile);
        EXPECT_DOUBLE_EQ(clicked.AltitudeMin, c.Low - 10);
        EXPECT_DOUBLE_EQ(clicked.AltitudeMax, c.High + 10);
    }
}

TEST(ClickedClimb, ZoomsToItsKmAndAltitudesOrSaysItCannot) {
    const TProfilePair t = ThreeClimbs();
    TClimb c = RateClimbsInView(t.Profile, t.Slope, 0, 9).at(1);
    const TClimbZoom z = ZoomToClimb(c, t.Profile);
    ASSERT_TRUE(z.Found);
    EXPECT_DOUBLE_EQ(z.KmMin, 2.75);
    EXPECT_DOUBLE_EQ(z.KmMax, 4.125);
    EXPECT_DOUBLE_EQ(z.AltitudeMin, c.StartY - 10);
    EXPECT_DOUBLE_EQ(z.AltitudeMax, c.EndY + 10);
    c.StartIndex = -1;
    const TClimbZoom refused = ZoomToClimb(c, t.Profile);
    EXPECT_FALSE(refused.Found);
    EXPECT_EQ(refused.Message.toStdString(), "Kann auf gewählten Anstieg nicht zoomen!");
}

TEST(HoveredClimb, FirstLabelStrictlyContainingThePointer) {
    const TProfilePair t = ThreeClimbs();
    std::vector<TClimb> climbs = RateClimbsInView(t.Profile, t.Slope, 0, 9);
    climbs.resize(2);
    climbs[0].LabelLeft = 10, climbs[0].LabelRight = 30;
    climbs[1].LabelLeft = 25, climbs[1].LabelRight = 50;
    const struct {
        int x, expected;
    } cases[] = {{10, -1}, {11, 0}, {27, 0}, {30, 1}, {49, 1}, {50, -1}};
    for (const auto& c : cases) EXPECT_EQ(ClimbAtPixel(climbs, c.x), c.expected) << "x = " << c.x;

    const THoveredClimb h = HoveredClimb(climbs, 40);
    EXPECT_EQ(h.Category, ccCategory3);
    EXPECT_DOUBLE_EQ(h.Length, 1.375);
    EXPECT_DOUBLE_EQ(h.HeightGain, 82.5);
    EXPECT_DOUBLE_EQ(h.AverageSlope, 6.0);
    EXPECT_DOUBLE_EQ(h.MaxSlope, 6.0);
    EXPECT_EQ(HoveredClimb(climbs, 5).Category, ccNone);
}
