// The cadence, speed and temperature windows in the real main window: opened
// by their actions once each, placed, following the visible range, the
// loads and the moved curves, marking the race mode's values, keeping their
// settings; and how they look with three riders.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QWheelEvent>
#include <cmath>
#include <qcustomplot.h>

#include "app/charts/CurveMover.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/settings/IniFile.h"
#include "app/slots/TourSlots.h"
#include "WindowTestFixture.h"
#include "windows/DistributionForm/DistributionChartInput.h"
#include "windows/DistributionForm/DistributionForms.h"
#include "windows/DistributionForm/DistributionPlottables.h"

using shell::TCmd;

namespace {

// A flat ride in two halves of Minutes each, recorded every Interval s the
// way the device records: distance in whole 10 m, temperature in whole °C.
struct THalf {
    double Kmh;
    int Cadence;
    int Temperature;
};
turgen::TurFileSpec TwoHalves(int Interval, THalf First, THalf Second, int Minutes, const std::string& Rider) {
    turgen::TurFileSpec f;
    f.TourName = "Zwei Haelften";
    f.LastName = Rider;
    double metres = 0;
    const int half = Minutes * 60;
    for (int t = 0; t <= 2 * half; t += Interval) {
        const THalf& h = t <= half ? First : Second;
        if (t > 0) metres += h.Kmh / 3.6 * Interval;
        turgen::TurRecord r;
        r.TimeSecs = t;
        r.Distance10m = static_cast<int32_t>(std::floor(metres / 10 + 1e-9));
        r.Altitude = 300;
        r.HeartRate = 130;
        r.Cadence = static_cast<int8_t>(h.Cadence);
        r.Temperature = static_cast<int8_t>(h.Temperature);
        f.Records.push_back(r);
    }
    return f;
}

class DistributionWindowTest : public TWindowTest {
protected:

    // Reference at 20 s: 25 km/h (130 or 140 m a step: 23.4 or 25.2 km/h,
    // 25.2 in 8 of 9 steps), cadence 60, 12 °C; then 32 km/h (170 or 180 m:
    // 30.6 or 32.4 km/h, 32.4 in 7 of 9), cadence 90, 18 °C.
    // Comparison tour 1 the same at 5 s, comparison tour 2 at 20 s slower.
    void StartThree() {
        const QString ref = Write("Ref.tur", TwoHalves(20, {25, 60, 12}, {32, 90, 18}, 60, "Berger"));
        const QString add1 = Write("Add1.tur", TwoHalves(5, {25, 70, 14}, {32, 95, 20}, 60, "Huber"));
        const QString add2 = Write("Add2.tur", TwoHalves(20, {20, 75, 10}, {28, 80, 16}, 60, "Maier"));
        w = Start({ref, add1, add2});
        ASSERT_EQ(w->Slots().LoadState, 30);
        Settle();
    }
    template <class TForm>
    TForm* OpenWindow(TCmd Cmd) {
        w->Actions()[Cmd]->trigger();
        QApplication::processEvents();
        const auto found = w->findChildren<TForm*>();
        EXPECT_EQ(found.size(), 1);
        return found.isEmpty() ? nullptr : found.front();
    }
    double RefLength() const { return w->Slots().Ref().HacBase.sets().back().dDistance; }
    // The preferred value of a slot in a window's last distributions.
    static std::optional<double> Preferred(const TfrmDistribution& f, int Slot) {
        const auto p = PreferredPoint(f.Traits(), f.Model().Result().Points[static_cast<size_t>(Slot)]);
        return p ? std::optional<double>(p->X) : std::nullopt;
    }
};

}  // namespace

