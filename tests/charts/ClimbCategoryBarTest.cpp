// The category bar on a profile chart of a known tour: icons and labels at
// each climb's end pixel, the red dotted line, hit tests and clicks, and the
// detail band of a climb that fills the chart. Writes PNGs to look at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <qcustomplot.h>

#include "ChartsTestApp.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "support/Screenshots.h"

using namespace charttest;

namespace {

// 44 km in 0.1 km steps (point i at i / 10 km): flat, then four climbs
// between descents at -4 %:
//   points  50 ..  65:  6 %                          1.5 km, category 3
//   points 100 .. 220:  5, 7.5, 11, 14 and 6 %       12 km, 916 m, category 1
//   points 260 .. 285:  a 13 % ramp, then 3 %        2.5 km, category 3
//   points 310 .. 400: 12 %                          9 km, 1080 m, HC
double KnownSlope(int i) {
    if (i < 50) return 0.5;
    if (i <= 65) return 6;
    if (i < 100) return -4;
    if (i < 130) return 5;
    if (i < 160) return 7.5;
    if (i < 180) return 11;
    if (i < 190) return 14;
    if (i <= 220) return 6;
    if (i < 260) return -4;
    if (i == 260) return 13;
    if (i <= 285) return 3;
    if (i < 310) return -4;
    if (i <= 400) return 12;
    return -4;
}

struct TKnownTour {
    TChartSeries Profile, Slope;
    TKnownTour() {
        double altitude = 400;
        for (int i = 0; i <= 440; ++i) {
            if (i > 0) altitude += KnownSlope(i);  // 100 m at slope %
            Profile.Add(i / 10.0, altitude, QColor(0x80, 0x00, 0xFF));
            Slope.Add(i / 10.0, KnownSlope(i), QColor(0x80, 0x40, 0x00));
        }
    }
};

struct TPlot {
    const TKnownTour& Tour;
    QCustomPlot Plot;
    TClimbCategoryBar* Bar;
    explicit TPlot(const TKnownTour& tour) : Tour(tour) {
        Plot.resize(1000, 420);
        Plot.show();  // lays the chart out at its size
        Plot.setBackground(QColor(0xF3, 0xF3, 0xF3));
        QCPGraph* profile = Plot.addGraph(Plot.xAxis, Plot.yAxis);
        QCPGraph* slope = Plot.addGraph(Plot.xAxis, Plot.yAxis2);
        for (const TSeriesPoint& p : tour.Profile.Points) profile->addData(p.X, p.Y);
        for (const TSeriesPoint& p : tour.Slope.Points) slope->addData(p.X, p.Y);
        profile->setPen(QPen(QColor(0x80, 0x00, 0xFF)));
        profile->setBrush(QColor(0xC4, 0x99, 0xF5));
        slope->setPen(QPen(QColor(0x80, 0x40, 0x00), 2));
        Plot.yAxis2->setVisible(true);
        Plot.xAxis->setRange(0, 44);
        Plot.yAxis->setRange(300, 2600);
        Plot.yAxis2->setRange(-25, 25);
        Plot.setNotAntialiasedElements(QCP::aeAll);
        Bar = new TClimbCategoryBar(&Plot);
        Bar->SetShown(true);
        Plot.replot();
    }
    // Shows the km range, then rates the climbs in view and draws them.
    void Rate(double fromKm, double toKm) {
        Plot.xAxis->setRange(fromKm, toKm);
        Plot.replot();
        Bar->SetClimbs(RateClimbsInView(Tour.Profile, Tour.Slope, fromKm, toKm), Tour.Profile);
        Plot.replot();
    }
    QImage Shot() { return Plot.toPixmap().toImage(); }
    int Px(double km) const { return static_cast<int>(std::lround(Plot.xAxis->coordToPixel(km))); }
};

QRgb Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }
QRgb Rgb(const QColor& c) { return c.rgb() & 0xFFFFFF; }

QString ShotPath(const char* name) { return ScreenshotPath(QString::fromLatin1(name)); }

}  // namespace

