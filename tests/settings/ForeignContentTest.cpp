#include <gtest/gtest.h>

#include <QFile>

#include "SettingsTestSupport.h"
#include "app/settings/HsrScript.h"
#include "app/settings/IniFile.h"
#include "app/settings/MainWindowSettings.h"
#include "app/settings/Options.h"
#include "app/settings/RiderNames.h"

namespace {

// A hand-edited configuration file with foreign sections, foreign keys and
// lines that are no entries goes through every kind of write the program
// makes; all of that content is still there afterwards, in its order.
TEST_F(TempDirTest, ForeignContentSurvivesEveryKindOfWrite) {
    ASSERT_TRUE(QFile::copy(ROVANTA_FIXTURES "/settings-foreign.ini", IniPath()));
    QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner);

    TBikerInfo rider;
    rider.LastName = "Muster";
    rider.FirstName = "Max";
    TOptions options;
    ReadOptions(IniPath(), options, {&rider, nullptr, nullptr, 10});
    EXPECT_EQ(options.MinPauseTimeDiff, 300);  // "dreihundert" is no number
    EXPECT_EQ(options.Riders[0].MaxPulse, 188);
    ASSERT_TRUE(WriteOptions(IniPath(), options, 10));

    TMainWindowSettings main;
    const TRestoreResult r = RestoreMainWindowSettings(IniPath(), {1920, 1080}, {0, 0, 900, 600}, dir_.path(), main);
    ASSERT_TRUE(r.Ok());
    EXPECT_EQ(main.Geometry, (TWindowGeometry{60, 40, 1200, 800}));
    RememberRefFile(main.slRefFile, "/touren/c.tur");
    SaveMainWindowSettings(IniPath(), {1920, 1080}, main);
    ResetChartHeights(IniPath(), 300, main);
    CompleteRiderPulseKeys(IniPath(), rider);
    WriteShowTippsAtStartup(IniPath(), false);
    WriteScript(IniPath(), "/touren/c.tur", "", "");

    const QByteArray after = ReadAll(IniPath());
    const char* foreign[] = {
        "; Rovanta-Einstellungen, von Hand bearbeitet\r\n",
        "[Eigene Notizen]\r\nZeile ohne Gleichheitszeichen\r\nFarbe = #FF8000\r\n=Wert ohne Schl\xC3\xBCssel\r\n",
        "[CADENCE]\r\nFormHeight=420\r\nView3D=1\r\n",
        "UnbekannterSchluessel=behalten\r\n",
        "[halb offen\r\n# Kommentar\r\n",
    };
    qsizetype from = 0;
    for (const char* part : foreign) {
        const qsizetype at = after.indexOf(part, from);
        EXPECT_GE(at, from) << part;
        if (at >= 0) from = at + qsizetype(strlen(part));
    }
    const TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadString("eigene notizen", "farbe", ""), "#FF8000");
    EXPECT_EQ(ini.ReadSectionValues("REFFILENAMES"),
              (std::vector<std::pair<QString, QString>>{{"1", "/touren/c.tur"}, {"2", "/touren/a.tur"},
                                                       {"3", "/touren/b.tur"}}));
    EXPECT_EQ(ini.ReadInteger("APPLICATION", "MinPauseTimeDiff", 0), 300);
    EXPECT_FALSE(ini.ReadBool("APPLICATION", "ShowTippsAtStartup", true));
    // WriteOptions wrote the rider's own resting pulse (0), so the load's completion kept it.
    EXPECT_EQ(ini.ReadInteger("Muster_Max", "Ruhepuls", -1), 0);
    EXPECT_EQ(ini.ReadString("HAC_Script", "REF_File", ""), "/touren/c.tur");
    // Every line still ends the way the file's lines end.
    EXPECT_EQ(after.count("\r\n"), after.count("\n"));
}

}  // namespace
