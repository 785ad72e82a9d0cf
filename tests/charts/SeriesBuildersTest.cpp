// The series of the four charts, checked point by point on small hand-built
// tours: x, y, colour (gaps), the order of the series, zone colours,
// effectiveness values, trend lines and marker labels.
#include <gtest/gtest.h>

#include <limits>

#include "SampleTours.h"
#include "app/charts/SeriesBuilders.h"

using namespace charttest;

namespace {

// White stands for the background, and a point in this colour is hidden. The colour of a point
// belongs to the segment that leads to it, so a hidden point makes a gap before itself and still
// serves as the start of the next drawn segment.
const QColor White(Qt::white);
const QColor FitColour(0xFF, 0x00, 0xFF);
const QColor HRAdd1Colour(0xFF, 0x80, 0x00);

// One expected point. The colour is compared as strictly as the position, because it alone says
// whether the segment up to the point can be seen.
struct TExpected {
    double X, Y;
    QColor Color;
};

// Compares a whole series in order. The size is asserted first, since the loop indexes both
// vectors by the expected length; a failed ASSERT leaves only this helper, and the calling test
// goes on. EXPECT_DOUBLE_EQ allows a difference of 4 units in the last place, so expected values
// written as 0.1 * 9 or 10.0 / 3 match, but a real difference in the arithmetic does not.
void ExpectPoints(const TChartSeries& s, const std::vector<TExpected>& expected) {
    ASSERT_EQ(s.Points.size(), expected.size()) << s.Name.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(s.Name.toStdString() + " point " + std::to_string(i));
        EXPECT_DOUBLE_EQ(s.Points[i].X, expected[i].X);
        EXPECT_DOUBLE_EQ(s.Points[i].Y, expected[i].Y);
        EXPECT_EQ(s.Points[i].Color, expected[i].Color) << s.Points[i].Color.name().toStdString();
    }
}

// The zones of maximum 190 and resting pulse 60 (pulse formula).
THRZones Zones190() { return THRZones{{125, 138}, {138, 158}, {158, 164}, {164, 177}, {177, 190}}; }

}  // namespace

// --- heart-rate zone colours ---------------------------------------------

struct TZoneCase {
    int HeartRate;
    QRgb Colour;
    const char* Why;
};

// Each zone is split at the middle of its bounds, and the upper half is tested before the lower.
// With SB at 177..190 the middle is 183.5, so 184 is the first whole rate of the upper half and
// 183 the last of the lower. In the same way EB at 164..177 has its middle at 170.5, which parts
// 171 from 170. Zones that share a bound depend on the highest zone being tested first: 177 is
// both the end of EB and the start of SB.
TEST(HRZoneColour, UpperHalfFirstAndTheRulesInOrder) {
    const TZoneCase cases[] = {
        {191, 0xCC0000, "above SB"},
        {190, 0xD70000, "SB upper (184..190)"},
        {184, 0xD70000, "SB middle belongs to the upper half"},
        {183, 0xFF0000, "SB lower"},
        {177, 0xFF0000, "shared bound of EB and SB goes to SB, tested first"},
        {176, 0xE99A30, "EB upper (171..177)"},
        {171, 0xE99A30, "EB middle"},
        {170, 0xF4C817, "EB lower"},
        {162, 0xC2E403, "GA2 upper (161..164)"},
        {160, 0x00CC00, "GA2 lower"},
        {150, 0x029D40, "GA1 upper (148..158)"},
        {140, 0x028268, "GA1 lower"},
        {135, 0x0186A3, "KB upper (132..138)"},
        {126, 0x0404FF, "KB lower"},
        {124, 0x0000AE, "below KB"},
    };
    // rgb() carries an alpha of 0xFF in the top byte; the mask drops it so that the table can hold
    // plain RGB values.
    for (const auto& c : cases)
        EXPECT_EQ(HRZoneColour(c.HeartRate, Zones190()).rgb() & 0xFFFFFF, c.Colour) << c.HeartRate << " " << c.Why;
}

TEST(HRZoneColour, BetweenZonesAboveByteRangeAndNegative) {
    // These zones leave holes: 125 is above the end of KB and below the start of GA1. The last
    // zone reaches past 255 on purpose. By plain numbers 280 would lie in its upper half,
    // 245..300, yet it must get the colour for rates between zones, and it is not above SB either,
    // because that zone ends at 300.
    const THRZones gaps{{100, 120}, {130, 140}, {150, 160}, {170, 180}, {190, 300}};
    EXPECT_EQ(HRZoneColour(125, gaps), QColor(0x00, 0x00, 0x75)) << "between KB and GA1";
    EXPECT_EQ(HRZoneColour(280, gaps), QColor(0x00, 0x00, 0x75)) << "above 255 lies in no half";
    EXPECT_EQ(HRZoneColour(250, gaps), QColor(0xD7, 0x00, 0x00)) << "SB upper half (245..300), within 0..255";
    // The lowest default zone starts at 0, so only a negative rate can lie below it; -5 and 0 test
    // the two sides of that bound.
    const THRZones fromZero = DefaultHRZones();
    EXPECT_EQ(HRZoneColour(-5, fromZero), QColor(0x00, 0x00, 0xAE)) << "negative: below KB";
    EXPECT_EQ(HRZoneColour(0, fromZero), QColor(0x04, 0x04, 0xFF)) << "KB lower half starts at 0";
}

