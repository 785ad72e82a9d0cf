// The heart-rate zone window's computation: the zone of a heart rate, the
// counts of a visible range, the pictures' texts and the race-mode highlight.
#include <gtest/gtest.h>

#include "app/slots/HRZoneEvaluation.h"
#include "data/RovantaError.h"

namespace {

const QLocale German(QLocale::German, QLocale::Germany);
const TDateTime kNow = *TryEncodeDate(2026, 12, 15);
// 14610 days before kNow: 40.0 years.
const TDateTime kBorn1986 = *TryEncodeDate(1986, 12, 15);

// Maximum 190, resting 60: R = 130; KB 125-138, GA1 138-158 (157.5 to the
// even 158), GA2 158-164, EB 164-177, SB 177-190.
TRiderOptions Rider190() {
    TRiderOptions r;
    r.MaxPulse = 190;
    r.RestPulse = 60;
    r.Sex = 0;
    r.BirthDate = kBorn1986;
    return r;
}

THacSet Pulse(int HeartRate, bool Valid = true) {
    THacSet s;
    s.HeartRate = static_cast<int16_t>(HeartRate);
    s.HRValid = Valid;
    return s;
}

THacBase Pulses(std::initializer_list<THacSet> Sets) { return THacBase(THacBase::Sets(Sets)); }

TBikerInfo Muster() {
    TBikerInfo b;
    b.LastName = "Muster";
    b.FirstName = "Max";
    return b;
}

}  // namespace

TEST(HRZones, ZoneOfAHeartRate) {
    const THRZones z = RiderHRZones(Rider190(), 0, kNow);
    ASSERT_EQ(z.KB, (THRRange{125, 138}));
    ASSERT_EQ(z.GA1, (THRRange{138, 158}));
    ASSERT_EQ(z.SB, (THRRange{177, 190}));
    const struct {
        int HeartRate;
        int Zone;
    } cases[] = {
        {0, -1},   {124, -1}, {-3, -1},                       // below KB: no zone
        {125, 0},  {138, 0},                                  // a shared limit belongs to the lower zone
        {139, 1},  {158, 1}, {159, 2}, {164, 2}, {165, 3},
        {177, 3},  {178, 4}, {190, 4},
        {191, 4},  {255, 4}, {300, 4},                        // above SB's upper limit still SB
    };
    for (const auto& c : cases) EXPECT_EQ(HRZoneOf(c.HeartRate, z), c.Zone) << c.HeartRate;
}

TEST(HRZones, ALimitBeyondAByteIsARangeError) {
    TRiderOptions r = Rider190();
    r.MaxPulse = 300;  // SB 276-300
    const THRZones z = RiderHRZones(r, 0, kNow);
    try {
        HRZoneOf(150, z);
        FAIL() << "no error";
    } catch (const ERovanta& e) {
        EXPECT_EQ(e.Message(), "Fehler bei Bereichsprüfung");
    }
    EXPECT_THROW(CountHRZones(THacBase(), z), ERovanta) << "also without data sets";
}

TEST(HRZones, TheAgeFormulaAndItsFallBack) {
    // Age 40, male: H = 180; KB 90-108, GA1 108-135, GA2 135-144, EB 144-162, SB 162-180.
    const THRZones men = RiderHRZones(Rider190(), 1, kNow);
    EXPECT_EQ(men.KB, (THRRange{90, 108}));
    EXPECT_EQ(men.GA2, (THRRange{135, 144}));
    EXPECT_EQ(men.SB, (THRRange{162, 180}));
    TRiderOptions woman = Rider190();
    woman.Sex = 1;  // H = 186, 186 * 0.9 = 167.4
    EXPECT_EQ(RiderHRZones(woman, 1, kNow).SB, (THRRange{167, 186}));
    TRiderOptions same = Rider190();
    same.RestPulse = 190;
    EXPECT_EQ(RiderHRZones(same, 0, kNow), DefaultHRZones());
    EXPECT_EQ(CalcTypeIndex(1), 1);
    EXPECT_EQ(CalcTypeIndex(0), 0);
    EXPECT_EQ(CalcTypeIndex(7), 0) << "an unknown type shows the pulse formula";
}