TEST_F(DistributionWindowTest, EachOpensOnceFromItsActionPlacedAsItsKindWants) {
    StartThree();
    const QRect screen = w->screen()->availableGeometry();
    const struct {
        TCmd Cmd;
        const char* Caption;
        int Width;
    } cases[] = {{TCmd::Cadence, "Cadence", 1000}, {TCmd::Speed, "Geschwindigkeitsverteilung", 500},
                 {TCmd::Temp, "Temperatur", 500}};
    for (const auto& c : cases) {
        QAction* action = w->Actions()[c.Cmd];
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(action->isChecked()) << c.Caption;
        // Asked again while it is open: the same window comes to the front.
        QWidget* again = w->Windows().Open(shell::CommandWindowId(c.Cmd));
        const auto windows = w->findChildren<TfrmDistribution*>();
        QWidget* window = nullptr;
        for (TfrmDistribution* f : windows)
            if (f->windowTitle() == QString::fromUtf8(c.Caption)) window = f;
        ASSERT_TRUE(window) << c.Caption;
        EXPECT_EQ(again, window);
        EXPECT_TRUE(window->isVisible());
        // 500 to 1000 px wide, never wider than the screen; the default height 475.
        EXPECT_EQ(window->width(), std::min(c.Width, screen.width())) << c.Caption;
        EXPECT_EQ(window->height(), 475);
    }
    EXPECT_EQ(w->findChildren<TfrmDistribution*>().size(), 3);
    auto* cadence = w->findChildren<TfrmCadence*>().front();
    auto* speed = w->findChildren<TfrmSpeed*>().front();
    auto* temp = w->findChildren<TfrmTemp*>().front();
    // Cadence at the bottom left, 10 px above the screen's edge; speed at
    // the left and temperature at the right edge, vertically centred.
    EXPECT_EQ(cadence->x(), screen.left());
    EXPECT_EQ(cadence->y(), screen.bottom() + 1 - 475 - 10);
    EXPECT_EQ(speed->x(), screen.left());
    EXPECT_EQ(speed->y(), screen.top() + (screen.height() - 475) / 2);
    EXPECT_EQ(temp->x() + temp->width(), screen.right() + 1);
    EXPECT_EQ(temp->y(), speed->y());

    // Closed by its action: released, and the action unchecked by the window's close.
    QPointer<TfrmCadence> gone = cadence;
    w->Actions()[TCmd::Cadence]->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(gone);
    QPointer<TfrmSpeed> closed = speed;
    speed->close();
    QApplication::processEvents();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(w->Actions()[TCmd::Speed]->isChecked());
    EXPECT_EQ(w->findChildren<TfrmDistribution*>().size(), 1);
}

