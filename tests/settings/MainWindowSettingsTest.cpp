/*
 * Checks how the main window's geometry, chart sizes, start folders and recent files travel to and
 * from an INI file. The fixture tests share one INI path in a temporary folder: a test writes text
 * or saves a record there, then restores into a new record or reads the raw keys and compares. The
 * fixed screen and designed window let the expected coordinates be worked out by hand. The active
 * page is fetched by its own call, separately from the restore.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "app/settings/MainWindowSettings.h"
#include "data/RovantaError.h"

namespace {

const TScreenSize Screen{1920, 1080};
const TWindowGeometry Design{0, 0, 1000, 700};

class MainWindowSettingsTest : public TempDirTest {
protected:
    // The check is non-fatal because gtest's ASSERT macros cannot be used in a function that
    // returns a value; after a failed restore the test still goes on with whatever the record
    // holds.
    TMainWindowSettings Restore() {
        TMainWindowSettings s;
        const TRestoreResult r = RestoreMainWindowSettings(IniPath(), Screen, Design, ExeDir(), s);
        EXPECT_TRUE(r.Ok()) << r.ErrorText.toStdString();
        return s;
    }
    QString ExeDir() const { return dir_.path(); }
};

TEST_F(MainWindowSettingsTest, NoFileCentresTheDesignedWindow) {
    const TMainWindowSettings s = Restore();
    // Centred on the screen: (1920 - 1000) / 2 = 460 and (1080 - 700) / 2 = 190.
    EXPECT_EQ(s.Geometry, (TWindowGeometry{460, 190, 1000, 700}));
    EXPECT_EQ(s.State, WindowStateNormal);
    EXPECT_EQ(s.MaxHeight, 1080);
    EXPECT_EQ(s.MaxWidth, 2200);
    EXPECT_EQ(s.ChartsVis, TChartsVisible{});
    EXPECT_EQ(s.ChartHeights, TStoredChartHeights{});
    EXPECT_EQ(s.AddInfo, TChartViewAddInfo{});
    EXPECT_EQ(s.InitialDir, ExeDir());
    EXPECT_EQ(s.InitialDirAddTour, ExeDir());
    EXPECT_TRUE(s.slRefFile.empty());
    EXPECT_EQ(ReadActivePage(IniPath()), "tsChart");
}

// The tolerance is 10 pixels. Left 1911 lies beyond 1920 - 10, so the window moves to 1920 - 800 =
// 1120, while 1910 stays. A bottom edge at -595 + 600 = 5 sends Top to 0, but one at exactly 10
// stays. A malformed or empty position centres the stored size: (1920 - 800) / 2 = 560.
TEST_F(MainWindowSettingsTest, GeometryRules) {
    struct Case {
        const char* Stored;
        TWindowGeometry Expected;
    };
    const Case cases[] = {
        // Wider and higher than the screen: limited to it, centred by the limited size.
        {"Width=2500\nHeight=1200\n", {0, 0, 1920, 1080}},
        // Beyond the right edge: the right edge comes back to the screen edge.
        {"Left=1911\nTop=100\nWidth=800\nHeight=600\n", {1120, 100, 800, 600}},
        {"Left=1910\nTop=100\nWidth=800\nHeight=600\n", {1910, 100, 800, 600}},
        // Bottom edge above y = 10: to the top.
        {"Left=5\nTop=-595\nWidth=800\nHeight=600\n", {5, 0, 800, 600}},
        {"Left=5\nTop=-590\nWidth=800\nHeight=600\n", {5, -590, 800, 600}},
        {"Left=x\nTop=\nWidth=800\nHeight=600\n", {560, 240, 800, 600}},
    };
    for (const Case& c : cases) {
        WriteAll(IniPath(), QByteArray("[MAINFORM]\n") + c.Stored);
        EXPECT_EQ(Restore().Geometry, c.Expected) << c.Stored;
    }
}

TEST_F(MainWindowSettingsTest, EverySectionRoundTrips) {
    // Both folders have to exist, because restoring replaces a start folder that is not there by
    // the program folder and the records would then differ.
    ASSERT_TRUE(QDir().mkpath(Path("ref")));
    ASSERT_TRUE(QDir().mkpath(Path("add")));
    TMainWindowSettings s;
    s.Geometry = {10, 20, 1200, 800};
    s.ChartsVis = {false, false, true, true, true, false, false, true, true};
    s.ChartHeights = {400, 101, 102, 103, 311, 206};
    s.AddInfo = {true, true, true, true, false, true, true, true};
    s.MoveMode = true;
    s.InitialDir = Path("ref");
    s.InitialDirAddTour = Path("add");
    s.WhatIf = {3, 4, 25};
    s.SortOrders = {tsoFileDate, tsoTURName, tsoFileName};
    s.slRefFile = {{"1", "/t/a.tur"}, {"2", "/t/b.tur"}};
    s.ActivePage = "tsInfo";
    SaveMainWindowSettings(IniPath(), Screen, s);

    TMainWindowSettings r = Restore();
    EXPECT_EQ(r.ChartHeights.Main, 0);  // stored only, never read
    r.ChartHeights.Main = 400;
    r.ActivePage = ReadActivePage(IniPath());
    // Restoring takes MaxHeight from the screen, not from the saved record, so it is levelled
    // before the whole records are compared.
    r.MaxHeight = s.MaxHeight;
    EXPECT_EQ(r, s);
}

TEST_F(MainWindowSettingsTest, MaximisedWindowWritesOnlyItsState) {
    TMainWindowSettings s;
    s.Geometry = {10, 20, 3000, 2000};
    SaveMainWindowSettings(IniPath(), Screen, s);
    TIniFile first(IniPath());
    EXPECT_EQ(first.ReadInteger("MAINFORM", "Width", 0), 1920);  // limited when writing too
    EXPECT_EQ(first.ReadInteger("MAINFORM", "Height", 0), 1080);

    for (int state : {WindowStateMaximized, WindowStateMinimized}) {
        s.State = state;
        // The position 0, 0 differs from the 10, 20 saved before, so the checks below show that
        // the normal position survives a save in another state.
        s.Geometry = {0, 0, 1920, 1080};
        SaveMainWindowSettings(IniPath(), Screen, s);
        const TIniFile ini(IniPath());
        EXPECT_EQ(ini.ReadInteger("MAINFORM", "State", -1), state);
        EXPECT_EQ(ini.ReadInteger("MAINFORM", "Left", 0), 10);
        EXPECT_EQ(ini.ReadInteger("MAINFORM", "Top", 0), 20);
    }
}

TEST_F(MainWindowSettingsTest, RecentFilesSectionIsRewrittenAndStartFoldersMustExist) {
    WriteAll(IniPath(),
             "[REFFILENAMES]\n1=/x/new.tur\n5=/x/stale.tur\n[APPLICATION]\nInitialDir=/no/such/dir\n"
             "InitialDirAddTour=\n");
    TMainWindowSettings s = Restore();
    EXPECT_EQ(s.slRefFile, (TRecentFiles{{"1", "/x/new.tur"}, {"5", "/x/stale.tur"}}));
    EXPECT_EQ(s.InitialDir, ExeDir());
    EXPECT_EQ(s.InitialDirAddTour, ExeDir());

    // Key 5 is no longer in the list, so saving has to remove its line and not just overwrite key
    // 1.
    s.slRefFile = {{"1", "/x/a.tur"}};
    s.InitialDir.clear();  // the dialog had no file name: the stored one stays
    s.InitialDirAddTour = "/tmp";
    SaveMainWindowSettings(IniPath(), Screen, s);
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadSectionValues("REFFILENAMES"), (std::vector<std::pair<QString, QString>>{{"1", "/x/a.tur"}}));
    // The fallback to the program folder happened in memory only; the stored text is still the
    // unusable folder.
    EXPECT_EQ(ini.ReadString("APPLICATION", "InitialDir", ""), "/no/such/dir");
    EXPECT_EQ(ini.ReadString("APPLICATION", "InitialDirAddTour", ""), "/tmp");
}

TEST_F(MainWindowSettingsTest, ForeignContentSurvivesSaving) {
    // Holds an unknown section, a line without an equals sign and a section of its own with a
    // height. The saved file must begin with exactly these bytes, so new sections may only follow
    // them.
    const QByteArray foreign("[Fremd]\nSchluessel=Wert\nkaputte Zeile\n[CADENCE]\nFormHeight=333\n");
    WriteAll(IniPath(), foreign);
    SaveMainWindowSettings(IniPath(), Screen, TMainWindowSettings{});
    TMainWindowSettings s;
    ResetChartHeights(IniPath(), 250, s);
    EXPECT_TRUE(ReadAll(IniPath()).startsWith(foreign));
}

TEST_F(MainWindowSettingsTest, ResetChartHeights) {
    TMainWindowSettings s;
    s.ChartHeights = {1, 2, 3, 4, 5, 6};
    ResetChartHeights(IniPath(), 420, s);
    // Only the main height comes from the argument; the others return to fixed heights.
    EXPECT_EQ(s.ChartHeights, (TStoredChartHeights{420, 100, 100, 100, 300, 200}));
    EXPECT_EQ(ReadAll(IniPath()),
              "[CHARTSHEIGHT]\nMain=420\nHR=100\nPower=100\nFitness=100\npnCtL0Height=300\npnCtL1Height=200\n");
    EXPECT_THROW(ResetChartHeights(Path("none/x.ini"), 1, s), ERovanta);
}

TEST_F(MainWindowSettingsTest, UnreadableFileKeepsTheDesignedPosition) {
    // A folder at the INI path cannot be opened as a file, which makes both reading and writing
    // fail.
    ASSERT_TRUE(QDir().mkpath(IniPath()));
    TMainWindowSettings s;
    const TRestoreResult r = RestoreMainWindowSettings(IniPath(), Screen, Design, ExeDir(), s);
    EXPECT_FALSE(r.Ok());
    EXPECT_TRUE(r.UseDesignedPosition);
    EXPECT_EQ(s.Geometry, Design);
    EXPECT_THROW(SaveMainWindowSettings(IniPath(), Screen, s), ERovanta);
}

TEST(DirectoryPartOf, Cases) {
    EXPECT_EQ(DirectoryPartOf("/t/a.tur"), "/t");
    // The root keeps its slash. A bare file name gives an empty folder, which saving takes as
    // "keep the stored one".
    EXPECT_EQ(DirectoryPartOf("/a.tur"), "/");
    EXPECT_EQ(DirectoryPartOf("a.tur"), "");
    EXPECT_EQ(DirectoryPartOf(""), "");
}

}  // namespace