// Equal pulses are the border case: the rider has no reserve that could be divided into zones. The
// default zones share no bounds, unlike those of Zones190: the first ends at 141 and the second
// starts at 142, so no whole heart rate falls between two of them.
TEST(HRZones, ImplausibleRiderGivesTheDefaultZones) {
    TChartSeriesOptions o;
    o.ZoneMaxPulse = 150;
    o.ZoneRestPulse = 150;  // rest not below max
    EXPECT_EQ(ComputeHRZones(o), DefaultHRZones());
    EXPECT_EQ(DefaultHRZones(), (THRZones{{0, 141}, {142, 156}, {157, 170}, {171, 180}, {181, 200}}));
}

// --- effectiveness ---------------------------------------------------------

TEST(Effectiveness, CleanWindowGivesPowerPerWeightPerHeartRateLoad) {
    // Heart rate 150 with 200/50: reserve share 200/3 % per set, 11 sets;
    // Pges 200 W per set, weight 85 kg: 1000 * 2200 / 85 / (2200 / 3).
    const THacBase hac = CleanTour(20);
    // A value needs 8 data sets on either side. With 20 sets that leaves indices 8 to 11: index 8
    // reaches back to set 0, index 11 reaches forward to set 19, and 7 and 12 would each run over
    // an end. The sums take only the 11 sets from i - 5 to i + 5, which gives 1000 * 2200 / 85 /
    // 733.33 = 35.29.
    double v = 0;
    ASSERT_EQ(EffectivenessValue(hac, 8, 200, 50, 85, v), TEffectivenessResult::Value);
    EXPECT_NEAR(v, 3000.0 / 85.0, 1e-12);
    EXPECT_EQ(EffectivenessValue(hac, 7, 200, 50, 85, v), TEffectivenessResult::Failed) << "first 8 sets";
    EXPECT_EQ(EffectivenessValue(hac, 12, 200, 50, 85, v), TEffectivenessResult::Failed) << "last 8 sets";
}

// Failed and NotPositive must stay apart, because the series treats them differently: a failure
// closes the drawn stretch, while a load of zero only leaves out the point. Heart rate 150 with
// resting pulse 150 gives a load of exactly 0 and so NotPositive; a maximum equal to the resting
// pulse leaves nothing to divide by and fails.
TEST(Effectiveness, EveryUncleanWindowOrArithmeticFailureHasNoValue) {
    struct Case {
        const char* Why;
        // A plain function pointer is enough, since none of the lambdas in the table captures
        // anything. The cases that only change the rider's numbers leave the tour as it is.
        void (*Spoil)(THacBase&);
        int HRmax, HRrest, Weight;
        TEffectivenessResult Expected;
    } cases[] = {
        {"invalid slope at the window edge", [](THacBase& h) { h[18].SlopeValid = false; }, 200, 50, 85,
         TEffectivenessResult::Failed},
        {"descent", [](THacBase& h) { h[2].dSlope = -0.1; }, 200, 50, 85, TEffectivenessResult::Failed},
        {"invalid heart rate", [](THacBase& h) { h[10].HRValid = false; }, 200, 50, 85,
         TEffectivenessResult::Failed},
        {"no heart-rate reserve", [](THacBase&) {}, 150, 150, 85, TEffectivenessResult::Failed},
        {"weight 0", [](THacBase&) {}, 200, 50, 0, TEffectivenessResult::Failed},
        {"heart rate at rest: load 0", [](THacBase&) {}, 200, 150, 85, TEffectivenessResult::NotPositive},
        {"slope 0 is no descent", [](THacBase& h) { h[2].dSlope = 0; }, 200, 50, 85, TEffectivenessResult::Value},
        // The difference of the widest pulses fits no 32-bit integer.
        {"widest pulse range", [](THacBase&) {}, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::min(), 85, TEffectivenessResult::Value},
    };
    // With 21 sets, index 10 is the exact middle and its window runs from set 2 to set 18. The
    // slopes are spoiled at these two outermost sets, so a window narrower by one set would miss
    // them and the case would fail. In the widest pulse range the heart rate of 150 lies near the
    // middle of the reserve, about 50 %, so the load is positive and a value results.
    for (const auto& c : cases) {
        // Spoil changes the tour in place, so each case needs a fresh one.
        THacBase hac = CleanTour(21);
        c.Spoil(hac);
        double v = -1;
        EXPECT_EQ(EffectivenessValue(hac, 10, c.HRmax, c.HRrest, c.Weight, v), c.Expected) << c.Why;
    }
}

TEST(Effectiveness, SeriesDrawsStretchesAndClosesThemWithOneHiddenPoint) {
    TChartSet set;
    const THacBase hac = CleanTour(20);
    // The rider and the material together weigh 75 + 10 = 85 kg, the weight in the expected value
    // below. No chart is wished for here, yet the effectiveness series is filled and its message
    // hidden: the wishes govern the switches, not the calculation.
    const auto result = BuildRefSeries(set, hac, TourInfo("T", "A", "B"), Biker(75, 10), {}, 200, 50, {});
    EXPECT_TRUE(result.AnyFitnessValue);
    const double v = 3000.0 / 85.0;
    // Sets 8..11 have values; the first of a stretch is hidden; set 12 fails
    // and closes the stretch at the last value; 13.. add nothing.
    ExpectPoints(set.Series(ctFitness, SlotRef), {{0.8, v, White},
                                                  {0.1 * 9, v, FitColour},
                                                  {0.1 * 10, v, FitColour},
                                                  {0.1 * 11, v, FitColour},
                                                  {0.1 * 12, v, White}});
    // A single computed value is enough to hide the message.
    EXPECT_FALSE(set.Titles[ctFitness].Visible);
}

