// "Pulsbereiche" in the real main window: opened from the "Auswertung" menu,
// it counts the zones of the visible range of each loaded tour at the
// tour's own recording interval, follows the zoom, keeps its formula in the
// configuration file and highlights the zone of a rider's heart rate.
#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <qcustomplot.h>

#include "DesktopShot.h"
#include "ZoneRide.h"
#include "app/charts/widgets/PieSeries.h"
#include "app/settings/IniFile.h"
#include "app/shell/HintController.h"
#include "app/slots/TourSlots.h"
#include "WindowTestFixture.h"
#include "windows/HeartRateZoneForm/HRRangesForm.h"
#include "windows/HeartRateZoneForm/ZoneInfoImage.h"
#include "windows/HeartRateZoneForm/ZoneLegend.h"

namespace {

// Rider "Muster Max": maximum 190, resting 60 under the pulse formula; KB
// 125-138, GA1 138-158, GA2 158-164, EB 164-177, SB 177-190.
const QByteArray kRider190 = "[Muster_Max]\r\nMaxPuls=190\r\nRuhepuls=60\r\n";

class HRRangesWindowTest : public TWindowTest {
protected:

    QString Ride(int Interval, const std::string& Name = "Muster") {
        return Write(QStringLiteral("%1-%2.tur").arg(QString::fromStdString(Name)).arg(Interval),
                     zoneride::Make(Interval, Name));
    }
    QAction* Action() const { return w->Actions()[shell::TCmd::HRRanges]; }
    TfrmHRRanges* Window() const { return WindowOf<TfrmHRRanges>(shell::TCmd::HRRanges); }
    TfrmHRRanges* OpenWindow() { return OpenByCommand<TfrmHRRanges>(shell::TCmd::HRRanges); }
    static std::vector<std::string> Marks(const TfrmHRRanges& f, int Slot) {
        std::vector<std::string> marks;
        for (const TPieSeries::TSlice& s : f.Pie(Slot)->Slices()) marks.push_back(s.Mark.toStdString());
        return marks;
    }
    QString Ini(const QString& Section, const QString& Key) const {
        return TIniFile(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath)
            .ReadString(Section, Key, QStringLiteral("<none>"));
    }
};

}  // namespace

// 50 minutes: 10 below KB (missing), 10 KB, 20 GA1, 5 EB, 5 SB. Of the 40
// counted minutes KB has 25 %, GA1 50 %, EB and SB 12.5 % each; the missing
// data sets are 10 minutes of the tour's own interval.
TEST_F(HRRangesWindowTest, CountsTheZonesOfTheVisibleRangeAtTheToursOwnInterval) {
    const struct {
        int Interval;
        const char* Missing;
    } cases[] = {{20, "Missing: 30"}, {5, "Missing: 120"}, {1, "Missing: 600"}};
    for (const auto& c : cases) {
        WriteIni(kRider190);
        w = Start({Ride(c.Interval)});
        ASSERT_EQ(w->Slots().LoadState, 10);
        ASSERT_EQ(w->Slots().Ref().VisibleHacBase.size(), w->Slots().Ref().HacBase.size()) << "the whole tour in view";
        TfrmHRRanges* f = OpenWindow();
        ASSERT_NE(f, nullptr) << c.Interval;
        EXPECT_TRUE(Action()->isChecked());
        EXPECT_EQ(Marks(*f, 0), (std::vector<std::string>{"KB 25 %", "GA1 50 %", "EB 12,5 %", "SB 12,5 %"}))
            << c.Interval;
        EXPECT_EQ(f->ChartTitle(0), c.Missing);
        EXPECT_EQ(f->Chart(0)->toolTip(), "") << "a distribution over several zones needs no question";
        EXPECT_FALSE(f->Pie(1)->visible()) << "no comparison tour";
        f->close();
        QApplication::processEvents();
        w.reset();
    }
}

TEST_F(HRRangesWindowTest, FollowsTheZoomOfTheProfileChart) {
    WriteIni(kRider190);
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    // 9 to 16 km lie within the 20 minutes at 150 bpm (8.4 to 16.8 km).
    w->Charts()->SetKmRange(9.0, 16.0);
    Settle();
    EXPECT_EQ(Marks(*f, 0), (std::vector<std::string>{"GA1 100 %"}));
    EXPECT_EQ(f->Chart(0)->toolTip(),
              "Pulswerte vorhanden? Sendegurt benutzt?\r\nALLE Pulswerte kleiner 50% der max. HF?");
    EXPECT_EQ(f->ChartTitle(0), "Missing: 0");
    w->Actions()[shell::TCmd::Unzoom]->trigger();
    Settle();
    EXPECT_EQ(Marks(*f, 0).size(), 4u);
}

