// The zoom arithmetic of the charts: axis pairs, wheel zoom about the pointer
// with its limits, the common range of "opt. Zoom" and the rectangle drag.
#include <gtest/gtest.h>

#include "app/charts/AxisZoom.h"

namespace {

TChartSeries Line(double x0, double x1, double y0, double y1, int n = 11) {
    TChartSeries s;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        s.Add(x0 + t * (x1 - x0), y0 + t * (y1 - y0), Qt::black);
    }
    return s;
}

}  // namespace

TEST(AxisZoomTest, AxisPairsAreSwappedAndWidened) {
    struct TCase {
        double Lower, Upper, WantLower, WantUpper;
    };
    const TCase cases[] = {
        {2, 5, 2, 5},
        {5, 2, 2, 5},                          // swapped
        {3, 3, 3, 3 + 1e-10},                  // no width
        {3, 3 + 1e-12, 3, 3 + 1e-10},          // too narrow
        {-1 + 1e-11, -1, -1, -1 + 1e-10},      // swapped and widened
        {7, 7 + 2e-10, 7, 7 + 2e-10},          // wide enough
    };
    for (const TCase& c : cases) {
        const TValueRange r = AxisPair(c.Lower, c.Upper);
        EXPECT_DOUBLE_EQ(r.Lower, c.WantLower) << c.Lower << " " << c.Upper;
        EXPECT_DOUBLE_EQ(r.Upper, c.WantUpper) << c.Lower << " " << c.Upper;
    }
}

TEST(AxisZoomTest, WheelZoomKeepsThePointerAndStopsAtItsLimits) {
    struct TCase {
        TValueRange Visible;
        double C;
        int Delta;
        double RefLength;
        bool Zooms;
        TValueRange Want;  // the lower bound; the width follows the factor
    };
    // Worked by hand: [10, 20] about 12 by 0.97 gives 12 - 2 * 0.97 = 10.06
    // and 10.06 + 9.7; by 1.03 gives 12 - 2.06 and 9.94 + 10.3.
    const TCase cases[] = {
        {{10, 20}, 12, 120, 100, true, {10.06, 19.76}},
        {{10, 20}, 12, -120, 100, true, {9.94, 20.24}},
        {{10, 20}, 12, 0, 100, true, {10.06, 19.76}},       // a delta of 0 counts as in
        {{10, 10.09}, 10.05, 120, 100, false, {}},          // in below 0.1 km
        {{10, 10.09}, 10.05, -120, 100, true, {9.9985, 0}},  // 10.05 - 0.05 * 1.03
        {{0, 50.5}, 25, -120, 5, false, {}},                // out beyond ten tour lengths
        {{0, 50.5}, 25, 120, 5, true, {0.75, 0}},         // 25 - 25 * 0.97
        {{0, 50}, 0, -120, 5, true, {0, 51.5}},             // exactly ten lengths still zooms out
        {{4, 4}, 4, 120, 5, false, {}},                     // no width
        {{5, 4}, 4, -120, 5, false, {}},
    };
    for (const TCase& c : cases) {
        const auto r = WheelZoomKm(c.Visible, c.C, c.Delta, c.RefLength);
        ASSERT_EQ(r.has_value(), c.Zooms) << c.Visible.Lower << " " << c.Visible.Upper << " " << c.Delta;
        if (!r) continue;
        EXPECT_NEAR(r->Lower, c.Want.Lower, 1e-12);
        const double factor = c.Delta >= 0 ? 0.97 : 1.03;
        EXPECT_NEAR(r->Upper - r->Lower, (c.Visible.Upper - c.Visible.Lower) * factor, 1e-12);
    }
}

TEST(AxisZoomTest, VerticalWheelZoomStopsAtWidthTenAndTenTimesTheValues) {
    // [100, 200] about 150 by 0.97: 150 - 50 * 0.97 = 101.5, width 97.
    auto r = WheelZoomValue({100, 200}, 150, 120, 80);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->Lower, 101.5);
    EXPECT_DOUBLE_EQ(r->Upper, 198.5);
    EXPECT_FALSE(WheelZoomValue({0, 9}, 5, 120, 80)) << "in below a width of 10";
    EXPECT_TRUE(WheelZoomValue({0, 9}, 5, 0, 80)) << "a delta of 0 may go below";
    EXPECT_TRUE(WheelZoomValue({0, 9}, 5, -120, 80));
    EXPECT_FALSE(WheelZoomValue({0, 101}, 5, -120, 10)) << "out beyond ten times the values' span";
    EXPECT_TRUE(WheelZoomValue({0, 100}, 5, -120, 10));
    EXPECT_FALSE(WheelZoomValue({0, 0}, 0, -120, 10));
}

TEST(AxisZoomTest, CommonZoomIntersectsKmAndUnitesAltitudes) {
    TChartSet set;
    set.Series(ctMain, sr::Profile) = Line(0, 10, 300, 400);
    set.Series(ctMain, sr::ProfileAdd1) = Line(2, 12, 250, 380);
    set.Series(ctMain, sr::ProfileAdd2) = Line(-1, 8, 350, 450);
    set.Series(ctMain, sr::ProfileAdd1).Active = false;  // counts all the same

    auto r = CommonZoomRanges(set, 30);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Km, (TValueRange{2, 8}));
    EXPECT_EQ(r->Altitude, (TValueRange{250, 450}));

    r = CommonZoomRanges(set, 20);  // comparison tour 2 not loaded
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Km, (TValueRange{2, 10}));
    EXPECT_EQ(r->Altitude, (TValueRange{250, 400}));

    // Moved beyond the reference: the gap between the tours, bounds swapped.
    set.Series(ctMain, sr::ProfileAdd1) = Line(15, 25, 320, 330);
    r = CommonZoomRanges(set, 20);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Km, (TValueRange{10, 15}));
    EXPECT_EQ(r->Altitude, (TValueRange{300, 400}));

    set.Series(ctMain, sr::Profile).Clear();
    EXPECT_FALSE(CommonZoomRanges(set, 30));
}

TEST(AxisZoomTest, DragRectangleZoomsInOrOutByItsDirection) {
    struct TCase {
        QPoint Press, Release;
        TDragZoom Want;
    };
    const TCase cases[] = {
        {{100, 100}, {200, 180}, TDragZoom::ZoomIn},
        {{100, 100}, {116, 116}, TDragZoom::ZoomIn},  // just large enough
        {{100, 100}, {115, 180}, TDragZoom::None},    // too narrow
        {{100, 100}, {300, 105}, TDragZoom::None},    // too flat
        {{100, 100}, {110, 110}, TDragZoom::None},    // a click
        {{200, 180}, {100, 100}, TDragZoom::Unzoom},  // bottom right to top left
        {{200, 100}, {184, 180}, TDragZoom::Unzoom},  // to the left
        {{100, 180}, {300, 164}, TDragZoom::Unzoom},  // upwards
        {{200, 100}, {190, 180}, TDragZoom::None},    // a little to the left only
    };
    for (const TCase& c : cases)
        EXPECT_EQ(DragZoomOutcome(c.Press, c.Release), c.Want) << c.Press.x() << "," << c.Press.y() << " -> "
                                                             << c.Release.x() << "," << c.Release.y();
}
