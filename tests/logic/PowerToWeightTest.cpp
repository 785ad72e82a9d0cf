// Power to weight: the value of each rider, its gauge and scale, and the
// race mode's current value around the position reached.
#include <gtest/gtest.h>

#include "app/slots/PowerToWeight.h"

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

TBikerInfo Rider(int Weight, int Material, std::string Last = "Muster", std::string First = "Max") {
    TBikerInfo b;
    b.BikerWeight = static_cast<uint8_t>(Weight);
    b.MaterialWeight = static_cast<uint8_t>(Material);
    b.LastName = std::move(Last);
    b.FirstName = std::move(First);
    return b;
}

// Data sets 0.1 km apart whose total power is 10 W times their index.
THacBase Powers(int Count) {
    THacBase::Sets sets;
    for (int i = 0; i < Count; ++i) {
        THacSet s;
        s.dDistance = 0.1 * i;
        s.dPowerClimb = 6.0 * i;
        s.dPowerAir = 3.0 * i;
        s.dPowerRoll = 1.0 * i;
        sets.push_back(s);
    }
    return THacBase(std::move(sets));
}

}  // namespace

TEST(PowerToWeight, ValueAndGaugeOfARider) {
    const struct {
        int Weight, Material;
        uint8_t RelatedTo;
        double Power;
        int ExpectedWeight;
        double Value;
        const char* Text;
        int Position;
    } cases[] = {
        // 200 W / 80 kg = 2.5 W/kg: position 250 + 10.
        {70, 10, 1, 200, 80, 2.5, "2,5", 260},
        // 200 W / 70 kg = 2.857...: shown as 2,9; position 285.7 -> 286, + 10.
        {70, 10, 0, 200, 70, 200.0 / 70, "2,9", 296},
        // No weight: 0.
        {0, 0, 0, 200, 0, 0, "0,0", 10},
        // Rider and material beyond a byte: 255 kg.
        {200, 100, 1, 255, 255, 1.0, "1,0", 110},
    };
    for (const auto& c : cases) {
        const int weight = WKgWeight(Rider(c.Weight, c.Material), c.RelatedTo);
        EXPECT_EQ(weight, c.ExpectedWeight) << c.Weight << "+" << c.Material;
        const double value = WKgValue(c.Power, weight);
        EXPECT_NEAR(value, c.Value, 1e-12);
        EXPECT_EQ(WKgValueText(value, German).toStdString(), c.Text);
        EXPECT_EQ(WKgGaugePosition(value), c.Position);
    }
    EXPECT_EQ(WKgGaugeMax(7), 700);
    EXPECT_EQ(WKgGaugeMax(2), 200);
    // Halves of the hundredfold value go to the even neighbour.
    EXPECT_EQ(WKgGaugePosition(0.125), 22);
    EXPECT_EQ(WKgGaugePosition(0.375), 48);
}

TEST(PowerToWeight, NamesAndPowerLabel) {
    EXPECT_EQ(WKgRiderName(Rider(70, 10)), "Muster Max");
    EXPECT_EQ(WKgRiderName(Rider(70, 10, "", "  ")), "<n.a.>");
    EXPECT_EQ(WKgRiderName(Rider(70, 10, "K\xFChn", "")), "Kühn ") << "only both blank is <n.a.>";
    EXPECT_EQ(WKgPowerLabel(199.6, German), "-P: 200 W");
}

TEST(PowerToWeight, TheScaleBelowTheGauges) {
    // 246 px over 7 W/kg: a whole W/kg every 246 div 7 = 35 px, half ticks at 17.
    const std::vector<TWKgScaleMark> seven = WKgScaleMarks(246, 7);
    ASSERT_EQ(seven.size(), 15u);
    EXPECT_EQ(seven[0], (TWKgScaleMark{0, 6, "0", ""}));
    EXPECT_EQ(seven[1], (TWKgScaleMark{17, 4, "", ""}));
    EXPECT_EQ(seven[6], (TWKgScaleMark{105, 6, "3", "Hobby"}));
    EXPECT_EQ(seven[12], (TWKgScaleMark{210, 6, "6", "Profi"}));
    EXPECT_EQ(seven[14], (TWKgScaleMark{245, 6, "7", ""}));
    // 2 W/kg: ticks 0, 1, 2 only, neither "Hobby" nor "Profi".
    const std::vector<TWKgScaleMark> two = WKgScaleMarks(246, 2);
    ASSERT_EQ(two.size(), 5u);
    for (const TWKgScaleMark& m : two) EXPECT_TRUE(m.Class.isEmpty()) << m.X;
    EXPECT_EQ(two[4], (TWKgScaleMark{246, 6, "2", ""}));
    EXPECT_TRUE(WKgScaleMarks(246, 0).empty()) << "no scale without a maximum";
}