TEST(ClimbCategoryBar, IconAndLabelHangAtEachClimbsEndPixel) {
    EnsureApp();
    const TKnownTour tour;
    TPlot p(tour);
    p.Rate(0, 44);
    const std::vector<TClimb>& climbs = p.Bar->Climbs();
    ASSERT_EQ(climbs.size(), 4u);
    const uint8_t categories[] = {ccCategory3, ccCategory1, ccCategory3, ccHC};
    const QImage img = p.Shot();
    ASSERT_TRUE(img.save(ShotPath("climb-bar.png")));

    const QRect band = p.Bar->MainBand();
    const QRgb background = Rgb(QColor(0xF3, 0xF3, 0xF3));
    for (size_t k = 0; k < climbs.size(); ++k) {
        const TClimb& c = climbs[k];
        EXPECT_EQ(c.Category, categories[k]) << k;
        const int end = p.Px(c.EndX);
        // The peak of the icon stands on the end pixel, its sides fall away.
        EXPECT_NE(Rgb(img, end, band.top() + 12), background) << "icon of climb " << k;
        EXPECT_EQ(Rgb(img, end - 11, band.top() + 2), background) << "beside the icon of climb " << k;
        // A red dot between the icon and the label.
        int red = 0;
        for (int y = band.top() + 16; y < band.bottom(); ++y) red += Rgb(img, end, y) == 0xFF0000;
        EXPECT_GT(red, 0) << "dotted line of climb " << k;
        // The framed label is centred on the end pixel: its silver frame
        // lies as far left of it as right.
        const int y = band.bottom() - 4;
        int left = end, right = end;
        while (left > end - 60 && Rgb(img, left, y) != 0xC0C0C0) --left;
        while (right < end + 60 && Rgb(img, right, y) != 0xC0C0C0) ++right;
        EXPECT_LE(std::abs((end - left) - (right - end)), 1) << "label of climb " << k;
        EXPECT_GT(right - left, 30) << "label of climb " << k;
        // The hit range covers the label.
        EXPECT_EQ(p.Bar->ClimbAt(end), static_cast<int>(k));
        EXPECT_LT(c.LabelLeft, end - 10);
        EXPECT_GT(c.LabelRight, end + 10);
    }
    EXPECT_EQ(p.Bar->ClimbAt(p.Px(2.0)), -1);
    EXPECT_FALSE(p.Bar->DetailBandDrawn());
}

