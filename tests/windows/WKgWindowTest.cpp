// "Relative Leistung" in the real main window: the average power per
// kilogram of each loaded rider over the visible range on its gauge, the
// scale from the options, the zoom followed, and the race mode's bars.
#include <QAction>
#include <QScreen>
#include <qcustomplot.h>

#include "DesktopShot.h"
#include "ZoneRide.h"
#include "app/settings/IniFile.h"
#include "app/slots/TourSlots.h"
#include "WindowTestFixture.h"
#include "windows/LeistungsGewichtForm/WKgDrawing.h"
#include "windows/LeistungsGewichtForm/WKgForm.h"

namespace {

// Drives the window through its menu command and compares what it shows with values worked out
// here from the slots' visible average power and the known weights of the riders.
class WKgWindowTest : public TWindowTest {
protected:

    // Riders of 70 + 10, 60 + 8 and 90 + 12 kg.
    QStringList Rides(int Interval) {
        // The second ride keeps 20 whatever Interval is, so the runs with 5 and 1 put rides of
        // different intervals side by side.
        return {Write(QStringLiteral("a.tur"), zoneride::Make(Interval, "Erster", "70", "10")),
                Write(QStringLiteral("b.tur"), zoneride::Make(20, "Zweiter", "60", "8")),
                Write(QStringLiteral("c.tur"), zoneride::Make(Interval, "Dritter", "90", "12"))};
    }
    QAction* Action() const { return w->Actions()[shell::TCmd::WKg]; }
    TfrmWKg* Window() const { return WindowOf<TfrmWKg>(shell::TCmd::WKg); }
    TfrmWKg* OpenWindow() { return OpenByCommand<TfrmWKg>(shell::TCmd::WKg); }
    // The visible average power per weight with one decimal, worked here.
    std::string Expected(int Slot, int Weight) const {
        // For example 250 W over 80 kg is 3.125 and gives "3,1"; QString::number writes a point,
        // which is exchanged for the comma the window shows.
        const double power = w->Slots().Slot(kAllSlots[static_cast<size_t>(Slot)]).VisibleTourInfo.dAvePower;
        return QString::number(power / Weight, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString();
    }
};

}  // namespace

TEST_F(WKgWindowTest, EveryRiderOnHisGaugeFollowingTheZoom) {
    for (int interval : {20, 5, 1}) {
        w = Start(Rides(interval));
        ASSERT_EQ(w->Slots().LoadState, 30);
        TfrmWKg* f = OpenWindow();
        ASSERT_NE(f, nullptr) << interval;
        // The sums of both weights from Rides, in slot order: 70 + 10, 60 + 8 and 90 + 12.
        const int weights[3] = {80, 68, 102};
        for (int s = 0; s < 3; ++s) {
            // Rules out a ride without power, where the checks below would only compare zeros.
            ASSERT_GT(w->Slots().Slot(kAllSlots[static_cast<size_t>(s)]).VisibleTourInfo.dAvePower, 0);
            EXPECT_EQ(f->Evaluation().Slot(s).ValueText.toStdString(), Expected(s, weights[s])) << s;
            const double value = w->Slots().Slot(kAllSlots[static_cast<size_t>(s)]).VisibleTourInfo.dAvePower /
                                 weights[s];
            // The gauge counts in hundredths of a W/kg with 10 added: 200 W over 80 kg is 2.5 and
            // gives 250 + 10 = 260. Its maximum is in hundredths too, without the 10.
            EXPECT_NEAR(f->GaugeProgress(s), std::nearbyint(value * 100) + 10, 1e-9) << s;
            EXPECT_EQ(f->GaugeMaximum(s), 700) << "7 W/kg by default";
            EXPECT_TRUE(f->Gauge(s)->isVisible());
        }
        // A zoom to the climb changes the averages.
        const std::string before = f->Evaluation().Slot(0).ValueText.toStdString();
        w->Charts()->SetKmRange(9.0, 16.0);
        Settle();
        EXPECT_EQ(f->Evaluation().Slot(0).ValueText.toStdString(), Expected(0, 80));
        // Expected reads the slot afresh after the zoom; this line adds that the text really
        // changed, so the zoom range must have an average that differs in the first decimal.
        EXPECT_NE(f->Evaluation().Slot(0).ValueText.toStdString(), before) << interval;
        f->close();
        QApplication::processEvents();
        EXPECT_FALSE(Action()->isChecked());
        EXPECT_EQ(Window(), nullptr);
        // Releases the main window before the next round starts another with the next interval.
        w.reset();
    }
}

TEST_F(WKgWindowTest, TheOptionsDecideWeightAndScale) {
    // Written before Start, so that the main window already comes up with these options.
    // RelatedTo=0 divides by 70 instead of 80, and a maximum of 2 gives a gauge of 200.
    WriteIni("[WKG]\r\nMaxAxisValue=2\r\nRelatedTo=0\r\n");
    w = Start(Rides(20));
    TfrmWKg* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Evaluation().Slot(0).ValueText.toStdString(), Expected(0, 70)) << "the rider's weight alone";
    EXPECT_EQ(f->GaugeMaximum(0), 200);
    // A changed option counts from the next redraw on.
    w->Windows().Context().ChangeOptions([](TOptions& o) {
        o.WKgMaxAxisValue = 9;
        o.WKgRelatedTo = 1;
    });
    // Still the old maximum: changing the options alone does not touch the gauges. Settle lets the
    // redraw happen, and only then do 900 and the weight of 80 apply.
    EXPECT_EQ(f->GaugeMaximum(0), 200);
    Settle();
    EXPECT_EQ(f->GaugeMaximum(0), 900);
    EXPECT_EQ(f->Evaluation().Slot(0).ValueText.toStdString(), Expected(0, 80));
}

