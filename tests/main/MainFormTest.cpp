// The main window offscreen: tours from the command line, the charts and
// panels they fill, the recent-file menu, settings kept over a restart and
// screenshots of the finished window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QLocale>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <csignal>
#include <QStatusTipEvent>
#include <QToolButton>
#include <qcustomplot.h>

#include "app/MainForm.h"
#include "app/charts/widgets/ClimbCategoryBar.h"
#include "app/charts/widgets/MainCharts.h"
#include "app/shell/InfoPage.h"
#include "app/charts/ChartLayout.h"
#include "app/settings/AppPaths.h"
#include "app/settings/TurFileList.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "data/RovantaError.h"
#include "support/Screenshots.h"
#include "turgen/TurWriter.h"
#include "MainWindowFixture.h"

using shell::TCmd;

namespace {

// Answers the open and save dialogs with prepared selections; the open
// dialog's can-close check is asked like the real dialog asks it.
class TScriptedFileDialogs : public shell::IFileDialogs {
public:
    QStringList OpenSelection;
    QString SavePath;
    QStringList Filters;
    std::optional<QStringList> OpenFiles(const QString&, const QString&, const QString& PipeFilter, const QString&,
                                         const std::function<bool(const QStringList&)>& CanClose) override
    {
        Filters << PipeFilter;
        if (OpenSelection.isEmpty() || (CanClose && !CanClose(OpenSelection)))
            return std::nullopt;
        return OpenSelection;
    }
    std::optional<QString> SaveFile(const QString&, const QString&, const QString& PipeFilter,
                                    const QString&) override
    {
        Filters << PipeFilter;
        if (SavePath.isEmpty())
            return std::nullopt;
        return SavePath;
    }
};

class MainFormTest : public TMainWindowTest {};

int SeriesPoints(const TfrmMain& w, TChartId chart, int index)
{
    return static_cast<int>(w.Charts()->Series().Series(chart, index).Points.size());
}

}  // namespace

TEST_F(MainFormTest, ThreeToursFromTheCommandLineFillSlotsChartsAndPanels)
{
    const QString a = Tour("A-Runde", 300, 1, "Alber"), b = Tour("B-Runde", 200, 2, "Berg"),
                  c = Tour("C-Runde", 250, 3, "Corda");
    auto w = Start({a, b, c});

    EXPECT_EQ(w->Slots().LoadState, 30);
    EXPECT_EQ(w->Slots().Ref().FileName, a);
    EXPECT_EQ(w->Slots().Add1().FileName, b);
    EXPECT_EQ(w->Slots().Add2().FileName, c);
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join("|").toStdString();

    // One profile point per data set in every slot.
    EXPECT_EQ(SeriesPoints(*w, ctMain, sr::Profile), static_cast<int>(w->Slots().Ref().HacBase.size()));
    EXPECT_EQ(SeriesPoints(*w, ctMain, sr::ProfileAdd1), static_cast<int>(w->Slots().Add1().HacBase.size()));
    EXPECT_EQ(SeriesPoints(*w, ctMain, sr::ProfileAdd2), static_cast<int>(w->Slots().Add2().HacBase.size()));
    EXPECT_GT(SeriesPoints(*w, ctMain, sr::ProfileAdd2), 100);

    // Rider strip and statistics rows follow LoadState.
    EXPECT_TRUE(w->WhatIf()->Riders[2].Panel->isVisible());
    EXPECT_TRUE(w->StatisticsRows()->Rows[2].Row->isVisible());
    EXPECT_TRUE(w->WhatIf()->Riders[1].lbName->text().startsWith("Berg"));
    EXPECT_EQ(w->WhatIf()->Riders[0].lbEnergy->text(), TTourSlots::EnergyText(w->Slots().Ref().TourInfo.dCED));
    EXPECT_TRUE(w->WhatIf()->Riders[0].lbEnergy->text().endsWith(" kJ"));
    EXPECT_EQ(w->WhatIf()->Riders[2].reFileName->text(), "Datei: C-Runde.tur");

    // Position of the reference tour in its folder and its file name.
    w->RepaintStatusBar();
    w->StatusPanels()->repaint();
    const int position = IndexOfTURFile(w->Slots().Ref().TURFileList, a) + 1;
    ASSERT_GT(position, 0);
    EXPECT_EQ(w->StatusPanels()->PanelText(2), QStringLiteral("Tour %1/3").arg(position));
    EXPECT_EQ(w->StatusPanels()->PanelText(3), "A-Runde.tur");

    // Command states follow: both comparison slots taken.
    EXPECT_FALSE(w->Actions()[TCmd::LoadAdd]->isEnabled());
    EXPECT_TRUE(w->Actions()[TCmd::DeleteAdd]->isEnabled());
    EXPECT_TRUE(w->Actions()[TCmd::NextAdd2]->isVisible());
    EXPECT_TRUE(w->Actions()[TCmd::NextFile]->isEnabled());  // three files in the folder

    // The recent-file menu names the reference tour in front of "&Beenden".
    ASSERT_EQ(w->RecentFiles().size(), 1u);
    EXPECT_EQ(w->RecentFiles()[0].Path, a);
    const QList<QAction*> menu = w->Actions().mnuFile->actions();
    const qsizetype exit = menu.indexOf(w->Actions().actExit);
    ASSERT_GE(exit, 3);
    EXPECT_EQ(menu[exit - 2]->text(), "1 " + a);
    EXPECT_EQ(menu[exit - 3]->objectName(), "FileNameDividers");

    // Deleting removes comparison tour 2 only, then comparison tour 1.
    w->Actions()[TCmd::DeleteAdd]->trigger();
    EXPECT_EQ(w->Slots().LoadState, 20);
    EXPECT_EQ(SeriesPoints(*w, ctMain, sr::ProfileAdd2), 0);
    EXPECT_GT(SeriesPoints(*w, ctMain, sr::ProfileAdd1), 0);
    EXPECT_FALSE(w->WhatIf()->Riders[2].Panel->isVisible());
    EXPECT_TRUE(w->Actions()[TCmd::LoadAdd]->isEnabled());
    w->Actions()[TCmd::DeleteAdd]->trigger();
    EXPECT_EQ(w->Slots().LoadState, 10);
    EXPECT_FALSE(w->Actions()[TCmd::DeleteAdd]->isEnabled());
    EXPECT_TRUE(w->Slots().Add1().FileName.isEmpty());
}