// 9 data sets: KB 125, 130, 138; GA1 139, 150; EB 170; SB 200; missing: 124
// (below KB) and an invalid 150. Counted 7: KB 3/7 = 42.857 %, GA1 2/7 =
// 28.571 %, EB and SB 1/7 = 14.286 % each; GA2 has no slice.
TEST(HRZones, TheDistributionOfAVisibleRange) {
    const THRZones z = RiderHRZones(Rider190(), 0, kNow);
    const THRZoneDistribution d = CountHRZones(
        Pulses({Pulse(125), Pulse(130), Pulse(138), Pulse(124), Pulse(139), Pulse(150), Pulse(150, false),
                Pulse(170), Pulse(200)}),
        z);
    EXPECT_EQ(d.Counts, (std::array<int, 5>{3, 2, 0, 1, 1}));
    EXPECT_EQ(d.Counted, 7);
    EXPECT_EQ(d.Missing, 2);
    EXPECT_EQ(d.Title, "Missing: 2");
    EXPECT_EQ(d.Hint, "");
    ASSERT_EQ(d.Slices.size(), 4u);
    const struct {
        int Zone;
        double Value;
        const char* Mark;
        QRgb Colour;
    } slices[] = {
        {0, 300.0 / 7, "KB 42,9 %", 0x0404FF},
        {1, 200.0 / 7, "GA1 28,6 %", 0x028268},
        {3, 100.0 / 7, "EB 14,3 %", 0xF4C817},
        {4, 100.0 / 7, "SB 14,3 %", 0xFF0000},
    };
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.Slices[i].Zone, slices[i].Zone) << i;
        EXPECT_NEAR(d.Slices[i].Value, slices[i].Value, 1e-12) << i;
        EXPECT_EQ(PieMarkText(d.Slices[i], German).toStdString(), slices[i].Mark) << i;
        EXPECT_EQ(d.Slices[i].Colour.rgb() & 0xFFFFFF, slices[i].Colour) << i;
    }
}

TEST(HRZones, PiesThatAskAboutTheChestStrap) {
    const THRZones z = RiderHRZones(Rider190(), 0, kNow);
    const QString strap = QStringLiteral("Pulswerte vorhanden? Sendegurt benutzt?\r\nALLE Pulswerte kleiner 50% der max. HF?");
    // Every heart rate invalid: no slice.
    const THRZoneDistribution none = CountHRZones(Pulses({Pulse(150, false), Pulse(0, false)}), z);
    EXPECT_TRUE(none.Slices.empty());
    EXPECT_EQ(none.Missing, 2);
    EXPECT_EQ(none.Hint, strap);
    // Every counted heart rate in GA2: one slice of 100.
    const THRZoneDistribution one = CountHRZones(Pulses({Pulse(160), Pulse(100), Pulse(163)}), z);
    ASSERT_EQ(one.Slices.size(), 1u);
    EXPECT_EQ(one.Slices[0].Value, 100);
    EXPECT_EQ(PieMarkText(one.Slices[0], German), "GA2 100 %");
    EXPECT_EQ(one.Hint, strap);
    EXPECT_EQ(one.Title, "Missing: 1");
    // An empty range.
    EXPECT_EQ(CountHRZones(THacBase(), z).Hint, strap);
}

TEST(HRZones, ColoursLightenedAndDarkenedWithinAByte) {
    EXPECT_EQ(Lighten(QColor(0x04, 0x04, 0xFF), 10), QColor(0x0E, 0x0E, 0xFF));
    EXPECT_EQ(Darken(QColor(0x00, 0xCC, 0x00), 30), QColor(0x00, 0xAE, 0x00));
    EXPECT_EQ(Lighten(QColor(0x02, 0x82, 0x68), 80), QColor(0x52, 0xD2, 0xB8));
    EXPECT_EQ(MarkupColourCode(QColor(0xFF, 0xFB, 0xF0)), "00F0FBFF");
    EXPECT_EQ(MarkupColourCode(QColor(0x0F, 0xDB, 0x0F)), "000FDB0F");
}