TEST(Effectiveness, LoadNotAboveZeroSkipsTheSetWithoutClosingTheStretch) {
    // Sets 9..19 at resting pulse: the inner window of set 14 has load 0,
    // every other set of 8..20 keeps a positive load.
    THacBase hac = CleanTour(29);
    // Set 14 is the only one whose inner window, 9..19, lies wholly at the resting pulse. The
    // window of set 13 is 8..18 and still holds set 8 at 150, and that of set 15 still holds set
    // 20, so both keep a small positive load.
    for (int i = 9; i <= 19; ++i) hac[static_cast<size_t>(i)].HeartRate = 50;
    TChartSet set;
    // With 29 sets the values run from 8 to 20, and 21 is the first of the last 8 sets, which
    // fail. That makes 13 values less the one at set 14, plus the hidden closing point: 13 points
    // again.
    BuildRefSeries(set, hac, TourInfo("T", "A", "B"), Biker(75, 10), {}, 200, 50, {});
    const auto& pts = set.Series(ctFitness, SlotRef).Points;
    // Values for 8..20 except 14 (load 0: no point, stretch stays drawn).
    ASSERT_EQ(pts.size(), 13u);
    for (const auto& p : pts) EXPECT_NE(p.X, hac[14].dDistance);
    EXPECT_EQ(pts[0].Color, White);
    // The drawn points run on without a break, so the line goes straight from set 13 to set 15.
    for (size_t k = 1; k < 12; ++k) EXPECT_EQ(pts[k].Color, FitColour) << k;
    EXPECT_EQ(pts[12].Color, White) << "set 21 closes the stretch";
    EXPECT_DOUBLE_EQ(pts[12].X, hac[21].dDistance);
    // The closing point takes its x from the failing set and its y from the last value, so the
    // hidden segment is level and adds no new height to the series.
    EXPECT_DOUBLE_EQ(pts[12].Y, pts[11].Y);
}

// Of 16 sets the first 8 and the last 8 are all of them, so no index is left with a full window.
// 17 is the least number that gives a value, at index 8.
TEST(Effectiveness, ShortTourHasNoValueAndKeepsTheMessage) {
    TChartSet set;
    const auto result = BuildRefSeries(set, CleanTour(16), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {});
    EXPECT_FALSE(result.AnyFitnessValue);
    EXPECT_TRUE(set.Series(ctFitness, SlotRef).IsEmpty());
    EXPECT_TRUE(set.Titles[ctFitness].Visible);
    EXPECT_EQ(set.Titles[ctFitness].Text, QString::fromUtf8("Keine Werte berechenbar"));
}

// --- heart rate -------------------------------------------------------------

TEST(HeartRateSeries, ZoneColoursAndGapsPointByPoint) {
    // valid, valid, invalid, valid (after a gap), valid, invalid, single valid, invalid
    const int hr[] = {130, 160, 0, 175, 186, 0, 150, 0};
    // The validity is given apart from the rates, since it is this flag that decides about gaps.
    // The single valid set near the end shows that one valid value between two invalid ones draws
    // nothing: its own point is hidden as the first after a gap, and the next is hidden as
    // invalid.
    const bool ok[] = {true, true, false, true, true, false, true, false};
    THacBase::Sets sets;
    for (int i = 0; i < 8; ++i) sets.push_back(Set(i * 0.5, 100, 0, true, hr[i], ok[i]));
    const THacBase hac(std::move(sets));
    TChartSeries s;
    // The result tells whether anything was drawn. One pair of neighbouring valid sets is enough
    // for that, here sets 3 and 4 as well as 0 and 1.
    EXPECT_TRUE(FillHRZoneSeries(hac, Zones190(), White, s));
    ExpectPoints(s, {{0.0, 130, QColor(0x04, 0x04, 0xFF)},  // KB lower; set 0 counts as after a valid one
                     {0.5, 160, QColor(0x00, 0xCC, 0x00)},  // GA2 lower
                     {1.0, 160, White},                     // invalid: last heart rate, hidden
                     {1.5, 175, White},                     // first valid after a gap: hidden
                     {2.0, 186, QColor(0xD7, 0x00, 0x00)},  // SB upper
                     {2.5, 186, White},
                     {3.0, 150, White},  // a single valid heart rate is never drawn
                     {3.5, 150, White}});
}

TEST(HeartRateSeries, NoTwoConsecutiveValidValuesReportsAndSwitchesTheReferenceOff) {
    // Both valid rates stand alone between dropouts. The tour does have heart rates, but no
    // segment joins two of them, so for the chart it counts as having none.
    const int hr[] = {0, 140, 0, 150, 0};
    THacBase::Sets sets;
    for (int i = 0; i < 5; ++i) sets.push_back(Set(i, 100, 0, true, hr[i], hr[i] != 0));
    const THacBase hac(std::move(sets));

    TChartSet set;
    const auto ref = BuildRefSeries(set, hac, TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {true, true});
    EXPECT_FALSE(ref.AnyHRDrawn);
    // The switches have three states: true turns a chart on, false turns it off, and an empty
    // optional leaves it as the user has it. Comparing with an optional that holds false tells
    // "turn off" from "leave alone".
    EXPECT_EQ(ref.ShowHR, std::optional<bool>(false));
    EXPECT_EQ(ref.ShowFitness, std::optional<bool>(false));
    EXPECT_TRUE(set.Titles[ctHR].Visible);
    EXPECT_EQ(set.Titles[ctHR].Text, QString::fromUtf8("Keine gültigen Pulswerte verfügbar"));

    // A comparison tour shows the message but leaves the chart as it is.
    TChartSet set2;
    // The two wishes are for the heart-rate chart and the effectiveness chart, in this order. The
    // message depends on the first one, so it appears here although no switch is set.
    const auto add = BuildAddSeries(set2, SlotAdd1, hac, TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {true, false});
    EXPECT_FALSE(add.ShowHR.has_value());
    EXPECT_FALSE(add.ShowFitness.has_value()) << "the effectiveness chart is not wanted";
    EXPECT_TRUE(set2.Titles[ctHR].Visible);

    // Not wanted: nothing is switched and no message shown.
    TChartSet set3;
    const auto quiet = BuildRefSeries(set3, hac, TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {false, false});
    EXPECT_FALSE(quiet.ShowHR.has_value());
    EXPECT_FALSE(set3.Titles[ctHR].Visible);
}

