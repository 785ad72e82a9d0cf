// The three what-if questions on the visible range of the hand-worked tour
// of SectionTestTour.h: their answers, limits, clippings and messages.
#include <gtest/gtest.h>

#include "SectionTestTour.h"
#include "app/slots/VisibleStatistics.h"
#include "app/slots/WhatIfPanel.h"

using namespace sectiontest;

namespace {

// The reference zoomed onto [lower, upper] as the window leaves it.
void Zoom(TTourSlot& ref, double lower, double upper) {
    TChartSet set;
    BuildRefSeries(set, ref.HacBase, ref.TourInfo, ref.BikerInfo, {}, 200, 50, {});
    ASSERT_TRUE(VisibleStatistics(ref, SlotRef, ref, set, lower, upper, 1, German).Ok);
}

std::string Panel1(const TStatusChange& s) { return s.Panel1 ? s.Panel1->toStdString() : "<unchanged>"; }
std::string Panel0(const TStatusChange& s) { return s.Panel0 ? s.Panel0->toStdString() : "<unchanged>"; }

// Rolling resistance of one kg at 12.5 m/s: the only part of the power that
// the weight changes on the flat.
constexpr double RollPerKg = 12.5 * 0.0051 * 9.81;

}  // namespace

TEST(WhatIfWeight, MoreWeightRequiresAndLessSavesTheRollingPower) {
    TTourSlot ref;
    FillSlot(ref, 30);
    Zoom(ref, 0, 2.25);  // the flat
    TWhatIfPanel w;
    const struct {
        int Change;
        const char* Header;
        const char* Result;
    } cases[] = {
        {5, " erfordert", "3,1 W"}, {-5, " spart", "3,1 W"}, {-50, " spart", "31,3 W"}, {0, "", "--,- W"},
    };
    for (const auto& c : cases) {
        w.WeightChange.SetValue(c.Change);
        const TStatusChange s = w.WeightChangeChanged(ref, German);
        EXPECT_EQ(w.Weight.Header.toStdString(), c.Header) << c.Change;
        EXPECT_EQ(w.Weight.Result.toStdString(), c.Result) << c.Change;
        EXPECT_EQ(Panel1(s), "") << c.Change;
        if (c.Change != 0) {
            EXPECT_NEAR(*w.Weight.Value, -c.Change * RollPerKg, 1e-9) << "PowerDiff of " << c.Change;
        } else {
            EXPECT_FALSE(w.Weight.Value);
        }
    }
    // The calculation works on copies: the visible samples keep their powers.
    EXPECT_NEAR(Pges(ref.VisibleHacBase[3]), FlatPower, 1e-9);
}

// Rider 20 kg + material 10 kg can lose 19 + 9 = 28 kg at most.
TEST(WhatIfWeight, ALossBeyondTheWeightsIsClippedToTheirSum) {
    TTourSlot ref;
    FillSlot(ref, 30);
    Zoom(ref, 0, 2.25);
    ref.VisibleBikerInfo.BikerWeight = 20;
    TWhatIfPanel w;
    w.WeightChange.SetValue(-40);
    const TStatusChange s = w.WeightChangeChanged(ref, German);
    EXPECT_EQ(w.WeightChange, (TSpinEdit{-28, 28, -28}));
    EXPECT_EQ(Panel1(s), "Angabe für \"WhatIf\"-Gewicht wird angepasst!");
    EXPECT_EQ(w.Weight.Header.toStdString(), " spart");
    EXPECT_NEAR(*w.Weight.Value, 28 * RollPerKg, 1e-9);
    // A change the weights can carry gives the usual limits back.
    w.WeightChange.SetValue(10);
    EXPECT_EQ(Panel1(w.WeightChangeChanged(ref, German)), "");
    EXPECT_EQ(w.WeightChange, (TSpinEdit{-50, 50, 10}));
}

// 121 data sets ride 40 min, 541 ride 3 h. The same work in a longer time
// needs the power in proportion: 50 min more on 3 h need 180/230 of it.
TEST(WhatIfTime, AClippedChangeComesBackWhenTheRangeGrowsAgain) {
    TTourSlot ref;
    FillSlot(ref, 600);
    Zoom(ref, 0, 30);  // data sets 0 .. 120
    ASSERT_NEAR(ref.VisibleTourInfo.NetRideTime * SecsPerDay, 2400, 1e-6);
    TWhatIfPanel w;
    w.TimeChange.SetValue(50);

    TStatusChange s = w.TimeChangeChanged(ref, 1, false, German);
    EXPECT_EQ(w.TimeChange, (TSpinEdit{-40, 40, 40}));
    EXPECT_TRUE(w.TimeClipped);
    EXPECT_TRUE(s.Reset);
    EXPECT_EQ(Panel1(s), "Angabe für \"WhatIf\"-Zeit wird angepasst!");
    // Riding the 40 min twice as long halves the power.
    const double p40 = ref.VisibleTourInfo.dAvePower;
    EXPECT_EQ(w.Time.Header.toStdString(), " spart");
    EXPECT_NEAR(*w.Time.Value, -p40 / 2, 1e-9);

    Zoom(ref, 0, 135);  // data sets 0 .. 540
    s = w.TimeChangeChanged(ref, 1, false, German);
    EXPECT_EQ(w.TimeChange, (TSpinEdit{-59, 59, 50}));
    EXPECT_FALSE(w.TimeClipped);
    EXPECT_TRUE(s.Reset);
    EXPECT_EQ(Panel1(s), "originale Angabe für \"WhatIf\"-Zeit wieder eingetragen!");
    EXPECT_NEAR(*w.Time.Value, ref.VisibleTourInfo.dAvePower * (180.0 / 230 - 1), 1e-9);
}

