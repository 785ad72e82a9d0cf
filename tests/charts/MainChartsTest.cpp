// The chart stack as a widget, offscreen: linked km ranges, scaling of the
// shown charts, the chart stack, moved curves, and screenshots of the charts
// with one and with three tours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <set>
#include <qcustomplot.h>

#include "ChartsTestApp.h"
#include "SampleTours.h"
#include "app/charts/widgets/MainCharts.h"
#include "calc/ExtractTURFile.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"

using namespace charttest;

namespace {

struct TTours {
    THacBase Ref = SyntheticTour(1500, 1);
    THacBase Add1 = SyntheticTour(1400, 2, 0.8);
    THacBase Add2 = SyntheticTour(1600, 3, 1.2);
};

class MainChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        charts.resize(1100, 860);
        TChartVisibility v;
        v.HR = v.Power = v.Fitness = true;
        v.RefTrend = true;
        charts.SetHRChartWishes({true, true});
        charts.ApplyVisibility(v);
        charts.show();
        QApplication::processEvents();
    }
    void LoadRef() {
        charts.ShowSlot(SlotRef, tours.Ref, TourInfo("Eifelrunde", "Bonn", "Bonn"), Biker(75, 10), options, 190, 55);
    }
    void LoadAll() {
        LoadRef();
        charts.ShowSlot(SlotAdd1, tours.Add1, TourInfo("Ahrtal", "Altenahr", "Ahrweiler"), Biker(80, 9), options, 185,
                        60);
        charts.ShowSlot(SlotAdd2, tours.Add2, TourInfo("Siebengebirge", "K\xF6nigswinter", "Bonn"), Biker(68, 8),
                        options, 195, 50);
        charts.ResetZoom();
    }
    QCPRange Km(TChartId id) const { return charts.Chart(id)->xAxis->range(); }

    struct TAppFirst {
        TAppFirst() { EnsureApp(); }
    } appFirst;  // the application exists before the widget
    TChartSeriesOptions options;
    TTours tours;
    TMainCharts charts;
};

int CountColour(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

}  // namespace

TEST_F(MainChartsTest, AllFourChartsAlwaysShowTheSameKmRange) {
    LoadAll();
    const QCPRange full = Km(ctMain);
    EXPECT_DOUBLE_EQ(full.lower, std::min({tours.Ref[0].dDistance, tours.Add1[0].dDistance, tours.Add2[0].dDistance}));
    double maxKm = 0;
    for (const THacBase* t : {&tours.Ref, &tours.Add1, &tours.Add2}) maxKm = std::max(maxKm, (*t)[t->size() - 1].dDistance);
    EXPECT_DOUBLE_EQ(full.upper, maxKm);
    // A zoom in any chart (the toolkit's drag and wheel end here) reaches the others.
    for (TChartId source : {ctMain, ctHR, ctPower, ctFitness}) {
        const QCPRange r(3.0 + int(source), 9.5 + int(source));
        charts.Chart(source)->xAxis->setRange(r);
        for (TChartId c : {ctMain, ctHR, ctPower, ctFitness}) {
            EXPECT_DOUBLE_EQ(Km(c).lower, r.lower) << source << "->" << c;
            EXPECT_DOUBLE_EQ(Km(c).upper, r.upper) << source << "->" << c;
        }
    }
    // SyncChartRanges gives the others the given chart's range.
    charts.Chart(ctPower)->xAxis->blockSignals(true);
    charts.Chart(ctPower)->xAxis->setRange(QCPRange(1, 2));
    charts.Chart(ctPower)->xAxis->blockSignals(false);
    charts.SyncChartRanges(ctPower);
    EXPECT_DOUBLE_EQ(Km(ctMain).upper, 2);
    EXPECT_DOUBLE_EQ(Km(ctFitness).lower, 1);
}