TEST_F(WKgWindowTest, PlacedAtTheChartsAndAsHighAsItsGauges) {
    w = Start(Rides(20));
    TfrmWKg* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w->Windows().Open(shell::CommandWindowId(shell::TCmd::WKg)), f) << "at most one";
    const QRect screen = w->screen()->geometry();
    // Both halves are rounded down separately; a frame 320 wide on a screen 1920 wide starts at
    // 960 - 160 = 800.
    EXPECT_EQ(f->frameGeometry().left(), screen.width() / 2 - f->frameGeometry().width() / 2);
    EXPECT_EQ(f->frameGeometry().top(), w->Charts()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(f->width(), 320);
    // The argument is the index of the last loaded slot, not the number of riders: 2 for three
    // riders, 0 for the reference tour alone.
    EXPECT_EQ(f->height(), wkg::WindowHeight(2));
    // The scale lies 4 px below the lowest gauge.
    EXPECT_EQ(f->ScaleImage()->y(), f->Gauge(2)->geometry().bottom() + 1 + 4);
    // Each DeleteAdd takes away the last comparison tour, so the lowest gauge moves from 2 to 1
    // and then to 0, and the scale and the height follow it.
    w->Slots().DeleteAdd();
    w->UpdateSystemState();
    EXPECT_EQ(f->height(), wkg::WindowHeight(1));
    EXPECT_FALSE(f->Gauge(2)->isVisible());
    EXPECT_EQ(f->ScaleImage()->y(), f->Gauge(1)->geometry().bottom() + 1 + 4);
    w->Slots().DeleteAdd();
    w->UpdateSystemState();
    EXPECT_EQ(f->height(), wkg::WindowHeight(0));
    EXPECT_LE(f->frameGeometry().height(), 202);
    EXPECT_EQ(f->Evaluation().Slot(1).ValueText, "-,-") << "the dropped slot starts over";
}

TEST_F(WKgWindowTest, RaceModeShowsBarsOfTheCurrentValues) {
    w = Start(Rides(20));
    TfrmWKg* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    // Kept before race mode begins, because ValueText then changes to the current value; the
    // average must turn up in SavedText and come back on leaving.
    const std::string average = f->Evaluation().Slot(0).ValueText.toStdString();
    f->EnterRaceMode();
    EXPECT_FALSE(f->Gauge(0)->isVisible());
    EXPECT_EQ(CountColour(f->MainImage()->grab().toImage(), 0xD4D4D4), 0) << "no position yet";
    // 10 km into the ride: the mean power of the 11 data sets around it.
    const TTourSlot& ref = w->Slots().Ref();
    const int i = FindIndexByDistance(ref.VisibleHacBase, 10.0);
    double power = 0;
    // Five data sets on either side of i plus i itself make 11, so the ride needs at least five
    // before and after the 10 km point. The sum is then divided by 11 for the mean and by 80 for
    // the weight.
    for (int j = i - 5; j <= i + 5; ++j) power += Pges(ref.VisibleHacBase[static_cast<size_t>(j)]);
    f->RacePosition(0, 10.0);
    EXPECT_EQ(f->Evaluation().Slot(0).ValueText,
              QString::number(power / 11 / 80, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    EXPECT_EQ(f->Evaluation().Slot(0).SavedText.toStdString(), average);
    const QImage race = f->grab().toImage();
    race.save(ScreenshotPath(QStringLiteral("wkg-race.png")));
    EXPECT_GT(CountColour(race, 0xD4D4D4), 20) << "the grey bar of the current value";
    f->LeaveRaceMode();
    EXPECT_TRUE(f->Gauge(0)->isVisible());
    EXPECT_EQ(f->Evaluation().Slot(0).ValueText.toStdString(), average);
    // The grey bars must go with race mode; the same colour was counted above while they were
    // shown.
    EXPECT_EQ(CountColour(f->MainImage()->grab().toImage(), 0xD4D4D4), 0);
}

TEST_F(WKgWindowTest, ScreenshotsWithThreeRiders) {
    w = Start({Tour("Ausfahrt", 900, 3, "Muster"), Tour("Runde", 700, 5, "Zweiter"), Tour("Huegel", 800, 7, "Dritter")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    FillScreen(*w);
    TfrmWKg* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    // Draws each gauge at once, so that the picture grabbed next does not depend on a pending
    // redraw.
    for (int s = 0; s < 3; ++s) f->Gauge(s)->replot();
    const QImage shot = f->grab().toImage();
    shot.save(ScreenshotPath(QStringLiteral("wkg.png")));
    DesktopShot(*w, {f}, QStringLiteral("wkg-desktop.png"));
    // The three gauges in their colours.
    EXPECT_GT(CountColour(shot, 0x606060), 100);
    EXPECT_GT(CountColour(shot, 0xF4A717), 100);
    EXPECT_GT(CountColour(shot, 0x0000FF), 100);
}
