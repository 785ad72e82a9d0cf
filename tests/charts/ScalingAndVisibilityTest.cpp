// Axis formats, standard and automatic ranges, visibility rules and the
// stored chart heights.
#include <gtest/gtest.h>

#include "SampleTours.h"
#include "app/charts/ChartLayout.h"
#include "app/charts/ChartScaling.h"
#include "app/charts/ChartVisibility.h"
#include "app/charts/SeriesBuilders.h"

using namespace charttest;

TEST(FormatFloat, AxisFormatsInGermanLocale) {
    const QLocale de(QLocale::German, QLocale::Germany);
    struct Case {
        const char* Format;
        double Value;
        const char* Expected;
    } cases[] = {
        {"000", 80, "080"},
        {"000", 200, "200"},
        {"000", 1234, "1234"},
        {"000.##", 10.5, "010,5"},
        {"000.##", 12.3456, "012,35"},
        {"000.##", 0, "000"},
        {"##0.##", 0, "0"},
        {"##0.##", 3.1, "3,1"},
        {"##0.##", 125.005001, "125,01"},
        {"#,##0.#   ", 1234.56, "1.234,6   "},
        {"#,##0.#   ", -5, "-5   "},
        {"#,##0.#   ", -0.04, "0   "},
        {"#,##0.#   ", 1234567, "1.234.567   "},
        {"000", -20, "-020"},
        // An exact half rounds away from zero, as the label formats always did.
        {"##0.##", 2.125, "2,13"},
        {"#,##0.#   ", 0.25, "0,3   "},
        {"#,##0.#   ", -0.25, "-0,3   "},
        {"000", 2.5, "003"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromLatin1(c.Format), c.Value, de).toStdString(), c.Expected)
            << c.Format << " " << c.Value;
    EXPECT_EQ(FormatFloat(QStringLiteral("##0.##"), 2.5, QLocale::c()).toStdString(), "2.5");
}

TEST(Scaling, StandardRangesComeFromTheOptions) {
    TChartSeriesOptions o;
    EXPECT_EQ(StandardRange(ScaledAxisOf(ctMain), o), (TValueRange{-25, 25}));
    EXPECT_EQ(StandardRange(ScaledAxisOf(ctHR), o), (TValueRange{80, 200}));
    EXPECT_EQ(StandardRange(ScaledAxisOf(ctPower), o), (TValueRange{0, 400}));
    EXPECT_EQ(StandardRange(ScaledAxisOf(ctFitness), o), (TValueRange{10, 50}));
    o.MinPowerAxisValue = 50;
    o.MaxPowerAxisValue = 700;
    EXPECT_EQ(StandardRange(TScaledAxis::Power, o), (TValueRange{50, 700}));
}

// The automatic range covers every point a drawn segment touches, on series
// made by the builders: the hidden point that starts a stretch after a
// dropout counts, a hidden placeholder that no drawn segment reaches does not.
TEST(Scaling, AutomaticRangeCoversEveryPointOfADrawnSegment) {
    TChartSet set;
    THacBase::Sets hrSets;
    const int rates[] = {120, 0, 190, 130, 125};
    for (int i = 0; i < 5; ++i) hrSets.push_back(Set(0.1 * i, 300, 1, true, rates[i], rates[i] != 0));
    const THacBase hr(std::move(hrSets));
    FillHRSeries(hr, set.Background[ctHR], set.Series(ctHR, SlotRef));
    // No segment touches 120 (the one to the dropout is hidden); the
    // segments 190 -> 130 -> 125 are drawn although 190 itself is hidden.
    EXPECT_EQ(AutoRange(set, ctHR, TAxisSide::Left), (TValueRange{125, 190}));

    // The filtered trend puts hidden placeholders at 1 before the first
    // valid heart rate; they must not pull the axis down.
    THacBase::Sets trendSets;
    for (int i = 0; i < 60; ++i) trendSets.push_back(Set(0.1 * i, 300, 1, true, i < 5 ? 0 : 140, i >= 5));
    FillHRTrend(THacBase(std::move(trendSets)), true, set.Background[ctHR], set.Series(ctHR, sr::HRRefTrend));
    set.Series(ctHR, SlotRef).Clear();
    EXPECT_EQ(AutoRange(set, ctHR, TAxisSide::Left), (TValueRange{140, 140}));

    // Inactive series and the other axis do not count; Both counts for either.
    auto& add = set.Series(ctHR, SlotAdd1);
    FillHRSeries(CleanTour(5, 90), set.Background[ctHR], add);
    add.Active = false;
    EXPECT_EQ(AutoRange(set, ctHR, TAxisSide::Left), (TValueRange{140, 140}));
    add.Active = true;
    EXPECT_EQ(AutoRange(set, ctHR, TAxisSide::Right), (TValueRange{90, 140}));

    auto& slope = set.Series(ctMain, sr::SlopeRef);
    slope.Add(0, -4, slope.Color);
    slope.Add(1, 7, slope.Color);
    set.Series(ctMain, sr::Profile).Add(0, 300, Qt::blue);
    EXPECT_EQ(AutoRange(set, ctMain, TAxisSide::Right), (TValueRange{-4, 7}));
    EXPECT_EQ(AutoRange(set, ctMain, TAxisSide::Left), (TValueRange{300, 300}));
    EXPECT_FALSE(AutoRange(set, ctFitness, TAxisSide::Left).has_value());
}