TEST_F(MainChartsTest, StandardScalingSetsTheShownChartsAndLeavesHiddenOnesAlone) {
    LoadRef();
    TChartVisibility v = charts.Visibility();
    v.Power = false;
    charts.ApplyVisibility(v);
    const QCPRange powerAuto = charts.Chart(ctPower)->yAxis->range();
    options.MinHRAxisValue = 90;
    options.MaxHRAxisValue = 190;
    charts.ApplyOptions(options);
    charts.SetAutoScale(false);
    EXPECT_EQ(charts.Chart(ctHR)->yAxis->range(), QCPRange(90, 190));
    EXPECT_EQ(charts.Chart(ctHR)->yAxis2->range(), QCPRange(90, 190)) << "right axis shows the same scale";
    EXPECT_EQ(charts.Chart(ctFitness)->yAxis->range(), QCPRange(10, 50));
    EXPECT_EQ(charts.Chart(ctMain)->yAxis2->range(), QCPRange(-25, 25)) << "slope axis";
    EXPECT_EQ(charts.Chart(ctPower)->yAxis->range(), powerAuto) << "hidden chart untouched";
    // The altitude axis always follows the data.
    double lo = 1e9, hi = -1e9;
    for (const auto& s : tours.Ref) lo = std::min<double>(lo, s.Altitude), hi = std::max<double>(hi, s.Altitude);
    EXPECT_DOUBLE_EQ(charts.Chart(ctMain)->yAxis->range().lower, lo);
    EXPECT_DOUBLE_EQ(charts.Chart(ctMain)->yAxis->range().upper, hi);

    // Showing the power chart later keeps it automatic until applied again.
    v.Power = true;
    charts.ApplyVisibility(v);
    EXPECT_NE(charts.Chart(ctPower)->yAxis->range(), QCPRange(0, 400));
    charts.SetAutoScale(false);
    EXPECT_EQ(charts.Chart(ctPower)->yAxis->range(), QCPRange(0, 400));

    // Automatic again: the heart-rate axis spans the drawn heart rates, those
    // valid ones with a valid neighbour (a lone one is not drawn), and the
    // trend that lies between them.
    charts.SetAutoScale(true);
    int hrLo = 1000, hrHi = 0;
    const auto valid = [&](size_t i) { return i < tours.Ref.size() && tours.Ref[i].HRValid; };
    for (size_t i = 0; i < tours.Ref.size(); ++i)
        if (valid(i) && ((i > 0 && valid(i - 1)) || valid(i + 1)))
            hrLo = std::min<int>(hrLo, tours.Ref[i].HeartRate), hrHi = std::max<int>(hrHi, tours.Ref[i].HeartRate);
    EXPECT_DOUBLE_EQ(charts.Chart(ctHR)->yAxis->range().lower, hrLo);
    EXPECT_DOUBLE_EQ(charts.Chart(ctHR)->yAxis->range().upper, hrHi);
}

TEST_F(MainChartsTest, RightAxesAndSeriesFollowTheSwitches) {
    LoadAll();
    TChartVisibility v = charts.Visibility();
    v.Slope = false;
    v.Add2Curves = false;
    charts.ApplyVisibility(v);
    EXPECT_FALSE(charts.Chart(ctHR)->yAxis2->visible());
    EXPECT_FALSE(charts.Chart(ctMain)->yAxis2->visible());
    EXPECT_FALSE(charts.Series().Series(ctPower, SlotAdd2).Active);
    EXPECT_TRUE(charts.Series().Series(ctMain, sr::ProfileAdd2).Active);
    v.Slope = true;
    charts.ApplyVisibility(v);
    EXPECT_TRUE(charts.Chart(ctFitness)->yAxis2->visible());
}

TEST_F(MainChartsTest, ChartStackGivesTheLowerChartsTheirStoredHeights) {
    TChartHeights h;
    h.Fitness = 150;
    h.Inner = 340;
    h.Lower = 520;
    charts.SetHeights(h);
    QApplication::processEvents();
    EXPECT_EQ(charts.Chart(ctFitness)->height(), 150);
    EXPECT_EQ(charts.Chart(ctPower)->height(), 340 - 150 - ChartSplitterHeight);
    EXPECT_EQ(charts.Chart(ctHR)->height(), 520 - 340 - ChartSplitterHeight);
    EXPECT_EQ(charts.ProfileChartHeight(), 860 - 520 - ChartSplitterHeight);

    // A chart switched off gets the stored height 100 and the others close up.
    TChartVisibility v = charts.Visibility();
    v.Power = false;
    charts.ApplyVisibility(v);
    QApplication::processEvents();
    EXPECT_FALSE(charts.Chart(ctPower)->isVisible());
    EXPECT_EQ(charts.Heights().Power, 100);
    EXPECT_EQ(charts.Chart(ctFitness)->height(), charts.Heights().Inner);

    // Nothing below the profile: it fills the page.
    v.HR = v.Fitness = false;
    charts.ApplyVisibility(v);
    QApplication::processEvents();
    EXPECT_EQ(charts.ProfileChartHeight(), 860);
    EXPECT_EQ(charts.Heights().Lower, 100);
    EXPECT_EQ(charts.Heights().Inner, 100);
}