TEST(HeartRateSeries, DrawableValuesSwitchTheWantedChartsOn) {
    TChartSet set;
    // Five sets are too few for any effectiveness value, and still that chart is switched on: its
    // switch follows the drawable heart rates, not the values that can be computed.
    const auto r = BuildRefSeries(set, CleanTour(5), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {true, true});
    EXPECT_TRUE(r.AnyHRDrawn);
    EXPECT_EQ(r.ShowHR, std::optional<bool>(true));
    EXPECT_EQ(r.ShowFitness, std::optional<bool>(true));
    EXPECT_FALSE(set.Titles[ctHR].Visible);
}

// The window is centred and shrinks towards both ends, with a half width e = min(i, n - 1 - i,
// 40). Only the valid rates in it are added and counted. Set 3 is itself invalid but gets a mean
// from its neighbours and is drawn, so the trend bridges short dropouts. A gap arises only where
// the whole window has no valid rate, as at both ends, where it is a single set.
TEST(HeartRateTrend, CentredAverageOfValidValuesWithGaps) {
    const int hr[] = {0, 100, 110, 0, 130, 140, 0};
    THacBase::Sets sets;
    for (int i = 0; i < 7; ++i) sets.push_back(Set(i, 100, 0, true, hr[i], hr[i] != 0));
    const THacBase hac(std::move(sets));
    TChartSeries s;
    s.Color = Qt::black;
    FillHRTrend(hac, false, White, s);
    ExpectPoints(s, {{0, 0, White},                                  // e 0, invalid: A 0
                     {1, 105, White},                                // 0..2 -> (100+110)/2, first drawn point
                     {2, (100 + 110 + 130) / 3.0, Qt::black},        // 0..4
                     {3, (100 + 110 + 130 + 140) / 4.0, Qt::black},  // 0..6
                     {4, (110 + 130 + 140) / 3.0, Qt::black},        // 2..6
                     {5, 135, Qt::black},                            // 4..6
                     {6, 135, White}});                              // e 0, invalid
    EXPECT_TRUE(s.IsTrend);

    // Filtered view: the sets before the first valid one are hidden at 1.
    FillHRTrend(hac, true, White, s);
    // Seven points after the second call on the same series: filling replaces the old points
    // instead of adding to them.
    ASSERT_EQ(s.Points.size(), 7u);
    EXPECT_DOUBLE_EQ(s.Points[0].Y, 1.0);
    EXPECT_EQ(s.Points[0].Color, White);
    EXPECT_DOUBLE_EQ(s.Points[1].Y, 105);
    EXPECT_EQ(s.Points[1].Color, White);
}

TEST(Trends, HalfWindowIsCappedAt40) {
    // Values j*j: the centred mean over i-e..i+e is i*i + e(e+1)/3.
    THacBase::Sets sets;
    // Squares tell the window's width from its result: a constant or a straight line would give
    // the same mean for every half width. At set 50 the cap of 40 gives 2500 + 40 * 41 / 3 =
    // 3046.67; without it, 50 sets on each side would give 3350. The largest value, 10000, still
    // fits the 16-bit heart rate.
    for (int j = 0; j < 101; ++j) sets.push_back(Set(j, 0, 0, true, j * j, true, j * j, 0, 0));
    const THacBase hac(std::move(sets));
    TChartSeries hr, power;
    FillHRTrend(hac, false, White, hr);
    FillPowerTrend(hac, power);
    for (int i : {0, 3, 40, 50, 97, 100}) {
        // The nearer end or the cap sets the half width. Set 97 has only 3 sets after it, so its
        // mean is 9409 + 3 * 4 / 3 = 9413.
        const int e = std::min({i, 100 - i, 40});
        const double mean = i * i + e * (e + 1) / 3.0;
        EXPECT_NEAR(hr.Points[static_cast<size_t>(i)].Y, i == 0 ? 0 : mean, 1e-9) << i;
        EXPECT_NEAR(power.Points[static_cast<size_t>(i)].Y, mean, 1e-9) << i;
    }
}

TEST(PowerSeries, NegativePowerIsZeroAndTheTrendClipsNegativeSums) {
    THacBase::Sets sets;
    // With 10 and 5 added, the totals are -285, 115, -35, 35 and 55. The curve sets each negative
    // total to 0. The trend averages the signed totals and clips only the mean: at set 1 the sum
    // of -205 gives 0, where totals clipped beforehand would give 115 / 3 = 38.33.
    const double climb[] = {-300, 100, -50, 20, 40};
    for (int i = 0; i < 5; ++i) sets.push_back(Set(i, 0, 0, true, 100, true, climb[i], 10, 5));
    const THacBase hac(std::move(sets));
    TChartSeries plain, trend;
    plain.Color = trend.Color = QColor(0, 0x80, 0);
    FillPowerSeries(hac, plain);
    FillPowerTrend(hac, trend);
    ExpectPoints(plain, {{0, 0, plain.Color}, {1, 115, plain.Color}, {2, 0, plain.Color},
                         {3, 35, plain.Color}, {4, 55, plain.Color}});
    ExpectPoints(trend, {{0, 0, plain.Color},                      // -285 -> 0
                         {1, 0, plain.Color},                      // -285 + 115 - 35 < 0
                         {2, 0, plain.Color},                      // -115 -> 0
                         {3, (-35 + 35 + 55) / 3.0, plain.Color},
                         {4, 55, plain.Color}});
}