// The halves tell the visible range apart: the first half of each tour is
// ridden at the first cadence, speed and temperature.
TEST_F(DistributionWindowTest, EveryWindowFollowsTheVisibleRange) {
    StartThree();
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    auto* temp = OpenWindow<TfrmTemp>(TCmd::Temp);
    ASSERT_TRUE(cadence && speed && temp);

    // Comparison tour 2 is slower: its first half ends at 20 km; 0.5 to 15
    // km lies within the first half of every tour.
    w->Charts()->SetKmRange(0.5, 15);
    Settle();
    EXPECT_EQ(cadence->TitleText().toStdString(), "bevorzugte Trittfrequenz: 60 rpm");
    EXPECT_EQ(Preferred(*cadence, SlotAdd1), 70);
    EXPECT_EQ(Preferred(*cadence, SlotAdd2), 75);
    EXPECT_EQ(speed->TitleText().toStdString(), "bevorzugte Geschwindigkeit: 25,2 km/h");
    EXPECT_EQ(Preferred(*speed, SlotAdd1), 25.2) << "the 5-s tour counts the same speeds";
    EXPECT_EQ(temp->TitleText().toStdString(), "größtenteils 12,0 °C");
    EXPECT_EQ(Preferred(*temp, SlotAdd1), 14);
    // 25.2 km/h in 8 of 9 steps of 20 s (140 m), for the 5-s tour as well.
    const TDistPoints& add1 = speed->Model().Result().Points[SlotAdd1];
    const auto fast = std::find_if(add1.begin(), add1.end(), [](const TDistPoint& p) { return std::fabs(p.X - 25.2) < 1e-9; });
    ASSERT_NE(fast, add1.end());
    EXPECT_NEAR(fast->Y, 100.0 * 8 / 9, 2.0);

    // The second half: 25 km + 0.5 .. 40 km of the reference.
    w->Charts()->SetKmRange(26, 40);
    Settle();
    EXPECT_EQ(cadence->TitleText().toStdString(), "bevorzugte Trittfrequenz: 90 rpm");
    EXPECT_EQ(speed->TitleText().toStdString(), "bevorzugte Geschwindigkeit: 32,4 km/h");
    EXPECT_EQ(temp->TitleText().toStdString(), "größtenteils 18,0 °C");
    // The bottom axis of speed and temperature follows the values shown.
    EXPECT_NEAR(speed->DistChart()->xAxis->range().upper, 32.4, 1e-9);
    EXPECT_NEAR(temp->DistChart()->xAxis->range().upper, 20, 1e-9) << "comparison tour 1 rides at 20 °C";
    // The progression page shows the main window's km range.
    EXPECT_DOUBLE_EQ(cadence->ProgressionChart()->xAxis->range().lower, 26);
    EXPECT_DOUBLE_EQ(cadence->ProgressionChart()->xAxis->range().upper, 40);

    // A redraw of the same range leaves the distribution as it is drawn;
    // another range draws it anew.
    int replots = 0;
    QObject::connect(cadence->DistChart(), &QCustomPlot::afterReplot, [&replots] { ++replots; });
    const int runs = w->Charts()->Cascade().Runs();
    Settle();
    ASSERT_GT(w->Charts()->Cascade().Runs(), runs) << "the windows were refreshed";
    EXPECT_EQ(replots, 0);
    w->Charts()->SetKmRange(26, 50);
    Settle();
    EXPECT_GE(replots, 1);
}

TEST_F(DistributionWindowTest, OnlyTheActivePageIsRecomputedAndASwitchBackCatchesUp) {
    StartThree();
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    ASSERT_TRUE(cadence);
    w->Charts()->SetKmRange(0.5, 15);
    Settle();
    ASSERT_EQ(Preferred(*cadence, SlotRef), 60);
    cadence->Pages()->setCurrentIndex(1);
    w->Charts()->SetKmRange(26, 40);
    Settle();
    EXPECT_EQ(Preferred(*cadence, SlotRef), 60) << "not recomputed behind the progression page";
    EXPECT_DOUBLE_EQ(cadence->ProgressionChart()->xAxis->range().lower, 26);
    cadence->Pages()->setCurrentIndex(0);
    EXPECT_EQ(Preferred(*cadence, SlotRef), 90) << "the shares of the range now shown";
}