TEST_F(MainFormTest, WithoutToursTheWindowWaitsWithTheLogo)
{
    auto w = Start({});
    EXPECT_EQ(w->Slots().LoadState, 0);
    EXPECT_FALSE(w->WhatIf()->Riders[0].Panel->isVisible());
    EXPECT_FALSE(w->Charts()->isEnabled());
    EXPECT_TRUE(w->Actions()[TCmd::LoadRef]->isEnabled());
    EXPECT_FALSE(w->Actions()[TCmd::SaveScript]->isEnabled());
    EXPECT_FALSE(w->Actions()[TCmd::PreviousAdd1]->isVisible());
    EXPECT_EQ(w->StatusPanels()->PanelText(0), "bereit");
    EXPECT_EQ(w->StatusPanels()->PanelText(2), "<Tour --/-->");
    EXPECT_LT(w->WhatIf()->imgLogo->LeftEdge(), 0);  // sliding in
}

TEST_F(MainFormTest, UnsupportedArgumentIsReportedAndOptionsAreReadAllTheSame)
{
    QFile f(Tours.filePath("notes.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    WriteIni("[APPLICATION]\nShowGridLines=0\n");
    auto w = Start({Tours.filePath("notes.txt")});
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_TRUE(Boxes.Texts[0].contains("notes.txt\" wird nicht unterstützt!"));
    EXPECT_EQ(w->Slots().LoadState, 0);
    EXPECT_FALSE(w->Options().ShowGridLines);
}

TEST_F(MainFormTest, ViewsAndPagesSurviveARestart)
{
    const QString a = Tour("Runde", 120, 4, "Muster");
    {
        auto w = Start({a});
        ASSERT_EQ(w->Slots().LoadState, 10);
        // Defaults of a fresh configuration.
        EXPECT_TRUE(w->Actions()[TCmd::ShowSlope]->isChecked());
        EXPECT_FALSE(w->Actions()[TCmd::ShowPower]->isChecked());
        EXPECT_EQ(w->Pages()->currentWidget()->objectName(), "tsChart");

        w->Actions()[TCmd::ShowSlope]->trigger();
        w->Actions()[TCmd::ShowPower]->trigger();
        w->Actions()[TCmd::AddInfo]->trigger();
        w->Actions()[TCmd::AddInfoAtCursor]->trigger();  // enabled once "zusätzliche Auswertung" is on
        w->WhatIf()->sedMoreWatts->setValue(-25);
        w->Pages()->setCurrentIndex(0);
        w->close();
    }
    auto w = Start({});
    EXPECT_FALSE(w->Actions()[TCmd::ShowSlope]->isChecked());
    EXPECT_TRUE(w->Actions()[TCmd::ShowPower]->isChecked());
    EXPECT_TRUE(w->Actions()[TCmd::AddInfo]->isChecked());
    EXPECT_TRUE(w->Actions()[TCmd::AddInfoAtCursor]->isChecked());
    EXPECT_FALSE(w->Actions()[TCmd::CursorFang]->isChecked());
    EXPECT_EQ(w->WhatIf()->sedMoreWatts->value(), -25);
    EXPECT_EQ(w->Pages()->currentWidget()->objectName(), "tsInfo");
    ASSERT_EQ(w->RecentFiles().size(), 1u);
    EXPECT_EQ(w->RecentFiles()[0].Path, a);
    // The recent entry is offered in the menu again and loads the tour.
    QAction* entry = nullptr;
    for (QAction* act : w->Actions().mnuFile->actions())
        if (act->objectName() == "slRefFile_1")
            entry = act;
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(w->Slots().LoadState, 10);
    EXPECT_EQ(w->Slots().Ref().FileName, a);
}

TEST_F(MainFormTest, ScreenshotsOfTheDemoTourAloneAndOfThreeTours)
{
    const QString demo = QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur");
    const QRgb profileArea = qRgb(0xC4, 0x99, 0xF5), add1 = qRgb(0xFF, 0x80, 0x00), add2 = qRgb(0x00, 0x00, 0xFF);
    {
        auto w = Start({demo});
        ASSERT_EQ(w->Slots().LoadState, 10);
        const QImage chart = Shot(*w, "main-1.png");
        EXPECT_GT(CountColour(chart, profileArea), 20000) << "the profile fills the chart page";
        EXPECT_EQ(CountColour(chart, add1), 0) << "no comparison tour";
        w->Pages()->setCurrentIndex(0);
        const QImage info = Shot(*w, "main-info.png");
        EXPECT_EQ(CountColour(info, profileArea), 0) << "the information page hides the charts";
    }
    const QString b = Tour("Seerunde", 1500, 8, "Berger"), c = Tour("Waldweg", 1650, 9, "Weber");
    auto w = Start({demo, b, c});
    ASSERT_EQ(w->Slots().LoadState, 30);
    w->Actions()[TCmd::ShowHR]->setChecked(true);
    w->Actions()[TCmd::ShowPower]->setChecked(true);
    w->Pages()->setCurrentIndex(1);
    const QImage three = Shot(*w, "main-3.png");
    EXPECT_GT(CountColour(three, add1), 100) << "comparison tour 1";
    EXPECT_GT(CountColour(three, add2), 100) << "comparison tour 2";
}

TEST_F(MainFormTest, OpenDialogLoadsThreeToursAndTheScriptSavesAndReloadsThem)
{
    const QString a = Tour("A", 150, 1, "Alber"), b = Tour("B", 150, 2, "Berg"), c = Tour("C", 150, 3, "Corda");
    auto w = Start({});
    TScriptedFileDialogs dialogs;
    w->SetFileDialogs(&dialogs);

    // Selected in any order; the alphabetically first becomes the reference.
    dialogs.OpenSelection = {c, a, b};
    w->Actions()[TCmd::LoadRef]->trigger();
    EXPECT_EQ(w->Slots().LoadState, 30);
    EXPECT_EQ(w->Slots().Ref().FileName, a);
    EXPECT_EQ(w->Slots().Add2().FileName, c);
    EXPECT_EQ(dialogs.Filters.value(0),
              "HAC-Dateien (*.tur; *.hsr)|*.tur;*.hsr|HAC Scriptdatei (*.hsr)|*.hsr|Alle Dateien (*.*)|*.*");

    // Saving the script writes the three file names.
    dialogs.SavePath = Tours.filePath("satz.hsr");
    w->Actions()[TCmd::SaveScript]->trigger();
    EXPECT_EQ(dialogs.Filters.value(1), "HAC Scriptdatei (*.hsr)|*.hsr");
    QFile script(dialogs.SavePath);
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    EXPECT_TRUE(text.contains("[HAC_Script]"));
    EXPECT_TRUE(text.contains("REF_File=" + a));
    EXPECT_TRUE(text.contains("ADD1_File=" + b));
    EXPECT_TRUE(text.contains("ADD2_File=" + c));
    w->close();
    w.reset();

    // The script on the command line loads the same three tours.
    auto again = Start({dialogs.SavePath});
    EXPECT_EQ(again->Slots().LoadState, 30);
    EXPECT_EQ(again->Slots().Add1().FileName, b);
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join("|").toStdString();
}

TEST_F(MainFormTest, JoggingTourIsRefusedAndLeavesTheWindowEmpty)
{
    auto w = Start({QStringLiteral(ROVANTA_FIXTURES "/recorded-jogging-markers.tur")});
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_EQ(Boxes.Texts[0],
              "Es werden keine TUR-Dateien unterstützt, die im\"Jogging-Modus\" aufgezeichnet wurden!");
    EXPECT_EQ(w->Slots().LoadState, 0);
    EXPECT_FALSE(w->WhatIf()->Riders[0].Panel->isVisible());
    EXPECT_FALSE(w->Actions()[TCmd::SaveScript]->isEnabled());
}

TEST_F(MainFormTest, ArrowKeysScrollTheFocusedChartOnceATourIsShown)
{
    auto w = Start({});
    QCustomPlot* main = w->Charts()->Chart(ctMain);
    auto press = [&](QCustomPlot* chart, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        return QApplication::sendEvent(chart, &e) && e.isAccepted();
    };
    const QCPRange empty = main->xAxis->range();
    press(main, Qt::Key_Right);
    EXPECT_EQ(main->xAxis->range(), empty);  // no tour: the key is not used

    const QString a = Tour("Runde", 400, 5, "Muster");
    w->OpenRecentFile(a);
    ASSERT_EQ(w->Slots().LoadState, 10);
    const QCPRange x = main->xAxis->range(), y = main->yAxis->range(), y2 = main->yAxis2->range();
    press(main, Qt::Key_Right);
    EXPECT_NEAR(main->xAxis->range().lower, x.lower + 0.03 * x.size(), 1e-9);
    EXPECT_NEAR(main->xAxis->range().upper, x.upper + 0.03 * x.size(), 1e-9);
    // The other charts follow the profile chart's km range.
    EXPECT_NEAR(w->Charts()->Chart(ctPower)->xAxis->range().lower, main->xAxis->range().lower, 1e-9);
    press(main, Qt::Key_Up);
    EXPECT_NEAR(main->yAxis->range().lower, y.lower - 0.03 * y.size(), 1e-9);
    EXPECT_NEAR(main->yAxis2->range().lower, y2.lower - 0.03 * y2.size(), 1e-9);
}

TEST_F(MainFormTest, HintsAndUnhandledErrorsReachTheStatusBarAndTheBox)
{
    auto w = Start({});
    QStatusTipEvent tip(QStringLiteral("kurz|erste Zeile\r\nzweite Zeile"));
    QApplication::sendEvent(w.get(), &tip);
    EXPECT_EQ(w->StatusPanels()->PanelText(0), "erste Zeile");

    w->ShowUnhandledError(w->Charts(), ERovanta("Fehler bei Bereichsprüfung"));
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_TRUE(Boxes.Texts[0].startsWith("\r\nEine bisher unbehandelte 'exception' vom Typ \"ERovanta\""));
    EXPECT_TRUE(Boxes.Texts[0].endsWith("Sender-Object: TMainCharts\r\nSender-Name: "));
}

// The idle refilter filters the visible copies again and shows their
// averages: the first 100 data sets ride at 120 and 132 bpm, the rest at 160,
// so the averages of the whole tours (140, 146) must not stay.
TEST_F(MainFormTest, RangeRefilterShowsTheAveragesOfTheVisibleCopies)
{
    auto write = [&](const QString& name, int first, const std::string& rider) {
        turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(200, 3);
        tourFile.LastName = rider;
        for (size_t i = 0; i < tourFile.Records.size(); ++i)
            tourFile.Records[i].HeartRate = static_cast<uint8_t>(i < 100 ? first : 160);
        const QString path = Tours.filePath(name);
        turgen::WriteTurFile(QFile::encodeName(path).toStdString(), tourFile);
        return path;
    };
    auto w = Start({write("A.tur", 120, "Alber"), write("B.tur", 132, "Berg")});
    ASSERT_EQ(w->Slots().LoadState, 20);
    for (TTourSlot* s : {&w->Slots().Ref(), &w->Slots().Add1()})
        s->VisibleHacBase = s->HacBase.Copy(0, 100);
    ASSERT_EQ(w->Slots().Ref().HacBase[99].HeartRate, 120) << "the stops of the tour must not shift the sets";
    w->RequestRangeRefilter();
    QApplication::processEvents();
    const auto& rows = w->StatisticsRows()->Rows;
    EXPECT_EQ(rows[0].Panels[shell::spAveHR]->text(), "120 bpm");
    EXPECT_EQ(rows[1].Panels[shell::spAveHR]->text(), "132 bpm");
    EXPECT_EQ(rows[1].Panels[shell::spAveHR]->toolTip(), "Durchschnittspuls (+12 bpm)");
}

// The options are read with the reference rider of the tour being loaded,
// on the very first load too: every heart-rate point takes the colour of
// that rider's zones (stored 190 and 60 bpm: R = 130, with halves to even
// KB 125-138, GA1 138-158, GA2 158-164, EB 164-177, SB 177-190).
TEST_F(MainFormTest, FirstLoadColoursTheHeartRatesByTheStoredRiderZones)
{
    WriteIni("[Zoner_Max]\nMaxPuls=190\nRuhepuls=60\n");
    const QString a = Tour("Zonen", 400, 6, "Zoner");
    auto w = Start({a});
    ASSERT_EQ(w->Slots().LoadState, 10);
    const THRZones rider{{125, 138}, {138, 158}, {158, 164}, {164, 177}, {177, 190}};
    const auto& points = w->Charts()->Series().Series(ctHR, SlotRef).Points;
    const THacBase& hac = w->Slots().Ref().HacBase;
    ASSERT_EQ(points.size(), hac.size());
    int drawn = 0, differFromDefault = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].Color == QColor(Qt::white))
            continue;
        ++drawn;
        EXPECT_EQ(points[i].Color, HRZoneColour(hac[i].HeartRate, rider)) << i << " " << hac[i].HeartRate;
        differFromDefault += HRZoneColour(hac[i].HeartRate, rider) != HRZoneColour(hac[i].HeartRate, DefaultHRZones());
    }
    EXPECT_GT(drawn, 300);
    EXPECT_GT(differFromDefault, 10) << "the tour must tell the rider's zones from the default ones";
    // No section for a rider without names appears.
    QFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(ini.readAll()).contains("<Nachname>"));
}

