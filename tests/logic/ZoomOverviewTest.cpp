// The zoom window's rules: when the overview is wanted, where the frame of
// the visible range lies in it, and how dragging the frame moves the range.
#include <gtest/gtest.h>

#include "app/charts/ZoomOverview.h"

namespace {

// A profile from 0 to 50 km between 200 and 1000 m, and its slope curve on
// the right axis (its values must not count as altitudes).
TChartSet FiftyKilometres() {
    TChartSet set;
    TChartSeries& profile = set.Series(ctMain, sr::Profile);
    TChartSeries& slope = set.Series(ctMain, sr::SlopeRef);
    for (int i = 0; i <= 50; ++i) {
        profile.Add(i, 200 + 16 * i, Qt::black);
        slope.Add(i, i % 2 ? 5000 : -5000, Qt::black);
    }
    return set;
}

}  // namespace

// A tenth of the largest km (5 km) and of the largest altitude (100 m) may
// be cut off either end before the overview is wanted.
TEST(ZoomOverview, WantedOnceMoreThanATenthIsCutOff) {
    const TChartSet set = FiftyKilometres();
    const struct {
        TValueRange Km, Altitude;
        bool Wanted;
    } cases[] = {
        {{0, 50}, {0, 1200}, false},   {{4.9, 50}, {0, 1200}, false}, {{5.1, 50}, {0, 1200}, true},
        {{0, 45.1}, {0, 1200}, false}, {{0, 44.9}, {0, 1200}, true},  {{0, 50}, {299, 1200}, false},
        {{0, 50}, {301, 1200}, true},  {{0, 50}, {0, 901}, false},    {{0, 50}, {0, 899}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomOverviewWanted(set, c.Km, c.Altitude), c.Wanted)
            << c.Km.Lower << ".." << c.Km.Upper << " km, " << c.Altitude.Lower << ".." << c.Altitude.Upper << " m";
    EXPECT_FALSE(ZoomOverviewWanted(TChartSet{}, {10, 20}, {0, 100})) << "no tour, no overview";
}

TEST(ZoomOverview, TheFrameIsClippedWithOpenSidesAndKeepsTenPixels) {
    const QSize extent(212, 115);
    const struct {
        const char* Name;
        QPointF A, B;
        QRect Rect;
        int Open;
    } cases[] = {
        {"inside, corners in any order", {120, 90}, {40, 20}, QRect(40, 20, 80, 70), 0},
        {"wider and higher than the overview", {-30, -5}, {250, 130}, QRect(0, 0, 212, 115),
         FrameOpenLeft | FrameOpenTop | FrameOpenRight | FrameOpenBottom},
        {"cut at the left", {-20, 30}, {60, 80}, QRect(0, 30, 60, 50), FrameOpenLeft},
        {"a side near the far edge stays 10 px inside", {208, 30}, {240, 80}, QRect(202, 30, 10, 50),
         FrameOpenRight},
        {"a thin range keeps 10 px", {100, 40}, {103, 41}, QRect(100, 40, 10, 10), 0},
    };
    for (const auto& c : cases) {
        const TFramePlace place = PlaceZoomFrame(c.A, c.B, extent);
        EXPECT_EQ(place.Rect, c.Rect) << c.Name;
        EXPECT_EQ(place.OpenSides, c.Open) << c.Name;
    }
}

// One pixel is 0.1 km across and 10 m down.
TEST(ZoomOverview, DraggingMovesTheRangeByTheFramesWayUntilItLeavesTheOverview) {
    const auto x = [](int px) { return px * 0.1; };
    const auto y = [](int py) { return 1000 - py * 10.0; };
    const QSize overview(212, 133);
    const TZoomRect start{10, 800, 20, 600};
    TFrameDrag drag;
    // The first move after a placement only takes its position.
    EXPECT_FALSE(drag.MoveTo({50, 20}, overview, start, x, y).Rect);
    const auto moved = drag.MoveTo({60, 25}, overview, start, x, y);
    ASSERT_TRUE(moved.Rect);
    EXPECT_FALSE(moved.Hide);
    EXPECT_NEAR(moved.Rect->X1, 11, 1e-9);
    EXPECT_NEAR(moved.Rect->X2, 21, 1e-9);
    EXPECT_NEAR(moved.Rect->Y1, 750, 1e-9);
    EXPECT_NEAR(moved.Rect->Y2, 550, 1e-9);
    // Three pixels outside are still a drag, four are not.
    EXPECT_FALSE(drag.MoveTo({-3, 25}, overview, *moved.Rect, x, y).Hide);
    EXPECT_TRUE(drag.MoveTo({-4, 25}, overview, *moved.Rect, x, y).Hide);
    EXPECT_TRUE(drag.MoveTo({60, 137}, overview, *moved.Rect, x, y).Hide);
    drag.Reset();
    EXPECT_FALSE(drag.MoveTo({70, 30}, overview, start, x, y).Rect);
}
