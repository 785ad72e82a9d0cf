// The mouse on the charts of the main window: the crosshair with its window,
// the additional information window, the chart menu, moving curves with
// "Rückgängig", and the grab abandoned outside the charts. Screenshots of
// the two windows go where ROVANTA_SCREENSHOT_DIR says.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "app/charts/widgets/ChartInteraction.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/ChartInfoWindows.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/WhatIfStrip.h"
#include "markup/widgets/PanelHint.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"

using shell::TCmd;

namespace {

// Takes the place of the message boxes, so no modal box can halt a test that nobody sits in front
// of. Questions are answered with yes, so a command that asks first goes on.
class TSilentBoxes : public IMessageSink {
public:
    void ShowMessage(TMessageKind, const QString&) override {}
    bool Confirm(const QString&) override { return true; }
    void SetStatusText(int, const QString&) override {}
};

// Gives each test a new main window with two loaded tours, "Alber" as the reference and "Berg" as
// the first comparison. The tests then send mouse events straight to the plots, in widget
// coordinates.
class ChartWindowsTest : public ::testing::Test {
protected:
    // The variable is set before the window is built and removed after it is gone, so it holds for
    // the window's whole life.
    void SetUp() override
    {
        qputenv("ROVANTA_CONFIG_DIR", Config.path().toUtf8());
        QString files[2];
        const char* riders[2] = {"Alber", "Berg"};
        for (int i = 0; i < 2; ++i) {
            // The arguments differ, 400 and 21 for the first tour, 340 and 22 for the second, so
            // that a comparison has two different tours to work on.
            turgen::TurFileSpec tour = turgen::MakeSyntheticTour(400 - 60 * i, 21 + i);
            tour.TourName = "Runde " + std::to_string(i + 1);
            tour.LastName = riders[i];
            tour.FirstName = i == 0 ? "Anna" : "Bernd";
            files[i] = Tours.filePath(QStringLiteral("runde%1.tur").arg(i + 1));
            turgen::WriteTurFile(QFile::encodeName(files[i]).toStdString(), tour);
        }
        w = std::make_unique<TfrmMain>(QStringList{files[0], files[1]});
        // Must come before show() and MyIdle(), so that a message during the start-up already goes
        // to the silent sink.
        w->SetMessageBoxes(&Boxes);
        w->resize(1280, 800);
        w->show();
        w->MyIdle();
        QApplication::processEvents();
        // trigger() toggles, so a chart that is already on must be left alone or it would be
        // switched off.
        for (TCmd chart : {TCmd::ShowHR, TCmd::ShowPower})
            if (!w->Actions()[chart]->isChecked())
                w->Actions()[chart]->trigger();
        // A maximum size would clamp the resize. Lifting it first gives the 1280 x 800 that the
        // pixel offsets of the tests need room for.
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(1280, 800);
        QApplication::processEvents();
        // Centre() and the axes' pixel conversions rest on the layout of the last replot, so one
        // has to run at the final size before a test computes positions.
        w->Charts()->ReplotNow();
        // A fatal failure here keeps the test body from running, so the tests can take both tours
        // and the heart rate chart for granted.
        ASSERT_EQ(w->Slots().LoadState, 20);
        ASSERT_TRUE(Plot(ctHR)->isVisible());
    }
    void TearDown() override
    {
        w.reset();
        qunsetenv("ROVANTA_CONFIG_DIR");
    }

    QCustomPlot* Plot(TChartId id) const { return w->Charts()->Chart(id); }
    QPoint Centre(TChartId id) const { return Plot(id)->axisRect()->rect().center(); }
    // Delivers the event before it returns, so its direct effects can be checked on the next line.
    // As in Qt, "held" is the state after the event: a press includes its own button, a release no
    // longer does, and a move passes no button as "b".
    void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held,
              Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), b, held, mods);
        QApplication::sendEvent(target, &e);
    }
    void Move(TChartId id, QPoint pos, Qt::MouseButtons held = Qt::NoButton)
    {
        Send(Plot(id), QEvent::MouseMove, pos, Qt::NoButton, held);
    }
    // Grabs the whole window, so positions in the image are window coordinates; InWindow()
    // converts a child's rectangle to them.
    QImage Shot(const QString& name)
    {
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        shot.save(ScreenshotPath(name));
        return shot;
    }
    // Counts exact matches without regard to alpha. Blended pixels at the edges of letters and
    // lines do not count, which is why the callers ask for a minimum and not for a fixed number.
    // The area has to lie inside the image.
    static int CountColour(const QImage& img, const QRect& area, QRgb colour)
    {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
    QRect InWindow(const QWidget* child) const { return QRect(child->mapTo(w.get(), QPoint(0, 0)), child->size()); }
    // Joins the runs of a line, so a change of style in the middle of it does not split the text
    // to compare.
    static QStringList Lines(const TPanelHint* panel)
    {
        QStringList lines;
        for (const TMarkupLine& line : panel->Lines()) {
            QString text;
            for (const TTextRun& run : line.Runs)
                text += run.Text;
            lines << text;
        }
        return lines;
    }

    // The window is declared last and thus destroyed first, before the boxes it points to and the
    // directories.
    QTemporaryDir Config, Tours;
    TSilentBoxes Boxes;
    std::unique_ptr<TfrmMain> w;
};

}  // namespace

