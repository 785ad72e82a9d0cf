// The tour data window's texts: every row of a tour worked out by hand, the
// difficulty stars of the reference rider with the long steep section at
// recording intervals of 1, 5 and 20 s, and the pause details hint.
#include <gtest/gtest.h>

#include <cmath>

#include "PageTestTour.h"
#include "app/slots/TourDataTexts.h"

using namespace pagetest;

namespace {

std::vector<std::string> Rows(const TTourDataTexts& d) {
    std::vector<std::string> rows;
    for (const QString& r : d.Rows) rows.push_back(r.toStdString());
    return rows;
}

}  // namespace

TEST(TourDataTexts, EveryRowOfASmallTour) {
    TPageTour t = SundayTour();
    t.TourInfo.StartPlace = "Bad Reichenhall";
    t.TourInfo.EndPlace = "  ";
    // The last data set climbs steeply: a steep stretch that reaches the end
    // of the tour without flatter data sets counts.
    t.HacBase[4].dSlope = 12;
    const TTourDataTexts d = TourDataTexts(t.HacBase, t.TourInfo, t.BikerInfo, German);
    EXPECT_EQ(d.Caption.toStdString(), "Rund um den Königssee");
    EXPECT_EQ(d.Notes.toStdString(), "<keine Notizen>");
    // The reference rider's CED is 6727 kJ (see the summary page): (1727 div
    // 2000) = 0 stars for the energy, 1 for the steep end.
    EXPECT_EQ(d.Stars, 1);
    EXPECT_EQ(Rows(d), (std::vector<std::string>{
                           "~BDatum: ~.~ISo, 02.06.2024",
                           "~BStartzeit: ~.~I09:05:30 h",
                           "~BZielzeit: ~.~I11:35:30 h",
                           "~BStartort: ~.~IBad Reichenhall (Höhe: 300 hm)",
                           "~BZielort: ~.~I<n.a.> (Höhe: 300 hm)",
                           "~BDistanz: ~.~I42,38 km",
                           "~BHöhenmeter: ~.~I612 hm",
                           "~BNettofahrzeit: ~.~I01:30:00 h",
                           // 2 h 30 min from start to finish, 1 h 30 min of riding
                           "~BPausenzeiten: ~.~I01:00:00 h",
                           " ~Iinsg. 2 Paus(en) und 3 Kurzstopp(s)",
                           "~BSchnitt: ~.~I19,5 km/h",
                           "~Bdurchschn. Temperatur:~.~I17,3 °C    (Min.: 11,5 °C / Max.: 24,2 °C)",
                           "~BKategorie: ~.~I1 Sterne",
                       }));
    // The rating rode copies: the tour keeps its own values.
    EXPECT_EQ(t.TourInfo.dCED, 2345.6);
    EXPECT_EQ(t.HacBase[2].dPowerAir, 0.0);
    EXPECT_EQ(t.BikerInfo.BikerWeight, 90);
}

TEST(TourDataTexts, MissingTextsAndTemperatures) {
    TPageTour t = SundayTour();
    const struct {
        const char* name;
        const char* caption;
    } names[] = {{"   ", "<Tourname n.a.>"}, {"", "<Tourname n.a.>"}, {"K", "K"}};
    for (const auto& n : names) {
        t.TourInfo.TourName = n.name;
        EXPECT_EQ(TourDataTexts(t.HacBase, t.TourInfo, t.BikerInfo, German).Caption.toStdString(), n.caption);
    }
    // Notes keep their line breaks; a tour without trusted temperatures shows
    // the start values of the search.
    t.TourInfo.Notes = "Gegenwind\r\nRegen\r\n";
    for (THacSet& s : t.HacBase) s.TempValid = false;
    const TTourDataTexts d = TourDataTexts(t.HacBase, t.TourInfo, t.BikerInfo, German);
    EXPECT_EQ(d.Notes.toStdString(), "Gegenwind\r\nRegen\r\n");
    EXPECT_EQ(d.Rows[11].toStdString(), "~Bdurchschn. Temperatur:~.~I17,3 °C    (Min.: 1000 °C / Max.: -273,15 °C)");
    EXPECT_EQ(d.Rows[0].toStdString(), "~BDatum: ~.~ISo, 02.06.2024") << "2 June 2024 is a Sunday";
}