// --- slopes --------------------------------------------------------------------

// A run of untrusted slopes takes the slope between the trusted data sets on
// either side when they lie more than 100 m apart; otherwise, and where a
// side is missing, it repeats the last trusted slope (before any, the first
// data set's).
TEST(ChartSlopes, UntrustedRunsAreBridgedOrHeld) {
    // The recorded slope of an untrusted set is mostly 99 or -99, a value that none of the
    // expected results contains, so a use of it shows at once.
    struct TSample {
        double Km;
        int Altitude;
        double Slope;
        bool Trusted;
    };
    // Bridging takes the altitudes and distances of the nearest trusted set on each side and gives
    // one slope to the whole run; the altitudes inside the run do not count. In doubles 1.1 - 1.0
    // comes out slightly above 0.1, so the case at exactly 100 m would also fail if the bare
    // difference in km were compared with 0.1; bridging would then give -10 % instead of 2.
    const struct {
        const char* Name;
        std::vector<TSample> Samples;
        std::vector<double> Expected;
    } cases[] = {
        // A stop at a top: three untrusted sets on the descent between the
        // climb at 1.2 km (1921 m) and the descent at 2.0 km (1863 m):
        // (1863 - 1921) m / 800 m = -7.25 %.
        {"a descent after a stop at the top",
         {{1.0, 1913, 5, true}, {1.2, 1921, 4, true}, {1.4, 1911, 99, false}, {1.6, 1892, 99, false},
          {1.8, 1878, -99, false}, {2.0, 1863, -8, true}},
         {5, 4, -7.25, -7.25, -7.25, -8}},
        // Neighbours 125 m apart: (503 - 498) m / 125 m = 4 %.
        {"one untrusted set 125 m wide", {{0, 500, 1, true}, {0.25, 498, -1, true}, {0.3125, 530, 3, false},
                                          {0.375, 503, 2, true}}, {1, -1, 4, 2}},
        {"neighbours 60 m apart hold", {{0, 500, 2, true}, {0.03, 501, 3, true}, {0.06, 503, 99, false},
                                        {0.09, 500, -4, true}}, {2, 3, 3, -4}},
        {"neighbours exactly 100 m apart hold", {{1.0, 600, 2, true}, {1.05, 602, 9, false},
                                                 {1.1, 590, -1, true}}, {2, 2, -1}},
        {"an untrusted start repeats the first set's slope", {{0, 400, 7, false}, {0.2, 410, 99, false},
                                                              {0.4, 420, 5, true}}, {7, 7, 5}},
        {"an untrusted end repeats the last trusted slope", {{0, 400, 3, true}, {0.2, 410, 99, false},
                                                             {0.4, 380, -9, false}}, {3, 3, 3}},
        // (420 - 400) / 400 m = 5 %, then (390 - 430) / 300 m = -13.33 %.
        {"two runs, each between its own neighbours",
         {{0, 400, 1, true}, {0.2, 410, 99, false}, {0.4, 420, 6, true}, {0.6, 430, 2, true},
          {0.7, 425, 99, false}, {0.8, 400, 99, false}, {0.9, 390, -2, true}},
         {1, 5, 6, 2, -40 / 3.0, -40 / 3.0, -2}},
        {"no trusted slope at all", {{0, 400, -3, false}, {0.5, 450, 99, false}}, {-3, -3}},
        {"no data set", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        THacBase::Sets sets;
        for (const TSample& s : c.Samples) sets.push_back(Set(s.Km, s.Altitude, s.Slope, s.Trusted, 120, true));
        const THacBase hac(std::move(sets));
        const std::vector<double> slopes = ChartSlopes(hac);
        // Asserted, because the loop below reads both vectors by one index. The case without data
        // sets expects an empty result here and an empty curve further down.
        ASSERT_EQ(slopes.size(), c.Expected.size());
        for (size_t i = 0; i < slopes.size(); ++i) EXPECT_NEAR(slopes[i], c.Expected[i], 1e-9) << "data set " << i;
        // The slope curves draw exactly these values, in the series colour.
        TChartSet set;
        BuildRefSeries(set, hac, TourInfo("Pass", "Tal", "Gipfel"), Biker(), {}, 200, 50, {});
        const TChartSeries& curve = set.Series(ctMain, sr::SlopeRef);
        ASSERT_EQ(curve.Points.size(), c.Expected.size());
        for (size_t i = 0; i < slopes.size(); ++i) {
            EXPECT_NEAR(curve.Points[i].Y, c.Expected[i], 1e-9) << "point " << i;
            // Every point has the series colour, also those of untrusted sets: slopes are
            // replaced, never hidden.
            EXPECT_EQ(curve.Points[i].Color, curve.Color);
        }
    }
}

// --- whole slots -------------------------------------------------------------

TEST(RefSeries, ProfileMarkersSlopeAndPowerPointByPoint) {
    THacBase::Sets sets = {
        Set(0.0, 200, 2.0, true, 120, true, 50, 20, 10),
        Set(0.1, 202, 9.0, false, 121, true, -200, 20, 10),
        Set(0.2, 205, 3.0, true, 122, true, 80, 20, 10),
        Set(0.3, 204, -1.0, true, 123, true, 0, 20, 10),
    };
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "c" of the next part would become part of the escape. The name in the tour info below
    // needs no split, since "l" is no hex digit.
    sets[1].MarkerText = "Br\xFC" "cke;erste Rast";  // Windows-1252 ü
    // The marker lies between two data sets, with a distance and an altitude of its own. The
    // expected point at 0.13 km and 203.5 m shows that these are used and not those of the set
    // that carries it.
    sets[1].dMarkerDistance = 0.13;
    sets[1].dMarkerAltitude = 203.5;
    sets[2].MarkerText = "ohne Trennzeichen";
    sets[2].dMarkerDistance = 0.2;
    sets[2].dMarkerAltitude = 205;
    const THacBase hac(std::move(sets));
    TChartSet set;
    BuildRefSeries(set, hac, TourInfo("Runde", "K\xF6ln", "Bonn"), Biker(), {}, 200, 50, {});

    const QColor purple(0x80, 0x00, 0xFF), brown(0x80, 0x40, 0x00), green(0x00, 0x80, 0x00);
    ExpectPoints(set.Series(ctMain, sr::Profile), {{0.0, 200, purple}, {0.1, 202, purple}, {0.2, 205, purple},
                                                   {0.3, 204, purple}});
    // An untrusted slope between trusted ones 200 m apart takes theirs:
    // (205 - 200) m / 200 m = 2.5 %; slopes have no gaps.
    ExpectPoints(set.Series(ctMain, sr::SlopeRef), {{0.0, 2, brown}, {0.1, 2.5, brown}, {0.2, 3, brown},
                                                    {0.3, -1, brown}});
    ExpectPoints(set.Series(ctPower, SlotRef), {{0.0, 80, green}, {0.1, 0, green}, {0.2, 110, green},
                                                {0.3, 30, green}});
    const auto& markers = set.Series(ctMain, sr::MarkerRef).Points;
    // In km order, as the marker list's rows: start, markers, finish.
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0].Label, QString::fromUtf8("Köln"));
    EXPECT_DOUBLE_EQ(markers[0].X, 0.0);
    EXPECT_DOUBLE_EQ(markers[0].Y, 200);
    EXPECT_EQ(markers[1].Label, QString::fromUtf8("Brücke"));
    EXPECT_DOUBLE_EQ(markers[1].X, 0.13);
    EXPECT_DOUBLE_EQ(markers[1].Y, 203.5);
    // The label is the part of the text before the first semicolon. Without one the label is
    // empty, but the point stays.
    EXPECT_EQ(markers[2].Label, QString()) << "no ';': empty label";
    EXPECT_EQ(markers[3].Label, QString::fromUtf8("Bonn"));
    EXPECT_DOUBLE_EQ(markers[3].X, 0.3);
    EXPECT_DOUBLE_EQ(markers[3].Y, 204);
    // One point per data set in the index-addressed series.
    EXPECT_EQ(set.Series(ctHR, SlotRef).Points.size(), 4u);
    EXPECT_EQ(set.Series(ctHR, sr::HRRefTrend).Points.size(), 4u);
    EXPECT_EQ(set.Series(ctPower, sr::PowerRefTrend).Points.size(), 4u);
}