TEST_F(ChartWindowsTest, CrosshairWindowShowsTheMeasurementAndGivesWay)
{
    // Pixel y grows downwards, so 40 less is a move up. Both differences in the window must
    // therefore carry a plus sign.
    const QPoint start = Centre(ctMain) + QPoint(60, 20), to = start + QPoint(120, -40);
    Send(Plot(ctMain), QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(w->Interaction()->Crosshair().Active);
    // The field holds a callable: first it must be set, then its answer is checked.
    ASSERT_TRUE(w->CrosshairActive);
    EXPECT_TRUE(w->CrosshairActive()) << "no hint shows while the crosshair measures";
    EXPECT_FALSE(w->ChartInfoWindows()->CrosshairWindow()) << "it appears with the first move";
    Move(ctMain, start + QPoint(2, 0), Qt::LeftButton);
    Move(ctMain, to, Qt::LeftButton);
    const TPanelHint* window = w->ChartInfoWindows()->CrosshairWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), Plot(ctMain));
    EXPECT_EQ(window->size(), QSize(128, 60));
    // 148 = 128 + 20 and 75 = 60 + 15: the window's lower right corner lies 20 px left of the
    // start point and 15 px above it. Below, the same 20 and 15 appear on the other side.
    EXPECT_EQ(window->pos(), start - QPoint(148, 75)) << "left above the start point";
    EXPECT_EQ(window->Color(), QColor(0x00, 0x00, 0x80));

    const TCrosshair& xh = w->Interaction()->Crosshair();
    const QStringList lines = Lines(window);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("Fadenkreuz:"));
    // The expected text comes from the same function and the crosshair's current values, so this
    // checks what the window is fed with, not how numbers are formatted.
    EXPECT_EQ(lines[1], CrosshairWindowLines(ctMain, xh.X, xh.Y, xh.X0, xh.Y0)[1].Text);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("dY: +"))) << lines[3].toStdString();  // moved upwards
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("dX: +"))) << lines[4].toStdString();

    const QImage shot = Shot(QStringLiteral("crosshair.png"));
    // A third of the area, 2560 of 7680 pixels, is enough; text and border may cover the rest.
    EXPECT_GT(CountColour(shot, InWindow(window), qRgb(0x00, 0x00, 0x80)), 128 * 60 / 3) << "navy window";
    EXPECT_GT(CountColour(shot, InWindow(window), qRgb(0xFF, 0xFF, 0x00)), 20) << "yellow heading";

    // The pointer runs into the window: it changes to the right below.
    const QPoint inside = window->geometry().center();
    // geometry() is relative to the plot, like the mouse position, so the centre needs no
    // conversion.
    Move(ctMain, inside, Qt::LeftButton);
    // (The panel's placement rules keep it on the small offscreen screen.)
    EXPECT_EQ(window->pos(), window->PlacementFor(start + QPoint(20, 15)).topLeft());
    EXPECT_EQ(w->ChartInfoWindows()->CrosshairPlacement(), TCrosshair::RightBelow);

    // Releasing the button ends the measurement. The old pointer is not used after this; the
    // window is asked for anew.
    Send(Plot(ctMain), QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->ChartInfoWindows()->CrosshairWindow());
    EXPECT_FALSE(w->Interaction()->Crosshair().Active);
    EXPECT_FALSE(w->CrosshairActive());
}