TEST(ClimbCategoryBar, AClickOnALabelAsksToZoomToItsClimb) {
    EnsureApp();
    const TKnownTour tour;
    TPlot p(tour);
    p.Rate(0, 44);
    std::vector<TClimbZoom> zooms;
    QObject::connect(p.Bar, &TClimbCategoryBar::ClimbZoomRequested,
                     [&](const TClimbZoom& z) { zooms.push_back(z); });
    const TClimb climb = p.Bar->Climbs().at(1);
    const auto button = [&](QEvent::Type type, int x) {
        const QPointF pos(x, p.Bar->MainBand().center().y());
        QMouseEvent event(type, pos, p.Plot.mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&p.Plot, &event);
    };
    const auto press = [&](int x) {
        button(QEvent::MouseButtonPress, x);
        button(QEvent::MouseButtonRelease, x);
    };
    // Pressed on the label and released beside the bar's labels: no click.
    button(QEvent::MouseButtonPress, p.Px(climb.EndX));
    EXPECT_TRUE(zooms.empty()) << "the zoom waits for the release";
    button(QEvent::MouseButtonRelease, p.Px(2.0));
    EXPECT_TRUE(zooms.empty());
    press(p.Px(climb.EndX));
    ASSERT_EQ(zooms.size(), 1u);
    EXPECT_TRUE(zooms[0].Found);
    EXPECT_DOUBLE_EQ(zooms[0].KmMin, climb.StartX);
    EXPECT_DOUBLE_EQ(zooms[0].KmMax, climb.EndX);
    EXPECT_DOUBLE_EQ(zooms[0].AltitudeMin, climb.StartY - 10);
    EXPECT_DOUBLE_EQ(zooms[0].AltitudeMax, climb.EndY + 10);
    press(p.Px(2.0));  // no label there: the chart keeps the click
    EXPECT_EQ(zooms.size(), 1u);

    // Hovering a label shows the hand, and the hint tells which climb it is.
    const QPointF pos(p.Px(climb.EndX), p.Bar->MainBand().center().y());
    QMouseEvent move(QEvent::MouseMove, pos, p.Plot.mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p.Plot, &move);
    const THoveredClimb hovered = HoveredClimb(p.Bar->Climbs(), static_cast<int>(pos.x()));
    EXPECT_EQ(hovered.Category, ccCategory1);
    EXPECT_DOUBLE_EQ(hovered.AverageSlope, (30 * 5 + 30 * 7.5 + 20 * 11 + 10 * 14 + 31 * 6) / 121.0);
    EXPECT_DOUBLE_EQ(hovered.MaxSlope, 14);
    EXPECT_DOUBLE_EQ(hovered.HeightGain, 916);
    EXPECT_EQ(p.Plot.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ClimbCategoryBar, AClimbFillingTheChartShowsItsDetailBand) {
    EnsureApp();
    const TKnownTour tour;
    TPlot p(tour);
    p.Rate(9, 28.8);  // the 12 km climb spans more than half the chart
    ASSERT_EQ(p.Bar->Climbs().size(), 2u);
    // The flag tells about the last climb drawn, the short one after it.
    EXPECT_FALSE(p.Bar->DetailBandDrawn());
    const QRect slope = p.Bar->SlopeBand();
    EXPECT_EQ(slope.height(), TClimbCategoryBar::SlopeBandHeight);
    const QImage img = p.Shot();
    ASSERT_TRUE(img.save(ShotPath("climb-bar-detail.png")));
    // 12 km: 1 km steps, coloured by their steepest point: 7.5 % in
    // #DBFA01 / #FEC721, 14 % in #FF8000 / #FB4315.
    const auto count = [&](double fromKm, double toKm, QRgb colour) {
        int n = 0;
        for (int x = p.Px(fromKm); x < p.Px(toKm); ++x)
            for (int y = slope.top(); y <= slope.bottom(); ++y) n += Rgb(img, x, y) == colour;
        return n;
    };
    EXPECT_GT(count(13.1, 15.9, 0xFEC721), 100);
    EXPECT_EQ(count(10.1, 11.9, 0xFEC721), 0);  // the first two steps at 5 %
    EXPECT_GT(count(18.1, 18.9, 0xFB4315), 20);
    EXPECT_NE(Rgb(img, p.Px(9.0), slope.top() + 18), 0xFEC721u) << "nothing before the start";

    p.Rate(9, 24);
    EXPECT_TRUE(p.Bar->DetailBandDrawn());

    // Zoomed out again the band gives its row back.
    p.Rate(0, 44);
    EXPECT_FALSE(p.Bar->DetailBandDrawn());
    EXPECT_EQ(p.Bar->SlopeBand().height(), 0);
}

// Zoomed or panned so that the 12 km climb (10 .. 22 km) starts left of the
// view and ends just right of it: its detail band keeps to the plot area's
// columns, and it gets no icon or label. Ending just inside, its label hangs
// centred on the end, reaching into the side margin by half its width only.
TEST(ClimbCategoryBar, AClimbReachingBeyondTheViewStaysInsideThePlotArea) {
    EnsureApp();
    const TKnownTour tour;
    TPlot p(tour);
    p.Plot.yAxis2->setRange(-24, 24);  // no tick label reaches up into the bar's rows
    // (No step boundary at the view's edge: a boundary in view keeps its
    // label, which may reach over the edge by half its width.)
    p.Rate(11.95, 21.7);
    ASSERT_EQ(p.Bar->Climbs().size(), 1u);
    const TClimb& climb = p.Bar->Climbs()[0];
    EXPECT_DOUBLE_EQ(climb.EndX, 22.0);
    QImage img = p.Shot();
    ASSERT_TRUE(img.save(ShotPath("climb-bar-panned.png")));

    const QRect plot = p.Plot.axisRect()->rect();
    EXPECT_EQ(p.Bar->SlopeBand().left(), plot.left());
    EXPECT_EQ(p.Bar->SlopeBand().right(), plot.right());
    EXPECT_EQ(p.Bar->SlopeBand().height(), TClimbCategoryBar::SlopeBandHeight) << "the detail band is shown";
    const QRgb background = Rgb(QColor(0xF3, 0xF3, 0xF3));
    const QRect bar = p.Bar->BarRect();
    // Pixels of the bar drawn in the columns [from, to].
    const auto drawn = [&](const QImage& shot, int from, int to) {
        int n = 0;
        for (int y = bar.top(); y <= bar.bottom(); ++y)
            for (int x = std::max(from, 0); x <= std::min(to, shot.width() - 1); ++x) n += Rgb(shot, x, y) != background;
        return n;
    };
    EXPECT_EQ(drawn(img, 0, plot.left() - 1), 0) << "nothing of the bar left of the height axis";
    EXPECT_EQ(drawn(img, plot.right() + 1, img.width()), 0) << "nothing right of the plot area";
    EXPECT_GT(drawn(img, plot.left(), plot.right()), 500) << "the detail band fills the view";
    ASSERT_GT(p.Px(22.0), plot.right());
    for (int x = plot.right() - 40; x <= plot.right() + 40; ++x) EXPECT_EQ(p.Bar->ClimbAt(x), -1) << x;

    // Panned so that the end lies 0.1 km inside the view: icon and label
    // centred on it, the label taking clicks; nothing beyond the label's halo.
    p.Rate(12.5, 22.1);
    img = p.Shot();
    const TClimb& shown = p.Bar->Climbs().at(0);
    const int end = p.Px(22.0);
    ASSERT_LT(end, plot.right());
    ASSERT_GT(shown.LabelRight, plot.right()) << "the label reaches over the plot area's edge";
    EXPECT_EQ(p.Bar->ClimbAt(end), 0);
    EXPECT_EQ((end - shown.LabelLeft) - (shown.LabelRight - end), 0) << "centred on the end";
    EXPECT_NE(Rgb(img, end, p.Bar->MainBand().top() + 12), background) << "the icon";
    EXPECT_EQ(drawn(img, shown.LabelRight + 6, img.width()), 0);
    EXPECT_EQ(drawn(img, 0, plot.left() - 1), 0);

    // Zoomed onto the climb: its end is the view's last column, and its icon
    // and label are there; the band's start texts stand in the margin left
    // of its start.
    p.Rate(10, 22);
    img = p.Shot();
    ASSERT_TRUE(img.save(ShotPath("climb-bar-zoomed.png")));
    ASSERT_EQ(p.Bar->Climbs().size(), 1u);
    EXPECT_EQ(p.Bar->ClimbAt(plot.right()), 0);
    EXPECT_NE(Rgb(img, p.Px(22.0) - 1, p.Bar->MainBand().top() + 12), background) << "the icon";
    EXPECT_GT(drawn(img, 0, plot.left() - 1), 0) << "the start's texts";
    EXPECT_EQ(drawn(img, 0, 1), 0) << "nothing to the chart's edge";
}