TEST_F(MainChartsTest, MovedCurvesKeepTheirShiftThroughTheFilteredView) {
    LoadAll();
    const TChartSeries fitBefore = charts.Series().Series(ctFitness, SlotAdd1);
    ASSERT_FALSE(fitBefore.Points.empty());
    charts.SetShiftOffset(SlotAdd1, 2.5);
    EXPECT_DOUBLE_EQ(charts.ShiftOffset(SlotAdd1), 2.5);
    // Every curve of the slot moves, the effectiveness curve too.
    const TChartSeries& fitAfter = charts.Series().Series(ctFitness, SlotAdd1);
    ASSERT_EQ(fitAfter.Points.size(), fitBefore.Points.size());
    for (size_t i = 0; i < fitAfter.Points.size(); i += 50)
        EXPECT_DOUBLE_EQ(fitAfter.Points[i].X, fitBefore.Points[i].X + 2.5) << i;
    EXPECT_DOUBLE_EQ(charts.Series().Series(ctPower, SlotAdd1).Points[10].X, tours.Add1[10].dDistance + 2.5);
    charts.SetShiftOffset(SlotRef, -1);
    const auto r = charts.RefillHeartRateView({&tours.Ref, &tours.Add1, &tours.Add2}, options);
    EXPECT_TRUE(r.AnyHRDrawn);
    EXPECT_DOUBLE_EQ(charts.Series().Series(ctHR, SlotRef).Points[5].X, tours.Ref[5].dDistance - 1);
    EXPECT_DOUBLE_EQ(charts.Series().Series(ctHR, SlotAdd1).Points[5].X, tours.Add1[5].dDistance + 2.5);
    EXPECT_DOUBLE_EQ(charts.Series().Series(ctHR, sr::HRRefTrend).Points[5].X, tours.Ref[5].dDistance)
        << "the reference trend is refilled unmoved";
    // The trend switches keep no move of the comparison curves.
    options.RefTrendLines = options.AddTrendLines = true;
    charts.RefillComparisonCurves(SlotAdd1, tours.Add1, options);
    EXPECT_TRUE(charts.Series().Series(ctHR, SlotAdd1).IsTrend);
    EXPECT_DOUBLE_EQ(charts.Series().Series(ctPower, SlotAdd1).Points[10].X, tours.Add1[10].dDistance);
}

TEST_F(MainChartsTest, ClearingASlotEmptiesOnlyItsSeries) {
    LoadAll();
    charts.ClearSlot(SlotAdd2);
    for (int c = 0; c < ChartCount; ++c)
        for (const auto& s : charts.Series().Charts[c])
            if (s.Slot == SlotAdd2) {
                EXPECT_TRUE(s.IsEmpty()) << s.Name.toStdString();
            }
    EXPECT_FALSE(charts.Series().Series(ctHR, SlotAdd1).IsEmpty());
    EXPECT_EQ(charts.ChartTitle(ctMain).Text, QString::fromUtf8("Eifelrunde"));
    charts.ClearAll();
    EXPECT_TRUE(charts.Series().Series(ctMain, sr::Profile).IsEmpty());
    EXPECT_FALSE(charts.ChartTitle(ctMain).Visible);
}