TEST_F(ChartWindowsTest, AdditionalInformationFollowsThePointer)
{
    w->Actions()[TCmd::AddInfo]->trigger();
    // 200 px right of the centre is well clear of a window 128 px wide in the left corner, so it
    // has no reason to give way yet.
    const QPoint far = Centre(ctHR) + QPoint(200, 0);
    Move(ctHR, far);
    const TPanelHint* window = w->ChartInfoWindows()->AddInfoWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), Plot(ctHR));
    EXPECT_EQ(window->pos(), QPoint(0, 0)) << "created there, so not moved";
    EXPECT_EQ(window->width(), 128);
    const QStringList lines = Lines(window);
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[0], QStringLiteral("Alber A."));
    // The heart rate of each tour's data set nearest the pointer's km (ties
    // to the earlier one), read from the tours themselves; the comparison
    // line shows its difference to the reference.
    const double c = Plot(ctHR)->xAxis->pixelToCoord(far.x());
    // Needs at least one data set. The strict comparison settles ties: with sets at 2 and 3 km and
    // the pointer at 2.5, both are 0.5 away and the first stays.
    const auto nearest = [c](const THacBase& hac) {
        size_t best = 0;
        for (size_t i = 1; i < hac.size(); ++i)
            if (std::abs(hac[i].dDistance - c) < std::abs(hac[best].dDistance - c))
                best = i;
        return hac[best];
    };
    const THacSet ref = nearest(w->Slots().Ref().HacBase), add = nearest(w->Slots().Add1().HacBase);
    ASSERT_TRUE(ref.HRValid && add.HRValid) << "both curves are drawn there";
    const QString km = QStringLiteral(" km");
    EXPECT_EQ(lines[1], QStringLiteral("%1 bpm @ ").arg(ref.HeartRate) + QLocale().toString(ref.dDistance, 'f', 2) + km);
    EXPECT_EQ(lines[2], QStringLiteral("Berg B."));
    const int diff = add.HeartRate - ref.HeartRate;
    // A negative number brings its own sign, a positive one gets its plus here, and zero has none:
    // 142 against 150 reads "-8", equal values read "0".
    EXPECT_EQ(lines[3], (diff > 0 ? QStringLiteral("+") : QString()) + QString::number(diff) + QStringLiteral(" bpm @ ") +
                            QLocale().toString(add.dDistance, 'f', 2) + km);
    // The part after the slash is the pointer's own km, not that of the nearest data set as in the
    // lines above.
    EXPECT_EQ(lines.back().section(QLatin1Char('/'), 1).trimmed(),
              QLocale().toString(Plot(ctHR)->xAxis->pixelToCoord(far.x()), 'f', 2) + QStringLiteral(" km"));
    // A last line at y 100 with an advance of 14 gives a height of 100 + 14 + 4 = 118.
    EXPECT_EQ(window->height(), window->Lines().back().Y + window->Lines().back().Advance + 4)
        << "fitted to its lines on first show";
    const QImage shot = Shot(QStringLiteral("addinfo.png"));
    EXPECT_GT(CountColour(shot, InWindow(window), qRgb(242, 225, 13)), 128 * 40) << "hint colour";

    // Near the top left corner it gives way to the top right one; a move
    // over the window itself reaches the chart below it.
    Send(const_cast<TPanelHint*>(window), QEvent::MouseMove, QPoint(60, 20), Qt::NoButton, Qt::NoButton);
    // Leaves 1 px to the right of the window: in a plot 900 px wide, 900 - 128 - 1 = 771. The
    // panel's own placement rules are applied on top.
    EXPECT_EQ(window->pos(), window->PlacementFor(QPoint(Plot(ctHR)->width() - 128 - 1, 0)).topLeft());
    EXPECT_GT(window->x(), Plot(ctHR)->width() / 2);
    // Over another chart it is built anew there.
    Move(ctMain, Centre(ctMain));
    // Fetched again because the window for the other chart is a new one and the old pointer may no
    // longer be valid.
    window = w->ChartInfoWindows()->AddInfoWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), Plot(ctMain));
    EXPECT_TRUE(Lines(window)[1].contains(QStringLiteral(" hm @ ")));
    Shot(QStringLiteral("addinfo-profile.png"));
    // Beside the pointer with "Fenster am Cursor".
    w->Actions()[TCmd::AddInfoAtCursor]->trigger();
    Move(ctMain, Centre(ctMain) + QPoint(-100, -30));
    // Against the pointer at (-100, -30), this is 10 px to the right and 12 px down.
    EXPECT_EQ(window->pos(), window->PlacementFor(Centre(ctMain) + QPoint(-90, -18)).topLeft());
    // Out of the charts, over the statistics rows: gone.
    Send(w->StatisticsRows(), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->ChartInfoWindows()->AddInfoWindow());
    // Switched off: no window at all.
    w->Actions()[TCmd::AddInfo]->trigger();
    Move(ctMain, Centre(ctMain));
    EXPECT_FALSE(w->ChartInfoWindows()->AddInfoWindow());
}