TEST(TourDataTexts, AltitudesOfTheFirstAndTheLastDataSet) {
    TPageTour t = SundayTour();
    t.HacBase[0].Altitude = 470;
    t.HacBase[4].Altitude = -12;
    const TTourDataTexts d = TourDataTexts(t.HacBase, t.TourInfo, t.BikerInfo, German);
    EXPECT_EQ(d.Rows[3].toStdString(), "~BStartort: ~.~I<n.a.> (Höhe: 470 hm)");
    EXPECT_EQ(d.Rows[4].toStdString(), "~BZielort: ~.~I<n.a.> (Höhe: -12 hm)");

    // A tour without data sets still has its rows.
    t.HacBase = THacBase();
    const TTourDataTexts empty = TourDataTexts(t.HacBase, t.TourInfo, t.BikerInfo, German);
    ASSERT_EQ(empty.Rows.size(), TourDataRowCount);
    EXPECT_EQ(empty.Rows[3].toStdString(), "~BStartort: ~.~I<n.a.> (Höhe: -- hm)");
    EXPECT_EQ(empty.Stars, 0);
}

// Stars for the energy alone: none up to 5000 kJ, then (CED - 5000 rounded,
// halves to even) div 2000; a long steep section adds one above 5000 kJ only.
TEST(TourDataStars, EnergyAndSteepSection) {
    THacBase steep(THacBase::Sets(3));
    for (THacSet& s : steep) s.dSlope = 11;
    const THacBase flat(THacBase::Sets(3));
    const struct {
        std::optional<double> ced;
        bool steep;
        int stars;
    } cases[] = {
        {9100, false, 2},   // 4100 div 2000
        {9100, true, 3},
        {4900, true, 0},    // below 5000 slopes do not count
        {5000, true, 0},    // not above 5000
        {5000.5, true, 1},  // 0 stars for the energy, 1 for the slope
        {6999.4, false, 0}, // 1999 div 2000
        {6999.5, false, 1}, // 1999.5 rounds to 2000
        {8998.5, false, 1}, // 3998.5 rounds to 3998
        {25000, false, 10},
        {std::nullopt, true, 0},  // the power model refused the samples
        {std::nan(""), true, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TourDataStars(c.ced, c.steep ? steep : flat, 20), c.stars)
            << (c.ced ? *c.ced : -1) << (c.steep ? " steep" : " flat");
}

namespace {

// A tour recorded every Interval s at 22.1 km/h, distances in whole 10 m:
// 10 min on the flat (2 %), 1 km at 12 %, Flatter data sets at 4 %, 1 km at
// 12 % and, unless EndsSteep, 10 min on the flat again.
THacBase SteepTour(int interval, int flatter, bool endsSteep = false) {
    THacBase::Sets sets;
    const double metresPerSet = 22.1 / 3.6 * interval;
    double metres = 0;
    const auto add = [&](double slope) {
        THacSet s;
        s.dDistance = std::floor(metres / 10) * 10 / 1000;
        s.dSlope = slope;
        sets.push_back(s);
        metres += metresPerSet;
    };
    const auto ride = [&](double slope, double km) {
        const double end = metres + km * 1000;
        while (metres < end) add(slope);
    };
    const int flatSets = 600 / interval;
    for (int i = 0; i < flatSets; ++i) add(2);
    ride(12, 1);
    for (int i = 0; i < flatter; ++i) add(4);
    ride(12, 1);
    if (!endsSteep)
        for (int i = 0; i < flatSets; ++i) add(2);
    return THacBase(std::move(sets));
}

}  // namespace

// Less than a minute of flatter riding within 2 km of a steep data set: three
// data sets at 20 s, twelve at 5 s, sixty at 1 s.
TEST(TourDataStars, ALongSteepSectionMeansTheSameTimeAtEveryInterval) {
    const struct {
        int interval, flatter;
        bool counts;
    } cases[] = {
        {20, 2, true}, {20, 3, false}, {5, 11, true}, {5, 12, false}, {1, 59, true}, {1, 60, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasLongSteepSection(SteepTour(c.interval, c.flatter), c.interval), c.counts)
            << c.interval << " s, " << c.flatter << " flatter";
}

TEST(TourDataStars, ASteepSectionThatReachesTheEndCounts) {
    // Three flatter data sets break the climb of the middle of a tour; when
    // its second kilometre ends the tour, that kilometre counts alone.
    EXPECT_FALSE(HasLongSteepSection(SteepTour(20, 3), 20));
    EXPECT_TRUE(HasLongSteepSection(SteepTour(20, 3, true), 20));
    // Only 1 km of climbing at the end, no flatter data sets: still counts.
    THacBase::Sets sets(40);
    for (size_t i = 0; i < sets.size(); ++i) {
        sets[i].dDistance = 0.12 * static_cast<double>(i);
        sets[i].dSlope = i >= 32 ? 10 : 9.9;
    }
    EXPECT_TRUE(HasLongSteepSection(THacBase(std::move(sets)), 20));
    // A climb of 2 km followed by flat riding: the flatter data sets lie
    // beyond 2 km and do not count.
    THacBase::Sets climb(60);
    for (size_t i = 0; i < climb.size(); ++i) {
        climb[i].dDistance = 0.1 * static_cast<double>(i);
        climb[i].dSlope = i < 20 ? 10.5 : 1;
    }
    EXPECT_TRUE(HasLongSteepSection(THacBase(std::move(climb)), 20));
    // A climb of 1.7 km: three flatter data sets follow within 2 km.
    THacBase::Sets shorter(60);
    for (size_t i = 0; i < shorter.size(); ++i) {
        shorter[i].dDistance = 0.1 * static_cast<double>(i);
        shorter[i].dSlope = i < 17 ? 10.5 : 1;
    }
    EXPECT_FALSE(HasLongSteepSection(THacBase(std::move(shorter)), 20));
}

TEST(PauseDetailsHint, CountsThenEveryStopByDistance) {
    TTourInfo t;
    t.PauseCount = 2;
    t.Pauses = {{1, 5.0, Seconds(400)}, {2, 12.5, Seconds(1200)}};
    t.StillStands = {{1, 3.25, Seconds(60)}, {2, 5.0, Seconds(40)}, {3, 1234.5, Seconds(20)}};
    const std::string header =
        "~Z07~B~CF00B30000Weitere Details zu den Pausenzeiten~.\r\n~CF000D74BF2 Pause(n)~P0100(\"P\" = Standzeit "
        "länger als 5 min) \r\n~CF008000003 Standzeit(en)~P0100(\"KS\" = Kurzstopp)~ ";
    // km "3,25" has 4 characters: 4 pairs of blanks; "12,50": 3 pairs;
    // "1234,50": 7 characters, none.
    EXPECT_EQ(PauseDetailsHint(t, 300, German).toStdString(),
              header + "\r\n\r\n~Z07~CF00FF7777~P0010~U        km                 Dauer               Art~ " +
                  "\r\n~Z07~CF00800000~P0010        3,25~P009300:01:00~P0169KS" +
                  "\r\n~Z07~CF000D74BF~P0010        5,00~P009300:06:40~P0169P" +
                  "\r\n~Z07~CF00800000~P0010        5,00~P009300:00:40~P0169KS" +
                  "\r\n~Z07~CF000D74BF~P0010      12,50~P009300:20:00~P0169P" +
                  "\r\n~Z07~CF00800000~P00101234,50~P009300:00:20~P0169KS");

    // No stops: the counts alone; the minutes of MinPauseTimeDiff are whole.
    EXPECT_EQ(PauseDetailsHint(TTourInfo{}, 599, German).toStdString(),
              "~Z07~B~CF00B30000Weitere Details zu den Pausenzeiten~.\r\n~CF000D74BF0 Pause(n)~P0100(\"P\" = "
              "Standzeit länger als 9 min) \r\n~CF008000000 Standzeit(en)~P0100(\"KS\" = Kurzstopp)~ ");
}
