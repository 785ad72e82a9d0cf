/*
 * Tests the array of tour samples and the code around it: the nearest-distance lookup, the scanner
 * that must agree with it, the clearing of a whole tour and the copying of ranges. Most arrays
 * come from one small builder that sets distances only; each test then checks results against
 * tables of cases or fields written out one by one. The tests share no state, so their order does
 * not matter. Sharing between array handles matters twice: clearing must reach a second holder,
 * while a copied range must be independent of its source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/ConvConstTypes.h"

namespace {

// Keeps the distances in the order given, without sorting or checking them, and leaves the other
// fields of each set at their defaults.
THacBase WithDistances(std::initializer_list<double> distances) {
    THacBase base;
    for (double d : distances) {
        THacSet s;
        s.dDistance = d;
        base.sets().push_back(s);
    }
    return base;
}

}  // namespace

TEST(FindIndexByDistance, FindsTheNearestSetAndGivesTiesToTheEarlierOne) {
    // Distances that binary floating point holds exactly, so halfway is exact.
    const THacBase base = WithDistances({0.0, 0.125, 0.375, 0.625, 0.625, 1.0});
    struct Case { double distance; int32_t index; };
    // The duplicate 0.625 at indexes 3 and 4 separates two rules. A query of 0.625 expects the
    // first of the pair, 3. A query of 0.8125 lies 0.1875 from both 0.625 and 1.0, and expects the
    // set directly before the gap, 4.
    const Case cases[] = {
        {-1.0, 0},     // before the first set
        {0.0, 0},      // exact on the first
        {0.05, 0},     // nearer to the first
        {0.0625, 0},   // halfway: the earlier set
        {0.07, 1},
        {0.375, 2},    // exact
        {0.5, 2},      // halfway between 0.375 and 0.625
        {0.51, 3},
        {0.625, 3},    // the first of two equal distances
        {0.8125, 4},   // halfway between the second 0.625 and 1.0
        {0.82, 5},
        {1.0, 5},
        {7.0, 5},      // beyond the end: the high index
    };
    for (const Case& c : cases) EXPECT_EQ(FindIndexByDistance(base, c.distance), c.index) << c.distance;
}

TEST(FindIndexByDistance, EmptyAndSingleSetArrays) {
    // An empty array gives -1, so a caller must check the result before using it as an index.
    EXPECT_EQ(FindIndexByDistance(THacBase(), 1.0), -1);
    const THacBase one = WithDistances({2.0});
    EXPECT_EQ(FindIndexByDistance(one, 1.0), 0);
    EXPECT_EQ(FindIndexByDistance(one, 3.0), 0);
}

TEST(ClearTourRecords, ResetsEverythingAndKeepsTheArrayLength) {
    // Fields get values other than their cleared ones first, so that a field the clearing forgets
    // shows up in the checks below.
    THacBase base = WithDistances({1.0, 2.0, 3.0});
    for (THacSet& s : base) {
        s.Altitude = 500;
        s.dSpeed = 20;
        s.dSlope = 3;
        s.SlopeValid = s.HRValid = s.TempValid = true;
        s.HeartRate = 130;
        s.dTemperature = 21;
        s.dPowerClimb = s.dPowerAir = s.dPowerRoll = 100;
        s.MarkerText = "Gipfel";
        s.MarkerTime = 0.5;
        s.dMarkerDistance = 1.5;
        s.dMarkerAltitude = 501;
        s.dCadence = 90;
    }
    // Taken before the clearing on purpose. If the clearing gave base a new array instead of
    // overwriting the sets, this holder would still show the old values.
    const THacBase sharer = base.Share();
    TTourInfo tour;
    tour.TourName = "Runde";
    tour.StartTime = tour.EndTime = tour.NetRideTime = 40000;
    tour.dDistance = tour.dNetUphillAltDiff = tour.dAveSpeed = tour.dAvePower = tour.dAveSlope = 5;
    tour.dAltPerHour = tour.dAveTemperature = tour.dCED = 5;
    tour.PauseCount = 1;
    tour.Pauses.push_back({1, 2.0, 0.01});
    tour.StillStands.push_back({1, 1.0, 0.001});
    tour.AveHeartRate = 120;
    tour.Notes = "Notiz\r\n";
    tour.StartPlace = tour.EndPlace = "Ort";
    // Neither 0 nor the expected 4, so the final check passes only if the clearing itself writes
    // the mode.
    tour.RecMode = 1;
    // The values go by position, so this line depends on the order of the members in TBikerInfo.
    TBikerInfo biker{"Muster", "Max", 28000, 75, 10, 185, 55, "RSV", "Rennrad", "3.1.1", true};

    ClearTourRecords(base, tour, biker);

    // Fatal on purpose: with an emptied array the loop over the sets would run zero times and
    // check nothing.
    ASSERT_EQ(base.Length(), 3);
    for (const THacSet& s : sharer) {  // cleared in place: every holder sees it
        EXPECT_EQ(s.dDistance, 0);
        EXPECT_EQ(s.Altitude, 0);
        EXPECT_EQ(s.dSpeed, 0);
        EXPECT_EQ(s.dSlope, 0);
        EXPECT_FALSE(s.SlopeValid || s.HRValid || s.TempValid);
        EXPECT_EQ(s.HeartRate, 0);
        EXPECT_EQ(s.dTemperature, 0);
        EXPECT_EQ(Pges(s), 0);
        EXPECT_EQ(s.dPowerClimb, 0);
        EXPECT_EQ(s.MarkerText, "");
        EXPECT_EQ(s.MarkerTime, 0);
        EXPECT_EQ(s.dMarkerDistance, 0);
        EXPECT_EQ(s.dMarkerAltitude, 0);
        EXPECT_EQ(s.dCadence, 0);
    }
    EXPECT_EQ(tour.TourName, "");
    EXPECT_EQ(tour.StartPlace, "");
    EXPECT_EQ(tour.EndPlace, "");
    EXPECT_EQ(tour.Notes, "");
    EXPECT_EQ(tour.StartTime, 0);
    EXPECT_EQ(tour.EndTime, 0);
    EXPECT_EQ(tour.NetRideTime, 0);
    EXPECT_EQ(tour.dDistance, 0);
    EXPECT_EQ(tour.dNetUphillAltDiff, 0);
    EXPECT_EQ(tour.dAveSpeed, 0);
    EXPECT_EQ(tour.dAvePower, 0);
    EXPECT_EQ(tour.dAveSlope, 0);
    EXPECT_EQ(tour.dAltPerHour, 0);
    EXPECT_EQ(tour.dAveTemperature, 0);
    EXPECT_EQ(tour.dCED, 0);
    EXPECT_EQ(tour.AveHeartRate, 0);
    EXPECT_EQ(tour.PauseCount, 0);
    EXPECT_TRUE(tour.Pauses.empty());
    EXPECT_TRUE(tour.StillStands.empty());
    EXPECT_EQ(tour.RecMode, 4);  // not 0: a cleared tour is no jogging-mode tour
    EXPECT_EQ(biker.LastName, "");
    EXPECT_EQ(biker.FirstName, "");
    EXPECT_EQ(biker.Club, "");
    EXPECT_EQ(biker.Material, "");
    EXPECT_EQ(biker.Firmware, "");
    EXPECT_EQ(biker.BirthDate, 0);
    EXPECT_FALSE(biker.BirthDateUnreadable);
    EXPECT_EQ(biker.BikerWeight, 0);
    EXPECT_EQ(biker.MaterialWeight, 0);
    EXPECT_EQ(biker.MaxPulse, 0);
    EXPECT_EQ(biker.RestPulse, 0);
}

// The scanner must answer exactly like a scan from the start, for rising,
// repeated and falling distances, also on an array whose distances fall.
TEST(DistanceScanner, AnswersLikeFindIndexByDistance) {
    // Covers an empty array, a single set, rising, repeated and falling distances. For the falling
    // one no index is written down as correct; whatever FindIndexByDistance returns is the
    // reference.
    const std::vector<std::vector<double>> arrays = {
        {}, {0.5}, {0.0, 0.1, 0.2, 0.3, 0.4}, {0.0, 0.1, 0.1, 0.1, 0.5, 0.9}, {0.0, 0.4, 0.2, 0.6, 0.1, 0.8}};
    // The order matters: 0.3 to 0.25 and 2 to 0.0 step back, while 0.1 and 0.45 each come twice in
    // a row.
    const std::vector<double> queries = {-1, 0, 0.05, 0.1, 0.1, 0.15, 0.3, 0.25, 0.7, 0.9, 2, 0.0, 0.45, 0.45, 5};
    for (const auto& distances : arrays) {
        THacBase hac;
        hac.SetLength(static_cast<int>(distances.size()));
        for (size_t i = 0; i < distances.size(); ++i) hac[i].dDistance = distances[i];
        // One scanner serves all queries of an array, so anything it carries over from one Find to
        // the next is tested too. A new scanner for each query would hide such errors.
        TDistanceScanner scanner(hac);
        for (double q : queries) EXPECT_EQ(scanner.Find(q), FindIndexByDistance(hac, q)) << "distance " << q;
    }
}

TEST(THacBase, CopyOfARangeIsSeparateAndClippedToTheArray) {
    const THacBase base = WithDistances({0.0, 0.1, 0.2, 0.3});
    struct Case { int from, count; std::vector<double> distances; };
    // A negative start is moved to 0 before the count applies: -5 with count 2 gives the first two
    // sets, not an empty range. With start 3 and count INT32_MAX, a plain sum of the two would
    // overflow a 32-bit int, so the end must be clipped without forming it.
    const Case cases[] = {
        {1, 2, {0.1, 0.2}},
        {0, 4, {0.0, 0.1, 0.2, 0.3}},
        {2, 10, {0.2, 0.3}},
        {3, INT32_MAX, {0.3}},  // "to the end"
        {-5, 2, {0.0, 0.1}},
        {4, 1, {}},
        {1, -3, {}},
    };
    for (const Case& c : cases) {
        THacBase part = base.Copy(c.from, c.count);
        std::vector<double> got;
        for (const THacSet& s : part) got.push_back(s.dDistance);
        // Exact comparison of doubles works here because the distances are copied, not calculated.
        EXPECT_EQ(got, c.distances) << c.from << ", " << c.count;
        EXPECT_FALSE(part.SharesWith(base));
    }
}