// At laptop sizes every shown chart stays usable and nothing overlaps: each
// chart keeps a usable height inside the page, the profile its share, every
// axis title fits its chart, and the rider panels stand side by side.
namespace {

// Every shown chart keeps a usable plot area (the profile 120 px below its
// title and category bar, the lower charts 72 px); what the page cannot hold
// scrolls. Returns whether the stack scrolls.
bool ExpectUsableChartStack(TfrmMain& w)
{
    const QScrollArea* scroll = w.Charts()->findChild<QScrollArea*>("sbCharts");
    EXPECT_TRUE(scroll);
    if (!scroll)
        return false;
    const QWidget* stack = scroll->widget();
    const int page = scroll->viewport()->height();
    int charts = 0;
    for (TChartId c : {ctMain, ctHR, ctPower, ctFitness}) {
        QCustomPlot* chart = w.Charts()->Chart(c);
        EXPECT_TRUE(chart->isVisible()) << c;
        const QRect r(chart->mapTo(stack, QPoint(0, 0)), chart->size());
        EXPECT_TRUE(stack->rect().contains(r)) << c << " lies outside the stack";
        const QRect plot = chart->axisRect()->rect();
        EXPECT_GE(plot.height(), c == ctMain ? ProfilePlotHeight : SqueezedChartHeight) << c;
        EXPECT_LE(plot.bottom(), chart->height()) << c << " plot area cut at the bottom";
        // The title is centred on the plot area and may use the smaller margin.
        const QCPAxis* axis = chart->yAxis;
        const QMargins m = chart->axisRect()->margins();
        EXPECT_LE(QFontMetrics(axis->labelFont()).horizontalAdvance(axis->label()),
                  plot.height() + 2 * std::min(m.top(), m.bottom()))
            << c << " axis title cut";
        charts += chart->height();
    }
    if (const TClimbCategoryBar* bar = w.ClimbBar(); bar && bar->IsShown()) {
        EXPECT_LT(bar->BarRect().bottom(), w.Charts()->Chart(ctMain)->axisRect()->rect().top())
            << "the category bar lies above the profile's plot area";
    }
    const int needed = charts + 3 * ChartSplitterHeight;
    const bool scrolls = needed > page;
    EXPECT_EQ(w.Charts()->StackScrolls(), scrolls) << needed << " px of charts on a page of " << page;
    EXPECT_EQ(stack->height(), std::max(needed, page));
    // The profile keeps at least a third of the page.
    EXPECT_GE(w.Charts()->Chart(ctMain)->height(), (page - 3 * ChartSplitterHeight) / 3);
    return scrolls;
}

}  // namespace