// The formula chosen is stored when the window closes, and the next window
// starts with it. Under the age formula a woman of 40 has H = 186: KB
// 93-112 (111.6), GA1 112-140 (139.5), GA2 140-149 (148.8), EB 149-167
// (167.4), SB 167-186; so 100 bpm is KB, 130 GA1, 150 EB, 170 and 180 SB.
TEST_F(HRRangesWindowTest, TheFormulaIsStoredOnClosingAndUsedByTheNextWindow) {
    const QDate born = QDate::currentDate().addYears(-40).addDays(-10);
    WriteIni(kRider190 + "Geschlecht=1\r\nGeburtsdatum=" + born.toString(QStringLiteral("dd.MM.yyyy")).toUtf8() +
             "\r\n[HEARTRATEZONES]\r\nCalcType=0\r\n");
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CalcTypeBox()->currentText(), "Karvonenformel");
    f->CalcTypeBox()->setCurrentIndex(1);
    // 10 min KB, 10 GA1, 20 EB, 10 SB of 50.
    EXPECT_EQ(Marks(*f, 0), (std::vector<std::string>{"KB 20 %", "GA1 20 %", "EB 40 %", "SB 20 %"}));
    EXPECT_EQ(f->ChartTitle(0), "Missing: 0");
    EXPECT_EQ(f->Evaluation().Slot(0).Info[1].Text, "40 Jahre, \r\nweiblich");
    EXPECT_EQ(Ini("HEARTRATEZONES", "CalcType"), "0") << "stored only when the window closes";

    f->close();
    QApplication::processEvents();
    EXPECT_EQ(Window(), nullptr) << "released";
    EXPECT_FALSE(Action()->isChecked());
    EXPECT_EQ(Ini("HEARTRATEZONES", "CalcType"), "1");
    EXPECT_EQ(w->Options().HRZoneCalcType, 1);
    f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->CalcTypeBox()->currentText(), "Altersformel");
    // Unchecking the action closes the window as well, and stores.
    f->CalcTypeBox()->setCurrentIndex(0);
    Action()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Ini("HEARTRATEZONES", "CalcType"), "0");
}

