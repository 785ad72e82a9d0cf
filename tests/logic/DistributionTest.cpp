// The cadence, speed and temperature distributions of the visible range:
// bins, counts, smoothing, the preferred value and its title, the hint, the
// race mode's marks and the progression page, worked out by hand.
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "app/slots/Distribution.h"
#include "app/slots/DistributionHighlight.h"
#include "app/slots/DistributionModel.h"
#include "calc/ExtractTURFile.h"
#include "turgen/SteadyRide.h"

namespace {

struct GermanLocale {
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

THacSet Cadence(double v) {
    THacSet s;
    s.dCadence = v;
    return s;
}
THacSet Speed(double v) {
    THacSet s;
    s.dSpeed = v;
    return s;
}
THacSet Temp(double v, bool valid = true) {
    THacSet s;
    s.dTemperature = v;
    s.TempValid = valid;
    return s;
}
THacBase Tour(std::vector<THacSet> sets) { return THacBase(std::move(sets)); }

TDistributionResult Compute(TDistKind kind, const THacBase& ref, const THacBase* add1 = nullptr,
                            TPointSelection selection = {true, TValueRange{0, 120}}) {
    TDistributionRequest r;
    r.Kind = kind;
    r.Tours = {&ref, add1, nullptr};
    r.Selection = selection;
    return ComputeDistributions(r);
}

const TDistPoint* PointAt(const TDistPoints& points, double x) {
    for (const TDistPoint& p : points)
        if (std::fabs(p.X - x) < 1e-9) return &p;
    return nullptr;
}

// Cadences on class borders and out of range. 84.5 and 85.5 go to the even
// neighbours 84 and 86, 119.5 to 120; 121 and -1 have no bin. Counted:
// bin 0, 60, 84, 85 (twice), 86, 120 (twice): 8 data sets, 2 missing.
THacBase CadenceTour() {
    return Tour({Cadence(0), Cadence(84.5), Cadence(85.5), Cadence(85), Cadence(85.2), Cadence(120), Cadence(121),
                 Cadence(-1), Cadence(119.5), Cadence(60.4)});
}

// Speeds: 24.94 rounds to 24.9 (bin 249) like 24.9; 25.0 bin 250, 25.1 bin
// 251, 10.0 bin 100; -1 (no time step) and a value that is no number are
// missing. Highest 25.1 -> 10 * (25 + 2) = 270 bins.
THacBase SpeedTour() {
    return Tour({Speed(24.94), Speed(24.9), Speed(25.0), Speed(25.1), Speed(10.0), Speed(-1),
                 Speed(std::numeric_limits<double>::quiet_NaN())});
}

// Temperatures: -2 is below the bins, 3 not valid; 12.25 (exactly a half
// tenth) goes to the even bin 122, 12.34 to 123. Highest valid 12.3 -> 140
// bins; lowest -2.
THacBase TempTour() {
    return Tour({Temp(-2), Temp(0), Temp(2.5), Temp(2.5), Temp(3, false), Temp(12.34), Temp(12.25)});
}

}  // namespace

TEST(DistributionBins, ValuesOnClassBordersAndUnusableValues) {
    const TBinCounts c = CountBins(TDistKind::Cadence, CadenceTour(), 121);
    EXPECT_EQ(c.Total, 8);
    EXPECT_EQ(c.Missing, 2);
    const struct {
        int Bin, Count;
    } cadence[] = {{0, 1}, {60, 1}, {83, 0}, {84, 1}, {85, 2}, {86, 1}, {119, 0}, {120, 2}};
    for (const auto& e : cadence) EXPECT_EQ(c.Counts[static_cast<size_t>(e.Bin)], e.Count) << "rpm " << e.Bin;

    const TBinCounts s = CountBins(TDistKind::Speed, SpeedTour(), 270);
    EXPECT_EQ(s.Total, 5);
    EXPECT_EQ(s.Missing, 2);
    EXPECT_EQ(s.Counts[249], 2) << "24.94 km/h rounds to 24.9";
    EXPECT_EQ(s.Counts[250], 1);
    EXPECT_EQ(s.Counts[251], 1);
    EXPECT_EQ(s.Counts[100], 1);

    const TBinCounts t = CountBins(TDistKind::Temp, TempTour(), 140);
    EXPECT_EQ(t.Total, 5);
    EXPECT_EQ(t.Missing, 2) << "below 0 °C and not valid";
    EXPECT_EQ(t.Counts[0], 1);
    EXPECT_EQ(t.Counts[25], 2);
    EXPECT_EQ(t.Counts[122], 1) << "12.25 °C goes to the even tenth";
    EXPECT_EQ(t.Counts[123], 1);
}

TEST(DistributionBins, NumberOfBinsFollowsTheHighestValue) {
    const struct {
        TDistKind Kind;
        double Highest;
        int Bins;
    } cases[] = {
        {TDistKind::Cadence, 300, 121},
        {TDistKind::Speed, 25.1, 270},  // 10 * (25 + 2)
        {TDistKind::Speed, 24.5, 260},  // 24.5 rounds to the even 24
        {TDistKind::Speed, 25.5, 280},  // 25.5 rounds to the even 26
        {TDistKind::Temp, 0.4, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(DistributionBinCount(c.Kind, c.Highest), c.Bins) << c.Highest;
    const THacBase speeds = SpeedTour(), temps = TempTour();
    const auto speedSpan = DistributionSpan(TDistKind::Speed, {&speeds, nullptr, nullptr});
    ASSERT_TRUE(speedSpan);
    EXPECT_DOUBLE_EQ(speedSpan->Highest, 25.1);
    const auto tempSpan = DistributionSpan(TDistKind::Temp, {nullptr, &temps, nullptr});
    ASSERT_TRUE(tempSpan);
    EXPECT_DOUBLE_EQ(tempSpan->Highest, 12.3) << "12.34 to one decimal; the invalid 3 °C does not count";
    EXPECT_DOUBLE_EQ(tempSpan->Lowest, -2);
}

TEST(Distribution, CadenceBarsSmoothedWithThePreferredCadence) {
    GermanLocale german;
    const THacBase tour = CadenceTour();
    const TDistributionResult r = Compute(TDistKind::Cadence, tour);
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.BinCount, 121);
    EXPECT_FALSE(r.XRange) << "the cadence axis stays 0 .. 120";
    const TDistPoints& p = r.Points[0];
    ASSERT_EQ(p.size(), 120u) << "a bar for each bin 0 .. 119; 120 rpm is counted but never shown";
    // Bin 85 lies between two non-empty bins: (1 + 2 + 1) / 8 / 3 * 100.
    EXPECT_NEAR(PointAt(p, 85)->Y, 100.0 / 6, 1e-9);
    // Bins 84 and 86 have an empty neighbour and keep their own 1 / 8.
    EXPECT_DOUBLE_EQ(PointAt(p, 84)->Y, 12.5);
    EXPECT_DOUBLE_EQ(PointAt(p, 86)->Y, 12.5);
    EXPECT_DOUBLE_EQ(PointAt(p, 0)->Y, 12.5);
    EXPECT_DOUBLE_EQ(PointAt(p, 60)->Y, 12.5);
    // Bin 119 is empty; its one neighbour 120 is full, the other empty.
    EXPECT_DOUBLE_EQ(PointAt(p, 119)->Y, 0);
    ASSERT_TRUE(r.Preferred);
    EXPECT_DOUBLE_EQ(r.Preferred->X, 85);
    EXPECT_EQ(r.Title.toStdString(), "bevorzugte Trittfrequenz: 85 rpm");
    EXPECT_TRUE(r.Hint.isEmpty());
}

TEST(Distribution, CadenceBarsOnlyInsideTheVisibleAxisAndThePreferredSearchSkipsFivePoints) {
    const THacBase tour = CadenceTour();
    const TDistributionResult zoomed = Compute(TDistKind::Cadence, tour, nullptr, {true, TValueRange{50.5, 90}});
    ASSERT_EQ(zoomed.Points[0].size(), 40u) << "bins 51 .. 90";
    EXPECT_DOUBLE_EQ(zoomed.Points[0].front().X, 51);
    EXPECT_DOUBLE_EQ(zoomed.Points[0].back().X, 90);
    ASSERT_TRUE(zoomed.Preferred);
    EXPECT_DOUBLE_EQ(zoomed.Preferred->X, 85);
    // From 83 on, 85 is the third bar: skipped with the first five, and the
    // bars after it are all empty.
    const TDistributionResult skipped = Compute(TDistKind::Cadence, tour, nullptr, {true, TValueRange{83, 100}});
    EXPECT_FALSE(skipped.Preferred);
    EXPECT_TRUE(skipped.Title.isEmpty()) << "the title is hidden and emptied";
    // "Unzoom": every bin 0 .. 119 whatever the axis shows.
    EXPECT_EQ(Compute(TDistKind::Cadence, tour, nullptr, {true, std::nullopt}).Points[0].size(), 120u);
    // Without smoothing every bin 0 .. 120, each its own share.
    const TDistributionResult raw = Compute(TDistKind::Cadence, tour, nullptr, {false, TValueRange{0, 120}});
    ASSERT_EQ(raw.Points[0].size(), 121u);
    EXPECT_DOUBLE_EQ(PointAt(raw.Points[0], 85)->Y, 25);
    EXPECT_DOUBLE_EQ(PointAt(raw.Points[0], 120)->Y, 25);
}

TEST(Distribution, AllCadencesZeroGiveOneFullBarTheHintAndNoPreferredCadence) {
    const THacBase tour = Tour({Cadence(0), Cadence(0.4), Cadence(-0.5)});  // -0.5 rounds to -0: bin 0
    const TDistributionResult r = Compute(TDistKind::Cadence, tour);
    ASSERT_FALSE(r.Points[0].empty());
    EXPECT_DOUBLE_EQ(r.Points[0].front().Y, 100);
    EXPECT_DOUBLE_EQ(PointAt(r.Points[0], 1)->Y, 0);
    EXPECT_EQ(r.Hint.toStdString(), "Cadencewerte vorhanden? Trittfrequenz aufgezeichnet?");
    EXPECT_FALSE(r.Preferred) << "bars 0 to 4 are not searched";
    EXPECT_TRUE(r.Title.isEmpty());
    // A ride with a cadence has no hint, and equal bars: the first one wins.
    const THacBase even = Tour({Cadence(70), Cadence(70), Cadence(90), Cadence(90)});
    const TDistributionResult e = Compute(TDistKind::Cadence, even);
    EXPECT_TRUE(e.Hint.isEmpty());
    ASSERT_TRUE(e.Preferred);
    EXPECT_DOUBLE_EQ(e.Preferred->X, 70);
}

TEST(Distribution, SpeedPointsOnlyForSharesAboveZero) {
    GermanLocale german;
    const THacBase tour = SpeedTour();
    const TDistributionResult r = Compute(TDistKind::Speed, tour);
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.BinCount, 270);
    ASSERT_TRUE(r.XRange);
    EXPECT_EQ(*r.XRange, (TValueRange{0, 25.1}));
    // 10.0 and 24.9 have empty neighbours: 1 / 5 and 2 / 5; 25.0 lies
    // between two non-empty bins: (2 + 1 + 1) / 5 / 3; 25.1 keeps 1 / 5.
    const TDistPoints expected = {{10.0, 20}, {24.9, 40}, {25.0, 400.0 / 15}, {25.1, 20}};
    ASSERT_EQ(r.Points[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(r.Points[0][i].X, expected[i].X, 1e-9) << i;
        EXPECT_NEAR(r.Points[0][i].Y, expected[i].Y, 1e-9) << i;
    }
    EXPECT_EQ(r.Title.toStdString(), "bevorzugte Geschwindigkeit: 24,9 km/h");
    EXPECT_TRUE(r.Hint.isEmpty());
    // A preferred share above the left axis grows it to [smallest share, share + 1].
    EXPECT_EQ(GrownLeftAxis(r, {0, 30}), (TValueRange{20, 41}));
    EXPECT_FALSE(GrownLeftAxis(r, {0, 50}));
}

TEST(Distribution, TemperatureFromValidValuesWithAnAxisThreeDegreesBelowTheLowest) {
    GermanLocale german;
    const THacBase tour = TempTour();
    const TDistributionResult r = Compute(TDistKind::Temp, tour);
    ASSERT_TRUE(r.Computed);
    EXPECT_EQ(r.BinCount, 140);
    ASSERT_TRUE(r.XRange);
    EXPECT_DOUBLE_EQ(r.XRange->Lower, -5);
    EXPECT_DOUBLE_EQ(r.XRange->Upper, 12.3);
    const TDistPoints expected = {{0.0, 20}, {2.5, 40}, {12.2, 20}, {12.3, 20}};
    ASSERT_EQ(r.Points[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(r.Points[0][i].X, expected[i].X, 1e-9) << i;
        EXPECT_NEAR(r.Points[0][i].Y, expected[i].Y, 1e-9) << i;
    }
    EXPECT_EQ(r.Title.toStdString(), "größtenteils 2,5 °C");
}

TEST(Distribution, AWinterRangeAtOrBelowZeroShowsNothing) {
    const THacBase winter = Tour({Temp(-3), Temp(0), Temp(-1), Temp(25, false)});
    const TDistributionResult r = Compute(TDistKind::Temp, winter);
    EXPECT_FALSE(r.Computed);
    EXPECT_FALSE(r.XRange) << "the bottom axis stays";
    EXPECT_TRUE(r.Points[0].empty());
    EXPECT_EQ(r.Title.toStdString(), "am häufigsten: --,- °C");
    // The bins follow the highest value of all loaded slots.
    const THacBase summer = Tour({Temp(21.5), Temp(22)});
    const TDistributionResult both = Compute(TDistKind::Temp, winter, &summer);
    ASSERT_TRUE(both.Computed);
    EXPECT_EQ(both.BinCount, 10 * (22 + 2));
    // Of the winter tour only 0 °C has a bin: one data set, 100 %.
    EXPECT_EQ(both.Counts[0].Total, 1);
    EXPECT_EQ(both.Counts[0].Missing, 3);
    EXPECT_EQ(both.Points[0], (TDistPoints{{0, 100}}));
    EXPECT_EQ(both.Points[1].size(), 2u);
    EXPECT_DOUBLE_EQ(both.XRange->Lower, -6) << "3 below the winter tour's -3";
}

// Steady rides at 25 km/h, which does not divide into 10-m steps: the
// device counts 130 or 140 m per 20 s, 23.4 or 25.2 km/h. 140 m steps make
// up 88.9 % (130 + 10 p = 138.9), whatever the recording interval: the
// shares count data sets, and a 5-s tour has four times as many of them.
class DistributionIntervals : public ::testing::TestWithParam<int> {};

TEST_P(DistributionIntervals, SharesOfASteadyRideAreTheSameAtEveryInterval) {
    GermanLocale german;
    const int interval = GetParam();
    THacBase hac;
    TTourInfo info;
    TBikerInfo rider;
    ExtractTURData(turgen::BuildTurFile(turgen::MakeSteadyRide(interval, 25.0, 0)), hac, info, rider, false,
                   TCalcSettings{});
    ASSERT_GT(hac.size(), 3600u / static_cast<size_t>(interval) / 2);
    const TDistributionResult speed = Compute(TDistKind::Speed, hac);
    ASSERT_TRUE(speed.Computed);
    const TDistPoint* fast = PointAt(speed.Points[0], 25.2);
    const TDistPoint* slow = PointAt(speed.Points[0], 23.4);
    ASSERT_TRUE(fast && slow) << interval;
    EXPECT_NEAR(fast->Y, 88.9, 1.0) << interval;
    EXPECT_NEAR(slow->Y, 11.1, 1.0) << interval;
    EXPECT_EQ(speed.Title.toStdString(), "bevorzugte Geschwindigkeit: 25,2 km/h");
    // Cadence 85 all the way: one full bar.
    const TDistributionResult cadence = Compute(TDistKind::Cadence, hac);
    ASSERT_TRUE(cadence.Preferred);
    EXPECT_DOUBLE_EQ(cadence.Preferred->X, 85);
    EXPECT_NEAR(cadence.Preferred->Y, 100, 1e-9);
    EXPECT_EQ(cadence.Counts[0].Total, static_cast<int>(hac.size()));
}

INSTANTIATE_TEST_SUITE_P(Intervals, DistributionIntervals, ::testing::Values(1, 5, 20));

TEST(DistributionTexts, CursorTextsOfBothPages) {
    GermanLocale german;
    const TDistributionTraits& c = DistributionTraits(TDistKind::Cadence);
    const TDistributionTraits& s = DistributionTraits(TDistKind::Speed);
    const TDistributionTraits& t = DistributionTraits(TDistKind::Temp);
    EXPECT_EQ(DistCursorText(c, 85.4, 16.66).toStdString(), "X: 85 rpm     Y: 16,7 %");
    EXPECT_EQ(DistCursorText(s, 24.94, 40).toStdString(), "X: 24,9 km/h     Y: 40,0 %");
    EXPECT_EQ(DistCursorText(t, 2.5, 40).toStdString(), "X: 2,5 °C     Y: 40,0 %");
    EXPECT_EQ(ProgressionCursorText(c, 12.345, 85.4).toStdString(), "X: 12,35 km     Y: 85 rpm");
    EXPECT_EQ(ProgressionCursorText(s, 1, 25.24).toStdString(), "X: 1,00 km     Y: 25,2 km/h");
    EXPECT_EQ(ProgressionCursorText(t, 0.5, -1.24).toStdString(), "X: 0,50 km     Y: -1,2 °C");
}

TEST(DistributionHighlight, MarksTheCurrentValueUntilItChangesAndResets) {
    const THacBase tour = SpeedTour();
    const TDistributionResult r = Compute(TDistKind::Speed, tour);
    TDistributionHighlight h;
    const QColor black(0, 0, 0), white(255, 255, 255);
    EXPECT_TRUE(h.Highlight(TDistKind::Speed, 0, 24.94, r.Points[0])) << "24.94 marks the point at 24.9";
    EXPECT_EQ(h.Last(0), 24.9);
    EXPECT_EQ(h.PointColour(0, 24.9), white);
    EXPECT_EQ(h.PointColour(0, 25.0), black);
    EXPECT_FALSE(h.Highlight(TDistKind::Speed, 0, 24.9, r.Points[0])) << "the same value again";
    EXPECT_FALSE(h.Highlight(TDistKind::Speed, 0, 30, r.Points[0])) << "beyond the points";
    EXPECT_FALSE(h.Highlight(TDistKind::Speed, 0, -1, r.Points[0])) << "no current sample";
    EXPECT_EQ(h.Last(0), 24.9);
    EXPECT_TRUE(h.Highlight(TDistKind::Speed, 0, 25.04, r.Points[0]));
    EXPECT_EQ(h.PointColour(0, 24.9), black) << "the last value gets its colour back";
    EXPECT_EQ(h.PointColour(0, 25.0), white);
    EXPECT_TRUE(h.Highlight(TDistKind::Speed, 1, 10, r.Points[0]));
    EXPECT_EQ(h.PointColour(1, 10), QColor(255, 255, 0)) << "comparison tour 1 in yellow";
    EXPECT_EQ(h.PointColour(1, 25.0), QColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(h.Active());
    h.Reset();
    EXPECT_FALSE(h.Active());
    EXPECT_FALSE(h.Last(0));
    EXPECT_EQ(h.PointColour(0, 25.0), black);
    EXPECT_EQ(h.PointColour(1, 10), QColor(0xFF, 0x80, 0x00));
    // Cadence compares whole rpm: 85.4 marks bar 85, in aqua for tour 2.
    const THacBase cadence = CadenceTour();
    const TDistributionResult c = Compute(TDistKind::Cadence, cadence);
    EXPECT_TRUE(h.Highlight(TDistKind::Cadence, 2, 85.4, c.Points[0]));
    EXPECT_EQ(h.PointColour(2, 85), QColor(0, 255, 255));
}

TEST(DistributionModel, ALowerLoadStateDropsTheRemovedSlotsAndMovesShiftTheProgression) {
    THacBase a = Tour({Cadence(80), Cadence(-5), Cadence(90)});
    a[0].dDistance = 0;
    a[1].dDistance = 0.1;
    a[2].dDistance = 0.25;
    const THacBase b = Tour({Cadence(60), Cadence(61)});
    const THacBase c = Tour({Cadence(100)});
    TDistributionModel m(TDistKind::Cadence);
    m.SetVisible(30, {&a, &b, &c});
    m.FillProgression({&a, &b, &c}, {0, 1.5, 0});
    EXPECT_TRUE(m.Compute({true, TValueRange{0, 120}}));
    EXPECT_FALSE(m.Compute({true, TValueRange{0, 120}})) << "the same shares again";
    EXPECT_TRUE(m.Compute({true, TValueRange{0, 95}})) << "fewer bars";
    EXPECT_TRUE(m.Compute({true, TValueRange{0, 120}}));
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(m.Result().Points[static_cast<size_t>(slot)].empty()) << slot;
    // The cadence progression: max(0, cadence) at km + shift.
    EXPECT_EQ(m.Progression(0), (TProgressionSeries{{0, 0.1, 0.25}, {80, 0, 90}}));
    EXPECT_EQ(m.Progression(1).X, (std::vector<double>{1.5, 1.5}));
    m.ShiftProgression(0, 0.5);
    ASSERT_EQ(m.Progression(0).X.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(m.Progression(0).X[i], a[i].dDistance + 0.5, 1e-12);
    EXPECT_TRUE(m.HighlightValue(2, 100));

    m.SetLoadState(10);
    EXPECT_TRUE(m.Result().Points[1].empty());
    EXPECT_TRUE(m.Result().Points[2].empty());
    EXPECT_TRUE(m.Progression(1).X.empty());
    EXPECT_FALSE(m.Result().Points[0].empty());
    EXPECT_FALSE(m.HighlightValue(2, 100)) << "the slot is no longer loaded";
    m.Compute({true, TValueRange{0, 120}});
    EXPECT_TRUE(m.Result().Points[1].empty()) << "its samples are gone too";
}