TEST_F(MainFormTest, LayoutAtLaptopSizes)
{
    const QString demo = QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur");
    auto w = Start({demo, Tour("Seerunde", 1500, 8, "Berger"), Tour("Waldweg", 1650, 9, "Weber")});
    ASSERT_EQ(w->Slots().LoadState, 30);
    EXPECT_LE(w->minimumWidth(), 1024);
    EXPECT_LE(w->minimumHeight(), 700);
    EXPECT_GE(w->minimumHeight(), 600);
    for (TCmd c : {TCmd::ShowHR, TCmd::ShowPower, TCmd::ShowFitness})
        w->Actions()[c]->setChecked(true);
    for (const QSize size : {QSize(1024, 700), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        w->Pages()->setCurrentIndex(1);
        Shot(*w, QStringLiteral("layout-%1-charts.png").arg(size.width()), size);
        ASSERT_EQ(w->size(), size);
        ExpectUsableChartStack(*w);
        // The rider panels do not overlap and stay inside the window.
        QRect previous;
        for (const shell::TRiderPanel& r : w->WhatIf()->Riders) {
            const QRect g(r.Panel->mapTo(w.get(), QPoint(0, 0)), r.Panel->size());
            EXPECT_FALSE(g.intersects(previous));
            EXPECT_LE(g.right(), size.width());
            EXPECT_GE(r.Panel->width(), r.Panel->minimumSizeHint().width());
            previous = g;
        }
        w->Pages()->setCurrentIndex(0);
        Shot(*w, QStringLiteral("layout-%1-info.png").arg(size.width()), size);
    }
    // A large window holds every chart without scrolling.
    w->Pages()->setCurrentIndex(1);
    Shot(*w, QStringLiteral("layout-1920-charts.png"), QSize(1920, 1080));
    EXPECT_FALSE(ExpectUsableChartStack(*w));
}

// Four charts and the category bar at 1024 x 700, with the stored heights of
// a fresh start and with heights stored on a large screen: the charts keep
// their plot areas, the stack scrolls, and its end can be scrolled into view.
TEST_F(MainFormTest, ChartStackWithCategoryBarAtLaptopSize)
{
    const QString demo = QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur");
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large stored heights" : "fresh heights");
        if (large)
            WriteIni("[CHARTSHEIGHT]\nMain=640\nHR=300\nPower=300\nFitness=250\npnCtL0Height=880\npnCtL1Height=560\n");
        auto w = Start({demo});
        ASSERT_EQ(w->Slots().LoadState, 10);
        for (TCmd c : {TCmd::ShowHR, TCmd::ShowPower, TCmd::ShowFitness, TCmd::Cat})
            w->Actions()[c]->setChecked(true);
        w->Pages()->setCurrentIndex(1);
        QApplication::processEvents();
        const TChartHeights stored = w->Charts()->Heights();
        const QString name = large ? QStringLiteral("layout-1024-bar-large-heights") : QStringLiteral("layout-1024-bar");
        Shot(*w, name + QStringLiteral(".png"), QSize(1024, 700));
        ASSERT_TRUE(w->ClimbBar()->IsShown());
        EXPECT_FALSE(w->ClimbBar()->Climbs().empty()) << "the pass has its climbs";
        EXPECT_TRUE(ExpectUsableChartStack(*w)) << "1024 x 700 cannot hold four charts and the bar";
        // The stack is fitted to the page; the stored heights stay the user's.
        EXPECT_EQ(w->Charts()->Heights(), stored);

        // Scrolled to the end: the effectiveness chart lies in view.
        QScrollArea* scroll = w->Charts()->findChild<QScrollArea*>("sbCharts");
        ASSERT_TRUE(scroll);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        Shot(*w, name + QStringLiteral("-scrolled.png"), QSize(1024, 700));
        const QCustomPlot* fitness = w->Charts()->Chart(ctFitness);
        const QRect shown(fitness->mapTo(scroll->viewport(), QPoint(0, 0)), fitness->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown));
    }
}