TEST_F(DistributionWindowTest, ProgressionLinesMoveWithTheirTourAndGoWithIt) {
    StartThree();
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    ASSERT_TRUE(speed);
    const TProgressionSeries& add1 = speed->LineSeries(SlotAdd1)->Series();
    ASSERT_FALSE(add1.X.empty());
    EXPECT_EQ(speed->LineSeries(SlotRef)->name(), QStringLiteral("srLinRef"));
    // One point per data set of the whole tour; the 5-s tour has four times as many.
    EXPECT_EQ(add1.X.size(), w->Slots().Add1().HacBase.size());
    EXPECT_EQ(add1.X.size(), 4 * speed->LineSeries(SlotRef)->Series().X.size() - 3);
    const double before = add1.X[10];
    const double refBefore = speed->LineSeries(SlotRef)->Series().X[10];

    TCurveMover& mover = w->Interaction()->Mover();
    mover.Grab(SlotAdd1, 10, 300);
    mover.MoveTo(12.5, 300);
    mover.Release();
    EXPECT_NEAR(add1.X[10], before + 2.5, 1e-9);
    EXPECT_DOUBLE_EQ(speed->LineSeries(SlotRef)->Series().X[10], refBefore) << "the other tours stay";
    mover.Undo(w->Slots().LoadState);
    EXPECT_NEAR(add1.X[10], before, 1e-9);

    // Moved again, then the window is opened anew: it starts where the curves are.
    mover.Grab(SlotAdd1, 10, 300);
    mover.MoveTo(11, 300);
    mover.Release();
    w->Actions()[TCmd::Speed]->trigger();
    QApplication::processEvents();
    speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    ASSERT_TRUE(speed);
    EXPECT_NEAR(speed->LineSeries(SlotAdd1)->Series().X[10], before + 1, 1e-9);

    // Comparison tour 2 deleted while the view is zoomed in: its
    // distribution and line go; tour 1 keeps its line where its curves are
    // (the shift is that of the whole tour, not of the part in view).
    w->Charts()->SetKmRange(5, 30);
    Settle();
    w->Actions()[TCmd::DeleteAdd]->trigger();
    QApplication::processEvents();
    Settle();
    ASSERT_EQ(w->Slots().LoadState, 20);
    EXPECT_FALSE(speed->DistSeries(SlotAdd2)->visible());
    EXPECT_TRUE(speed->Model().Result().Points[SlotAdd2].empty());
    EXPECT_TRUE(speed->LineSeries(SlotAdd2)->Series().X.empty());
    EXPECT_NEAR(speed->LineSeries(SlotAdd1)->Series().X[10], before + 1, 1e-9) << "tour 1 keeps its move";
}

TEST_F(DistributionWindowTest, RaceModeMarksTheCurrentValuesAndResetRestoresTheColours) {
    StartThree();
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    ASSERT_TRUE(cadence && speed);
    auto colourAt = [](const TDistributionPlottable* s, double x) {
        for (const auto& p : s->Points())
            if (std::fabs(p.X - x) < 1e-9) return p.Colour;
        return QColor();
    };
    const QColor orange(0xFF, 0x80, 0x00), yellow(0xFF, 0xFF, 0x00);
    ASSERT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 70), orange);
    ASSERT_EQ(cadence->DistSeries(SlotAdd1)->Style().Filled, false) << "comparison bars are outlines";
    cadence->HighlightValue(SlotAdd1, 70.3);
    EXPECT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 70), yellow);
    EXPECT_TRUE(cadence->DistSeries(SlotAdd1)->Style().Filled) << "marked bars are drawn filled";
    EXPECT_EQ(cadence->DistSeries(SlotAdd1)->Style().Outline.style(), Qt::NoPen);
    EXPECT_EQ(cadence->DistSeries(SlotRef)->Style().Outline.style(), Qt::NoPen);
    cadence->HighlightValue(SlotAdd1, 95);
    EXPECT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 70), orange);
    EXPECT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 95), yellow);
    // The mark stays through a refresh of the range.
    w->Charts()->SetKmRange(1, 60);
    Settle();
    EXPECT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 95), yellow);
    speed->HighlightValue(SlotRef, 25.24);
    EXPECT_EQ(colourAt(speed->DistSeries(SlotRef), 25.2), QColor(Qt::white));

    cadence->ResetHighlights();
    EXPECT_EQ(colourAt(cadence->DistSeries(SlotAdd1), 95), orange);
    EXPECT_FALSE(cadence->DistSeries(SlotAdd1)->Style().Filled);
    EXPECT_EQ(cadence->DistSeries(SlotAdd1)->Style().Outline.style(), Qt::DotLine);
    EXPECT_EQ(cadence->DistSeries(SlotRef)->Style().Outline.style(), Qt::SolidLine);
}