TEST(RefSeries, LoadingTheReferenceClearsEveryComparisonSeries) {
    TChartSet set;
    BuildAddSeries(set, SlotAdd2, CleanTour(30), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {});
    // Makes sure that there is something to clear; with empty comparison series from the start,
    // the loop below would prove nothing.
    EXPECT_FALSE(set.Series(ctMain, sr::ProfileAdd2).IsEmpty());
    BuildRefSeries(set, CleanTour(5), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {});
    for (int c = 0; c < ChartCount; ++c)
        for (const auto& s : set.Charts[c])
            if (s.Slot != SlotRef) {
                EXPECT_TRUE(s.IsEmpty()) << s.Name.toStdString();
            }
}

TEST(RefSeries, EmptyTourGivesEmptySeriesAndNoStartOrEndMarker) {
    TChartSet set;
    // The tour info still names a start and an end place. Their markers take position and altitude
    // from the first and the last data set, so without any set neither can be placed.
    const auto r = BuildRefSeries(set, THacBase(), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {true, true});
    for (const auto& chart : set.Charts)
        for (const auto& s : chart) EXPECT_TRUE(s.IsEmpty()) << s.Name.toStdString();
    EXPECT_FALSE(r.AnyHRDrawn);
}

TEST(AddSeries, TrendSwitchesChooseTrendOrPlainCurvesInTheSlotColour) {
    const THacBase hac = CleanTour(30, 140);
    struct Case {
        // A comparison tour is drawn as a trend only if both options are on; either one alone
        // leaves the plain curves.
        bool RefTrend, AddTrend, ExpectTrend;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        TChartSet set;
        TChartSeriesOptions o;
        o.RefTrendLines = c.RefTrend;
        o.AddTrendLines = c.AddTrend;
        BuildAddSeries(set, SlotAdd1, hac, TourInfo("T", "A", "B"), Biker(), o, 200, 50, {});
        const auto& hr = set.Series(ctHR, SlotAdd1);
        const auto& power = set.Series(ctPower, SlotAdd1);
        EXPECT_EQ(hr.IsTrend, c.ExpectTrend) << c.RefTrend << c.AddTrend;
        EXPECT_EQ(power.IsTrend, c.ExpectTrend);
        ASSERT_EQ(hr.Points.size(), 30u);
        // Plain: every valid set after a valid one drawn; trend: the first
        // point opens the stretch hidden.
        EXPECT_EQ(hr.Points[0].Color, c.ExpectTrend ? White : HRAdd1Colour);
        // In both forms the second point is drawn at 140: the plain curve takes the rate itself,
        // the trend the mean of sets 0 to 2, which are all equal.
        EXPECT_EQ(hr.Points[1].Color, HRAdd1Colour);
        EXPECT_DOUBLE_EQ(hr.Points[1].Y, 140);
        EXPECT_EQ(power.Points[0].Color, HRAdd1Colour);
        EXPECT_DOUBLE_EQ(power.Points[0].Y, 200);
        // No reference series are touched.
        EXPECT_TRUE(set.Series(ctMain, sr::Profile).IsEmpty());
        EXPECT_EQ(set.Series(ctMain, sr::ProfileAdd1).Points.size(), 30u);
        // 30 sets less 8 at each end leave 14 values, and the hidden closing point makes 15. The
        // trend options do not change this series.
        EXPECT_EQ(set.Series(ctFitness, SlotAdd1).Points.size(), 30u - 16u + 1u);
    }
}

