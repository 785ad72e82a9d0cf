/*
 * Checks how a rider's last and first name become an INI section name and a display name, and how
 * the pulse values in that section are read and completed. Names are held as Windows-1252 bytes,
 * while the file holds UTF-8. The pulse tests use the temporary folder of TempDirTest: they read
 * first, then let the missing keys be written, and compare the whole file byte by byte.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "app/settings/RiderNames.h"

namespace {

TBikerInfo Rider(std::string last, std::string first) {
    TBikerInfo b;
    b.LastName = std::move(last);
    b.FirstName = std::move(first);
    return b;
}

TEST(RiderNames, BlankNames) {
    EXPECT_TRUE(IsBlankName(""));
    EXPECT_TRUE(IsBlankName("   "));
    EXPECT_FALSE(IsBlankName(" x "));
    EXPECT_FALSE(IsBlankName("\t"));  // only spaces count as blank
}

TEST(RiderNames, SectionAndDisplayNameFollowTheBlankCases) {
    struct Case {
        const char* Last;
        const char* First;
        const char* Section;
        const char* Display;
    };
    const Case cases[] = {
        {"Muster", "Max", "Muster_Max", "Muster Max"},
        {"Muster", "", "Muster_<Vorname>", "Muster"},
        {"Muster", "  ", "Muster_<Vorname>", "Muster"},
        {"", "Max", "<Nachname>_Max", "Max"},
        {" ", " ", "<Nachname>_<Vorname>", "<Name n.a.>"},
        {"X", "Y", "X_Y", "X Y"},  // one letter is a name
        {"M\xFCller", "J\xF6rg", "M\xFCller_J\xF6rg", "M\xFCller J\xF6rg"},
    };
    for (const Case& c : cases) {
        const TBikerInfo b = Rider(c.Last, c.First);
        EXPECT_EQ(RiderSectionName(b), c.Section);
        EXPECT_EQ(RiderDisplayName(b), c.Display);
    }
    // In the INI file the Windows-1252 name is UTF-8.
    EXPECT_EQ(RiderSectionKey(Rider("M\xFCller", "J\xF6rg")), QString::fromUtf8("Müller_Jörg"));
}

using RiderPulseTest = TempDirTest;

TEST_F(RiderPulseTest, MissingSectionGivesDefaultsAndGetsBothKeys) {
    const TBikerInfo b = Rider("M\xFCller", "");
    // No file exists yet, so both values are the defaults; the blank first name leads to the
    // placeholder section.
    const TRiderPulse p = ReadRiderPulse(IniPath(), b);
    EXPECT_EQ(p.MaxPuls, 200);
    EXPECT_EQ(p.Ruhepuls, 50);
    CompleteRiderPulseKeys(IniPath(), b);
    EXPECT_EQ(ReadAll(IniPath()), QByteArray("[M\xC3\xBCller_<Vorname>]\nMaxPuls=200\nRuhepuls=50\n"));
}

TEST_F(RiderPulseTest, ExistingValuesAreReadAndOnlyMissingKeysWritten) {
    // Section and key are in lower case on purpose: they must be found for "Muster_Max" and
    // "Ruhepuls", or a second section or key would be added. Only MaxPuls is missing and goes
    // behind the section's last key.
    WriteAll(IniPath(), "[muster_max]\nruhepuls=48\nGeschlecht=1\n");
    const TBikerInfo b = Rider("Muster", "Max");
    const TRiderPulse p = ReadRiderPulse(IniPath(), b);
    EXPECT_EQ(p.MaxPuls, 200);
    EXPECT_EQ(p.Ruhepuls, 48);
    CompleteRiderPulseKeys(IniPath(), b);
    EXPECT_EQ(ReadAll(IniPath()), QByteArray("[muster_max]\nruhepuls=48\nGeschlecht=1\nMaxPuls=200\n"));
    // A complete section is left as it is.
    CompleteRiderPulseKeys(IniPath(), b);
    EXPECT_EQ(ReadAll(IniPath()), QByteArray("[muster_max]\nruhepuls=48\nGeschlecht=1\nMaxPuls=200\n"));
}

}  // namespace