TEST_F(MainChartsTest, ScreenshotsWithOneAndWithThreeTours) {
    TChartHeights h;
    h.Fitness = 150;
    h.Inner = 320;
    h.Lower = 480;
    charts.SetHeights(h);
    LoadRef();
    charts.ResetZoom();
    charts.ReplotNow();
    QImage one = charts.grab().toImage();
    ASSERT_FALSE(one.isNull());
    one.save(ScreenshotPath(QStringLiteral("charts-1.png")));
    // The profile area, the reference power and effectiveness curves are on screen.
    EXPECT_GT(CountColour(one, qRgb(0xC4, 0x99, 0xF5)), 5000) << "profile area";
    EXPECT_GT(CountColour(one, qRgb(0x00, 0x80, 0x00)), 200) << "power";
    EXPECT_GT(CountColour(one, qRgb(0xFF, 0x00, 0xFF)), 100) << "effectiveness";
    EXPECT_EQ(CountColour(one, qRgb(0xFF, 0x80, 0x00)), 0) << "no comparison tour yet";

    LoadAll();
    charts.ReplotNow();
    QImage three = charts.grab().toImage();
    three.save(ScreenshotPath(QStringLiteral("charts-3.png")));
    // Thin antialiased lines: fewer pixels of the exact colour.
    EXPECT_GT(CountColour(three, qRgb(0xFF, 0x80, 0x00)), 60) << "comparison tour 1";
    EXPECT_GT(CountColour(three, qRgb(0x00, 0x00, 0xFF)), 60) << "comparison tour 2";
}

// The whole road: synthetic TUR files read and cleaned by the reader, their
// series in the charts, the zones of the reference rider's options.
TEST_F(MainChartsTest, ScreenshotOfToursReadFromTurFiles) {
    THacBase hac[3];
    TTourInfo info[3];
    TBikerInfo biker[3];
    for (int i = 0; i < 3; ++i) {
        turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(1200 + 150 * i, 7 + i);
        tourFile.TourName = "Gelesene Tour " + std::to_string(i + 1);
        ExtractTURData(turgen::BuildTurFile(tourFile), hac[i], info[i], biker[i], false, TCalcSettings{});
    }
    options.ZoneMaxPulse = 185;
    options.ZoneRestPulse = 55;
    charts.ShowSlot(SlotRef, hac[0], info[0], biker[0], options, 185, 55);
    charts.ShowSlot(SlotAdd1, hac[1], info[1], biker[1], options, 185, 55);
    charts.ShowSlot(SlotAdd2, hac[2], info[2], biker[2], options, 185, 55);
    charts.ResetZoom();
    charts.ReplotNow();
    const QImage img = charts.grab().toImage();
    img.save(ScreenshotPath(QStringLiteral("charts-reader-3.png")));
    for (TChartId c : {ctMain, ctHR, ctPower})
        EXPECT_EQ(charts.Series().Series(c, 0).Points.size(), hac[0].size()) << "one point per data set";
    EXPECT_EQ(charts.ChartTitle(ctMain).Text, QStringLiteral("Gelesene Tour 1"));
    // Markers of the file ("Marke 1") and the start and end places.
    const auto& markers = charts.Series().Series(ctMain, sr::MarkerRef).Points;
    ASSERT_GE(markers.size(), 2u);
    EXPECT_EQ(markers.front().Label, QStringLiteral("Start"));
    EXPECT_EQ(markers.back().Label, QStringLiteral("Ziel"));
    // The reference heart rate is coloured by the rider's zones: maximum 185
    // and resting pulse 55 give, by the pulse formula with R = 130 and halves
    // to even, KB 120-133, GA1 133-152, GA2 152-159, EB 159-172, SB 172-185.
    const THRZones rider{{120, 133}, {133, 152}, {152, 159}, {159, 172}, {172, 185}};
    std::set<QRgb> zoneColours;
    int differFromDefault = 0;
    const auto& points = charts.Series().Series(ctHR, SlotRef).Points;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].Color == QColor(Qt::white)) continue;
        const int hr = hac[0][i].HeartRate;
        EXPECT_EQ(points[i].Color, HRZoneColour(hr, rider)) << i << " " << hr;
        differFromDefault += HRZoneColour(hr, rider) != HRZoneColour(hr, DefaultHRZones());
        zoneColours.insert(points[i].Color.rgb());
    }
    EXPECT_GE(zoneColours.size(), 2u);
    EXPECT_GT(differFromDefault, 0) << "the tour must tell the rider's zones from the default ones";
}
