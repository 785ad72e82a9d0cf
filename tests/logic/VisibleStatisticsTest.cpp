// Statistics rows of the visible km range, text by text, for the hand-worked
// tour of SectionTestTour.h.
#include <gtest/gtest.h>

#include "SectionTestTour.h"
#include "app/charts/CurveMover.h"
#include "app/slots/VisibleStatistics.h"

using namespace sectiontest;

namespace {

std::string TextOf(const TRowTexts& row, TStatPanel p) { return row[p] ? row[p]->Text.toStdString() : "<keep>"; }
std::string HintOf(const TRowTexts& row, TStatPanel p) { return row[p] ? row[p]->Hint.toStdString() : "<keep>"; }

TSlotStatistics Ref(TSectionTours& t, double lower, double upper) {
    return VisibleStatistics(t.Ref, SlotRef, t.Ref, t.Set, lower, upper, 1, German);
}
TSlotStatistics Add1(TSectionTours& t, double lower, double upper) {
    return VisibleStatistics(t.Add1, SlotAdd1, t.Ref, t.Set, lower, upper, 1, German);
}

}  // namespace

TEST(VisiblePoints, PointsWithinTheRangeEndsIncluded) {
    TChartSeries s;
    for (double x : {0.0, 0.25, 0.5, 0.75, 1.0}) s.Add(x, 0, Qt::black);
    const struct {
        double Lower, Upper;
        TIndexRange Expected;
    } cases[] = {
        {0.25, 0.75, {1, 3}}, {0.2, 0.8, {1, 3}}, {-5, 5, {0, 4}}, {0.3, 0.4, {-1, -1}}, {1.5, 2, {-1, -1}},
        {1.0, 1.0, {4, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(VisiblePoints(s, c.Lower, c.Upper), c.Expected) << c.Lower << " " << c.Upper;
    EXPECT_TRUE(VisiblePoints(TChartSeries{}, 0, 1).Empty());
}

// Data sets 0 .. 9 on the flat: 2.25 km in 8 * 20 s + 250 m at 12.5 m/s.
TEST(VisibleStatistics, AFlatRangeOfTheReferenceTextByText) {
    TSectionTours t;
    const TSlotStatistics s = Ref(t, 0, 2.25);
    ASSERT_TRUE(s.Ok) << s.Error.toStdString();
    EXPECT_EQ(s.Range, (TIndexRange{0, 9}));
    EXPECT_EQ(t.Ref.VisibleHacBase.size(), 10u);
    const TRowTexts& r = s.Row;
    EXPECT_EQ(TextOf(r, spDist), "2,25 km");
    EXPECT_EQ(TextOf(r, spRideTime), "00:03:00 h");
    EXPECT_EQ(TextOf(r, spAveSpeed), "45,0 km/h");
    EXPECT_EQ(TextOf(r, spUphill), "0 hm");
    EXPECT_EQ(TextOf(r, spAveVUphill), "0 hm/h");
    EXPECT_EQ(TextOf(r, spAveHR), "<keep>") << "the refilter fills the average heart rate";
    EXPECT_EQ(TextOf(r, spAvePower), "530 W");
    EXPECT_NEAR(t.Ref.VisibleTourInfo.dAvePower, FlatPower, 1e-9);
    EXPECT_EQ(TextOf(r, spAveSlope), "0,0 %");
    EXPECT_EQ(TextOf(r, spMaxHR), "119 bpm");
    EXPECT_EQ(HintOf(r, spMaxHR), "Maximaler Puls bei Kilometer: 2,25");
    // Data set 9 already feels the climb: 2 m over three intervals.
    EXPECT_EQ(TextOf(r, spMaxPower), "558 W");
    EXPECT_EQ(HintOf(r, spMaxPower), "Maximale Leistung bei Kilometer: 2,25");
    EXPECT_EQ(TextOf(r, spMaxSlope), "0,0 %");
    EXPECT_EQ(HintOf(r, spMaxSlope), "Maximale Steigung bei Kilometer: 0,00");
    EXPECT_EQ(HintOf(r, spUphill), "Gesamthöhenmeter\r\nMaximale absolute Höhe: 100 hm bei Kilometer: 0,00");
    EXPECT_EQ(HintOf(r, spDist), "");  // the reference's distance keeps its hint
    EXPECT_EQ(s.Share.toStdString(), "33 %");  // 10 of 30 data sets
    // 529.74 W for 180 s at 23 %: 414.58 kJ = 99.02 kcal.
    EXPECT_EQ(s.Energy.Text.toStdString(), "415 kJ");
    EXPECT_EQ(s.Energy.Hint.toStdString(), "= 99 kcal (1 kcal = 4,187 kJ)");
}

// Data sets 10 .. 20: the climb of 20 m over 2.5 km in 200 s.
TEST(VisibleStatistics, AClimbingRangeOfTheReferenceTextByText) {
    TSectionTours t;
    const TSlotStatistics s = Ref(t, 2.5, 5.0);
    ASSERT_TRUE(s.Ok) << s.Error.toStdString();
    EXPECT_EQ(s.Range, (TIndexRange{10, 20}));
    const TRowTexts& r = s.Row;
    EXPECT_EQ(TextOf(r, spDist), "2,50 km");
    EXPECT_EQ(TextOf(r, spRideTime), "00:03:20 h");
    EXPECT_EQ(TextOf(r, spUphill), "20 hm");
    EXPECT_EQ(TextOf(r, spAveVUphill), "360 hm/h");
    EXPECT_EQ(TextOf(r, spAveSlope), "0,8 %");
    // Every data set of the copy climbs 6 m over three intervals.
    EXPECT_EQ(TextOf(r, spAvePower), "613 W");
    EXPECT_EQ(TextOf(r, spMaxPower), "613 W");
    EXPECT_EQ(HintOf(r, spMaxPower), "Maximale Leistung bei Kilometer: 2,75");
    EXPECT_EQ(TextOf(r, spMaxSlope), "0,8 %");
    EXPECT_EQ(HintOf(r, spMaxSlope), "Maximale Steigung bei Kilometer: 2,75");
    EXPECT_EQ(TextOf(r, spMaxHR), "130 bpm");
    EXPECT_EQ(HintOf(r, spUphill), "Gesamthöhenmeter\r\nMaximale absolute Höhe: 120 hm bei Kilometer: 5,00");
    // 613.13 W for 200 s at 23 %: 533.16 kJ = 127.34 kcal.
    EXPECT_EQ(s.Energy.Text.toStdString(), "533 kJ");
    EXPECT_EQ(s.Energy.Hint.toStdString(), "= 127 kcal (1 kcal = 4,187 kJ)");
    // The slot's own samples stay as they were.
    EXPECT_EQ(t.Ref.HacBase.size(), 30u);
}

// 5.0 .. 8.0 km: the reference ends at 7.25 km (2.25 km, 180 s), the
// comparison tour at 7.75 km (2.75 km, 220 s).
TEST(VisibleStatistics, AComparisonRowShowsItsDifferencesWithTheirSigns) {
    TSectionTours t;
    ASSERT_TRUE(Ref(t, 5.0, 8.0).Ok);
    const TSlotStatistics s = Add1(t, 5.0, 8.0);
    ASSERT_TRUE(s.Ok) << s.Error.toStdString();
    const TRowTexts& r = s.Row;
    EXPECT_EQ(TextOf(r, spDist), "2,75 km");
    EXPECT_EQ(HintOf(r, spDist), "Distanz (+0,50 km)");
    EXPECT_EQ(HintOf(r, spRideTime), "Fahrzeit (+00:00:40 h)");
    EXPECT_EQ(HintOf(r, spAveSpeed), "Durchschnittsgeschwindigkeit (0,0 km/h)");
    EXPECT_EQ(HintOf(r, spUphill), "Gesamthöhenmeter (0 hm)\r\nMaximale absolute Höhe: 120 hm bei Kilometer: 5,00");
    EXPECT_EQ(HintOf(r, spAvePower), "Durchschnittsleistung (0,0 W)");
    // 141 bpm at 7.75 km against the reference's 139.
    EXPECT_EQ(TextOf(r, spMaxHR), "141 bpm");
    EXPECT_EQ(HintOf(r, spMaxHR), "Maximaler Puls (+2,0 bpm)\r\nbei Kilometer: 7,75");
    // Both tours still climb into data set 20 (5.0 km), the highest power and
    // slope of the range.
    EXPECT_EQ(HintOf(r, spMaxPower), "Maximale Leistung (0,0 W)\r\nbei Kilometer: 5,00");
    EXPECT_EQ(HintOf(r, spMaxSlope), "Maximale Steigung (0,0 %)\r\nbei Kilometer: 5,00");
    EXPECT_EQ(HintOf(r, spAveVUphill), "Durchschnittliche Steigrate (0 hm/h)");
    EXPECT_EQ(HintOf(r, spAveSlope), "Durchschnittliche Steigung (0,0 %)");

    // A shorter comparison: the signs turn to "-"; the same maximum heart
    // rate gives no sign at all.
    FillSlot(t.Add1, 29);
    t.Add1.HacBase[28].HeartRate = 139;
    t.Build();
    const TSlotStatistics shorter = Add1(t, 5.0, 8.0);
    ASSERT_TRUE(shorter.Ok);
    EXPECT_EQ(HintOf(shorter.Row, spDist), "Distanz (-0,25 km)");
    EXPECT_EQ(HintOf(shorter.Row, spRideTime), "Fahrzeit (-00:00:20 h)");
    EXPECT_EQ(HintOf(shorter.Row, spMaxHR), "Maximaler Puls (0,0 bpm)\r\nbei Kilometer: 7,00");
}

// A moved curve: the visible range follows the moved series, the highest
// altitude stays the samples' own 120 m (data set 20), at the km where the
// profile shows it.
TEST(VisibleStatistics, AMovedCurveKeepsItsOwnMaximumAltitude) {
    TSectionTours t;
    MoveLinkedSeries(t.Set, SlotRef, 0, 500);
    EXPECT_EQ(HintOf(Ref(t, 2.5, 5.0).Row, spUphill),
              "Gesamthöhenmeter\r\nMaximale absolute Höhe: 120 hm bei Kilometer: 5,00");
    // 1 km on and 30 m down: data sets 10 .. 20 now lie at 3.5 .. 6.0 km.
    MoveLinkedSeries(t.Set, SlotRef, 1.0, -530);
    const TSlotStatistics moved = Ref(t, 3.5, 6.0);
    EXPECT_EQ(moved.Range, (TIndexRange{10, 20}));
    EXPECT_EQ(HintOf(moved.Row, spUphill),
              "Gesamthöhenmeter\r\nMaximale absolute Höhe: 120 hm bei Kilometer: 6,00");
    // A comparison curve moved up 200 m: its row and the reference maxima it
    // is compared with keep the samples' altitudes. It climbs 20 m in its
    // data sets 10 .. 20, the reference 12 m in its data sets 6 .. 16.
    MoveLinkedSeries(t.Set, SlotAdd1, 0, 200);
    ASSERT_TRUE(Ref(t, 2.5, 5.0).Ok);
    const TSlotStatistics add = Add1(t, 2.5, 5.0);
    EXPECT_EQ(HintOf(add.Row, spUphill),
              "Gesamthöhenmeter (+8 hm)\r\nMaximale absolute Höhe: 120 hm bei Kilometer: 5,00");
    // The reference's highest there: 100 + 2 * 6 m (its curve, 30 m down, 82 m).
    EXPECT_EQ(add.RefMaxima.Altitude.Value, 112);
}

TEST(VisibleStatistics, ARangeWithoutPointsFailsWithPlaceholders) {
    TSectionTours t;
    // Between the data sets at 1.0 and 1.25 km.
    const TSlotStatistics s = Ref(t, 1.05, 1.2);
    EXPECT_FALSE(s.Ok);
    EXPECT_EQ(s.Error.toStdString(), "keinen Darstellungsbereich gefunden");
    EXPECT_TRUE(t.Ref.VisibleHacBase.empty());
    const std::pair<TStatPanel, const char*> placeholders[] = {
        {spDist, "---,-- km"},  {spRideTime, "--:--:-- h"}, {spAveSpeed, "--,- km/h"}, {spUphill, "---- hm"},
        {spAveVUphill, "---- hm/h"}, {spAveHR, "--- bpm"},  {spAvePower, "--- W"},     {spAveSlope, "--,- %"},
        {spMaxHR, "--- bpm"},   {spMaxPower, "--- W"},      {spMaxSlope, "--,- %"},
    };
    for (const auto& [panel, text] : placeholders) EXPECT_EQ(TextOf(s.Row, panel), text) << panel;
    EXPECT_EQ(HintOf(s.Row, spMaxHR), "Maximaler Puls");
    EXPECT_EQ(HintOf(s.Row, spUphill), "Gesamthöhenmeter");
    EXPECT_EQ(HintOf(s.Row, spDist), "Distanz");
    EXPECT_TRUE(s.Energy.Text.isEmpty());

    // The comparison tour reaches 7.5 and 7.75 km where the reference shows nothing.
    const TSlotStatistics add = Add1(t, 7.4, 7.8);
    EXPECT_FALSE(add.Ok);
    EXPECT_EQ(add.Error.toStdString(),
              "keine Punkte in ctMain.SeriesList[0] eingetragen in Funktion AfterDrawAdd1Biker()");
    EXPECT_EQ(HintOf(add.Row, spAvePower), "Durchschnittsleistung");
}

TEST(VisibleStatistics, TheCopyKeepsOnlyTheStopsOfItsRange) {
    TSectionTours t;
    t.Ref.TourInfo.Pauses = {{1, 1.0, 300 / SecsPerDay}, {2, 6.0, 400 / SecsPerDay}};
    t.Ref.TourInfo.StillStands = {{1, 0.5, 60 / SecsPerDay}, {2, 2.5, 40 / SecsPerDay}};
    t.Ref.TourInfo.PauseCount = 2;
    const TSectionCopy c = CopySection(t.Ref, {0, 9}, 2);
    ASSERT_EQ(c.TourInfo.Pauses.size(), 1u);
    EXPECT_EQ(c.TourInfo.Pauses[0].dDistance, 1.0);
    EXPECT_EQ(c.TourInfo.PauseCount, 1);
    ASSERT_EQ(c.TourInfo.StillStands.size(), 1u);
    EXPECT_EQ(c.TourInfo.StillStands[0].dDistance, 0.5);
    EXPECT_EQ(c.TourInfo.RecMode, 2);
    EXPECT_EQ(c.HacBase.size(), 10u);
    // The pause at 6 km lies outside: the last data set of the copy keeps its power.
    TSectionCopy copy = CopySection(t.Ref, {0, 9}, 1);
    TTourInfo info = copy.TourInfo;
    CalculatePowersAndCED(copy.HacBase, copy.BikerInfo, info);
    EXPECT_NEAR(Pges(copy.HacBase[9]), FlatPower, 1e-9);
}