// The reference tour's summary page, its stars and the category bar come
// from the load; "->Anstieg" zooms onto the climbs in turn and wraps around.
TEST_F(MainFormTest, SummaryPageStarsCategoryBarAndNextClimb)
{
    // Three hills of 2 km at 6 % on a flat ride (100 m per data set).
    turgen::TurFileSpec tourFile;
    tourFile.TourName = "Drei H\xFCgel";  // the file's Windows-1252
    int altitude = 400;
    for (int i = 0; i < 300; ++i) {
        turgen::TurRecord r;
        r.TimeSecs = i * 20;
        r.Distance10m = i * 10;
        const int phase = i % 100;
        altitude += phase >= 40 && phase < 60 ? 6 : phase >= 60 && phase < 80 ? -6 : 0;
        r.Altitude = static_cast<int16_t>(altitude);
        r.HeartRate = 130;
        r.Cadence = 80;
        r.Temperature = 18;
        tourFile.Records.push_back(r);
    }
    const QString path = Tours.filePath("huegel.tur");
    turgen::WriteTurFile(QFile::encodeName(path).toStdString(), tourFile);
    auto w = Start({path});
    ASSERT_EQ(w->Slots().LoadState, 10);
    EXPECT_EQ(w->InfoPage()->pnTitle->text(), QString::fromUtf8("Drei Hügel"));
    EXPECT_EQ(w->InfoPage()->pnTourDate->text(), "Sa, 01.06.2024");
    EXPECT_EQ(w->InfoPage()->lbDist->text(), "29,90 km");
    EXPECT_FALSE(w->InfoPage()->lbSampleInterval->isVisible()) << "recorded at 20 s";

    w->Actions()[TCmd::Cat]->setChecked(true);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // One climb per hill, each 2 km at 6 % (at least 5 %): category 3.
    ASSERT_EQ(w->ClimbBar()->Climbs().size(), 3u);
    for (const TClimb& c : w->ClimbBar()->Climbs())
        EXPECT_EQ(CategoryName(c.Category), "3");

    const std::vector<TClimb> all = w->ClimbBar()->Climbs();
    const TChartSeries& profile = w->Charts()->Series().Series(ctMain, sr::Profile);
    for (int press = 0; press < 4; ++press) {
        w->Actions()[TCmd::FindNextSlope]->trigger();
        const TClimb& expected = all[static_cast<size_t>(press % 3)];
        const TValueRange km = w->Charts()->KmRange();
        EXPECT_DOUBLE_EQ(km.Lower, profile.Points[static_cast<size_t>(expected.StartIndex)].X) << press;
        EXPECT_DOUBLE_EQ(km.Upper, profile.Points[static_cast<size_t>(expected.EndIndex)].X) << press;
        EXPECT_DOUBLE_EQ(w->Charts()->Chart(ctMain)->yAxis->range().lower,
                         profile.Points[static_cast<size_t>(expected.StartIndex)].Y - 10)
            << press;
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // Zoomed onto one hill, the bar shows only that climb.
    EXPECT_EQ(w->ClimbBar()->Climbs().size(), 1u);
    Shot(*w, "climbs-chart.png");

    // "Total", then a click on the second hill's label zooms onto it, past
    // the chart interaction that handles every other click on the chart.
    w->Actions()[TCmd::Unzoom]->trigger();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(w->ClimbBar()->Climbs().size(), 3u);
    const TClimb& second = w->ClimbBar()->Climbs()[1];
    QCustomPlot* chart = w->Charts()->Chart(ctMain);
    const QPoint label(static_cast<int>(chart->xAxis->coordToPixel(second.EndX)),
                       w->ClimbBar()->MainBand().center().y());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(type, QPointF(label), chart->mapToGlobal(QPointF(label)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart, &click);
    }
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w->Charts()->KmRange().Lower, all[1].StartX);
    EXPECT_DOUBLE_EQ(w->Charts()->KmRange().Upper, all[1].EndX);
    EXPECT_EQ(w->ClimbBar()->Climbs().size(), 1u) << "the bar follows the zoom after the click";
    w->Pages()->setCurrentIndex(0);
    Shot(*w, "climbs-info.png");
}