TEST(AddSeries, ComparisonValueHidesTheEffectivenessMessage) {
    TChartSet set;
    // The reference comes first, because loading it clears the comparison series. Its 10 sets are
    // too few for a value, so the message appears and the comparison tour has something to hide.
    BuildRefSeries(set, CleanTour(10), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {});
    ASSERT_TRUE(set.Titles[ctFitness].Visible);
    BuildAddSeries(set, SlotAdd1, CleanTour(30), TourInfo("T", "A", "B"), Biker(), {}, 200, 50, {});
    EXPECT_FALSE(set.Titles[ctFitness].Visible);
}

TEST(FilteredView, CheckedWhenAnInvalidHeartRateLiesInTheVisibleRange) {
    THacBase hac = CleanTour(10);  // km 0 .. 0.9
    EXPECT_FALSE(FilteredHRViewChecked(hac, 0, 0, 1));
    // The visible range is held against the distance plus the shift. With a shift of 2.0 the
    // invalid set moves from 0.7 to 2.7 km and lies within 2.6..2.8. A tour without data sets has
    // nothing invalid to find and gives false.
    hac[7].HRValid = false;  // km 0.7
    EXPECT_TRUE(FilteredHRViewChecked(hac, 0, 0.6, 0.8));
    EXPECT_FALSE(FilteredHRViewChecked(hac, 0, 0.0, 0.6));
    EXPECT_TRUE(FilteredHRViewChecked(hac, 2.0, 2.6, 2.8)) << "the shift moves the data set";
    EXPECT_FALSE(FilteredHRViewChecked(THacBase(), 0, 0, 1));
}

TEST(Shift, OffsetIsTheFirstPointMinusTheFirstDataSet) {
    const THacBase hac = CleanTour(5);
    TChartSeries s;
    EXPECT_DOUBLE_EQ(SeriesShiftOffset(s, hac), 0) << "empty series";
    FillPowerSeries(hac, s);
    // The shift is kept nowhere but in the points: ShiftSeries moves each x, and SeriesShiftOffset
    // reads the amount back from the first one. That needs a point and a data set to compare, so a
    // lack of either gives 0.
    ShiftSeries(s, 1.25);
    EXPECT_DOUBLE_EQ(SeriesShiftOffset(s, hac), 1.25);
    EXPECT_DOUBLE_EQ(s.Points[4].X, 0.4 + 1.25);
    EXPECT_DOUBLE_EQ(SeriesShiftOffset(s, THacBase()), 0) << "no data sets";
}