TEST(Scaling, FullKmRangeCoversShiftedComparisonTours) {
    TChartSet set;
    EXPECT_FALSE(FullKmRange(set).has_value());
    set.Series(ctMain, sr::Profile).Add(0, 1, Qt::blue);
    set.Series(ctMain, sr::Profile).Add(40, 1, Qt::blue);
    set.Series(ctMain, sr::ProfileAdd1).Add(-3, 1, Qt::blue);
    set.Series(ctPower, SlotAdd1).Add(55, 1, Qt::blue);
    EXPECT_EQ(FullKmRange(set), (TValueRange{-3, 55}));
}

TEST(Visibility, SwitchesDecideWhichSeriesAreActive) {
    TChartSet set;
    TChartVisibility v;
    v.HR = true;
    v.Power = true;
    v.Fitness = false;
    v.Markers = false;
    v.Slope = false;
    v.Add1Curves = false;
    v.RefTrend = true;
    v.MarkersAdd2 = true;
    ApplyVisibilityRules(set, v);
    struct Row {
        TChartId Chart;
        int Index;
        bool Active;
    } rows[] = {
        {ctMain, sr::Profile, true},       {ctMain, sr::MarkerRef, false},   {ctMain, sr::SlopeRef, false},
        {ctMain, sr::ProfileAdd1, true},   {ctMain, sr::SlopeAdd1, false},   {ctMain, sr::MarkerAdd1, false},
        {ctMain, sr::MarkerAdd2, true},    {ctHR, SlotRef, true},            {ctHR, SlotAdd1, false},
        {ctHR, SlotAdd2, true},            {ctHR, sr::HRRefTrend, true},     {ctPower, SlotAdd1, false},
        {ctPower, sr::PowerRefTrend, true}, {ctFitness, SlotRef, false},     {ctFitness, SlotAdd2, false},
    };
    for (const auto& r : rows)
        EXPECT_EQ(set.Series(r.Chart, r.Index).Active, r.Active) << set.Series(r.Chart, r.Index).Name.toStdString();

    v.RefTrend = false;
    v.Power = false;
    ApplyVisibilityRules(set, v);
    EXPECT_FALSE(set.Series(ctHR, sr::HRRefTrend).Active);
    EXPECT_FALSE(set.Series(ctPower, SlotRef).Active) << "chart switched off";
    EXPECT_TRUE(ChartShown(ctMain, v));
    EXPECT_FALSE(ChartShown(ctPower, v));
}

TEST(Visibility, GridLinesFollowTheOptionAndTheSlopeSwitch) {
    TChartVisibility v;
    v.ShowGridLines = true;
    v.Slope = true;
    EXPECT_EQ(GridLinesFor(v), (TGridLines{true, false, true, true}));
    v.Slope = false;
    EXPECT_EQ(GridLinesFor(v), (TGridLines{true, true, false, true}));
    v.ShowGridLines = false;
    EXPECT_EQ(GridLinesFor(v), (TGridLines{}));
}

TEST(ChartHeights, SwitchingOnTakesFromTheNeighbourSwitchingOffResets) {
    TChartHeights h;  // HR/Power/Fitness 100, inner 205, lower 310
    h.HR = 150;
    ChartSwitchedOn(h, ctHR);
    EXPECT_EQ(h.Inner, 205 - 180);
    h.Power = 120;
    ChartSwitchedOn(h, ctPower);
    EXPECT_EQ(h.Fitness, 100 - 150);
    h.Fitness = 110;
    ChartSwitchedOn(h, ctFitness);
    EXPECT_EQ(h.Power, 120 - 140);
    ChartSwitchedOff(h, ctPower);
    ChartSwitchedOff(h, ctHR);
    EXPECT_EQ(h.Power, 100);
    EXPECT_EQ(h.HR, 100);
    EXPECT_EQ(ResetChartHeightsValues(420), (TChartHeights{420, 100, 100, 100, 200, 300}));
}