TEST(PowerToWeight, TheRaceValueAroundThePositionReached) {
    const THacBase p = Powers(20);  // 0.0 .. 1.9 km, 0 .. 190 W
    // Nearest to 1.02 km is set 10: sets 5..15, mean 100 W; 50 kg: 2 W/kg.
    EXPECT_DOUBLE_EQ(WKgAtPosition(p, 1.02, 50), 2.0);
    // Set 2: only two sets before it, so 0..4, mean 20 W.
    EXPECT_DOUBLE_EQ(WKgAtPosition(p, 0.2, 50), 0.4);
    // The last set stands alone: 190 W.
    EXPECT_DOUBLE_EQ(WKgAtPosition(p, 5.0, 50), 3.8);
    // Half way between sets 3 and 4 the lower one counts: 1..5, 30 W.
    EXPECT_DOUBLE_EQ(WKgAtPosition(p, 0.35, 10), 3.0);
    EXPECT_EQ(WKgAtPosition(p, 1.0, 0), 0) << "no weight";
    EXPECT_EQ(WKgAtPosition(THacBase(), 1.0, 50), 0) << "no data sets";

    // The bar: 3.5 of 7 W/kg on 246 px is 123 px; at most the gauge's width.
    EXPECT_EQ(WKgRaceBarLength(3.5, 246, 7), 123);
    EXPECT_EQ(WKgRaceBarLength(2.0, 246, 7), 70);  // 70.29
    EXPECT_EQ(WKgRaceBarLength(12, 246, 7), 246);
    EXPECT_EQ(WKgRaceBarLength(2.0, 246, 0), 0);
}

namespace {

class WKgEvaluationTest : public ::testing::Test {
protected:
    TWKgEvaluation e;
    THacBase samples = Powers(20);
    void SetUp() override {
        QLocale::setDefault(German);
        e.SetLoadState(30);
        TTourInfo t;
        t.dAvePower = 200;
        e.SetSlotData(0, samples, t, Rider(70, 10));
        t.dAvePower = 150;
        e.SetSlotData(1, samples, t, Rider(50, 0));
        e.SetSlotData(2, samples, t, Rider(0, 0));
    }
};

}  // namespace

TEST_F(WKgEvaluationTest, EveryLoadedRiderWithTheOptionsWeightBasis) {
    e.Compute();
    EXPECT_EQ(e.Slot(0).ValueText, "2,5");  // 200 / 80
    EXPECT_EQ(e.Slot(1).ValueText, "3,0");  // 150 / 50
    EXPECT_EQ(e.Slot(2).ValueText, "0,0");
    TOptions o;
    o.WKgRelatedTo = 0;
    e.SetOptions(o);
    e.Compute();
    EXPECT_EQ(e.Slot(0).ValueText, "2,9");  // 200 / 70
    e.SetLoadState(10);
    EXPECT_EQ(e.Slot(2).ValueText, "-,-") << "the dropped slot starts over";
    EXPECT_EQ(e.Slot(2).Samples.size(), 0u);
}

TEST_F(WKgEvaluationTest, RaceModeShowsTheCurrentValueAndGivesTheAverageBack) {
    e.Compute();
    EXPECT_FALSE(e.RacePosition(0, 1.0)) << "not in race mode";
    e.EnterRaceMode();
    EXPECT_EQ(e.Slot(0).SavedText, "2,5");
    // Set 12: sets 7..17, 120 W / 80 kg = 1.5.
    ASSERT_TRUE(e.RacePosition(0, 1.2));
    EXPECT_DOUBLE_EQ(e.Slot(0).RaceValue, 1.5);
    EXPECT_EQ(e.Slot(0).ValueText, "1,5");
    EXPECT_FALSE(e.RacePosition(0, 1.2)) << "the same position again";
    // A refresh meanwhile renews the average behind the race value.
    TOptions o;
    o.WKgRelatedTo = 0;
    e.SetOptions(o);
    e.Compute();
    EXPECT_EQ(e.Slot(0).SavedText, "2,9");
    EXPECT_EQ(e.Slot(0).ValueText, "1,5");
    e.LeaveRaceMode();
    EXPECT_EQ(e.Slot(0).ValueText, "2,9");
    EXPECT_EQ(e.Slot(0).SavedText, "-,-");
    EXPECT_FALSE(e.Slot(0).RaceDrawn);
    // Entering again forgets the last positions.
    e.EnterRaceMode();
    EXPECT_TRUE(e.RacePosition(0, 1.2));
}