// A tour recorded every 5 s says so on its summary page.
TEST_F(MainFormTest, SummaryPageNamesARecordingIntervalOtherThanTwentySeconds)
{
    turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(400, 5);
    for (size_t i = 0; i < tourFile.Records.size(); ++i)
        tourFile.Records[i].TimeSecs = static_cast<int32_t>(i * 5);
    const QString path = Tours.filePath("fuenf.tur");
    turgen::WriteTurFile(QFile::encodeName(path).toStdString(), tourFile);
    auto w = Start({path});
    ASSERT_EQ(w->Slots().LoadState, 10);
    w->Pages()->setCurrentIndex(0);
    EXPECT_TRUE(w->InfoPage()->lbSampleInterval->isVisible());
    EXPECT_EQ(w->InfoPage()->lbSampleInterval->text(), "Aufzeichnungsintervall: 5 s");
    Shot(*w, QStringLiteral("intervall-5s.png"), QSize(1024, 700));
    EXPECT_TRUE(w->InfoPage()->lbSampleInterval->isVisible()) << "still shown at 1024x700";
}

// A damaged comparison tour (no data sets) says nothing about the reference's
// heart rates: no "no heart rates" title over its curve, the effectiveness
// chart stays on, and after the delete the charts show what is loaded.
TEST_F(MainFormTest, ChartStateFollowsTheToursLoadedNotADamagedComparison)
{
    auto w = Start({Tour("Gut", 400, 6, "Guth")});
    ASSERT_EQ(w->Slots().LoadState, 10);
    w->Actions()[TCmd::ShowHR]->trigger();
    w->Actions()[TCmd::ShowFitness]->trigger();
    ASSERT_TRUE(w->Actions()[TCmd::ShowHR]->isChecked());
    ASSERT_TRUE(w->Actions()[TCmd::ShowFitness]->isChecked());
    ASSERT_FALSE(w->Charts()->ChartTitle(ctHR).Visible) << w->Charts()->ChartTitle(ctHR).Text.toStdString();

    QFile damaged(Tours.filePath("kaputt.tur"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("keine Tour\r\n");
    damaged.close();
    // No readable tour: refused, the charts stay as they were.
    EXPECT_FALSE(w->LoadSlot(1, damaged.fileName()));
    w->UpdateSystemState();
    ASSERT_EQ(w->Slots().LoadState, 10);
    EXPECT_FALSE(w->Charts()->ChartTitle(ctHR).Visible) << w->Charts()->ChartTitle(ctHR).Text.toStdString();
    EXPECT_TRUE(w->Actions()[TCmd::ShowHR]->isChecked());
    EXPECT_TRUE(w->Actions()[TCmd::ShowFitness]->isChecked());

    // A comparison whose heart rates are all out of range: no heart-rate
    // curve of its own, and the switches stay on for the reference.
    turgen::TurFileSpec noPulse = turgen::MakeSyntheticTour(300, 3);
    for (auto& r : noPulse.Records) r.HeartRate = 0;
    ASSERT_TRUE(w->LoadSlot(1, Write(QStringLiteral("ohnepuls.tur"), noPulse)));
    w->UpdateSystemState();
    ASSERT_EQ(w->Slots().LoadState, 20);
    EXPECT_FALSE(w->Charts()->ChartTitle(ctHR).Visible) << w->Charts()->ChartTitle(ctHR).Text.toStdString();
    EXPECT_TRUE(w->Actions()[TCmd::ShowHR]->isChecked());
    EXPECT_TRUE(w->Actions()[TCmd::ShowFitness]->isChecked());

    w->Actions()[TCmd::DeleteAdd]->trigger();
    EXPECT_EQ(w->Slots().LoadState, 10);
    EXPECT_FALSE(w->Charts()->ChartTitle(ctHR).Visible);
    EXPECT_TRUE(w->Actions()[TCmd::ShowFitness]->isChecked());
    EXPECT_TRUE(w->Charts()->Chart(ctFitness)->isVisible());
}

// Whatever a user action changes, the redraw of the profile chart ends in
// exactly one run of the after-draw cascade, with its stages in order.
TEST_F(MainFormTest, OneUserActionRunsTheAfterDrawCascadeOnceInOrder)
{
    auto w = Start({Tour("A", 400, 1, "Alber")});
    ASSERT_EQ(w->Slots().LoadState, 10);
    TAfterDrawCascade& cascade = w->Charts()->Cascade();
    QStringList stages;
    for (auto [stage, name] : {std::pair{TCascadeStage::ZoomWindow, "zoom"}, std::pair{TCascadeStage::ClimbCategories, "climbs"},
                               std::pair{TCascadeStage::AnalysisWindows, "windows"},
                               std::pair{TCascadeStage::VisibleStatistics, "statistics"}})
        cascade.Register(stage, [&stages, name = QString(name)] { stages << name; });
    int rangeChanges = 0;
    w->Slots().Events().VisibleRangeChanged.Subscribe([&] { ++rangeChanges; });
    auto settle = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    settle();
    stages.clear();
    rangeChanges = 0;

    const QString b = Tour("B", 300, 2, "Berg");
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"Total", [&] { w->Actions()[TCmd::Unzoom]->trigger(); }},
        {"Steigung", [&] { w->Actions()[TCmd::ShowSlope]->trigger(); }},
        {"Puls", [&] { w->Actions()[TCmd::ShowHR]->trigger(); }},
        {"Skalierung", [&] { w->Actions()[TCmd::ScaleStandard]->trigger(); }},
        {"Pfeiltaste", [&] {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
             QApplication::sendEvent(w->Charts()->Chart(ctPower), &e);
         }},
        {"Vergleichstour", [&] { w->LoadSlot(1, b); }},
        {"löschen", [&] { w->UpdateSystemState(); w->Actions()[TCmd::DeleteAdd]->trigger(); }},
        {"Fenstergröße", [&] { w->resize(1100, 760); }},
    };
    for (const auto& [name, act] : actions) {
        SCOPED_TRACE(name);
        const int before = cascade.Runs();
        act();
        settle();
        EXPECT_EQ(cascade.Runs(), before + 1);
        EXPECT_EQ(stages, QStringList({"climbs", "statistics", "windows", "zoom"}));
        EXPECT_EQ(rangeChanges, 1);
        // The stage that synchronises the ranges ran: all four charts agree.
        for (TChartId c : {ctHR, ctPower, ctFitness})
            EXPECT_EQ(w->Charts()->Chart(c)->xAxis->range(), w->Charts()->Chart(ctMain)->xAxis->range()) << c;
        stages.clear();
        rangeChanges = 0;
    }
}