TEST(SeriesOrder, FixedIndicesNamesKindsColoursAndWidths) {
    const TChartSet set;
    // The indices are written as numbers, not as the named constants, so that a change in the
    // order of the series shows up here even if the constants move along with it.
    struct Row {
        TChartId Chart;
        int Index;
        const char* Name;
        TSeriesKind Kind;
        QRgb Colour;
        int Width;
        TAxisSide Axis;
    } rows[] = {
        {ctMain, 0, "srProfile", TSeriesKind::Area, 0x8000FF, 1, TAxisSide::Left},
        {ctMain, 1, "srMarkerRef", TSeriesKind::LabelledPoints, 0xFFFF80, 1, TAxisSide::Left},
        {ctMain, 2, "srSlopeRef", TSeriesKind::Line, 0x804000, 2, TAxisSide::Right},
        {ctMain, 3, "srProfileAdd1", TSeriesKind::FastLine, 0xADA001, 2, TAxisSide::Left},
        {ctMain, 4, "srMarkerAdd1", TSeriesKind::LabelledPoints, 0xF4A717, 1, TAxisSide::Left},
        {ctMain, 5, "srSlopeAdd1", TSeriesKind::Line, 0xFF8000, 1, TAxisSide::Right},
        {ctMain, 6, "srProfileAdd2", TSeriesKind::FastLine, 0x5699BA, 2, TAxisSide::Left},
        {ctMain, 7, "srMarkerAdd2", TSeriesKind::LabelledPoints, 0x0000FF, 1, TAxisSide::Left},
        {ctMain, 8, "srSlopeAdd2", TSeriesKind::Line, 0x0000FF, 1, TAxisSide::Right},
        {ctMain, 9, "srMarkerInfosRef", TSeriesKind::LabelledPoints, 0xB7005B, 1, TAxisSide::Left},
        {ctMain, 11, "srMarkerInfosAdd2", TSeriesKind::LabelledPoints, 0xB7005B, 1, TAxisSide::Left},
        {ctHR, 0, "srHRRef", TSeriesKind::Line, 0x000000, 2, TAxisSide::Both},
        {ctHR, 1, "srHRAdd1", TSeriesKind::Line, 0xFF8000, 1, TAxisSide::Both},
        {ctHR, 2, "srHRAdd2", TSeriesKind::Line, 0x0000FF, 1, TAxisSide::Both},
        {ctHR, 3, "srHRRefTrend", TSeriesKind::Line, 0x000000, 2, TAxisSide::Both},
        {ctPower, 0, "srPowerRef", TSeriesKind::FastLine, 0x008000, 2, TAxisSide::Both},
        {ctPower, 1, "srPowerAdd1", TSeriesKind::FastLine, 0xFF8000, 1, TAxisSide::Both},
        {ctPower, 3, "srPowerRefTrend", TSeriesKind::FastLine, 0x000000, 2, TAxisSide::Both},
        {ctFitness, 0, "srFitRef", TSeriesKind::Line, 0xFF00FF, 2, TAxisSide::Both},
        {ctFitness, 2, "srFitAdd2", TSeriesKind::Line, 0x0000FF, 1, TAxisSide::Both},
    };
    // The table leaves out some series, such as index 10 of the main chart, so the sizes are
    // checked too: they catch a series added or dropped that no row names.
    EXPECT_EQ(set.Charts[ctMain].size(), 12u);
    EXPECT_EQ(set.Charts[ctHR].size(), 4u);
    EXPECT_EQ(set.Charts[ctPower].size(), 4u);
    EXPECT_EQ(set.Charts[ctFitness].size(), 3u);
    for (const auto& r : rows) {
        const auto& s = set.Series(r.Chart, r.Index);
        EXPECT_EQ(s.Name.toStdString(), r.Name);
        EXPECT_EQ(s.Kind, r.Kind) << r.Name;
        EXPECT_EQ(s.Color.rgb() & 0xFFFFFF, r.Colour) << r.Name;
        EXPECT_EQ(s.PenWidth, r.Width) << r.Name;
        EXPECT_EQ(s.Axis, r.Axis) << r.Name;
    }
    EXPECT_EQ(set.Series(ctMain, sr::MarkerRef).ArrowColor, QColor(0x80, 0x80, 0x00));
    EXPECT_EQ(set.Series(ctMain, sr::MarkerAdd2).LabelTextColor, QColor(Qt::white));
    EXPECT_FALSE(set.Series(ctMain, sr::MarkerAdd1).Active) << "off by default";
}

// Titles and switches follow all tours on screen together.
TEST(FollowShownTours, TitlesAndSwitchesFollowEveryTourOnScreen) {
    using O = TSlotChartOutcome;
    const QString noHR = QString::fromUtf8(NoHRValuesTitle), noFit = QString::fromUtf8(NoFitnessValuesTitle);
    // Each case gives one outcome per slot and what must follow from all of them together. One
    // tour with heart rates is enough to hide the messages and switch both charts on, whichever
    // slot it is in; the charts go off only when no tour on screen has any. A slot left at its
    // default outcome has no say, so an empty slot never brings up a message.
    struct Case {
        const char* what;
        std::array<O, SlotCount> outcomes;
        bool hrTitle, showHR, showFitness, fitnessTitle;
    };
    const Case cases[] = {
        {"reference with heart rates", {O{true, true, true}, O{}, O{}}, false, true, true, false},
        {"reference without", {O{true, false, false}, O{}, O{}}, true, false, false, true},
        {"damaged comparison beside a good reference", {O{true, true, true}, O{true, false, false}, O{}},
         false, true, true, false},
        {"comparison with heart rates beside a reference without", {O{true, false, false}, O{true, true, true}, O{}},
         false, true, true, false},
        {"neither has heart rates", {O{true, false, false}, O{true, false, false}, O{}}, true, false, false, true},
        {"a trend comparison has no rules", {O{true, false, false}, O{false, false, false}, O{}}, true, false, false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TChartSet set;
        const TSlotSeriesResult r = FollowShownTours(set, c.outcomes, THRChartWishes{true, true});
        EXPECT_EQ(set.Titles[ctHR].Visible, c.hrTitle);
        if (c.hrTitle) {
            EXPECT_EQ(set.Titles[ctHR].Text, noHR);
        }
        // With both wishes set, the switches must hold a value in every case, false included.
        EXPECT_EQ(r.ShowHR, std::optional<bool>(c.showHR));
        EXPECT_EQ(r.ShowFitness, std::optional<bool>(c.showFitness));
        EXPECT_EQ(set.Titles[ctFitness].Visible, c.fitnessTitle);
        if (c.fitnessTitle) {
            EXPECT_EQ(set.Titles[ctFitness].Text, noFit);
        }
    }
    // Without the user's wish the switches are left alone.
    TChartSet set;
    // The same outcome as in the second case, which switched both charts off; only the wishes
    // differ, so the empty switches come from them alone.
    const TSlotSeriesResult r = FollowShownTours(set, {O{true, false, false}, O{}, O{}}, THRChartWishes{});
    EXPECT_FALSE(r.ShowHR.has_value());
    EXPECT_FALSE(r.ShowFitness.has_value());
}
