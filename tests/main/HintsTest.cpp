// Hints: the program's own pauses in a small window, then the main window's
// extended hints, the rider's and the plain ones, what stops them, and the
// detail texts of the information page they write. The timers are not
// waited for: a test ends a pause by calling what its timer calls. Writes
// pictures of hint windows over the main window to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QWindow>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "MainWindowFixture.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/settings/AppPaths.h"
#include "app/shell/InfoPage.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "app/common/DisplayText.h"
#include "app/slots/HintTexts.h"
#include "markup/widgets/MyHintWindow.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"

using shell::TCmd;
using shell::THintController;
using shell::THintRequest;

namespace {

QPoint CentreIn(const QWidget* Window, const QWidget* Control)
{
    return Control->mapTo(Window, Control->rect().center());
}

// Two buttons with hints, a label without one and a label the window names
// as a hint control.
struct THintTestWindow {
    QWidget Window;
    QPushButton* A = new QPushButton(QStringLiteral("A"), &Window);
    QPushButton* B = new QPushButton(QStringLiteral("B"), &Window);
    QLabel* Bare = new QLabel(QStringLiteral("ohne Hinweis"), &Window);
    QLabel* Named = new QLabel(QStringLiteral("erweitert"), &Window);
    THintController* Hints = new THintController(&Window);

    THintTestWindow()
    {
        Window.resize(400, 200);
        A->setGeometry(10, 10, 100, 30);
        B->setGeometry(120, 10, 100, 30);
        Bare->setGeometry(10, 60, 100, 30);
        Named->setGeometry(120, 60, 200, 30);
        A->setToolTip(QStringLiteral("Knopf A"));
        B->setToolTip(QStringLiteral("Knopf B\r\nzweite Zeile"));
        Hints->IsHintControl = [this](const QWidget* w) { return w == Named; };
        Window.show();
        QApplication::processEvents();
    }
    void MoveTo(const QWidget* Control, QPoint Offset = {})
    {
        Hints->PointerMoved(Control->mapTo(&Window, Offset.isNull() ? Control->rect().center() : Offset));
    }
};

}  // namespace