// The stack takes the stored heights where the page has room; on a low page
// the lower charts give way in proportion and the profile keeps a third;
// each chart keeps its least height, and a page too low for those scrolls.
TEST(ChartHeights, StackFitsThePage) {
    TChartHeights h;  // HR/Power/Fitness 100, inner 205, lower 310
    const int g = ChartSplitterHeight;
    // Room enough: lower 310 at the bottom, in it inner 205, in that fitness 100.
    EXPECT_EQ(FitChartStack(h, true, true, true, 900),
              (TStackSizes{900 - 310 - g, 310, 310 - 205 - g, 205, 205 - 100 - g, 100, 900}));
    // Nothing below the profile.
    EXPECT_EQ(FitChartStack(h, false, false, false, 500), (TStackSizes{500, 0, 0, 0, 0, 0, 500}));
    // One lower chart fills its container.
    EXPECT_EQ(FitChartStack(h, false, true, false, 900), (TStackSizes{900 - 310 - g, 310, 0, 310, 310, 0, 900}));
    // A low page: 360 px. The profile keeps round(356 / 3) = 119,
    // the lower 237 are shared out, no chart below its least height.
    const TStackSizes low = FitChartStack(h, true, true, true, 360);
    EXPECT_EQ(low.Main, 119);
    EXPECT_EQ(low.Stack, 360);
    EXPECT_EQ(low.Main + g + low.Lower, 360);
    EXPECT_EQ(low.HR + g + low.Inner, low.Lower);
    EXPECT_EQ(low.Power + g + low.Fitness, low.Inner);
    for (int chart : {low.HR, low.Power, low.Fitness}) EXPECT_GE(chart, SqueezedChartHeight);
    // Lower than the least heights (4 * 72 + 3 * 4 = 300): every chart at its
    // least height, the stack scrolls.
    EXPECT_EQ(FitChartStack(h, true, true, true, 200), (TStackSizes{72, 224, 72, 148, 72, 72, 300}));
}

// Least heights of a profile with title and category bar (232 px: a plot area
// of 120) and of lower charts with a plot area of 72 (84 px).
TEST(ChartHeights, LeastHeightsOfTheChartsAndStoredHeightsScaledToThePage) {
    const TChartMinima least{232, 84, 84, 84};
    TChartHeights h;  // HR/Power/Fitness 100, inner 205, lower 310
    // 600 px: the profile round(596 / 3) = 199, but at least 232; the lower
    // container keeps its 310 (room 596 - 232 = 364), the inner 205 of its
    // 306, the effectiveness chart 100 of 201.
    EXPECT_EQ(FitChartStack(h, true, true, true, 600, least), (TStackSizes{286, 310, 101, 205, 101, 100, 600}));
    // Heights stored on a large screen shrink in proportion: the lower
    // container gets the 364 px left, 364 / 880 of the stored heights:
    // inner round(560 * 0.4136) = 232, effectiveness round(250 * 0.4136) = 103.
    TChartHeights large;
    large.HR = 300;
    large.Power = 300;
    large.Fitness = 250;
    large.Inner = 560;
    large.Lower = 880;
    EXPECT_EQ(FitChartStack(large, true, true, true, 600, least), (TStackSizes{232, 364, 128, 232, 125, 103, 600}));
    // 360 px (a laptop page) cannot hold 232 + 3 * 84 + 3 * 4 = 496: the stack
    // is 496 high and scrolls, whatever the stored heights.
    for (const TChartHeights& stored : {h, large})
        EXPECT_EQ(FitChartStack(stored, true, true, true, 360, least), (TStackSizes{232, 260, 84, 172, 84, 84, 496}));
    // Only the profile: at least its own height.
    EXPECT_EQ(FitChartStack(h, false, false, false, 200, least), (TStackSizes{232, 0, 0, 0, 0, 0, 232}));
    // Profile and heart rate on 300 px: 232 + 4 + 84 = 320, scrolls.
    EXPECT_EQ(FitChartStack(h, true, false, false, 300, least), (TStackSizes{232, 84, 84, 0, 0, 0, 320}));
}
