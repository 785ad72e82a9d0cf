/*
 * Checks the settings file through its whole cycle: load, read with defaults, change in memory,
 * and write back with UpdateFile. Reads never fail, because a missing or malformed value gives the
 * caller's default. Writes reach the disk only in UpdateFile, which throws if the file could not
 * be loaded or cannot be replaced. Several tests therefore compare the folder's content
 * afterwards, to show that a write leaves the old file intact on failure and no temporary file
 * behind.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "data/DateTimeUtils.h"
#include "data/RovantaError.h"

namespace {

using IniFileTest = TempDirTest;

TEST_F(IniFileTest, MissingFileGivesDefaultsAndIsNotCreatedByReading) {
    TIniFile ini(IniPath());
    // A missing file is a normal first start and not a load failure, so a later write may create
    // it.
    EXPECT_FALSE(ini.LoadFailed());
    EXPECT_EQ(ini.ReadInteger("CHARTS", "MaxHRAxisValue", 200), 200);
    EXPECT_TRUE(ini.ReadBool("APPLICATION", "ShowGridLines", true));
    EXPECT_EQ(ini.ReadString("APPLICATION", "ActivePage", "tsChart"), "tsChart");
    ini.UpdateFile();  // nothing written, nothing to do
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(IniFileTest, IntegersAndBooleansFallBackOnMalformedText) {
    WriteAll(IniPath(),
             "[V]\nint=42\nneg= -7\nhex=$1F\ntext=abc\nfrac=1.5\nbig=99999999999\nempty=\n"
             "one=1\nzero=0\nseven=7\nja=ja\n");
    const TIniFile ini(IniPath());
    struct Case {
        const char* Key;
        int Expected;
    };
    // The default of -1 is none of the stored numbers, so a fallback cannot be mistaken for a
    // parsed value. The blank before -7 is ignored, "$1F" is not taken as hexadecimal, and
    // 99999999999 does not fit an int.
    for (const Case& c : {Case{"int", 42}, Case{"neg", -7}, Case{"text", -1}, Case{"frac", -1}, Case{"big", -1}, Case{"hex", -1},
                          Case{"empty", -1}, Case{"missing", -1}})
        EXPECT_EQ(ini.ReadInteger("v", c.Key, -1), c.Expected) << c.Key;
    EXPECT_TRUE(ini.ReadBool("V", "one", false));
    EXPECT_FALSE(ini.ReadBool("V", "zero", true));
    EXPECT_TRUE(ini.ReadBool("V", "seven", false));  // any non-zero integer
    EXPECT_TRUE(ini.ReadBool("V", "ja", true));      // not an integer: default
    // The same text is read with both defaults, which shows that the result is the default and not
    // a fixed answer.
    EXPECT_FALSE(ini.ReadBool("V", "ja", false));
}

TEST_F(IniFileTest, DatesAreShortGermanDates) {
    TIniFile ini(IniPath());
    const TDateTime birth = *TryEncodeDate(1978, 7, 25);
    ini.WriteDate("Muster_Max", "Geburtsdatum", birth);
    // This has the form of a date, but February has no day 31, so reading it must give the
    // default.
    ini.WriteString("Muster_Max", "Bad", "31.02.1978");
    ini.WriteString("Muster_Max", "Empty", "");
    ini.UpdateFile();
    EXPECT_TRUE(ReadAll(IniPath()).contains("Geburtsdatum=25.07.1978"));
    // A second object reads the values back from the disk, not from the first one's memory. Each
    // read has its own default (0, 5.0 and 6.0), so a mix-up would show.
    const TIniFile again(IniPath());
    EXPECT_EQ(again.ReadDate("Muster_Max", "Geburtsdatum", 0), birth);
    EXPECT_EQ(again.ReadDate("Muster_Max", "Bad", 5.0), 5.0);
    EXPECT_EQ(again.ReadDate("Muster_Max", "Empty", 6.0), 6.0);
}

// Whatever the file holds that the program does not understand stays: only
// the written lines change.
TEST_F(IniFileTest, ContentItCannotParseSurvivesAWrite) {
    const QByteArray original("\xEF\xBB\xBFGarbage before any section\r\n[APPLICATION\r\n= lone value\r\n"
                              "[Fremd]\r\nEigenerSchl\xFC\x73sel=\xFF\xFE\x00binary\r\n"
                              "[CHARTS]\r\nMaxHRAxisValue=abc\r\n; Kommentar\r\n",
                              126);
    WriteAll(IniPath(), original);
    TIniFile ini(IniPath());
    EXPECT_EQ(ini.ReadInteger("CHARTS", "MaxHRAxisValue", 200), 200);
    ini.WriteInteger("CHARTS", "MaxHRAxisValue", 190);
    ini.WriteInteger("CHARTS", "MinHRAxisValue", 80);
    ini.UpdateFile();
    // The expected bytes come from the original by one replacement, so a change anywhere else
    // fails the comparison. MinHRAxisValue is new and goes directly below the section's last key
    // line.
    QByteArray expected = original;
    expected.replace("MaxHRAxisValue=abc\r\n", "MaxHRAxisValue=190\r\nMinHRAxisValue=80\r\n");
    EXPECT_EQ(ReadAll(IniPath()), expected);
}

// A file that cannot be read is never replaced by what the program knows.
TEST_F(IniFileTest, UnreadableFileIsNotReplaced) {
    ASSERT_TRUE(QDir().mkpath(IniPath()));  // a folder where the file should be
    TIniFile ini(IniPath());
    EXPECT_TRUE(ini.LoadFailed());
    EXPECT_EQ(ini.ReadInteger("A", "b", 3), 3);
    // The write is accepted in memory; the failed load only takes effect in UpdateFile, which
    // refuses to write.
    ini.WriteInteger("A", "b", 4);
    EXPECT_THROW(ini.UpdateFile(), ERovanta);
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
}

TEST_F(IniFileTest, FailedWriteReportsAndLeavesNoTemporaryFile) {
    const QString target = Path("missing-folder/rovanta.ini");
    TIniFile ini(target);
    ini.WriteInteger("A", "b", 1);
    try {
        ini.UpdateFile();
        FAIL() << "no error";
    } catch (const ERovanta& e) {
        // rfind with position 0 tests whether the message starts with this text; what follows is
        // the reason and may differ.
        EXPECT_EQ(std::string(e.what()).rfind("Unable to write to " + target.toStdString(), 0), 0u) << e.what();
    }
    // The rename fails when a folder is in the way: the folder stays, the
    // temporary file is removed.
    const QString blocked = Path("blocked");
    ASSERT_TRUE(QDir().mkpath(blocked + "/inner"));
    EXPECT_THROW(WriteFileAtomically(blocked, "[A]\n"), ERovanta);
    EXPECT_TRUE(QFileInfo(blocked + "/inner").isDir());
    // Only files are counted, so the folder "blocked" does not matter and any hit would be a
    // leftover temporary file.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

TEST_F(IniFileTest, WriteKeepsPermissionsAndSymbolicLinks) {
    const QString real = Path("real.ini");
    WriteAll(real, "[A]\nx=1\n");
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QString link = Path("link.ini");
    ASSERT_TRUE(QFile::link(real, link));
    // The file is opened through the link, so the write has to follow it to real.ini. A rename
    // onto the link itself would put a plain file in its place and leave real.ini at x=1.
    TIniFile ini(link);
    ini.WriteInteger("A", "x", 2);
    ini.UpdateFile();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "[A]\nx=2\n");
    // The mask keeps Qt's owner, group and other bits and drops the 0x0700 bits, which describe
    // the current user and would repeat the owner's rights here.
    EXPECT_EQ(QFile::permissions(real) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    // The two entries are real.ini and its link.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// Replacing the file by a rename would ignore its permissions.
TEST_F(IniFileTest, ReadOnlyFileIsNotReplaced) {
    WriteAll(IniPath(), "[A]\nx=1\n");
    ASSERT_TRUE(QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::ReadGroup));
    TIniFile ini(IniPath());
    ini.WriteInteger("A", "x", 2);
    // The folder is still writable, so a rename would succeed; the refusal has to come from a
    // check of the file itself.
    EXPECT_THROW(ini.UpdateFile(), ERovanta);
    EXPECT_EQ(ReadAll(IniPath()), "[A]\nx=1\n");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

TEST_F(IniFileTest, ReadsSectionValuesInFileOrder) {
    WriteAll(IniPath(), "[REFFILENAMES]\n2=/b.tur\n1=/a.tur\n[x]\n3=/c.tur\n");
    const TIniFile ini(IniPath());
    // Key 2 comes before key 1 because the order is that of the lines, not of the names. Key 3
    // belongs to the next section and is left out.
    const std::vector<std::pair<QString, QString>> expected{{"2", "/b.tur"}, {"1", "/a.tur"}};
    EXPECT_EQ(ini.ReadSectionValues("reffilenames"), expected);
    // Names come back as the file spells them, although the lookup above used small letters.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"REFFILENAMES", "x"}));
}

}  // namespace