TEST(HRZones, TheReferencePicture) {
    const TRiderOptions r = Rider190();
    const QColor black(Qt::black);
    const std::vector<TZoneInfoText> karvonen = RefZoneInfo(Muster(), r, 0, RiderHRZones(r, 0, kNow), kNow);
    const std::vector<TZoneInfoText> expected{
        {"~TTahoma;~Z07Muster Max", black, fsBold | fsUnderline},
        {"Max-HF:   190 bpm\r\nRuhepuls:  60 bpm", black},
        {"\r\nPulsbereiche", black, fsBold | fsUnderline},
        // From GA1 on the lower limit is shown one higher.
        {"KB:~P0030125-138 bpm", QColor(0x0E, 0x0E, 0xFF)},
        {"GA1:~P0030139-158 bpm", QColor(0x02, 0x82, 0x68)},
        {"GA2:~P0030159-164 bpm", QColor(0x00, 0xAE, 0x00)},
        {"EB:~P0030165-177 bpm", QColor(0xF4, 0xC8, 0x17)},
        {"SB:~P0030178-190 bpm", QColor(0xFF, 0x19, 0x19)},
    };
    ASSERT_EQ(karvonen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(karvonen[i], expected[i]) << karvonen[i].Text.toStdString();

    TRiderOptions woman = r;
    woman.Sex = 1;
    const std::vector<TZoneInfoText> age = RefZoneInfo(Muster(), woman, 1, RiderHRZones(woman, 1, kNow), kNow);
    ASSERT_EQ(age.size(), expected.size());
    EXPECT_EQ(age[1].Text, "40 Jahre, \r\nweiblich");
    // H = 186: KB 93-112 (111.6), GA1 112-140 (139.5 to the even 140).
    EXPECT_EQ(age[3].Text, "KB:~P0030 93-112 bpm");
    EXPECT_EQ(age[4].Text, "GA1:~P0030113-140 bpm");
}

TEST(HRZones, TheComparisonPicture) {
    const TRiderOptions r = Rider190();
    const std::vector<TZoneInfoText> lines = AddZoneInfo(Muster(), r, 0, RiderHRZones(r, 0, kNow), kNow);
    const char* expected[] = {
        "~TTahoma;~Z07~CF00F0FBFF~B~UMuster M.~.  (Max: 190 / Min: 60)",
        "~CF00FF0E0EKB:~P0027125-138 bpm~P0089~CF0017C8F4EB: 165-177 bpm",
        "~CF00B8D252GA1:~P0027139-158 bpm~P0089~CF000000FFSB: 178-190 bpm",
        "~CF000FDB0FGA2:~P0027159-164 bpm",
    };
    ASSERT_EQ(lines.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].Text.toStdString(), expected[i]);
        EXPECT_FALSE(lines[i].Colour.isValid()) << "the window text colour";
        EXPECT_EQ(lines[i].Style, 0);
    }
    const std::vector<TZoneInfoText> age = AddZoneInfo(Muster(), r, 1, RiderHRZones(r, 1, kNow), kNow);
    EXPECT_EQ(age[0].Text.toStdString(), "~TTahoma;~Z07~CF00F0FBFF~B~UMuster M.~.  (40 Jahre, männl.)");
}

TEST(HRZones, TheHintsOfSelectorAndLegend) {
    EXPECT_EQ(CalcTypeHintMarkup().toStdString(),
              "~Z07~B~CF00B30000Karvonenformel~ \r\n"
              "~Z07Differenz aus Max-HF und Ruhepuls -> 100 %~ \r\n"
              "\r\n"
              "~Z07~B~CF00B30000Altersformel~ \r\n"
              "~Z07~CF005B00B7männlich:~ ~Z07\"220 bpm minus Alter\" -> 100 %\r\n"
              "~Z07~CF005B00B7weiblich:~ ~Z07\"226 bpm minus Alter\" -> 100 %");
    EXPECT_EQ(LegendHintMarkup().toStdString(),
              "~Z07~B~CF00B30000Pulsbereiche~ \r\n"
              "50% -  60%~P0060~BKB~. ~P0090(Gesundheitszone)\r\n"
              "60% -  75%~P0060~BGA1~. ~P0090(Fettverbrennungszone)\r\n"
              "75% -  80%~P0060~BGA2~. ~P0090(aerobe Zone)\r\n"
              "80% -  90%~P0060~BEB~. ~P0090(an. Schwellenzone)\r\n"
              "90% - 100%~P0060~BSB~. ~P0090(Warnzone)");
}