TEST_F(HRRangesWindowTest, AtMostOneWindowWhichGrowsAndShrinksWithTheComparisonTours) {
    WriteIni(kRider190);
    w = Start({Ride(20), Ride(20, "Zweiter"), Ride(5, "Dritter")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(w->Windows().Open(shell::CommandWindowId(shell::TCmd::HRRanges)), f) << "opened again: the same";
    EXPECT_EQ(w->findChildren<TfrmHRRanges*>().size(), 1);
    EXPECT_EQ(f->height(), 475);
    for (int s = 0; s < 3; ++s) {
        EXPECT_TRUE(f->Pie(s)->visible()) << s;
        EXPECT_EQ(f->Pie(s)->Slices().size(), 4u) << s;
    }
    // The comparison pictures: name, basis and limits in two columns.
    EXPECT_EQ(f->Evaluation().Slot(2).Info[0].Text.toStdString(),
              "~TTahoma;~Z07~CF00F0FBFF~B~UDritter M.~.  (Max: 200 / Min: 50)");
    EXPECT_FALSE(f->InfoImage(2)->Lines().empty());
    // Placed at the bottom right of the screen.
    const QRect screen = w->screen()->geometry();
    EXPECT_EQ(f->frameGeometry().right(), screen.right());
    EXPECT_EQ(f->frameGeometry().bottom(), screen.bottom() - 10);

    // Without comparison tours the window is 70 px lower and as much further down.
    const int top = f->y();
    w->Slots().DeleteAdd();
    w->UpdateSystemState();
    EXPECT_FALSE(f->Pie(2)->visible());
    EXPECT_EQ(f->height(), 475);
    QApplication::processEvents();  // the queued replots
    EXPECT_FALSE(f->Chart(2)->isVisible()) << "its place stays empty";
    f->grab().save(ScreenshotPath(QStringLiteral("hr-ranges-two-riders.png")));
    w->Slots().DeleteAdd();
    w->UpdateSystemState();
    QApplication::processEvents();
    EXPECT_EQ(f->height(), 405);
    EXPECT_EQ(f->y(), top + 70);
    QApplication::processEvents();
    f->grab().save(ScreenshotPath(QStringLiteral("hr-ranges-reference-only.png")));
    EXPECT_FALSE(f->Pie(1)->visible());
    EXPECT_EQ(f->Evaluation().Slot(1).Samples.size(), 0u) << "the dropped slot's data are gone";
}

TEST_F(HRRangesWindowTest, RaceModeHighlightsTheZoneOfTheCurrentHeartRate) {
    WriteIni(kRider190);
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    const auto colour = [f](size_t i) { return f->Pie(0)->Slices()[i].Colour.rgb() & 0xFFFFFF; };
    // Slices KB, GA1, EB, SB. 150 bpm is GA1: #028268 lightened by 70.
    f->Highlight(0, 150);
    EXPECT_EQ(colour(1), 0x48C8AEu);
    EXPECT_EQ(colour(0), 0x0404FFu);
    // 110 bpm has no zone: nothing changes.
    f->Highlight(0, 110);
    EXPECT_EQ(colour(1), 0x48C8AEu);
    // 175 bpm is EB (#F4C817 by 100, within a byte): GA1 gets its colour back.
    f->Highlight(0, 175);
    EXPECT_EQ(colour(1), 0x028268u);
    EXPECT_EQ(colour(2), 0xFFFF7Bu);
}

// A zoom of the user redraws the pies quickly, without smoothed edges, as
// the main charts are drawn while dragged; a pause after the last such
// redraw smooths them again, and so does a redraw of another cause.
TEST_F(HRRangesWindowTest, ZoomingDrawsThePiesQuicklyUntilAPause) {
    WriteIni(kRider190);
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Pie(0)->antialiased());
    w->Charts()->Cascade().NoteCause(TRedrawCause::UserZoom);
    w->Charts()->SetKmRange(9.0, 16.0);
    Settle();
    EXPECT_EQ(Marks(*f, 0), (std::vector<std::string>{"GA1 100 %"})) << "the values follow at once";
    EXPECT_FALSE(f->Pie(0)->antialiased());
    EXPECT_FALSE(f->Pie(1)->antialiased());
    EXPECT_TRUE(f->SmoothTimer().isActive());
    EXPECT_EQ(f->SmoothTimer().interval(), 300);
    f->SmoothPauseOver();
    EXPECT_TRUE(f->Pie(0)->antialiased());
    EXPECT_FALSE(f->SmoothTimer().isActive());

    w->Charts()->Cascade().NoteCause(TRedrawCause::FrameDrag);
    w->Charts()->SetKmRange(9.0, 15.0);
    Settle();
    EXPECT_FALSE(f->Pie(0)->antialiased());
    w->Charts()->SetKmRange(9.0, 14.0);  // no cause noted: another redraw
    Settle();
    EXPECT_TRUE(f->Pie(0)->antialiased());
    EXPECT_FALSE(f->SmoothTimer().isActive());
}

// Ctrl and the wheel change the pie's horizontal radius, Shift its vertical
// one, by 5 px within 10..500; the wheel alone turns it by 2 degrees; the
// right button drags it.
TEST_F(HRRangesWindowTest, WheelAndRightButtonShapeThePie) {
    WriteIni(kRider190);
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    QCustomPlot* chart = f->Chart(0);
    TPieSeries* pie = f->Pie(0);
    const auto wheel = [chart](int Delta, Qt::KeyboardModifiers Keys) {
        const QPointF at(chart->width() / 2.0, chart->height() / 2.0);
        QWheelEvent e(at, chart->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton, Keys, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(chart, &e);
        return e.isAccepted();
    };
    const int x = pie->XRadius(), y = pie->YRadius();
    EXPECT_TRUE(wheel(120, Qt::ControlModifier));
    EXPECT_EQ(pie->XRadius(), x - 5) << "forward shrinks";
    EXPECT_EQ(pie->YRadius(), y);
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(pie->YRadius(), y + 5);
    wheel(-120, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pie->XRadius(), x);
    EXPECT_EQ(pie->YRadius(), y + 10);
    pie->SetRadii(12, 498);
    wheel(120, Qt::ControlModifier);
    EXPECT_EQ(pie->XRadius(), 12) << "not below 10";
    wheel(-120, Qt::ShiftModifier);
    EXPECT_EQ(pie->YRadius(), 498) << "not above 500";
    pie->SetRotation(358);
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(pie->Rotation(), 0) << "wraps within 0..359";
    wheel(-120, Qt::NoModifier);
    EXPECT_EQ(pie->Rotation(), 358);

    const auto mouse = [chart](QEvent::Type Type, QPoint At, Qt::MouseButtons Buttons) {
        QMouseEvent e(Type, At, chart->mapToGlobal(At), Type == QEvent::MouseMove ? Qt::NoButton : Qt::RightButton,
                      Buttons, Qt::NoModifier);
        QApplication::sendEvent(chart, &e);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::RightButton);
    mouse(QEvent::MouseMove, {110, 95}, Qt::RightButton);
    mouse(QEvent::MouseMove, {113, 97}, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {113, 97}, Qt::NoButton);
    EXPECT_EQ(pie->Offset(), QPoint(13, -3));
    mouse(QEvent::MouseMove, {150, 150}, Qt::NoButton);
    EXPECT_EQ(pie->Offset(), QPoint(13, -3)) << "released";
}

// The selector and the legend explain themselves in the program's markup
// hint for 7 s when the extended hints are on; other hints last 2 s.
TEST_F(HRRangesWindowTest, HintsOfSelectorLegendAndCharts) {
    WriteIni(kRider190 + "[APPLICATION]\r\nShowExtendedHints=1\r\n");
    w = Start({Ride(20)});
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    const shell::TWindowLink* link = nullptr;
    for (const shell::TWindowLink* l : w->Windows().Links())
        if (l->Window() == f) link = l;
    ASSERT_NE(link, nullptr);
    const auto ask = [link](QWidget* Control) {
        shell::THintRequest r;
        r.Control = Control;
        r.Text = Control->toolTip();
        const bool shown = link->Hooks().Hint(r);
        return std::make_tuple(shown, r.Extended, r.HideTimeout, r.Text);
    };
    EXPECT_EQ(ask(f->CalcTypeBox()), std::make_tuple(true, true, 7000, CalcTypeHintMarkup()));
    EXPECT_EQ(ask(f->CalcTypeLabel()), std::make_tuple(true, true, 7000, CalcTypeHintMarkup()));
    EXPECT_EQ(ask(f->Legend()), std::make_tuple(true, true, 7000, LegendHintMarkup()));
    EXPECT_EQ(std::get<0>(ask(f->Chart(0))), false) << "a pie of several zones has no hint";
    w->Charts()->SetKmRange(9.0, 16.0);
    Settle();
    EXPECT_EQ(ask(f->Chart(0)), std::make_tuple(true, false, 2000, f->Chart(0)->toolTip()));
    w->Windows().Context().ChangeOptions([](TOptions& o) { o.ShowExtendedHints = false; });
    EXPECT_EQ(ask(f->CalcTypeBox()), std::make_tuple(true, false, 2000, QStringLiteral("verwendete Formel zur Berechnung der Pulsbereiche")));
}

TEST_F(HRRangesWindowTest, AnOptionOutOfRangeStopsTheOpeningWithAReport) {
    WriteIni(kRider190);
    w = Start({Ride(20)});
    Boxes.Texts.clear();
    // Changed behind the program's back: the window reads the file anew.
    TIniFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
    ini.WriteString(QStringLiteral("WKG"), QStringLiteral("MaxAxisValue"), QStringLiteral("300"));
    ini.UpdateFile();
    EXPECT_EQ(OpenWindow(), nullptr);
    ASSERT_FALSE(Boxes.Texts.isEmpty());
    EXPECT_EQ(Boxes.Texts.last(),
              "Fenster konnte nicht aufgebaut werden!\r\nFunktion: \r\nTfrmMain.actHRRangesExecute()\r\n"
              "Ursache:\r\nFehler bei Bereichsprüfung");
    EXPECT_FALSE(Action()->isChecked());
    EXPECT_TRUE(w->findChildren<TfrmHRRanges*>().isEmpty()) << "released";
}

TEST_F(HRRangesWindowTest, ScreenshotsWithThreeRiders) {
    WriteIni(kRider190);
    w = Start({Tour("Ausfahrt", 900, 3, "Muster"), Tour("Runde", 700, 5, "Zweiter"), Tour("Huegel", 800, 7, "Dritter")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    FillScreen(*w);
    TfrmHRRanges* f = OpenWindow();
    ASSERT_NE(f, nullptr);
    for (int s = 0; s < 3; ++s) f->Chart(s)->replot();
    const QImage shot = f->grab().toImage();
    shot.save(ScreenshotPath(QStringLiteral("hr-ranges.png")));
    DesktopShot(*w, {f}, QStringLiteral("hr-ranges-desktop.png"));
    // The slices of the reference pie are drawn in their zone colours.
    EXPECT_GT(CountColour(shot, 0x028268), 200);
    f->CalcTypeBox()->setCurrentIndex(1);
    for (int s = 0; s < 3; ++s) f->Chart(s)->replot();
    f->grab().save(ScreenshotPath(QStringLiteral("hr-ranges-age.png")));
}
