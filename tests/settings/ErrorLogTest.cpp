/*
 * Drives the error log with a fixed clock and checks how the configuration folder and file names
 * are chosen. The log asks the clock at each call, so a test can move Now between entries, and the
 * clock must outlive the log. What was written is checked as raw text or read back through
 * TIniFile. Path resolution also depends on an environment variable that is shared by the whole
 * process.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "app/settings/AppPaths.h"
#include "app/settings/ErrorLog.h"
#include "app/settings/IniFile.h"
#include "data/RovantaError.h"

namespace {

using ErrorLogTest = TempDirTest;

TEST_F(ErrorLogTest, OneSectionPerOperationKeyedByTicks) {
    TFixedClock clock;
    const TErrorLog log(Path("rovanta.log"), clock);
    clock.Now = 123456;
    log.Log("Exception_ExtractTURFile_DoLoadRefTUR", "Stream read error");
    clock.Now = 123999;
    // The CR LF pair becomes a single blank, which keeps an entry of two lines on one key line.
    log.Log("Exception_ExtractTURFile_FillTURFileList", "Zeile 1\r\nZeile 2");
    EXPECT_EQ(ReadAll(log.Path()),
              "[Exception_ExtractTURFile_DoLoadRefTUR]\nTicks_123456=Stream read error\n"
              "[Exception_ExtractTURFile_FillTURFileList]\nTicks_123999=Zeile 1 Zeile 2\n");
}

TEST_F(ErrorLogTest, EntriesOfTheSameTickAreAllKept) {
    TFixedClock clock;
    const TErrorLog log(Path("rovanta.log"), clock);
    log.Log("S", std::vector<std::string>{"a", "b"});
    // Ticks_1000 and Ticks_1000_2 are taken by the first call, so the count goes on and nothing is
    // overwritten.
    log.Log("S", "c");
    const TIniFile ini(log.Path());
    const std::vector<std::pair<QString, QString>> expected{
        {"Ticks_1000", "a"}, {"Ticks_1000_2", "b"}, {"Ticks_1000_3", "c"}};
    EXPECT_EQ(ini.ReadSectionValues("S"), expected);
}

TEST_F(ErrorLogTest, Windows1252BytesBecomeUtf8AndWriteFailuresRaise) {
    TFixedClock clock;
    const TErrorLog log(Path("rovanta.log"), clock);
    // The single byte 0xFC is not valid UTF-8, so it must be converted before it is written.
    log.Log("S", "Ung\xFCltig");
    EXPECT_EQ(TIniFile(log.Path()).ReadString("S", "Ticks_1000", ""), QString::fromUtf8("Ungültig"));
    EXPECT_THROW(TErrorLog(Path("no/dir/x.log"), clock).Log("S", "x"), ERovanta);
    EXPECT_GT(SystemTickClock().TickCount(), 0u);
}

TEST(AppPaths, FolderChoice) {
    EXPECT_EQ(ChooseConfigDir("/opt/r", "/env", true, "/home/u/.config/r"), "/env");
    // Without an environment value, the flag decides between the executable's folder and the
    // user's.
    EXPECT_EQ(ChooseConfigDir("/opt/r", "", true, "/home/u/.config/r"), "/opt/r");
    EXPECT_EQ(ChooseConfigDir("/opt/r", "", false, "/home/u/.config/r"), "/home/u/.config/r");
}

TEST_F(ErrorLogTest, PathsCarryTheExecutablesName) {
    const QString configDir = Path("cfg");
    qputenv("ROVANTA_CONFIG_DIR", configDir.toUtf8());
    const TAppPaths p = ResolveAppPaths("/usr/lib/rovanta/rovanta");
    const TAppPaths q = ResolveAppPaths("/opt/x/prog.bin");
    // The variable would win over the executable's folder, so it has to be gone before the last
    // call.
    qunsetenv("ROVANTA_CONFIG_DIR");
    EXPECT_EQ(p.ExeDir, "/usr/lib/rovanta");
    EXPECT_EQ(p.IniPath, configDir + "/rovanta.ini");
    EXPECT_EQ(p.LogPath, configDir + "/rovanta.log");
    EXPECT_TRUE(QFileInfo(configDir).isDir());  // created
    EXPECT_EQ(q.IniPath, configDir + "/prog.ini");

    const TAppPaths beside = ResolveAppPaths(Path("rovanta"));
    EXPECT_EQ(beside.IniPath, Path("rovanta.ini"));  // a writable folder of the executable
}

}  // namespace
