// The crosshair: when a press makes it active, where it snaps, its texts and
// where its window goes.
#include <gtest/gtest.h>

#include <QLocale>

#include "app/charts/Crosshair.h"

namespace {

// A plot area 500 x 200 px at (50, 10) showing 0..10 km and 0..100; the
// bottom pixel row is 209.
TPlotGeometry Geometry() { return {QRect(50, 10, 500, 200), {0, 10}, {0, 100}, {-20, 20}}; }

TChartSeries Points(std::initializer_list<std::pair<double, double>> xy) {
    TChartSeries s;
    for (const auto& [x, y] : xy) s.Add(x, y, Qt::black);
    return s;
}

struct GermanLocale {
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

}  // namespace

TEST(CrosshairTest, APressWithCtrlStartsItAndBothButtonsKeepIt) {
    struct TCase {
        bool WasActive, Ctrl, Left, Right, Want;
    };
    const TCase cases[] = {
        {false, true, true, false, true},   {false, false, true, false, false},
        {false, false, true, true, false},  {false, true, true, true, true},
        {true, false, true, false, false},  {true, true, true, false, true},
        {true, false, true, true, true},    // a right press while left is held: new start point
        {true, true, true, true, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CrosshairActiveAfterPress(c.WasActive, c.Ctrl, c.Left, c.Right), c.Want)
            << c.WasActive << c.Ctrl << c.Left << c.Right;
}

TEST(CrosshairTest, GeometryMapsBothWays) {
    const TPlotGeometry g = Geometry();
    EXPECT_DOUBLE_EQ(g.PixelX(3), 200);   // 50 + 0.3 * 500
    EXPECT_DOUBLE_EQ(g.PixelY(50), 109);  // 209 - 0.5 * 200
    EXPECT_DOUBLE_EQ(g.KmAt(425), 7.5);
    EXPECT_DOUBLE_EQ(g.ValueAt(59), 75);
    EXPECT_DOUBLE_EQ(g.RightValueAt(109), 0);
    EXPECT_EQ(g.Clamped(QPoint(10, 500)), QPoint(50, 209));
}

TEST(CrosshairTest, SnapJumpsToTheNearestPointWithinSixtyPercent) {
    const TPlotGeometry g = Geometry();
    const TChartSeries curve = Points({{0, 50}, {1, 50}, {2, 50}, {3, 50}, {4, 80}, {5, 80}});
    // Pointer at 3.4 km / 55: nearest point 3 km / 50, 4 % and 5 % away.
    const QPoint pointer(220, 99);
    TCrosshairPoint p = CrosshairPointFor(g, pointer, &curve);
    EXPECT_TRUE(p.Snapped);
    EXPECT_EQ(p.Pixel, QPoint(200, 109));
    EXPECT_DOUBLE_EQ(p.X, 3);
    EXPECT_DOUBLE_EQ(p.Y, 50);

    // 4.6 km / 15: nearest point 5 km / 80 is 65 % away in y.
    p = CrosshairPointFor(g, QPoint(280, 179), &curve);
    EXPECT_FALSE(p.Snapped);
    EXPECT_EQ(p.Pixel, QPoint(280, 179));
    EXPECT_DOUBLE_EQ(p.X, 4.6);
    EXPECT_DOUBLE_EQ(p.Y, 15);
    // 4.6 km / 25: 55 % away, within reach.
    EXPECT_TRUE(CrosshairPointFor(g, QPoint(280, 159), &curve).Snapped);

    // 9 km: the last point (5 km) is 40 % away; 2 points 1 km apart at 0 km
    // are 80 % away from 9 km.
    EXPECT_TRUE(CrosshairPointFor(g, QPoint(500, 49), &curve).Snapped);
    const TChartSeries shortCurve = Points({{0, 80}, {1, 80}});
    EXPECT_FALSE(CrosshairPointFor(g, QPoint(500, 49), &shortCurve).Snapped);

    // Without a target, with an empty one or with a flat range: the pointer.
    const TChartSeries empty;
    for (const TChartSeries* target : {static_cast<const TChartSeries*>(nullptr), &empty})
        EXPECT_FALSE(CrosshairPointFor(g, pointer, target).Snapped);
    TPlotGeometry flat = g;
    flat.Y = {50, 50};
    EXPECT_FALSE(CrosshairPointFor(flat, pointer, &curve).Snapped);
}

TEST(CrosshairTest, LabelAndWindowTextsPerChart) {
    GermanLocale german;
    EXPECT_EQ(CrosshairStartLabel(ctMain, 12.3456, 412.4), QStringLiteral("412 hm, 12,35 km"));
    EXPECT_EQ(CrosshairStartLabel(ctHR, 1.5, 142.6), QStringLiteral("143 bpm, 1,50 km"));
    EXPECT_EQ(CrosshairStartLabel(ctPower, 0, 250), QStringLiteral("250 W, 0,00 km"));
    EXPECT_EQ(CrosshairStartLabel(ctFitness, 3, 27.2), QStringLiteral("27, 3,00 km"));

    const QColor yellow(0xFF, 0xFF, 0x00), cream(0xFF, 0xFB, 0xF0);
    const std::vector<TPanelLine> want{
        {QStringLiteral("Fadenkreuz:"), yellow, 0},
        {QStringLiteral("420 hm / 5,25 km"), yellow, fsBold},
        {QString(), cream, 0},
        {QStringLiteral("dY: +20 hm"), cream, 0},
        {QStringLiteral("dX: +2,25 km"), cream, 0},
    };
    EXPECT_EQ(CrosshairWindowLines(ctMain, 5.25, 420, 3, 400), want);

    const auto lines = [](TChartId c, double x, double y, double x0, double y0) {
        const auto l = CrosshairWindowLines(c, x, y, x0, y0);
        return l[1].Text + QLatin1Char('|') + l[3].Text + QLatin1Char('|') + l[4].Text;
    };
    EXPECT_EQ(lines(ctHR, 1, 130, 2.5, 150), QStringLiteral("130 bpm / 1,00 km|dY: -20 bpm|dX: -1,50 km"));
    EXPECT_EQ(lines(ctPower, 2, 200, 2, 200), QStringLiteral("200 W / 2,00 km|dY: 0 W|dX: 0,00 km"));
    EXPECT_EQ(lines(ctFitness, 2, 30, 1, 27), QStringLiteral("30 / 2,00 km|dY: +3|dX: +1,00 km"));
}

TEST(CrosshairTest, TheWindowChangesSidesWhenThePointerEntersIt) {
    const QSize size = CrosshairWindowSize;
    const QPoint start(300, 200);
    EXPECT_EQ(CrosshairWindowPosition(TCrosshair::Fresh, start, size), QPoint(152, 125));
    EXPECT_EQ(CrosshairWindowPosition(TCrosshair::RightBelow, start, size), QPoint(320, 215));
    const auto asIs = [&](QPoint p) { return QRect(p, size); };

    const QRect fresh(QPoint(152, 125), size);
    EXPECT_FALSE(CrosshairWindowJump(fresh, TCrosshair::Fresh, start, QPoint(140, 150), asIs)) << "outside";
    auto jump = CrosshairWindowJump(fresh, TCrosshair::Fresh, start, QPoint(200, 150), asIs);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->Placement, TCrosshair::RightBelow);
    EXPECT_EQ(jump->Position, QPoint(320, 215));
    jump = CrosshairWindowJump(QRect(QPoint(320, 215), size), TCrosshair::RightBelow, start, QPoint(330, 220), asIs);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->Placement, TCrosshair::LeftAbove);
    EXPECT_EQ(jump->Position, QPoint(152, 125));

    // Near the chart's top left corner the placement rules keep the window
    // at 0: the pointer would still be inside, so it moves on by its width.
    const QPoint corner(60, 40);
    const auto clamped = [&](QPoint p) { return QRect(QPoint(std::max(0, p.x()), std::max(0, p.y())), size); };
    jump = CrosshairWindowJump(QRect(QPoint(80, 55), size), TCrosshair::RightBelow, corner, QPoint(100, 58), clamped);
    ASSERT_TRUE(jump);
    EXPECT_EQ(jump->Placement, TCrosshair::LeftAbove);
    EXPECT_EQ(jump->Position, QPoint(60 - 148 + 128, 40 - 75));
}
