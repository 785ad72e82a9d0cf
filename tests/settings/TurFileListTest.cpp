/*
 * Checks how the tour files of a folder are collected, sorted in several orders and looked up by
 * path. Each fixture test starts with a fresh folder holding good tours, a jogging tour, an
 * unreadable file, a foreign file and a subfolder. Fill() and Sorted() pass a list through the
 * code under test and return the result. Errors of the reader do not stop the work but end up in
 * log_, whose sections LogEntries() counts.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "app/settings/TurFileList.h"
#include "data/RovantaError.h"
#include "turgen/TurWriter.h"

namespace {

class TurFileListTest : public TempDirTest {
protected:
    void SetUp() override {
        // Fixes the default locale so that results do not depend on the machine's own.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Tour("a.tur", "01.05.2004", "Beta");
        Tour("b.tur", "01.04.2004", "alpha");
        Tour(".f.tur", "01.06.2004", "Gamma");  // hidden files count too
        turgen::TurFileSpec jogging = turgen::MakeSyntheticTour(30, 3);
        // This record mode is what makes c.tur the jogging tour that the tests expect to be
        // dropped.
        jogging.RecModeLine = "0";
        turgen::WriteTurFile(Path("c.tur").toStdString(), jogging);
        WriteAll(Path("d.TUR"), "kaputt\n");  // the reader fails on it
        WriteAll(Path("notes.txt"), "x");
        // A folder with a tour file's name must not be listed; being empty, it also serves as the
        // folder without tours.
        ASSERT_TRUE(QDir().mkpath(Path("sub.tur")));
    }
    void Tour(const QString& name, const std::string& date, const std::string& tourName) {
        turgen::TurFileSpec tourFile = turgen::MakeSyntheticTour(30, 1);
        tourFile.StartDate = date;
        tourFile.TourName = tourName;
        turgen::WriteTurFile(Path(name).toStdString(), tourFile);
    }
    QStringList Fill() {
        // The old entry must be gone afterwards. The file whatever.tur does not exist: only its
        // folder matters.
        QStringList list{"stale"};
        FillTURFileList(&list, Path("whatever.tur"), log_);
        return list;
    }
    QStringList Sorted(TTURSortOrder order, QStringList list) {
        SortTURFileListBy(order, &list, log_);
        return list;
    }
    int LogEntries(const char* section) const {
        // The log has the INI format, so each logged error is an entry of its section.
        return static_cast<int>(TIniFile(log_.Path()).ReadSectionValues(section).size());
    }
    // Must stay declared before log_, which takes it in its constructor; members are built in this
    // order.
    TFixedClock clock_;
    TErrorLog log_{Path("rovanta.log"), clock_};
};

TEST_F(TurFileListTest, FillListsTourFilesButNoJoggingTour) {
    QStringList list = Fill();
    // Sorted here so that the test does not rely on the order in which the folder is read.
    list.sort();
    EXPECT_EQ(list, (QStringList{Path(".f.tur"), Path("a.tur"), Path("b.tur"), Path("d.TUR")}));
    // The unreadable file is kept and its error logged.
    EXPECT_EQ(LogEntries("Exception_ExtractTURFile_FillTURFileList"), 1);
}

TEST_F(TurFileListTest, SortByTourDateDropsJoggingTours) {
    const QStringList list{Path("a.tur"), Path("c.tur"), Path("b.tur"), Path(".f.tur")};
    EXPECT_EQ(Sorted(tsoTourDate, list), (QStringList{Path("b.tur"), Path("a.tur"), Path(".f.tur")}));
    EXPECT_EQ(LogEntries("Exception_ExtractTURFile_SortTURFileListBy"), 0);
    // A file the reader fails on stays, with what was read (no date).
    EXPECT_EQ(Sorted(tsoTourDate, {Path("a.tur"), Path("d.TUR")}), (QStringList{Path("d.TUR"), Path("a.tur")}));
    EXPECT_EQ(LogEntries("Exception_ExtractTURFile_SortTURFileListBy"), 1);
}

TEST_F(TurFileListTest, SortByTourNameIgnoresLetterCase) {
    const QStringList list{Path("a.tur"), Path(".f.tur"), Path("c.tur"), Path("b.tur"), Path("d.TUR")};
    // The unreadable file comes first, then alpha, Beta, Gamma. With letter case counted, Beta
    // would come before alpha.
    EXPECT_EQ(Sorted(tsoTURName, list), (QStringList{Path("d.TUR"), Path("b.tur"), Path("a.tur"), Path(".f.tur")}));
    EXPECT_EQ(LogEntries("Exception_ExtractTURFile_SortTURFileListBy_tsoTURName"), 1);
}

TEST_F(TurFileListTest, SortByFileNameIgnoresLetterCase) {
    // Ignoring case, "a.tur" precedes "a2.tur" because the dot sorts before the digit; counting
    // case, C.tur would come second.
    EXPECT_EQ(Sorted(tsoFileName, {"/x/b.tur", "/x/C.tur", "/x/A.tur", "/x/a2.tur"}),
              (QStringList{"/x/A.tur", "/x/a2.tur", "/x/b.tur", "/x/C.tur"}));
}

TEST_F(TurFileListTest, SortByFileDateDropsFilesWithoutTime) {
    auto touch = [&](const char* name, int year) {
        QFile f(Path(name));
        // ReadWrite keeps the content, and the file must be open for its time to be set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(year, 1, 1), QTime(12, 0), Qt::UTC),
                                  QFileDevice::FileModificationTime));
    };
    touch("a.tur", 2020);
    touch("b.tur", 2010);
    touch("d.TUR", 2015);
    EXPECT_EQ(Sorted(tsoFileDate, {Path("a.tur"), Path("gone.tur"), Path("b.tur"), Path("d.TUR")}),
              (QStringList{Path("b.tur"), Path("d.TUR"), Path("a.tur")}));
}

TEST_F(TurFileListTest, OtherOrdersLeaveTheListAlone) {
    // Neither the file that does not exist nor the jogging tour is dropped here.
    const QStringList list{Path("b.tur"), "/nowhere/x.tur", Path("c.tur")};
    EXPECT_EQ(Sorted(tsoNone, list), list);
    EXPECT_EQ(Sorted(7, list), list);
}

TEST_F(TurFileListTest, MissingListAndEmptyFolder) {
    try {
        FillTURFileList(nullptr, Path("a.tur"), log_);
        FAIL();
    } catch (const ERovanta& e) {
        EXPECT_STREQ(e.what(), "internal error: no stringlist for TUR-files assigned!\r\nFunktion: TfrmMain.FillTURFileList()");
    }
    try {
        // The missing list is an error even for the order that sorts nothing.
        SortTURFileListBy(tsoNone, nullptr, log_);
        FAIL();
    } catch (const ERovanta& e) {
        EXPECT_STREQ(e.what(), "internal error: no stringlist for TUR-files assigned!\r\nFunktion: TfrmMain.SortTURFileListBy()");
    }
    QStringList list{"old"};
    try {
        FillTURFileList(&list, Path("sub.tur/x.tur"), log_);
        FAIL();
    } catch (const ERovanta& e) {
        EXPECT_STREQ(e.what(), "aktuelles Verzeichnis enthält keine TUR-Dateien!\r\nFunktion: TfrmMain.FillTURFileList()");
    }
    // The list is emptied although the call ends in an exception.
    EXPECT_TRUE(list.isEmpty());
}

TEST(TurFileListLookup, IgnoresLetterCase) {
    const QStringList list{"/t/A.tur", "/t/b.TUR"};
    EXPECT_EQ(IndexOfTURFile(list, "/t/B.tur"), 1);
    EXPECT_EQ(IndexOfTURFile(list, "/t/c.tur"), -1);
}

}  // namespace
