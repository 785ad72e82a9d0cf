#include <gtest/gtest.h>

#include <string>

#include "app/settings/IniText.h"

namespace {

// Parsing and writing back without a change gives the same bytes, whatever
// the file holds.
TEST(IniText, UnchangedTextRoundTripsByteForByte) {
    const std::string cases[] = {
        "",
        "[A]\r\nx=1\r\n",
        "[A]\nx=1\n[B]\ny=2",                    // no final line end
        "\xEF\xBB\xBF[A]\r\nx=1\n\r\n",          // BOM, mixed line ends
        "junk line\n[broken\n=no key\n; comment\n# other\n[A] trailing\nk = v \n",
        std::string("[A]\nx=\0\x01\xff\n", 10),  // NUL and invalid UTF-8
        "\r\r\n\n",
    };
    for (const std::string& text : cases) {
        TIniText ini(text);
        EXPECT_EQ(ini.ToString(), text);
    }
}

TEST(IniText, NamesCompareWithoutLetterCaseAndBlanks) {
    const TIniText ini(
        "[Application]\nShowGridLines = 0\n"
        "[M\xC3\xBCller_Max]\nMaxPuls=180\n");
    struct Case {
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    const Case cases[] = {
        {"APPLICATION", "showgridlines", "0"},
        {" application ", "ShowGridLines", "0"},
        {"M\xC3\x9CLLER_MAX", "maxpuls", "180"},  // Ü folds to ü
        {"m\xC3\xBCller_max", "MAXPULS", "180"},
    };
    for (const Case& c : cases) {
        auto v = ini.Value(c.Section, c.Key);
        ASSERT_TRUE(v.has_value()) << c.Section << "/" << c.Key;
        EXPECT_EQ(*v, c.Expected);
    }
    EXPECT_FALSE(ini.Value("Mueller_Max", "MaxPuls").has_value());
    EXPECT_FALSE(ini.Value("APPLICATION", "Show").has_value());
}

TEST(IniText, FirstSectionAndFirstKeyWin) {
    const TIniText ini("[A]\nx=1\nx=2\n[a]\nx=3\ny=4\n");
    EXPECT_EQ(ini.Value("A", "x").value(), "1");
    // Only the first section of a name is looked at.
    EXPECT_FALSE(ini.Value("A", "y").has_value());
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"A"}));
}

TEST(IniText, ValuesAreTrimmedAndUnquoted) {
    const TIniText ini("[S]\na =  b c  \nq=\"/tmp/x y.tur\"\nhalf=\"x\nempty=\n");
    EXPECT_EQ(ini.Value("S", "a").value(), "b c");
    EXPECT_EQ(ini.Value("S", "q").value(), "/tmp/x y.tur");
    EXPECT_EQ(ini.Value("S", "half").value(), "\"x");
    EXPECT_EQ(ini.Value("S", "empty").value(), "");
}

TEST(IniText, LinesThatAreNoEntriesAreNotKeys) {
    const TIniText ini("[S]\njunk\n=value\n; k=1\n[open\nk2=2\n");
    auto values = ini.SectionValues("S");
    // "[open" is no header, so k2 still belongs to S.
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"k2", "2"}));
    EXPECT_FALSE(ini.SectionExists("open"));
}

// Editors put a byte order mark before the first section; it must not hide
// that section, and it stays in the file.
TEST(IniText, ByteOrderMarkDoesNotHideTheFirstSection) {
    TIniText ini("\xEF\xBB\xBF[HAC_Script]\r\nREF_File=/t/a.tur\r\n");
    EXPECT_EQ(ini.Value("HAC_Script", "REF_File").value(), "/t/a.tur");
    ini.SetValue("HAC_Script", "ADD1_File", "");
    EXPECT_EQ(ini.ToString(), "\xEF\xBB\xBF[HAC_Script]\r\nREF_File=/t/a.tur\r\nADD1_File=\r\n");
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"HAC_Script"}));
}

TEST(IniText, SectionNamesMayHoldBrackets) {
    TIniText ini;
    ini.SetValue("Name]With_Bracket", "MaxPuls", "190");
    const TIniText again(ini.ToString());
    EXPECT_EQ(again.Value("Name]With_Bracket", "MaxPuls").value(), "190");
}

TEST(IniText, SetValueChangesOnlyItsLine) {
    TIniText ini("; head\n[A]\nx=1\n  y = 2  \n\n; tail of A\n[B]\nz=3");
    ini.SetValue("a", "Y", "5");
    EXPECT_EQ(ini.ToString(), "; head\n[A]\nx=1\ny=5\n\n; tail of A\n[B]\nz=3");
    // A new key goes after the section's last key line, a new section to the end.
    ini.SetValue("A", "w", "6");
    ini.SetValue("C", "k", "7");
    EXPECT_EQ(ini.ToString(), "; head\n[A]\nx=1\ny=5\nw=6\n\n; tail of A\n[B]\nz=3\n[C]\nk=7\n");
}

TEST(IniText, NewLinesFollowTheFilesLineEnds) {
    TIniText ini("[A]\r\nx=1\r\n");
    ini.SetValue("A", "y", "2");
    ini.SetValue("B", "z", "3");
    EXPECT_EQ(ini.ToString(), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
}

// A value can never break out of its line and plant other settings.
TEST(IniText, LineBreaksInValuesAndNamesBecomeBlanks) {
    TIniText ini;
    ini.SetValue("Log", "Ticks_1", "Fehler\r\n[APPLICATION]\r\nShowTippsAtStartup=0");
    ini.SetValue("Rider\nX", "k\r", "1");
    const TIniText again(ini.ToString());
    EXPECT_FALSE(again.SectionExists("APPLICATION"));
    EXPECT_EQ(again.Value("Log", "Ticks_1").value(), "Fehler  [APPLICATION]  ShowTippsAtStartup=0");
    EXPECT_EQ(again.Value("Rider X", "k").value(), "1");
}

TEST(IniText, EraseSectionRemovesEveryCopyAndKeepsTheRest) {
    TIniText ini("[R]\n1=a\n[Other]\nk=v\n[r]\n2=b\n; note\n[Last]\nz=1\n");
    ini.EraseSection("R");
    EXPECT_EQ(ini.ToString(), "[Other]\nk=v\n[Last]\nz=1\n");
    ini.DeleteKey("other", "K");
    EXPECT_EQ(ini.ToString(), "[Other]\n[Last]\nz=1\n");
}

}  // namespace