TEST_F(DistributionWindowTest, WheelZoomAndUnzoomOfTheCadenceChart) {
    StartThree();
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    ASSERT_TRUE(cadence);
    QCustomPlot* chart = cadence->DistChart();
    chart->replot();
    EXPECT_EQ(cadence->Model().Result().Points[SlotRef].size(), 120u) << "bars 0 .. 119";
    // Ctrl + wheel forward about 60 rpm: 0.97 of the width, 60 keeps its place.
    const double x60 = chart->xAxis->coordToPixel(60);
    ASSERT_TRUE(cadence->Input(chart)->WheelStep(QPointF(x60, 50), 120, Qt::ControlModifier));
    const QCPRange r = chart->xAxis->range();
    EXPECT_NEAR(r.size(), 120 * 0.97, 1e-9);
    EXPECT_NEAR(r.lower, 60 - 60 * 0.97, 1e-9);  // 60 - (60 - 0) / 120 * 116.4
    EXPECT_EQ(chart->xAxis2->range(), r) << "the top axis goes along";
    // Bars only inside the new range: 2 (1.8 rounded up) .. 118.
    const TDistPoints& bars = cadence->Model().Result().Points[SlotRef];
    ASSERT_FALSE(bars.empty());
    EXPECT_DOUBLE_EQ(bars.front().X, 2);
    EXPECT_DOUBLE_EQ(bars.back().X, 118);
    EXPECT_FALSE(cadence->Input(chart)->WheelStep(QPointF(x60, 50), 120, Qt::NoModifier)) << "no key: not ours";
    // Narrower than 2 rpm it zooms in no further.
    chart->xAxis->setRange(59, 60.5);
    EXPECT_TRUE(cadence->Input(chart)->WheelStep(QPointF(x60, 50), 120, Qt::ControlModifier));
    EXPECT_DOUBLE_EQ(chart->xAxis->range().size(), 1.5);

    cadence->Unzoom(chart);
    EXPECT_EQ(cadence->Model().Result().Points[SlotRef].size(), 120u) << "all bins again";
    // The axes take the extents of the bars: 0 - 0.45 .. 119 + 0.45 (the
    // comparison bars sit 0.35 beside the bin, 0.1 wide either way).
    EXPECT_NEAR(chart->xAxis->range().lower, -0.45, 1e-9);
    EXPECT_NEAR(chart->xAxis->range().upper, 119.45, 1e-9);
    EXPECT_DOUBLE_EQ(chart->yAxis->range().lower, 0);
}

