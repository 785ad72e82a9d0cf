// Previous and next file of each slot and the recent-file entries in the
// real main window: wrapping at both ends of a folder of five tours sorted by
// tour date, a reference file deleted meanwhile, a comparison slot walking
// its own list, and a recent entry loading a remembered tour.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/shell/StatusBar.h"
#include "app/shell/WhatIfStrip.h"
#include "main/MainWindowFixture.h"

using shell::TCmd;

namespace {

class FileNavigationTest : public TMainWindowTest {
protected:
    std::unique_ptr<TfrmMain> w;
    QStringList Files;  // in the order of their tour dates

    // Five tours whose file names run against their tour dates: e.tur is
    // the oldest tour, a.tur the newest.
    void WriteFive() {
        const char* names[5] = {"e.tur", "d.tur", "c.tur", "b.tur", "a.tur"};
        for (int i = 0; i < 5; ++i) {
            turgen::TurFileSpec tour = turgen::MakeSyntheticTour(90, static_cast<unsigned>(i + 1));
            tour.StartDate = QStringLiteral("%1.05.2024").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString();
            tour.TourName = names[i];
            Files << Write(QString::fromLatin1(names[i]), tour);
        }
    }
};

}  // namespace

TEST_F(FileNavigationTest, NextAfterTheLastLoadsTheFirstAndPreviousBeforeTheFirstTheLast) {
    WriteFive();
    w = Start({Files[4]});
    ASSERT_EQ(w->Slots().Ref().TURFileList, Files) << "sorted by tour date";
    w->Actions()[TCmd::NextFile]->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, Files[0]);
    EXPECT_EQ(w->Slots().LoadState, 10);
    w->Actions()[TCmd::PreviousFile]->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, Files[4]);
    w->Actions()[TCmd::PreviousFile]->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, Files[3]);
}

// The current reference file was deleted: the fresh list differs and is
// taken, the file is not found, "next" loads the second file (0 + 1).
TEST_F(FileNavigationTest, ADeletedReferenceFileStartsFromTheTopOfTheFreshList) {
    WriteFive();
    w = Start({Files[2]});
    ASSERT_TRUE(QFile::remove(Files[2]));
    w->Actions()[TCmd::NextFile]->trigger();
    const QStringList fresh{Files[0], Files[1], Files[3], Files[4]};
    EXPECT_EQ(w->Slots().Ref().TURFileList, fresh);
    EXPECT_EQ(w->Slots().Ref().FileName, Files[1]);
    EXPECT_EQ(w->StatusPanels()->PanelText(0),
              QStringLiteral("Momentan geöffnete TUR-Datei nicht im akt. Verzeichnis gefunden!"));
}

// A comparison slot walks its own list; its file-name box follows.
TEST_F(FileNavigationTest, AComparisonSlotWalksItsOwnList) {
    WriteFive();
    w = Start({Files[0], Files[4]});
    ASSERT_EQ(w->Slots().LoadState, 20);
    ASSERT_TRUE(w->Actions()[TCmd::NextAdd1]->isEnabled());
    w->Actions()[TCmd::NextAdd1]->trigger();
    EXPECT_EQ(w->Slots().Add1().FileName, Files[0]) << "wrapped to the first";
    EXPECT_EQ(w->Slots().Ref().FileName, Files[0]) << "the reference stays";
    EXPECT_EQ(w->WhatIf()->Riders[1].reFileName->text(), QStringLiteral("Datei: e.tur"));
    EXPECT_EQ(w->WhatIf()->Riders[1].reFileName->toolTip(), QStringLiteral("Datei: ") + Files[0]);
    w->Actions()[TCmd::PreviousAdd1]->trigger();
    w->Actions()[TCmd::PreviousAdd1]->trigger();
    EXPECT_EQ(w->Slots().Add1().FileName, Files[3]);
    EXPECT_EQ(w->Slots().LoadState, 20);
}

// A recent entry of the "&Datei" menu loads its file as the reference tour
// and moves it to "1".
TEST_F(FileNavigationTest, ARecentEntryLoadsItsTourAndBecomesTheNewest) {
    WriteFive();
    w = Start({Files[1]});
    w->OpenRecentFile(Files[3]);
    ASSERT_EQ(w->Slots().Ref().FileName, Files[3]);
    ASSERT_EQ(w->RecentFiles().size(), 2u);
    EXPECT_EQ(w->RecentFiles()[0].Path, Files[3]);
    EXPECT_EQ(w->RecentFiles()[1].Path, Files[1]);
    // The menu entry of the older file loads it again.
    QAction* entry = nullptr;
    for (QAction* a : w->Actions().mnuFile->actions())
        if (a->objectName() == QStringLiteral("slRefFile_2")) entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("2 ") + Files[1]);
    entry->trigger();
    EXPECT_EQ(w->Slots().Ref().FileName, Files[1]);
    EXPECT_EQ(w->RecentFiles()[0].Path, Files[1]);
}