// The program itself: SIGTERM and SIGINT close it the way closing its window
// does, so the settings reach the configuration file.
TEST(ProgramSignals, TerminationSignalsSaveTheSettings)
{
    const QString program = QCoreApplication::applicationDirPath() + "/../src/rovanta";
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "the program rovanta is not built";
    const QString demo = QStringLiteral(ROVANTA_SOURCE_DIR "/src/resources/demo/Alpenpass.tur");
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        QTemporaryDir config;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ROVANTA_CONFIG_DIR", config.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        p.setProcessEnvironment(env);
        p.start(program, {demo});
        ASSERT_TRUE(p.waitForStarted(5000));
        p.waitForFinished(2500);  // runs until the signal comes
        ASSERT_EQ(p.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(p.processId()), sig);
        ASSERT_TRUE(p.waitForFinished(10000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);
        QFile ini(config.filePath("rovanta.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(ini.readAll());
        EXPECT_TRUE(text.contains("[MAINFORM]"));
        EXPECT_TRUE(text.contains("ActivePage=tsChart"));
        EXPECT_TRUE(text.contains("1=" + demo)) << text.toStdString();
    }
}

TEST_F(MainFormTest, NextAndPreviousFileWalkTheFolderAndWrapAround)
{
    const QString a = Tour("A", 120, 1, "Alber"), b = Tour("B", 120, 2, "Berg"), c = Tour("C", 120, 3, "Corda");
    auto w = Start({a});
    const QStringList list = w->Slots().Ref().TURFileList;
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(w->Actions()[TCmd::NextFile]->isEnabled());
    const int start = IndexOfTURFile(list, a);
    w->Actions()[TCmd::NextFile]->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, list[(start + 1) % 3]);
    w->Actions()[TCmd::PreviousFile]->trigger();
    w->Actions()[TCmd::PreviousFile]->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, list[(start + 2) % 3]);
    EXPECT_EQ(w->Slots().LoadState, 10);
    // Navigation does not touch the recent-file list.
    EXPECT_EQ(w->RecentFiles().size(), 1u);
}