TEST(WhatIfTime, AUserChangeBeyondTheRideTimeStopsAtItsMinutes) {
    TTourSlot ref;
    FillSlot(ref, 600);
    Zoom(ref, 0, 30);
    TWhatIfPanel w;
    w.TimeChange.SetValue(-50);
    TStatusChange s = w.TimeChangeChanged(ref, 1, true, German);
    EXPECT_EQ(w.TimeChange, (TSpinEdit{-40, 40, -40}));
    EXPECT_FALSE(w.TimeClipped) << "only a refresh remembers the value";
    EXPECT_EQ(Panel0(s), "Maximalwert (= Fahrzeit der Tour) erreicht!");
    EXPECT_EQ(Panel1(s), "");
    // 40 min less of 40 min: no time left, the power stays.
    EXPECT_EQ(w.Time.Header.toStdString(), " erfordert");
    EXPECT_EQ(w.Time.Result.toStdString(), "0,0 W");

    w.TimeChange.SetValue(-12);
    s = w.TimeChangeChanged(ref, 1, true, German);
    EXPECT_EQ(Panel0(s), "bereit");
    EXPECT_EQ(w.TimeChange, (TSpinEdit{-59, 59, -12}));
    // The same work in 28 instead of 40 min.
    EXPECT_NEAR(*w.Time.Value, ref.VisibleTourInfo.dAvePower * (40.0 / 28 - 1), 1e-9);

    w.TimeChange.SetValue(0);
    w.TimeChangeChanged(ref, 1, true, German);
    EXPECT_EQ(w.Time, (TWhatIfAnswer{"", "--,- W", std::nullopt}));
}

// 529.74 W for 180 s; 20 W more do it in 173.45 s, 20 W less in 187.06 s.
TEST(WhatIfPower, MoreWattsSaveAndLessCostTime) {
    TTourSlot ref;
    FillSlot(ref, 30);
    Zoom(ref, 0, 2.25);
    TWhatIfPanel w;
    w.MoreWatts.SetValue(20);
    EXPECT_EQ(Panel1(w.MoreWattsChanged(ref, 1)), "");
    EXPECT_EQ(w.Power.Header.toStdString(), " spart");
    EXPECT_EQ(w.Power.Result.toStdString(), "00:00:07 h");
    EXPECT_NEAR(*w.Power.Value, 7.0, 1e-6);
    w.MoreWatts.SetValue(-20);
    w.MoreWattsChanged(ref, 1);
    EXPECT_EQ(w.Power.Header.toStdString(), " braucht");
    EXPECT_EQ(w.Power.Result.toStdString(), "00:00:07 h");
    EXPECT_NEAR(*w.Power.Value, -7.0, 1e-6);
    w.MoreWatts.SetValue(0);
    w.MoreWattsChanged(ref, 1);
    EXPECT_EQ(w.Power, (TWhatIfAnswer{"", "--:--:-- h", std::nullopt}));
}

// At 27 km/h the rider needs 102.94 + 31.89 = 134.84 W: no change may take
// more than 134 W away. The 0.84 W left do the work of 180 s in 8 h, which
// is still shown; that of 3 h would take 20 days, which is not.
TEST(WhatIfPower, LessThanNoPowerIsClippedAndAnAbsurdTimeIsNotShown) {
    TTourSlot ref;
    FillSlot(ref, 600, 27);
    Zoom(ref, 0, 1.36);  // data sets 0 .. 9 on the flat
    ASSERT_NEAR(ref.VisibleTourInfo.dAvePower, 134.8375359375, 1e-9);
    TWhatIfPanel w;
    w.MoreWatts.SetValue(-150);
    TStatusChange s = w.MoreWattsChanged(ref, 1);
    EXPECT_EQ(w.MoreWatts, (TSpinEdit{-134, 300, -134}));
    EXPECT_EQ(Panel1(s), "Angabe für \"WhatIf\"-Leistung wird angepasst!");
    EXPECT_EQ(w.Power.Header.toStdString(), " braucht");
    EXPECT_NEAR(*w.Power.Value, 180 - 134.8375359375 * 180 / (134.8375359375 - 134), 1.0);

    Zoom(ref, 0, 81.01);  // data sets 0 .. 540: 3 h
    s = w.MoreWattsChanged(ref, 1);
    EXPECT_EQ(w.Power.Result.toStdString(), "--:--:-- h");
    EXPECT_FALSE(w.Power.Value);
    EXPECT_EQ(Panel1(s), "Wertebereich überschritten bzw. Angabe nicht sinnvoll!");
    // Within the power the limits open again.
    w.MoreWatts.SetValue(10);
    w.MoreWattsChanged(ref, 1);
    EXPECT_EQ(w.MoreWatts, (TSpinEdit{-300, 300, 10}));
}

TEST(WhatIfPanel, AFailedRangeShowsThePlaceholders) {
    TWhatIfPanel w;
    w.Weight = {" spart", "3,1 W", 3.1};
    w.ShowRangeFailure();
    EXPECT_EQ(w.Weight.Result.toStdString(), "--,- W");
    EXPECT_EQ(w.Time.Result.toStdString(), "--,- W");
    EXPECT_EQ(w.Power.Result.toStdString(), " --:--:-- h");
    EXPECT_FALSE(w.Weight.Value);
}
