// What the chart widgets draw: gaps stay empty on screen, dense curves are
// reduced per pixel column without losing their extremes, and the options
// reach the charts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <qcustomplot.h>

#include "ChartsTestApp.h"
#include "SampleTours.h"
#include "app/charts/ChartOptions.h"
#include "app/charts/widgets/ColoredLineGraph.h"
#include "app/charts/widgets/MainCharts.h"

using namespace charttest;

namespace {

// Pixels of exactly this colour in the columns [x0, x1) of the image.
int ColourInColumns(const QImage& img, QRgb colour, int x0, int x1) {
    int n = 0;
    // Columns outside the image are cut off, so a range that runs over its edge counts only what
    // exists, and an empty range gives 0. The mask drops the alpha byte, leaving red, green and
    // blue to be compared.
    for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
        for (int y = 0; y < img.height(); ++y) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

}  // namespace

TEST(Drawing, AHeartRateGapLeavesTheSegmentsAroundTheInvalidSetEmpty) {
    // The application has to exist before TMainCharts, since Qt allows no widget without one.
    EnsureApp();
    // 21 sets 1 km apart at 150 bpm; set 10 invalid: the segments 9-10 and
    // 10-11 are hidden (11 follows an invalid set).
    THacBase::Sets sets;
    for (int i = 0; i <= 20; ++i) sets.push_back(Set(i, 200, 1, true, i == 10 ? 0 : 150, i != 10));
    const THacBase hac(std::move(sets));
    TMainCharts charts;
    charts.resize(900, 700);
    TChartVisibility v;
    v.HR = true;
    charts.SetHRChartWishes({true, false});
    charts.ApplyVisibility(v);
    charts.show();
    TChartSeriesOptions o;
    o.ZoneRestPulse = o.ZoneMaxPulse;  // default zones: 150 lies in the upper half of GA1
    charts.ShowSlot(SlotRef, hac, TourInfo("T", "A", "B"), Biker(), o, 200, 50);
    charts.SetKmRange(0, 20);
    QCustomPlot* hr = charts.Chart(ctHR);
    // An antialiased edge blends the zone colour with the background, and the exact colour
    // comparison would miss those pixels.
    hr->setNotAntialiasedElements(QCP::aeAll);
    hr->replot();
    const QImage img = hr->toPixmap().toImage();
    const QRgb ga1Upper = qRgb(0x02, 0x9D, 0x40);
    // Taken after the range is set and the chart replotted, because coordToPixel depends on both
    // the axis range and the laid-out plot area.
    const int x9 = static_cast<int>(hr->xAxis->coordToPixel(9));
    const int x11 = static_cast<int>(hr->xAxis->coordToPixel(11));
    const int x2 = static_cast<int>(hr->xAxis->coordToPixel(2));
    const int x8 = static_cast<int>(hr->xAxis->coordToPixel(8));
    EXPECT_GT(ColourInColumns(img, ga1Upper, x2, x8), x8 - x2) << "the valid stretch is drawn";
    // The drawn line ends at set 9 and starts again at set 11. The few columns left out at either
    // side keep the width of those line ends out of the count.
    EXPECT_EQ(ColourInColumns(img, ga1Upper, x9 + 3, x11 - 2), 0) << "the gap stays empty";
    EXPECT_GT(ColourInColumns(img, ga1Upper, x11 + 3, x11 + 20), 0) << "drawn again after the gap";
}

TEST(Drawing, PixelDecimatorKeepsFirstExtremesAndLastOfEachColumn) {
    QVector<QPointF> out;
    // The decimator writes into out, which is complete only after Flush, as no later column
    // follows to end column 11.
    TPixelDecimator dec(out);
    // Column 10: five points; column 11: one point.
    for (QPointF p : {QPointF(10.1, 50), QPointF(10.2, 80), QPointF(10.3, 20), QPointF(10.4, 60),
                      QPointF(10.5, 55), QPointF(11.2, 40)})
        dec.Add(p);
    dec.Flush();
    // In column 10 the value 60 is dropped: it is neither first (50), highest (80), lowest (20)
    // nor last (55). The rest keep their input order, and the single point of column 11 appears
    // once although it is all four.
    const QVector<QPointF> expected{QPointF(10.1, 50), QPointF(10.2, 80), QPointF(10.3, 20), QPointF(10.5, 55),
                                    QPointF(11.2, 40)};
    EXPECT_EQ(out, expected);
}

TEST(Drawing, ColumnBarsCoverTheValuesAndJoinDistantColumns) {
    QVector<QLineF> out;
    TColumnBars bars(out);
    for (QPointF p : {QPointF(10.1, 50), QPointF(10.6, 80), QPointF(10.9, 60), QPointF(11.3, 30), QPointF(15.5, 40)})
        bars.Add(p);
    bars.Flush();
    ASSERT_EQ(out.size(), 4);
    // Column 10 holds 50, 80 and 60, so its bar runs from 50 to 80 at the column's centre,
    // whatever the x of the points.
    EXPECT_EQ(out[0], QLineF(10.5, 50, 10.5, 80));
    EXPECT_EQ(out[1], QLineF(11.5, 30, 11.5, 60)) << "reaches up to the last value of column 10";
    EXPECT_EQ(out[2], QLineF(QPointF(11.3, 30), QPointF(15.5, 40))) << "a line to a distant column";
    // The distant column still gets its own bar, of no length because it holds one value.
    EXPECT_EQ(out[3], QLineF(15.5, 40, 15.5, 40));
}

// The raster engine's own stroke of a bar with a pen two pixels wide is the
// reference: filling WideBarPixels must cover exactly its pixels.
TEST(Drawing, WideBarsFillExactlyThePixelsTheirStrokeCovers) {
    EnsureApp();
    // Two pixels around x = 5.5 reach from 4.5 to 6.5, so both edges fall on pixel centres and the
    // engine's rounding decides which columns are filled. The pen's default square cap adds one
    // pixel at each end: 10 .. 13 is stroked as 9 .. 14, and 0.2 .. 0.9 reaches above the image.
    const struct {
        double X, Top, Bottom;
    } bars[] = {
        {5.5, 10, 13},     {5.5, 10.5, 13.5}, {6.5, 10.7, 13.4}, {6.5, 11.2, 13.6}, {7.5, 12.5, 13},
        {7.5, 9.5, 10.5},  {5.5, 0.2, 0.9},   {8.5, 3.49, 3.51}, {5.5, 14.25, 20.75}, {6.5, 2, 37},
        {9.5, 11.5, 11.6}, {5.5, 17, 17.5},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(testing::Message() << b.X << ": " << b.Top << " .. " << b.Bottom);
        QImage stroked(20, 40, QImage::Format_ARGB32_Premultiplied);
        stroked.fill(Qt::white);
        QImage filled = stroked;
        {
            // The block ends the painter before the image is compared.
            QPainter p(&stroked);
            p.setPen(QPen(Qt::black, 2));
            p.drawLines(QVector<QLineF>{QLineF(b.X, b.Top, b.X, b.Bottom)});
        }
        {
            QPainter p(&filled);
            // An outline would make each rectangle larger than the pixels asked for.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRects(QVector<QRect>{WideBarPixels(QLineF(b.X, b.Top, b.X, b.Bottom))});
        }
        EXPECT_EQ(stroked, filled);
    }
}

TEST(ChartOptions, TakenFromTheProgramOptions) {
    TOptions o;
    o.Riders[0].MaxPulse = 185;
    o.Riders[0].RestPulse = 48;
    o.Riders[0].Sex = 1;
    o.Riders[0].BirthDate = 30000;
    o.Riders[1].MaxPulse = 170;  // comparison riders do not colour the zones
    o.HRZoneCalcType = 1;
    // Each axis limit has a value of its own, so a swapped or mixed-up pair shows in the
    // comparison below.
    o.MinSlopeAxisValue = -15;
    o.MaxSlopeAxisValue = 18;
    o.MinHRAxisValue = 70;
    o.MaxHRAxisValue = 190;
    o.MinPowerAxisValue = 20;
    o.MaxPowerAxisValue = 600;
    o.MinFitnessAxisValue = 5;
    o.MaxFitnessAxisValue = 60;
    o.ShowGridLines = false;
    const TChartSeriesOptions c = ChartOptionsFrom(o, 46000, true, false, true);
    EXPECT_EQ(c.ZoneMaxPulse, 185);
    EXPECT_EQ(c.ZoneRestPulse, 48);
    EXPECT_EQ(c.ZoneSex, 1);
    EXPECT_EQ(c.ZoneBirthDate, 30000);
    EXPECT_EQ(c.HRZoneCalcType, 1);
    EXPECT_EQ(c.Now, 46000);
    EXPECT_TRUE(c.RefTrendLines);
    EXPECT_FALSE(c.AddTrendLines);
    EXPECT_TRUE(c.FilteredHRView);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Both arrays deduce their element type, so they compare only while the limits are
    // int.
    EXPECT_EQ((std::array{c.MinSlopeAxisValue, c.MaxSlopeAxisValue, c.MinHRAxisValue, c.MaxHRAxisValue,
                          c.MinPowerAxisValue, c.MaxPowerAxisValue, c.MinFitnessAxisValue, c.MaxFitnessAxisValue}),
              (std::array{-15, 18, 70, 190, 20, 600, 5, 60}));
    EXPECT_FALSE(c.ShowGridLines);
}