namespace {

// The evaluation of the window with the reference rider of 190/60 loaded:
// KB 125 x2, GA1 150, SB 180; no data sets in GA2 and EB.
class HRZoneEvaluationTest : public ::testing::Test {
protected:
    THRZoneEvaluation e;
    THacBase visible = Pulses({Pulse(125), Pulse(130), Pulse(150), Pulse(180)});
    void SetUp() override {
        TOptions o;
        o.Riders[0] = Rider190();
        e.SetOptions(o);
        e.SetNow(kNow);
        e.SetLoadState(10);
        e.SetSlotData(0, visible, Muster());
    }
    std::vector<QRgb> Colours() const {
        std::vector<QRgb> c;
        for (const QColor& q : e.Slot(0).Colours) c.push_back(q.rgb() & 0xFFFFFF);
        return c;
    }
};

}  // namespace

TEST_F(HRZoneEvaluationTest, TheHighlightLightensTheSliceOfTheCurrentZone) {
    // Before any computation the colours are unset: the slot is computed.
    ASSERT_TRUE(e.Highlight(0, 150));
    // Slices KB, GA1, SB; GA1 lightened by 70: #028268 -> #48C8AE.
    EXPECT_EQ(Colours(), (std::vector<QRgb>{0x0404FF, 0x48C8AE, 0xFF0000}));
    EXPECT_EQ(e.Slot(0).LastHighlighted, 150);
    EXPECT_FALSE(e.Highlight(0, 150)) << "the same heart rate again";
    EXPECT_FALSE(e.Highlight(0, 100)) << "below KB: no zone";
    EXPECT_EQ(Colours(), (std::vector<QRgb>{0x0404FF, 0x48C8AE, 0xFF0000}));
    // KB by 150: #0404FF -> #9A9AFF; GA1 back to its colour.
    ASSERT_TRUE(e.Highlight(0, 138));
    EXPECT_EQ(Colours(), (std::vector<QRgb>{0x9A9AFF, 0x028268, 0xFF0000}));
    // A zone without a slice: every slice gets its colour back.
    ASSERT_TRUE(e.Highlight(0, 170));
    EXPECT_EQ(Colours(), (std::vector<QRgb>{0x0404FF, 0x028268, 0xFF0000}));
    EXPECT_EQ(e.Slot(0).LastHighlighted, 170);
    // SB by 150: red stays 255.
    ASSERT_TRUE(e.Highlight(0, 185));
    EXPECT_EQ(Colours(), (std::vector<QRgb>{0x0404FF, 0x028268, 0xFF9696}));
    EXPECT_FALSE(e.Highlight(1, 150)) << "comparison tour 1 is not loaded";
}

TEST_F(HRZoneEvaluationTest, TheFormulaAndTheRangeDecideTheResult) {
    e.Compute();
    EXPECT_EQ(e.Slot(0).Distribution.Counts, (std::array<int, 5>{2, 1, 0, 0, 1}));
    // Age formula, 40 years: KB 90-108, GA1 108-135, GA2 135-144, EB 144-162,
    // SB 162-180: 125, 130 GA1; 150 EB; 180 SB.
    e.SetCalcType(1);
    e.Compute();
    EXPECT_EQ(e.Slot(0).Distribution.Counts, (std::array<int, 5>{0, 2, 0, 1, 1}));
    EXPECT_EQ(e.Slot(0).Info[1].Text, "40 Jahre, \r\nmännlich");
    // A lower LoadState drops the comparison slot's data.
    e.SetLoadState(20);
    e.SetSlotData(1, visible, Muster());
    e.Compute();
    EXPECT_EQ(e.Slot(1).Distribution.Counted, 4);
    e.SetLoadState(10);
    EXPECT_EQ(e.Slot(1).Samples.size(), 0u);
    EXPECT_TRUE(e.Slot(1).Distribution.Slices.empty());
}