TEST_F(DistributionWindowTest, RightClickOpensTheChartMenuAndThePointerShowsItsValues) {
    StartThree();
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    ASSERT_TRUE(cadence);
    QCustomPlot* chart = cadence->DistChart();
    chart->replot();
    auto send = [chart](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(pos), QPointF(chart->mapToGlobal(pos)), button, held, Qt::NoModifier);
        QApplication::sendEvent(chart, &e);
    };
    const QPoint at = chart->axisRect()->rect().center();
    // Moved by 2 px between press and release: no menu.
    send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, at + QPoint(2, 0), Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(cadence->ChartMenu()->isVisible());
    // By 1 px: the menu with "Unzoom" and "y-Achse autom. skalieren", unticked.
    send(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, at + QPoint(1, -1), Qt::RightButton, Qt::NoButton);
    EXPECT_TRUE(cadence->ChartMenu()->isVisible());
    EXPECT_EQ(cadence->UnzoomAction()->text(), QStringLiteral("Unzoom"));
    EXPECT_EQ(cadence->AutoScaleAction()->text(), QStringLiteral("y-Achse autom. skalieren"));
    EXPECT_FALSE(cadence->AutoScaleAction()->isChecked());
    cadence->ChartMenu()->hide();

    // The pointer's values under the bottom bar: whole rpm and one decimal.
    const QPoint p(qRound(chart->xAxis->coordToPixel(85)), qRound(chart->yAxis->coordToPixel(20)));
    send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
    const QString y = QLocale().toString(chart->yAxis->pixelToCoord(p.y()), 'f', 1);
    EXPECT_EQ(cadence->CursorLabel()->text(), QStringLiteral("X: 85 rpm     Y: ") + y + QStringLiteral(" %"));
    // On the progression page: km with two decimals.
    cadence->Pages()->setCurrentIndex(1);
    QCustomPlot* line = cadence->ProgressionChart();
    line->replot();
    const QPoint q(qRound(line->xAxis->coordToPixel(30)), qRound(line->yAxis->coordToPixel(90)));
    QMouseEvent move(QEvent::MouseMove, QPointF(q), QPointF(line->mapToGlobal(q)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(line, &move);
    EXPECT_TRUE(cadence->CursorLabel()->text().startsWith(
        QStringLiteral("X: ") + QLocale().toString(line->xAxis->pixelToCoord(q.x()), 'f', 2) + QStringLiteral(" km     Y: ")))
        << cadence->CursorLabel()->text().toStdString();
    EXPECT_TRUE(cadence->CursorLabel()->text().endsWith(QStringLiteral(" rpm")));

    // The hidden smoothing switch: off, every bin 0 .. 120 its own share.
    cadence->Pages()->setCurrentIndex(0);
    cadence->SmoothingBox()->setChecked(false);
    EXPECT_EQ(cadence->Model().Result().Points[SlotRef].size(), 121u);
}

TEST_F(DistributionWindowTest, ThreeDimensionalViewAndHeightAreKeptWhenTheWindowCloses) {
    StartThree();
    auto* temp = OpenWindow<TfrmTemp>(TCmd::Temp);
    ASSERT_TRUE(temp);
    EXPECT_FALSE(temp->View3DBox()->isChecked());
    temp->View3DBox()->setChecked(true);
    temp->resize(temp->width(), 300);
    temp->close();
    QApplication::processEvents();
    const QString iniPath = ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath;
    {
        const TIniFile ini(iniPath);
        EXPECT_EQ(ini.ReadString("TEMPERATURE", "View3D", ""), "1");
        EXPECT_EQ(ini.ReadString("TEMPERATURE", "FormHeight", ""), "300");
        EXPECT_FALSE(ini.SectionExists("CADENCE")) << "only the window that closed";
    }
    temp = OpenWindow<TfrmTemp>(TCmd::Temp);
    ASSERT_TRUE(temp);
    EXPECT_TRUE(temp->View3DBox()->isChecked());
    EXPECT_EQ(temp->height(), 300);
    // A height beyond the window's limits is brought within them.
    TIniFile ini(iniPath);
    ini.WriteInteger("SPEED", "FormHeight", 900);
    ini.UpdateFile();
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    ASSERT_TRUE(speed);
    EXPECT_EQ(speed->height(), 475);
}

TEST_F(DistributionWindowTest, AWindowOpenWhenTheProgramEndsKeepsItsSettings) {
    StartThree();
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    ASSERT_TRUE(speed);
    speed->View3DBox()->setChecked(true);
    speed->resize(speed->width(), 250);
    QPointer<TfrmSpeed> window = speed;
    w.reset();
    EXPECT_FALSE(window);
    const TIniFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
    EXPECT_EQ(ini.ReadString("SPEED", "View3D", ""), "1");
    EXPECT_EQ(ini.ReadString("SPEED", "FormHeight", ""), "250");
}

// 8 °C for 11 km, then -4 °C: the frosty part alone has no distribution,
// and what the mild part showed goes, but the axis stays.
TEST_F(DistributionWindowTest, AFrostyRangeShowsNoTemperatureDistribution) {
    const QString winter = Write("Winter.tur", TwoHalves(20, {22, 80, 8}, {22, 80, -4}, 30, "Frost"));
    w = Start({winter});
    Settle();
    auto* temp = OpenWindow<TfrmTemp>(TCmd::Temp);
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->CursorLabel()->text().toStdString(), "X:-- Y:--");
    w->Charts()->SetKmRange(1, 10);
    Settle();
    ASSERT_TRUE(temp->Model().Result().Computed);
    EXPECT_EQ(temp->TitleText().toStdString(), "größtenteils 8,0 °C");
    ASSERT_FALSE(temp->DistSeries(SlotRef)->Points().empty());
    const QCPRange axis = temp->DistChart()->xAxis->range();
    EXPECT_DOUBLE_EQ(axis.lower, 5) << "3 below the lowest";

    w->Charts()->SetKmRange(12, 21);
    Settle();
    EXPECT_FALSE(temp->Model().Result().Computed);
    EXPECT_TRUE(temp->DistSeries(SlotRef)->Points().empty());
    EXPECT_EQ(temp->TitleText().toStdString(), "am häufigsten: --,- °C");
    EXPECT_EQ(temp->DistChart()->xAxis->range(), axis);
    EXPECT_FALSE(temp->LineSeries(SlotRef)->Series().X.empty()) << "the progression shows the temperatures";
}