TEST(HintController, InitialShortAndHidePauses)
{
    THintTestWindow t;
    THintController& h = *t.Hints;
    EXPECT_EQ(h.Pauses().Initial, 1500);
    EXPECT_EQ(h.Pauses().Short, 0);
    EXPECT_EQ(h.Pauses().Hide, 12500);

    t.MoveTo(t.A);
    EXPECT_EQ(h.HintControl(), t.A);
    EXPECT_TRUE(h.ShowTimer().isActive());
    EXPECT_EQ(h.ShowTimer().interval(), 1500);
    EXPECT_FALSE(h.HintShown());
    h.ShowPauseOver();
    ASSERT_TRUE(h.HintShown());
    EXPECT_FALSE(h.Shown().Extended);
    EXPECT_EQ(h.Shown().Text, QStringLiteral("Knopf A"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Knopf A"));
    EXPECT_TRUE(h.HideTimer().isActive());
    EXPECT_EQ(h.HideTimer().interval(), 12500);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(242, 225, 13));

    // Moving within the control keeps the hint; the next control's hint
    // follows after the short pause, its lines as the screen shows them.
    t.MoveTo(t.A, QPoint(5, 5));
    EXPECT_TRUE(h.HintShown());
    t.MoveTo(t.B);
    EXPECT_FALSE(h.HintShown());
    EXPECT_EQ(h.ShowTimer().interval(), 0);
    h.ShowPauseOver();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Knopf B\nzweite Zeile"));

    // A control without a hint ends the run: the next hint waits the initial
    // pause again.
    t.MoveTo(t.Bare);
    EXPECT_EQ(h.HintControl(), nullptr);
    EXPECT_FALSE(h.ShowTimer().isActive());
    EXPECT_FALSE(h.HintShown());
    t.MoveTo(t.A);
    EXPECT_EQ(h.ShowTimer().interval(), 1500);

    // After its hide pause a hint stays away while the pointer stays.
    h.ShowPauseOver();
    h.HidePauseOver();
    EXPECT_FALSE(h.HintShown());
    t.MoveTo(t.A, QPoint(3, 3));
    EXPECT_FALSE(h.ShowTimer().isActive());
    EXPECT_FALSE(h.HintShown());
}

TEST(HintController, TheWindowDecidesAndTheHintComesBack)
{
    THintTestWindow t;
    THintController& h = *t.Hints;
    int asked = 0;
    h.OnShowHint = [&](THintRequest& r) {
        ++asked;
        if (r.Control == t.A)
            return false;
        if (r.Control == t.Named) {
            EXPECT_TRUE(r.Text.isEmpty()) << "a control without a tool tip";
            EXPECT_EQ(r.CursorPos, QPoint(50, 15));
            r.Extended = true;
            r.Text = QStringLiteral("~Z10~BTitel~ \r\nZeile");
            r.HideTimeout = 8000;
            r.ReshowTimeout = 10000;
            r.CursorRect = QRect(0, 0, 100, 30);  // the left half
        }
        return true;
    };

    t.MoveTo(t.A);
    h.ShowPauseOver();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(h.HintShown()) << "refused";

    t.MoveTo(t.Named, QPoint(50, 15));
    EXPECT_EQ(h.HintControl(), t.Named);
    h.ShowPauseOver();
    ASSERT_TRUE(h.HintShown());
    TMyHintWindow* hint = h.HintWindow();
    ASSERT_TRUE(hint->isVisible());
    const QPoint pointer = t.Named->mapToGlobal(QPoint(50, 15));
    EXPECT_EQ(hint->geometry().topLeft(), pointer + QPoint(0, 20));
    ASSERT_EQ(hint->Lines().size(), 2u);
    EXPECT_EQ(hint->Lines()[1].Runs[0].Text, QStringLiteral("Zeile"));
    EXPECT_EQ(h.HideTimer().interval(), 8000);
    EXPECT_EQ(h.ReshowTimer().interval(), 10000);

    h.HidePauseOver();
    EXPECT_FALSE(hint->isVisible());
    h.ReshowPauseOver();
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(hint->isVisible());

    // Leaving the cursor rectangle ends the hint even on the same control;
    // the next one follows after the short pause.
    t.MoveTo(t.Named, QPoint(150, 15));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(h.ShowTimer().isActive());
    EXPECT_EQ(h.ShowTimer().interval(), 0);
}

TEST(HintController, ClicksEndHintsAndQtsOwnToolTipsStayAway)
{
    THintTestWindow t;
    THintController& h = *t.Hints;
    QWindow* window = t.Window.windowHandle();
    ASSERT_NE(window, nullptr);
    // The pointer's moves arrive at the window, whichever widget lies below.
    const QPointF at = CentreIn(&t.Window, t.A);
    QMouseEvent move(QEvent::MouseMove, at, t.Window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    EXPECT_EQ(h.HintControl(), t.A);
    h.ShowPauseOver();
    ASSERT_TRUE(h.HintShown());

    QMouseEvent press(QEvent::MouseButtonPress, at, t.Window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    EXPECT_FALSE(h.HintShown());
    QMouseEvent release(QEvent::MouseButtonRelease, at, t.Window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(window, &release);
    QApplication::sendEvent(window, &move);
    EXPECT_FALSE(h.ShowTimer().isActive()) << "the hint stays away after a click";

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window, &leave);
    EXPECT_EQ(h.HintControl(), nullptr);

    // Qt's tool tip events are taken in the window, not in another one.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), t.B->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(t.B, &help);
    EXPECT_NE(QToolTip::text(), QStringLiteral("Knopf B\nzweite Zeile"));
    QLabel other(QStringLiteral("anderes Fenster"));
    other.setToolTip(QStringLiteral("Hinweis im anderen Fenster"));
    other.show();
    QHelpEvent otherHelp(QEvent::ToolTip, QPoint(2, 2), other.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&other, &otherHelp);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Hinweis im anderen Fenster"));
}

// ---------------------------------------------------------------------------
// The main window
// ---------------------------------------------------------------------------

namespace {

class MainFormHints : public TMainWindowTest {
protected:
    // Started at full size: the restored geometry would follow the small
    // offscreen screen.
    std::unique_ptr<TfrmMain> Start(const QStringList& Params)
    {
        auto w = TMainWindowTest::Start(Params);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(1280, 800);
        QApplication::processEvents();
        return w;
    }

    // The pointer rests on Control (at Offset, its centre by default) until
    // the initial pause is over.
    static void Rest(TfrmMain& w, const QWidget* Control, QPoint Offset = {})
    {
        w.Hints()->PointerLeft();
        w.Hints()->PointerMoved(Control->mapTo(&w, Offset.isNull() ? Control->rect().center() : Offset));
        w.Hints()->ShowPauseOver();
    }

    // The window with the hint window painted where it shows on the screen.
    static QImage ShotWithHint(TfrmMain& w, const QString& Name)
    {
        w.Charts()->ReplotNow();
        QImage shot = w.grab().toImage();
        // The hint window, or Qt's tool tip label for a plain hint.
        QPainter p(&shot);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const bool hint = top == w.Hints()->HintWindow() ||
                              (!w.Hints()->Shown().Extended && top->inherits("QTipLabel"));
            if (hint && top->isVisible())
                p.drawImage(top->geometry().topLeft() - w.mapToGlobal(QPoint(0, 0)), top->grab().toImage());
        }
        p.end();
        shot.save(ScreenshotPath(Name));
        return shot;
    }
};

QToolButton* ButtonOf(QToolBar* Bar, QAction* Action)
{
    return qobject_cast<QToolButton*>(Bar->widgetForAction(Action));
}

}  // namespace

TEST_F(MainFormHints, ToolButtonsShowTheirExtendedHints)
{
    auto w = Start({QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur")});
    ASSERT_EQ(w->Slots().LoadState, 10);
    const shell::TMainActions& a = w->Actions();
    const struct {
        QToolButton* Button;
        THintTarget Target;
        QString Text;
        int Reshow;
    } buttons[] = {
        {ButtonOf(a.tbrChart, a[TCmd::Unzoom]), THintTarget::UnzoomButton, UnzoomHintText(), 0},
        {ButtonOf(a.tbrChart, a[TCmd::MoveMode]), THintTarget::MoveModeButton, MoveModeHintText(), 0},
        {ButtonOf(a.tbrChart, a[TCmd::FindNextSlope]), THintTarget::FindNextSlopeButton, FindNextSlopeHintText(),
         10000},
        {ButtonOf(a.tbrChart, a[TCmd::Cat]), THintTarget::CategoriesButton, CategoriesHintText(), 10000},
        {ButtonOf(a.tbrMain, a[TCmd::Animation]), THintTarget::AnimationButton, AnimationHintText(), 0},
    };
    for (const auto& b : buttons) {
        ASSERT_NE(b.Button, nullptr) << int(b.Target);
        EXPECT_EQ(w->HintTargetOf(b.Button), b.Target);
        Rest(*w, b.Button);
        ASSERT_TRUE(w->Hints()->HintShown()) << int(b.Target);
        EXPECT_TRUE(w->Hints()->Shown().Extended);
        EXPECT_EQ(w->Hints()->Shown().Text, b.Text) << int(b.Target);
        EXPECT_EQ(w->Hints()->Shown().HideTimeout, 8000);
        EXPECT_EQ(w->Hints()->Shown().ReshowTimeout, b.Reshow);
    }
    // A button of the same bar without an extended hint keeps its own.
    Rest(*w, ButtonOf(a.tbrChart, a[TCmd::CommonZoom]));
    EXPECT_FALSE(w->Hints()->Shown().Extended);
    EXPECT_EQ(w->Hints()->Shown().Text, QStringLiteral("Passt Grafik auf gemeinsamen Bereich aller Touren (km-Achse) an"));

    Rest(*w, ButtonOf(a.tbrChart, a[TCmd::Unzoom]));
    const QImage shot = ShotWithHint(*w, QStringLiteral("hint-total-button.png"));
    // The hint window lies below the button, in the hint colour, as large as
    // its fifteen lines need.
    const QRect hint = w->Hints()->HintWindow()->geometry().translated(-w->mapToGlobal(QPoint(0, 0)));
    EXPECT_GT(hint.height(), 15 * 9);
    EXPECT_EQ(QColor(shot.pixel(hint.right() - 3, hint.top() + 3)), QColor(242, 225, 13));
}

TEST_F(MainFormHints, RiderHintsComeFromTheRidersData)
{
    WriteIni("[Alber_Max]\nMaxPuls=190\nRuhepuls=60\n");
    auto w = Start({Tour(QStringLiteral("Alber-Runde"), 300, 4, "Alber", "RV H\xf6henflug"),
                    Tour(QStringLiteral("Berg-Runde"), 300, 4, "Berg")});
    ASSERT_EQ(w->Slots().LoadState, 20);
    const shell::TRiderPanel& ref = w->WhatIf()->Riders[0];
    EXPECT_EQ(w->HintTargetOf(ref.lbName), THintTarget::RiderName);
    Rest(*w, ref.lbName);
    ASSERT_TRUE(w->Hints()->HintShown());
    const QString expected =
        QStringLiteral("~Z07~B~CF00B30000Zusatzangaben über ") + ref.lbName->text() +
        QStringLiteral("~ \r\n~Z07~CF005B00B7Geburtsdatum:~ ~Z07~P009025.07.1978\r\n"
                       "~CF005B00B7Ruhepuls:~ ~Z07~P009060 bpm\r\n"
                       "~CF005B00B7Maximalpuls:~ ~Z07~P0090190 bpm\r\n"
                       "~CF005B00B7Fahrergewicht:~ ~Z07~P009075 kg\r\n"
                       "~CF005B00B7Materialgewicht:~ ~Z07~P009010 kg\r\n"
                       "~CF005B00B7Material:~ ~Z07~P0090Rennrad\r\n"
                       "~CF005B00B7Verein:~ ~Z07~P0090RV Höhenflug");
    EXPECT_EQ(w->Hints()->Shown().Text.toStdString(), expected.toStdString());
    EXPECT_EQ(w->Hints()->Shown().HideTimeout, 8000);
    EXPECT_EQ(w->Hints()->ReshowTimer().interval(), 10000);
    ShotWithHint(*w, QStringLiteral("hint-rider-main.png"));

    // The weight label and the spin box of each rider: the reference one
    // explains the power-to-weight basis, a comparison one lists the weights.
    for (QWidget* c : {static_cast<QWidget*>(ref.lbWeight), static_cast<QWidget*>(ref.sedWeight)}) {
        Rest(*w, c);
        EXPECT_EQ(w->Hints()->Shown().Text, RefWeightHintText(75, 10));
    }
    const shell::TRiderPanel& add = w->WhatIf()->Riders[1];
    Rest(*w, add.sedWeight);
    EXPECT_EQ(w->Hints()->Shown().Text, AddWeightHintText(75, 10));
    Rest(*w, add.lbName);
    EXPECT_TRUE(w->Hints()->Shown().Text.contains(QStringLiteral("Zusatzangaben über ") + add.lbName->text()));
    EXPECT_TRUE(w->Hints()->Shown().Text.contains(QStringLiteral("Verein:~ ~Z07~P0090RSV")));

    Rest(*w, w->WhatIf()->imgLogo);
    EXPECT_EQ(w->Hints()->Shown().HideTimeout, 5000);
    EXPECT_TRUE(w->Hints()->Shown().Text.startsWith(QStringLiteral("~Z07~B~CF00B30000Rovanta~ ")));
}

// A date of birth written with slashes is read; one the reader cannot read
// is shown as not available.
TEST_F(MainFormHints, RiderHintShowsTheBirthDateOrThatItIsNotAvailable)
{
    turgen::TurFileSpec slashes = turgen::MakeSyntheticTour(300, 4);
    slashes.LastName = "Alber";
    slashes.BirthDate = "16/10/1976";
    turgen::TurFileSpec unreadable = turgen::MakeSyntheticTour(300, 5);
    unreadable.LastName = "Berg";
    unreadable.BirthDate = "Oktober 1976";
    auto w = Start({Write(QStringLiteral("Alber.tur"), slashes), Write(QStringLiteral("Berg.tur"), unreadable)});
    ASSERT_EQ(w->Slots().LoadState, 20);
    w->resize(1024, 700);
    QApplication::processEvents();
    const struct {
        int Rider;
        const char* Shown;
        const char* Shot;
    } riders[] = {{0, "16.10.1976", "hint-rider-birthdate-slashes.png"},
                  {1, "n.a.", "hint-rider-birthdate-na.png"}};
    for (const auto& r : riders) {
        Rest(*w, w->WhatIf()->Riders[r.Rider].lbName);
        ASSERT_TRUE(w->Hints()->HintShown()) << r.Rider;
        EXPECT_TRUE(w->Hints()->Shown().Text.contains(QStringLiteral("~CF005B00B7Geburtsdatum:~ ~Z07~P0090") +
                                                      QString::fromUtf8(r.Shown) + QStringLiteral("\r\n")))
            << w->Hints()->Shown().Text.toStdString();
        ShotWithHint(*w, QString::fromUtf8(r.Shot));
    }
}

TEST_F(MainFormHints, ChartsAndWhatStopsHints)
{
    WriteIni("[APPLICATION]\nShowExtendedHints=0\n");
    auto w = Start({Tour(QStringLiteral("Alber-Runde"), 300, 4, "Alber")});
    ASSERT_FALSE(w->Options().ShowExtendedHints);
    const shell::TMainActions& a = w->Actions();
    QCustomPlot* profile = w->Charts()->Chart(ctMain);

    // Plain hints only: the button keeps its own, the profile chart's goes
    // after half a second, the effectiveness chart's after the usual pause.
    QToolButton* total = ButtonOf(a.tbrChart, a[TCmd::Unzoom]);
    Rest(*w, total);
    EXPECT_FALSE(w->Hints()->Shown().Extended);
    EXPECT_EQ(w->Hints()->Shown().Text, total->toolTip());
    Rest(*w, profile);
    EXPECT_EQ(w->Hints()->Shown().Text, QStringLiteral("Höhenprofil mit Steigung"));
    EXPECT_EQ(w->Hints()->Shown().HideTimeout, 500);
    QCustomPlot* fitness = w->Charts()->Chart(ctFitness);
    if (!a[TCmd::ShowFitness]->isChecked())
        a[TCmd::ShowFitness]->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(fitness->isVisible());
    Rest(*w, fitness);
    EXPECT_EQ(w->Hints()->HintControl(), fitness);
    EXPECT_FALSE(w->Hints()->Shown().Extended);
    EXPECT_EQ(w->Hints()->Shown().HideTimeout, 12500);
    // The status bar's hint names the panel under the pointer.
    shell::TStatusBar* status = w->StatusPanels();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), status->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(status, &move);
    Rest(*w, status, QPoint(5, 5));
    EXPECT_EQ(w->Hints()->Shown().Text, QStringLiteral("Programminformationen"));
    EXPECT_EQ(w->Hints()->Shown().HideTimeout, 3000);

    // The information window at the pointer takes the charts' place.
    a[TCmd::AddInfo]->setChecked(true);
    a[TCmd::AddInfoAtCursor]->setChecked(true);
    Rest(*w, profile);
    EXPECT_FALSE(w->Hints()->HintShown());
    a[TCmd::AddInfoAtCursor]->setChecked(false);
    Rest(*w, profile);
    EXPECT_TRUE(w->Hints()->HintShown());

    // The cross-hair stops every hint.
    w->CrosshairActive = [] { return true; };
    Rest(*w, ButtonOf(a.tbrChart, a[TCmd::Unzoom]));
    EXPECT_FALSE(w->Hints()->HintShown());
}

TEST_F(MainFormHints, SummaryFieldsWriteTheirDetailTexts)
{
    auto w = Start({QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur")});
    shell::TInfoPage* page = w->InfoPage();
    w->Pages()->setCurrentWidget(page);
    QApplication::processEvents();

    // Coming onto the pause time fills the empty area at once and names the
    // counts in the status bar.
    w->Hints()->PointerLeft();
    w->Hints()->PointerMoved(CentreIn(w.get(), page->lbPauseTime));
    EXPECT_EQ(page->InfoTag, 11);
    EXPECT_EQ(w->StatusPanels()->PanelText(0), page->lbPauseTime->toolTip());
    w->Hints()->ShowPauseOver();
    EXPECT_EQ(QToolTip::text(), page->lbPauseTime->toolTip());
    ShotWithHint(*w, QStringLiteral("hint-pause-details.png"));
    // Resting on the temperature replaces it; resting on it again changes
    // nothing.
    Rest(*w, page->pnTemp);
    EXPECT_EQ(page->InfoTag, 12);
    EXPECT_TRUE(page->reInfo->toPlainText().startsWith(QStringLiteral("durchschnittliche Temperatur: ")));
    page->reInfo->append(QStringLiteral("Merker"));
    Rest(*w, page->pnTemp);
    EXPECT_TRUE(page->reInfo->toPlainText().endsWith(QStringLiteral("Merker")));
    // Only coming onto a field does not replace what the area shows.
    w->Hints()->PointerMoved(CentreIn(w.get(), page->lbCat1));
    EXPECT_EQ(page->InfoTag, 12);
    EXPECT_EQ(w->StatusPanels()->PanelText(0), page->lbCat1->toolTip());
    w->Hints()->ShowPauseOver();
    EXPECT_EQ(page->InfoTag, 13);
    ShotWithHint(*w, QStringLiteral("hint-difficulty-details.png"));

    // The marker list: its extended hint names the chart page.
    Rest(*w, page->lbxMarker->viewport());
    EXPECT_EQ(w->Hints()->HintControl(), page->lbxMarker);
    EXPECT_EQ(w->Hints()->Shown().Text, MarkerListHintText(QStringLiteral("Grafik und Auswertung")));
    ShotWithHint(*w, QStringLiteral("hint-marker-list.png"));
}

TEST_F(MainFormHints, CategoryBarDescribesTheClimbUnderThePointer)
{
    auto w = Start({QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur")});
    QCustomPlot* profile = w->Charts()->Chart(ctMain);
    w->Actions()[TCmd::Cat]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const TClimbCategoryBar* bar = w->ClimbBar();
    const TChartSet& set = w->Charts()->Series();
    ASSERT_FALSE(bar->Climbs().empty());
    const TClimb climb = bar->Climbs()[0];
    const QPoint onLabel((climb.LabelLeft + climb.LabelRight) / 2, bar->MainBand().bottom() - 4);
    const QPoint belowBar(onLabel.x(), bar->SlopeBand().bottom() + 40);
    EXPECT_EQ(w->HintTargetOf(profile, onLabel), THintTarget::CategoryBar);
    EXPECT_EQ(w->HintTargetOf(profile, belowBar), THintTarget::ProfileChart);

    Rest(*w, profile, onLabel);
    ASSERT_TRUE(w->Hints()->HintShown());
    const THintRequest& shown = w->Hints()->Shown();
    EXPECT_TRUE(shown.Extended);
    EXPECT_EQ(shown.HideTimeout, 8000);
    EXPECT_EQ(shown.ReshowTimeout, 0);
    EXPECT_TRUE(shown.Text.startsWith(QStringLiteral("~Z07~B~CF00B30000Bergkategorie~ \r\n")));
    EXPECT_TRUE(shown.Text.contains(QStringLiteral("Kategorie:~ ~Z07~P0090") + CategoryName(climb.Category)));
    EXPECT_TRUE(shown.Text.contains(QStringLiteral("Start:~ ~Z07~P0090") + FixedText(climb.StartX, 2) +
                                    QStringLiteral(" km, ") + FixedText(climb.StartY, 0) + QStringLiteral(" hm")))
        << shown.Text.toStdString();
    // The top of the pass. The stop up there leaves the first slopes of the
    // descent untrusted; bridged, they fall, and the climb ends on the top
    // instead of running on down the other side.
    const auto& points = set.Series(ctMain, sr::Profile).Points;
    size_t top = static_cast<size_t>(climb.StartIndex);
    for (size_t i = top; i <= static_cast<size_t>(climb.EndIndex); ++i)
        if (points[i].Y > points[top].Y)
            top = i;
    EXPECT_EQ(static_cast<int>(top), climb.EndIndex);
    EXPECT_TRUE(shown.Text.contains(QStringLiteral("Höchster Punkt:~ ~Z07~P0090") + FixedText(points[top].X, 2) +
                                    QStringLiteral(" km, ") + FixedText(points[top].Y, 0) + QStringLiteral(" hm")));
    EXPECT_EQ(shown.Text.contains(QStringLiteral("Details zum Anstieg")), bar->DetailBandDrawn());
    ShotWithHint(*w, QStringLiteral("hint-category-bar.png"));

    // Off the climb's label the hint goes; the chart below has its own.
    w->Hints()->PointerMoved(profile->mapTo(w.get(), belowBar));
    EXPECT_FALSE(w->Hints()->HintShown());
    w->Hints()->ShowPauseOver();
    EXPECT_EQ(w->Hints()->Shown().Text, QStringLiteral("Höhenprofil mit Steigung"));
    // Back in the bar beside every label: the bar's hint without a climb.
    Rest(*w, profile, QPoint(bar->MainBand().left() + 1, onLabel.y()));
    EXPECT_TRUE(w->Hints()->Shown().Text.startsWith(QStringLiteral("~Z07~B~CF00B30000Bergkategorie~ ")));
    EXPECT_FALSE(w->Hints()->Shown().Text.contains(QStringLiteral("Kategorie:")));
}