// "gefilterte Pulswerte" filters the reference samples again: off lets every
// heart rate through, on applies the options' limits; the moved heart-rate
// curve stays where it was moved.
TEST_F(MainFormTest, FilteredHeartRateViewRefiltersTheReferenceAndKeepsItsMove)
{
    turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(300, 4);
    for (int i = 100; i < 104; ++i)
        tourFile.Records[static_cast<size_t>(i)].HeartRate = 250;  // above the upper limit
    const QString path = Tours.filePath(QStringLiteral("spitzen.tur"));
    turgen::WriteTurFile(QFile::encodeName(path).toStdString(), tourFile);
    auto w = Start({path});
    ASSERT_EQ(w->Slots().LoadState, 10);
    QAction* filter = w->Actions()[TCmd::FilterHR];
    const auto invalidCount = [&] {
        int n = 0;
        for (const THacSet& s : w->Slots().Ref().HacBase)
            n += s.HRValid ? 0 : 1;
        return n;
    };
    ASSERT_GT(invalidCount(), 0);
    EXPECT_TRUE(filter->isChecked());

    w->Charts()->SetShiftOffset(SlotRef, 1.5);
    const double firstKm = w->Slots().Ref().HacBase[0].dDistance;
    filter->trigger();  // off: nothing is filtered out
    EXPECT_EQ(invalidCount(), 0);
    EXPECT_FALSE(filter->isChecked());
    const TChartSeries& hr = w->Charts()->Series().Series(ctHR, SlotRef);
    ASSERT_FALSE(hr.Points.empty());
    EXPECT_NEAR(hr.Points.front().X, firstKm + 1.5, 1e-9);

    filter->trigger();  // on again: the limits of the options apply
    EXPECT_GT(invalidCount(), 0);
    EXPECT_TRUE(filter->isChecked());
    EXPECT_NEAR(w->Charts()->Series().Series(ctHR, SlotRef).Points.front().X, firstKm + 1.5, 1e-9);
}

TEST_F(MainFormTest, ScalingCommandsSayWhichScalingIsOn)
{
    auto w = Start({Tour("Skala", 200, 5, "Maier")});
    w->Actions()[TCmd::ScaleStandard]->trigger();
    EXPECT_EQ(w->StatusPanels()->PanelText(0), QStringLiteral("Standardskalierung für vertikale Achsen"));
    EXPECT_FALSE(w->Charts()->AutoScale());
    w->Actions()[TCmd::ScaleAuto]->trigger();
    EXPECT_EQ(w->StatusPanels()->PanelText(0), QStringLiteral("Automatische Skalierung für vertikalen Achsen"));
    EXPECT_TRUE(w->Charts()->AutoScale());
}
