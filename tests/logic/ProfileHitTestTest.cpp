// Which profile curve a press in the profile chart grabs.
#include <gtest/gtest.h>

#include "app/charts/ProfileHitTest.h"

namespace {

// 1000 x 500 px from (0, 0): 0..10 km, 0..500 m; pixel row 499 is 0 m.
const TPlotGeometry G{QRect(0, 0, 1000, 500), {0, 10}, {0, 500}, {0, 1}};

void Flat(TChartSeries& s, double altitude) {
    s.Clear();
    for (int i = 0; i <= 1000; ++i) s.Add(0.01 * i, altitude, Qt::black);
}

}  // namespace

TEST(ProfileHitTest, ComparisonLinesWinOverTheReferenceArea) {
    TChartSet set;
    Flat(set.Series(ctMain, sr::Profile), 200);      // outline at pixel row 299
    Flat(set.Series(ctMain, sr::ProfileAdd1), 300);  // line at row 199
    struct TCase {
        QPoint Pixel;
        int Want;
    };
    const TCase cases[] = {
        {{500, 199}, SlotAdd1}, {{500, 202}, SlotAdd1},  // within 3 px
        {{500, 205}, -1},                                // above the reference, off the line
        {{500, 350}, SlotRef},                           // inside the area
        {{500, 296}, SlotRef},                           // near the outline
        {{500, 520}, -1},                                // outside the plot
    };
    for (const TCase& c : cases) EXPECT_EQ(ProfileSlotAt(set, G, c.Pixel), c.Want) << c.Pixel.y();

    Flat(set.Series(ctMain, sr::ProfileAdd2), 300);  // drawn over comparison tour 1
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(500, 199)), SlotAdd2);
    set.Series(ctMain, sr::ProfileAdd2).Active = false;
    set.Series(ctMain, sr::ProfileAdd1).Active = false;
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(500, 199)), -1) << "hidden curves are not grabbed";
}

TEST(ProfileHitTest, SlopedLinesAndTheEndsOfTheArea) {
    TChartSet set;
    TChartSeries& add = set.Series(ctMain, sr::ProfileAdd1);
    add.Add(2, 100, Qt::black);
    add.Add(4, 300, Qt::black);  // from (200, 399) to (400, 199)
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(300, 299)), SlotAdd1);
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(302, 299)), SlotAdd1) << "1,4 px from the diagonal";
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(306, 299)), -1);
    TChartSeries& ref = set.Series(ctMain, sr::Profile);
    ref.Add(5, 200, Qt::black);
    ref.Add(6, 200, Qt::black);
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(550, 400)), SlotRef);
    EXPECT_EQ(ProfileSlotAt(set, G, QPoint(650, 400)), -1) << "beyond the end of the area";
}
