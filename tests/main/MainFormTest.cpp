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
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "app/MainForm.h"
#include "app/charts/MainCharts.h"
#include "app/settings/AppPaths.h"
#include "app/settings/TurFileList.h"
#include "app/shell/StatisticsRows.h"
#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "turgen/TurWriter.h"

using shell::TCmd;

namespace {

// One QApplication for every widget test of this program.
class TWidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_main";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        }
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TWidgetEnvironment);

// Records the boxes instead of showing them; questions are answered Yes.
class TRecordingBoxes : public IMessageSink {
public:
    QStringList Texts;
    void ShowMessage(TMessageKind, const QString& Text) override { Texts << Text; }
    bool Confirm(const QString& Text) override
    {
        Texts << Text;
        return true;
    }
    void SetStatusText(int, const QString&) override {}
};

class MainFormTest : public ::testing::Test {
protected:
    QTemporaryDir Config;  // configuration file and error log
    QTemporaryDir Tours;
    TRecordingBoxes Boxes;

    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid());
        qputenv("ROVANTA_CONFIG_DIR", Config.path().toUtf8());
    }
    void TearDown() override { qunsetenv("ROVANTA_CONFIG_DIR"); }

    QString Tour(const QString& name, int samples, unsigned seed, const std::string& rider)
    {
        turgen::TurFileSpec spec = turgen::MakeSyntheticTour(samples, seed);
        spec.TourName = name.toStdString();
        spec.LastName = rider;
        const QString path = Tours.filePath(name + QStringLiteral(".tur"));
        turgen::WriteTurFile(QFile::encodeName(path).toStdString(), spec);
        return path;
    }

    // Created, shown and through its deferred start-up.
    std::unique_ptr<TfrmMain> Start(const QStringList& params)
    {
        auto w = std::make_unique<TfrmMain>(params);
        w->SetMessageBoxes(&Boxes);
        w->resize(1280, 800);
        w->show();
        w->MyIdle();
        QApplication::processEvents();
        return w;
    }

    static void SaveShot(TfrmMain& w, const QString& path)
    {
        // The restored geometry follows the (small) offscreen screen.
        w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w.resize(1280, 800);
        QApplication::processEvents();
        w.Charts()->ReplotNow();
        const QPixmap shot = w.grab();
        ASSERT_EQ(shot.size(), QSize(1280, 800));
        ASSERT_TRUE(shot.save(path));
    }
};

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
    {
        QFile ini(ResolveAppPaths(QCoreApplication::applicationFilePath()).IniPath);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[APPLICATION]\nShowGridLines=0\n");
    }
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
    const QString first = QFileInfo::exists(demo) ? demo : Tour("Alpenpass", 1800, 7, "Huber");
    {
        auto w = Start({first});
        ASSERT_EQ(w->Slots().LoadState, 10);
        SaveShot(*w, "/tmp/main-1.png");
        w->Pages()->setCurrentIndex(0);
        SaveShot(*w, "/tmp/main-info.png");
    }
    const QString b = Tour("Seerunde", 1500, 8, "Berger"), c = Tour("Waldweg", 1650, 9, "Weber");
    auto w = Start({first, b, c});
    ASSERT_EQ(w->Slots().LoadState, 30);
    w->Actions()[TCmd::ShowHR]->setChecked(true);
    w->Actions()[TCmd::ShowPower]->setChecked(true);
    w->Pages()->setCurrentIndex(1);
    SaveShot(*w, "/tmp/main-3.png");
}