// Press and release at the same point, without a move between them, since a right button drag can
// move curves instead. The menu is still open when Send() returns, so it does not block.
TEST_F(ChartWindowsTest, RightClickOpensTheChartMenu)
{
    const QPoint p = Centre(ctPower);
    Send(Plot(ctPower), QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton);
    Send(Plot(ctPower), QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton);
    QMenu* menu = w->ChartMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    QStringList captions;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Skalierung Standard", "Skalierung automatisch", "Total", "opt. Zoom",
                                     "Kurven von Vergleichstour 1", "Kurven von Vergleichstour 2",
                                     "Trendlinien (Puls, Leistung)", "Vergleichskurven -> Trendlinien",
                                     "zusätzliche Auswertung", "Fenster am Cursor", "autom. min./max. Punkte",
                                     "Fadenkreuz fangen", "Fang auf"}));
    // An open popup would keep taking the mouse input.
    menu->close();
}

TEST_F(ChartWindowsTest, MovedCurvesAreUndoneAndAnAbandonedGrabEmptiesTheList)
{
    QAction* undo = w->Actions()[TCmd::Undo];
    EXPECT_FALSE(undo->isEnabled());
    w->Actions()[TCmd::MoveMode]->trigger();
    // A copy, because the drags shift the series in the chart set. The point below refers into
    // this copy, and the grab position derived from it stays fixed for the whole test.
    const TChartSeries before = w->Charts()->Series().Series(ctMain, sr::ProfileAdd1);
    const TSeriesPoint& p = before.Points[before.Points.size() / 2];
    // Rounded to whole pixels, so the press is at most half a pixel off the curve's point in
    // either direction.
    const QPoint grab(int(std::lround(Plot(ctMain)->xAxis->coordToPixel(p.X))),
                      int(std::lround(Plot(ctMain)->yAxis->coordToPixel(p.Y))));
    // Leaves the button down on purpose. The caller either sends the release or abandons the grab.
    auto drag = [&](QPoint by) {
        Send(Plot(ctMain), QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
        Move(ctMain, grab + by, Qt::RightButton);
    };
    drag(QPoint(40, 0));
    ASSERT_TRUE(w->Interaction()->Mover().Grabbed());
    EXPECT_TRUE(w->WhatIf()->Riders[1].Panel->styleSheet().contains(QStringLiteral("#F8C58B")));
    w->Charts()->ReplotNow();
    const QImage grabbed = Shot(QStringLiteral("grab.png"));
    EXPECT_GT(CountColour(grabbed, InWindow(Plot(ctMain)), qRgb(0xFF, 0xFF, 0x00)), 200) << "the grabbed curve in yellow";
    Send(Plot(ctMain), QEvent::MouseButtonRelease, grab + QPoint(40, 0), Qt::RightButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->WhatIf()->Riders[1].Panel->styleSheet().contains(QStringLiteral("#F8C58B")));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_GT(w->Charts()->ShiftOffset(SlotAdd1), 0.05);

    undo->trigger();
    QApplication::processEvents();
    EXPECT_NEAR(w->Charts()->ShiftOffset(SlotAdd1), 0, 1e-9);
    // One move was made and one taken back, so nothing is left to undo.
    EXPECT_FALSE(undo->isEnabled());

    // A grab whose release no chart saw: the next move outside the charts
    // ends it, keeps the move and empties the list.
    drag(QPoint(40, 0));
    // This finished move puts an entry in the list. Without it, the check that the abandoned grab
    // empties the list would prove nothing.
    Send(Plot(ctMain), QEvent::MouseButtonRelease, grab + QPoint(40, 0), Qt::RightButton, Qt::NoButton);
    drag(QPoint(-30, 0));
    // The move reports no held button, which shows that the right one went up unseen.
    Send(w->WhatIf(), QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->Interaction()->Mover().Grabbed());
    EXPECT_FALSE(w->Interaction()->Mover().CanUndo());
    EXPECT_FALSE(undo->isEnabled());
    // 40 px right and 30 px left leave about 10 px, hence a lower bound than the 0.05 after the
    // single move of 40 px.
    EXPECT_GT(std::abs(w->Charts()->ShiftOffset(SlotAdd1)), 0.01);
    EXPECT_FALSE(w->WhatIf()->Riders[1].Panel->styleSheet().contains(QStringLiteral("#F8C58B")));

    // Loading a reference tour empties the list too.
    drag(QPoint(20, 0));
    Send(Plot(ctMain), QEvent::MouseButtonRelease, grab + QPoint(20, 0), Qt::RightButton, Qt::NoButton);
    // Has to hold first, or the last check would pass even if loading left the list alone.
    ASSERT_TRUE(w->Interaction()->Mover().CanUndo());
    // The same file again, so it is the loading itself that empties the list, not a different
    // tour.
    w->Slots().DoLoadRefTUR(w->Slots().Ref().FileName, false);
    EXPECT_FALSE(w->Interaction()->Mover().CanUndo());
}
