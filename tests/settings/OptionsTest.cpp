/*
 * Checks that program options survive the way to an INI file and back, and what reading makes of
 * absent, malformed or out-of-range values. Tests write a file through WriteOptions or as raw
 * text, read it into a TOptions record and compare fields. The loaded riders supply names, which
 * select the INI section, and fallback values for keys that are absent or unreadable. The load
 * state passed along decides how many riders take part in reading and writing.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "app/settings/IniFile.h"
#include "app/settings/Options.h"
#include "data/RovantaError.h"

namespace {

// The pulses 185 and 55 differ from the option defaults 200 and 50, so a test can tell whether a
// value came from the rider or from the defaults.
TBikerInfo Rider(std::string last, std::string first, uint8_t maxPulse = 185, uint8_t restPulse = 55) {
    TBikerInfo b;
    b.LastName = std::move(last);
    b.FirstName = std::move(first);
    b.MaxPulse = maxPulse;
    b.RestPulse = restPulse;
    b.BirthDate = *TryEncodeDate(1978, 7, 25);
    return b;
}

// Every field away from its default.
TOptions ChangedOptions(const TBikerInfo (&bikers)[3]) {
    TOptions o;
    for (int i = 0; i < 3; ++i) {
        o.Riders[i].DisplayName = bikers[i].LastName + " " + bikers[i].FirstName;
        // Writing uses this name as the INI section and reading builds it again from the rider, so
        // both have to follow the same pattern, as in "Muster_Max".
        o.Riders[i].SectionName = bikers[i].LastName + "_" + bikers[i].FirstName;
        // Pulses and birth dates depend on the index, so values that land with the wrong rider
        // break the comparison.
        o.Riders[i].RestPulse = 40 + i;
        o.Riders[i].MaxPulse = 190 + i;
        o.Riders[i].Sex = 1;
        o.Riders[i].BirthDate = *TryEncodeDate(1960 + i, 1 + i, 2 + i);
    }
    o.HRZoneCalcType = 2;
    o.WKgMaxAxisValue = 9;
    o.WKgRelatedTo = 0;
    o.HideStartScreen = true;
    o.SynchronizeDialogs = o.ShowExtendedHints = o.UnzoomAfterLoad = o.ShowGridLines = false;
    o.MaxSlopeAxisValue = 30;
    o.MinSlopeAxisValue = -31;
    o.MaxHRAxisValue = 210;
    o.MinHRAxisValue = 60;
    o.MaxPowerAxisValue = 800;
    o.MinPowerAxisValue = -5;
    o.MaxFitnessAxisValue = 70;
    o.MinFitnessAxisValue = 1;
    o.UsePureRideTime = 1;
    o.actDispPos = o.actDispHeight = o.actDispSpeed = o.actDispHRate = o.actDispPower = o.actDispCadence = false;
    o.MinPauseTimeDiff = 120;
    o.UpperFilterLimit = 190;
    o.LowerFilterLimit = 60;
    o.HideGoDownPulseCount = 4;
    o.HideGoUpPulseCount = 5;
    o.ImpossibleHRDelta = 30;
    o.ShowMaxHR = o.ShowMaxPower = o.ShowMaxSlope = o.ShowMaxHeight = false;
    o.ShowMaxSpeed = o.ShowMaxCadence = o.ShowMaxTemp = o.ShowMinTemp = false;
    o.AutoZoomWindow = false;
    return o;
}

class OptionsTest : public TempDirTest {
protected:
    TBikerInfo bikers_[3] = {Rider("Muster", "Max"), Rider("Fahrer", "Eins"), Rider("Fahrer", "Zwei")};
    // Hands out pointers to the fixture's riders, so the result must not outlive the fixture. The
    // three pointers are set whatever the load state; the number alone says who counts.
    TLoadedRiders Loaded(int loadState) const { return {&bikers_[0], &bikers_[1], &bikers_[2], loadState}; }
};

TEST_F(OptionsTest, NoFileGivesTheDefaultsAndTheRidersOwnValues) {
    TOptions o;
    ReadOptions(IniPath(), o, Loaded(20));
    TOptions expected;
    for (int i = 0; i < 2; ++i) {
        expected.Riders[i].DisplayName = bikers_[i].LastName + " " + bikers_[i].FirstName;
        expected.Riders[i].SectionName = bikers_[i].LastName + "_" + bikers_[i].FirstName;
        expected.Riders[i].MaxPulse = 185;
        expected.Riders[i].RestPulse = 55;
        expected.Riders[i].BirthDate = bikers_[i].BirthDate;
    }
    EXPECT_EQ(o, expected);  // rider 3 is not loaded and keeps its entry
    // The default options must give the default calculation settings, so both sets of defaults
    // have to be changed together.
    EXPECT_EQ(CopyToCalcSettings(o), TCalcSettings{});
}

TEST_F(OptionsTest, EveryFieldRoundTrips) {
    const TOptions written = ChangedOptions(bikers_);
    // Load state 30 is needed here: with a lower one the later riders would not be written and the
    // records would differ.
    ASSERT_TRUE(WriteOptions(IniPath(), written, 30));

    TOptions read;
    ReadOptions(IniPath(), read, Loaded(30));
    EXPECT_EQ(read, written);
    const TCalcSettings calc = CopyToCalcSettings(read);
    EXPECT_EQ(calc.MinPauseTimeDiff, 120);
    EXPECT_EQ(calc.LowerFilterLimit, 60);
    EXPECT_EQ(calc.HideGoDownPulseCount, 4);
    EXPECT_EQ(calc.HideGoUpPulseCount, 5);

    const QByteArray file = ReadAll(IniPath());
    // The fragments span several lines, so they also fix the order of the keys. ShowTippsAtStartup
    // is the reverse of HideStartScreen: true is stored as 0.
    for (const char* line : {"[Muster_Max]\nMaxPuls=190\nRuhepuls=40\nGeschlecht=1\nGeburtsdatum=02.01.1960\n",
                             "[HEARTRATEZONES]\nCalcType=2\n", "ShowTippsAtStartup=0\n",
                             "UsePureRideTime=1\nactDispPos=0\nactDispHeight=0\nactDispHRate=0\n"})
        EXPECT_TRUE(file.contains(line)) << line;
}

TEST_F(OptionsTest, WritingWithoutTourWritesNoRiderAndNoCalcType) {
    ASSERT_TRUE(WriteOptions(IniPath(), ChangedOptions(bikers_), 0));
    const TIniFile ini(IniPath());
    EXPECT_FALSE(ini.SectionExists("HEARTRATEZONES"));
    EXPECT_FALSE(ini.SectionExists("Muster_Max"));
    // Options that belong to no rider are written without a tour too.
    EXPECT_EQ(ini.ReadInteger("WKG", "MaxAxisValue", 0), 9);
    // With the reference tour alone only its rider is written.
    ASSERT_TRUE(WriteOptions(IniPath(), ChangedOptions(bikers_), 10));
    // Opened after the second write; the first reader dates from before it.
    const TIniFile again(IniPath());
    EXPECT_TRUE(again.SectionExists("Muster_Max"));
    EXPECT_FALSE(again.SectionExists("Fahrer_Eins"));
}

TEST_F(OptionsTest, FailedWriteIsSwallowed) {
    // The folder does not exist, so the write fails; the caller learns this from the result, not
    // from an exception.
    EXPECT_FALSE(WriteOptions(Path("no/such/folder/x.ini"), ChangedOptions(bikers_), 10));
}

// One-byte options outside 0..255 stop the reading at their key.
TEST_F(OptionsTest, RangeErrorEndsReadingAtItsKey) {
    struct Case {
        const char* Text;
        bool RelatedToRead;  // "RelatedTo" comes after "MaxAxisValue"
        bool LowerRead;      // "LowerFilterLimit" comes after "UpperFilterLimit"
    };
    // In the first case 300 stops the reading at MaxAxisValue, so RelatedTo keeps 1 and
    // LowerFilterLimit keeps 70. In the second, -1 stops it after RelatedTo. In the third, the
    // lower limit has become 50 before 256 stops it.
    const Case cases[] = {
        {"[WKG]\nMaxAxisValue=300\nRelatedTo=0\n[HEARTRATEFILTER]\nLowerFilterLimit=50\n", false, false},
        {"[WKG]\nRelatedTo=0\n[HEARTRATEFILTER]\nUpperFilterLimit=-1\nLowerFilterLimit=50\n", true, false},
        {"[WKG]\nRelatedTo=0\n[HEARTRATEFILTER]\nLowerFilterLimit=50\nImpossibleHRDelta=256\n", true, true},
    };
    for (const Case& c : cases) {
        // These sections stand last in the file, yet CalcType is read before the error and
        // ShowMaxHR is not reached: the order of the reading code counts, not that of the file.
        // After the exception the record is partly filled.
        WriteAll(IniPath(), QByteArray(c.Text) + "[HEARTRATEZONES]\nCalcType=3\n[MINMAX]\nShowMaxHR=0\n");
        TOptions o;
        try {
            ReadOptions(IniPath(), o, Loaded(10));
            FAIL() << c.Text;
        } catch (const ERovanta& e) {
            EXPECT_STREQ(e.what(), "Fehler bei Bereichsprüfung");
        }
        EXPECT_EQ(o.HRZoneCalcType, 3) << c.Text;            // read before
        EXPECT_EQ(o.WKgRelatedTo, c.RelatedToRead ? 0 : 1);
        EXPECT_EQ(o.LowerFilterLimit, c.LowerRead ? 50 : 70);
        EXPECT_TRUE(o.ShowMaxHR);                             // after: unchanged
    }
}

TEST_F(OptionsTest, EnumerationsTakeTheLowByteAndMalformedValuesTheDefault) {
    WriteAll(IniPath(),
             "[WKG]\nRelatedTo=257\nMaxAxisValue=0\n[Muster_Max]\nGeschlecht=256\nMaxPuls=abc\n"
             "Geburtsdatum=kein Datum\n[HEARTRATEZONES]\nCalcType=-1\n[ANIMATION]\nUsePureRideTime=1\n"
             "actDispPos=nein\n[CHARTS]\nMaxHRAxisValue=1e3\n[APPLICATION]\nShowTippsAtStartup=0\n"
             "MinPauseTimeDiff=-20\n");
    TOptions o;
    ReadOptions(IniPath(), o, Loaded(10));
    // 257 is 256 + 1, so its low byte is 1. In the same way 256 gives 0 for the sex and -1 gives
    // 255 for CalcType.
    EXPECT_EQ(o.WKgRelatedTo, 1);
    // Reading checks only the byte range; the dialog's limits of 2 to 9 do not apply here.
    EXPECT_EQ(o.WKgMaxAxisValue, 0);
    EXPECT_EQ(o.Riders[0].Sex, 0);
    EXPECT_EQ(o.Riders[0].MaxPulse, 185);  // the rider's own value
    EXPECT_EQ(o.Riders[0].BirthDate, bikers_[0].BirthDate);
    EXPECT_EQ(o.HRZoneCalcType, 255);
    EXPECT_EQ(o.UsePureRideTime, 1);
    EXPECT_TRUE(o.actDispPos);
    // The text "1e3" is no integer, so the default 200 stays and not 1000.
    EXPECT_EQ(o.MaxHRAxisValue, 200);
    EXPECT_TRUE(o.HideStartScreen);
    // This option is not held to one byte, so a negative number passes unchanged.
    EXPECT_EQ(o.MinPauseTimeDiff, -20);
}

TEST_F(OptionsTest, BooleanOneAndIntegerOneAreTheSameValue) {
    TOptions o;
    // An integer option, stored as a plain 1 just like a switch that is on.
    o.UsePureRideTime = 1;
    ASSERT_TRUE(WriteOptions(IniPath(), o, 0));
    EXPECT_TRUE(ReadAll(IniPath()).contains("UsePureRideTime=1\n"));
    WriteAll(IniPath(), "[APPLICATION]\nShowGridLines=1\nUnzoomAfterLoad=2\n");
    ReadOptions(IniPath(), o, Loaded(0));
    EXPECT_TRUE(o.ShowGridLines);
    EXPECT_TRUE(o.UnzoomAfterLoad);
}

TEST_F(OptionsTest, RidersWithoutNamesAndWindows1252Names) {
    // The rider's name holds the umlaut as one Windows-1252 byte, while the section in the file
    // has it as two UTF-8 bytes. Reading has to convert the name, or the section would not be
    // found.
    const TBikerInfo riders[3] = {Rider("", ""), Rider("M\xFCller", ""), Rider("", "")};
    WriteAll(IniPath(), "[M\xC3\xBCller_<Vorname>]\nMaxPuls=177\n");
    TOptions o;
    // The third rider may be null because load state 20 covers only the first two.
    ReadOptions(IniPath(), o, {&riders[0], &riders[1], nullptr, 20});
    EXPECT_EQ(o.Riders[0].DisplayName, "<Name n.a.>");
    EXPECT_EQ(o.Riders[0].SectionName, "<Nachname>_<Vorname>");
    // A missing first name leaves no trailing blank in the display name, but the section name gets
    // a placeholder for it.
    EXPECT_EQ(o.Riders[1].DisplayName, "M\xFCller");
    // 177 can only come from the file, as the rider's own value is 185.
    EXPECT_EQ(o.Riders[1].MaxPulse, 177);
}

TEST_F(OptionsTest, StartScreenSwitch) {
    // Without a file the start screen is shown.
    EXPECT_TRUE(ReadShowTippsAtStartup(IniPath()));
    WriteShowTippsAtStartup(IniPath(), false);
    EXPECT_FALSE(ReadShowTippsAtStartup(IniPath()));
    TOptions o;
    ReadOptions(IniPath(), o, Loaded(0));
    // The same key read through ReadOptions, with the meaning reversed: not showing means hiding.
    EXPECT_TRUE(o.HideStartScreen);
}

}  // namespace