TEST_F(DistributionWindowTest, ScreenshotsWithThreeRiders) {
    StartThree();
    w->Charts()->SetKmRange(0.5, 45);
    QImage desktop = Shot(*w, QStringLiteral("distribution-main-1024x700.png"), QSize(1024, 700));
    auto* cadence = OpenWindow<TfrmCadence>(TCmd::Cadence);
    auto* speed = OpenWindow<TfrmSpeed>(TCmd::Speed);
    auto* temp = OpenWindow<TfrmTemp>(TCmd::Temp);
    ASSERT_TRUE(cadence && speed && temp);
    Settle();
    int n = 0;
    for (TfrmDistribution* f : {static_cast<TfrmDistribution*>(cadence), static_cast<TfrmDistribution*>(speed),
                                static_cast<TfrmDistribution*>(temp)}) {
        const QString name = f->objectName();
        for (bool depth : {false, true}) {
            f->View3DBox()->setChecked(depth);
            for (int page : {0, 1}) {
                f->Pages()->setCurrentIndex(page);
                QApplication::processEvents();
                f->DistChart()->replot();
                f->ProgressionChart()->replot();
                const QImage shot = f->grab().toImage();
                ASSERT_FALSE(shot.isNull());
                shot.save(ScreenshotPath(QStringLiteral("%1-%2-%3.png")
                                             .arg(name, depth ? QStringLiteral("3d") : QStringLiteral("2d"),
                                                  page == 0 ? QStringLiteral("verteilung")
                                                            : QStringLiteral("verlauf"))));
                // The reference in black and the comparison tours in their colours are drawn.
                EXPECT_GT(CountColour(shot, qRgb(0xFF, 0x80, 0x00)), 0) << name.toStdString() << depth << page;
                EXPECT_GT(CountColour(shot, qRgb(0x00, 0x00, 0xFF)), 0) << name.toStdString() << depth << page;
                ++n;
            }
        }
    }
    EXPECT_EQ(n, 12);

    // The three windows where they open on a screen of 1024 x 700, over the
    // main window, the last opened on top.
    QPainter painter(&desktop);
    for (TfrmDistribution* f : {static_cast<TfrmDistribution*>(cadence), static_cast<TfrmDistribution*>(speed),
                                static_cast<TfrmDistribution*>(temp)}) {
        f->View3DBox()->setChecked(f == speed);
        f->Pages()->setCurrentIndex(0);
        f->setMaximumWidth(1000);
        f->resize(f->Traits().OpenWidth, 475);
        QApplication::processEvents();
        f->DistChart()->replot();
        const QImage shot = f->grab().toImage();
        const int left = f->Traits().Place == TDistPlace::RightCentre ? 1024 - shot.width() : 0;
        const int top = f->Traits().Place == TDistPlace::BottomLeft ? 700 - shot.height() - 10 : (700 - shot.height()) / 2;
        painter.drawImage(left, top, shot);
        painter.setPen(Qt::darkGray);
        painter.drawRect(QRect(left, top, shot.width() - 1, shot.height() - 1));
    }
    painter.end();
    desktop.save(ScreenshotPath(QStringLiteral("distribution-desktop-1024x700.png")));
}
