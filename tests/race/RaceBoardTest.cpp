// What the race-mode window shows of a step: who holds which rank, the
// spacing and places of the rank panels, the race time, the rows of the
// data frames and the live values for the analysis windows.
#include <gtest/gtest.h>

#include "race/RaceBoard.h"

namespace {

// A step where Add1 and Add2 have the given indicator and time gap (s).
TAnimStep Gaps(uint8_t Lead1, int Seconds1, uint8_t Lead2 = LeadLevel, int Seconds2 = 0) {
    TAnimStep s;
    s.Step = 5;
    s.Riders[1].Lead = Lead1;
    s.Riders[1].Time = Seconds1 / 86400.0;
    s.Riders[2].Lead = Lead2;
    s.Riders[2].Time = Seconds2 / 86400.0;
    return s;
}

}  // namespace

TEST(RaceBoard, RanksFollowTheLeadOverRefAndEqualLeadsShareARank) {
    const struct {
        const char* Name;
        int LoadState;
        TAnimStep Step;
        std::array<int, 3> Rank;
        int Ranks;
        std::array<int, 2> Gap;
    } cases[] = {
        {"alone", 10, Gaps(LeadAhead, 50), {0, NoRank, NoRank}, 1, {0, 0}},
        {"Add1 ahead", 20, Gaps(LeadAhead, 30), {1, 0, NoRank}, 2, {30, 0}},
        {"Add1 level", 20, Gaps(LeadLevel, 0), {0, 0, NoRank}, 1, {0, 0}},
        {"Add1 behind", 20, Gaps(LeadBehind, 100), {0, 1, NoRank}, 2, {100, 0}},
        // Leads +30, 0, -200.
        {"one ahead, one behind", 30, Gaps(LeadAhead, 30, LeadBehind, 200), {1, 0, 2}, 3, {30, 200}},
        // Leads +40, +40, 0.
        {"two level ahead", 30, Gaps(LeadAhead, 40, LeadAhead, 40), {1, 0, 0}, 2, {40, 0}},
        // Leads +20, +60: Add2 first, 40 s before Add1, 20 s before Ref.
        {"both ahead", 30, Gaps(LeadAhead, 20, LeadAhead, 60), {2, 1, 0}, 3, {40, 20}},
        // Level with a gap counts as no lead.
        {"all level", 30, Gaps(LeadLevel, 20, LeadLevel, 0), {0, 0, 0}, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        const TRanking r = RankRiders(c.Step, c.LoadState);
        EXPECT_EQ(r.Rank, c.Rank) << c.Name;
        EXPECT_EQ(r.Ranks, c.Ranks) << c.Name;
        EXPECT_EQ(r.Gap, c.Gap) << c.Name;
    }
}

TEST(RaceBoard, PanelSpacingGrowsWithTheTimeBetweenTwoRanks) {
    const struct {
        int Seconds, Largest, Pixels;
    } cases[] = {
        {30, 400, 80},     // g = 3
        {100, 400, 100},   // g = 10: 10 g
        {200, 400, 165},   // g = 20: 6 g = 120, at least 165
        {19, 400, 1},      // g = 1: g itself
        {5, 400, 1},       // g = 0 becomes 1
        {89, 400, 80},     // g = 8
        {140, 400, 130},   // g = 14: 9 g = 126, at least 130
        {170, 400, 153},   // g = 17: 9 g
        {410, 400, 240},   // g = 41: 3 g = 123, at least 240
        {1000, 400, 300},  // g = 100: 3 g
        {1010, 400, 400},  // g = 101: the largest spacing
        {2560, 400, 256},  // g = 256: g itself
        {1000, 200, 200},  // limited to the largest
        {30, 50, 50},
    };
    for (const auto& c : cases) EXPECT_EQ(PanelSpacing(c.Seconds, c.Largest), c.Pixels) << c.Seconds;
}

TEST(RaceBoard, RankPanelsLineUpFromTheRightEdge) {
    // 868 px, three panels of 100: (868 - 300) / 2 = 284 at most.
    EXPECT_EQ(LargestSpacing(868, 300), 284);
    // Without panels half the area exceeds half the area minus 10: 130.
    EXPECT_EQ(LargestSpacing(868, 0), 130);

    const TRanking r = RankRiders(Gaps(LeadAhead, 30, LeadBehind, 170), 30);
    // Add1 30 s before Ref (80 px), Ref 170 s before Add2 (g = 17: 153 px).
    const TRankLayout l = LayoutRankPanels(r, QSize(868, 80), {QSize(100, 60), QSize(90, 40), QSize(120, 60)});
    EXPECT_EQ(l.Count, 3);
    EXPECT_EQ(l.Spacing, (std::array<int, 2>{80, 153}));
    EXPECT_EQ(l.Panels[0], QRect(768, 10, 100, 60));
    // 768 - 80 = 688 is the right edge of the second panel.
    EXPECT_EQ(l.Panels[1], QRect(598, 20, 90, 40));
    // 598 - 153 = 445.
    EXPECT_EQ(l.Panels[2], QRect(325, 10, 120, 60));

    // A narrow area: (300 - 220) / 2 = 40 px at most between the panels.
    const TRankLayout narrow = LayoutRankPanels(RankRiders(Gaps(LeadBehind, 200), 20), QSize(300, 80),
                                                {QSize(110, 60), QSize(110, 60), QSize()});
    EXPECT_EQ(narrow.Count, 2);
    EXPECT_EQ(narrow.Spacing[0], 40);
    EXPECT_EQ(narrow.Panels[1].left(), 300 - 110 - 40 - 110);
}

TEST(RaceBoard, TimesShowHoursMinutesAndSecondsWithTwoDigitsEach) {
    EXPECT_EQ(RaceTimeText(0).toStdString(), "00 : 00 : 00 h");
    EXPECT_EQ(RaceTimeText(3725).toStdString(), "01 : 02 : 05 h");
    // A race of a day and more goes on counting the hours.
    EXPECT_EQ(RaceTimeText(25 * 3600 + 1).toStdString(), "25 : 00 : 01 h");
    EXPECT_EQ(RaceTimeText(TDateTime(3725.0 / 86400)).toStdString(), "01 : 02 : 05 h");
}

TEST(RaceBoard, DataFrameRowsComeFromTheStepAndTheRidersCurrentSample) {
    THacBase tour;
    tour.SetLength(2);
    tour[0].HeartRate = 120;
    tour[1].HeartRate = 142;
    tour[1].dPowerClimb = 100;
    tour[1].dPowerAir = 50.4;
    tour[1].dPowerRoll = 20;
    tour[1].dSpeed = 27.46;
    tour[1].dCadence = 88.6;

    TRiderStep ref;
    ref.Distance = 12.3456;
    ref.Altitude = 512;
    ref.SampleIndex = 1;
    const TRiderTexts t = RiderTexts(0, ref, tour);
    EXPECT_EQ(t.Pos.toStdString(), "12,35 km");
    EXPECT_EQ(t.Height.toStdString(), "512 hm");
    EXPECT_EQ(t.HeartRate.toStdString(), "142 bpm");
    // 100 + 50.4 + 20 W.
    EXPECT_EQ(t.Power.toStdString(), "170 W");
    EXPECT_EQ(t.Speed.toStdString(), "27,5 km/h");
    EXPECT_EQ(t.Cadence.toStdString(), "89 rpm");

    // An index beyond the tour shows its last sample.
    ref.SampleIndex = 7;
    EXPECT_EQ(RiderTexts(0, ref, tour).HeartRate.toStdString(), "142 bpm");
    // Negative power shows as 0.
    tour[1].dPowerClimb = -200;
    EXPECT_EQ(RiderTexts(0, ref, tour).Power.toStdString(), "0 W");
    // Without a current sample the values of the sample have placeholders.
    ref.SampleIndex = -1;
    const TRiderTexts none = RiderTexts(0, ref, tour);
    EXPECT_EQ(none.Pos.toStdString(), "12,35 km");
    EXPECT_EQ(none.HeartRate.toStdString(), "--- bpm");
    EXPECT_EQ(none.Power.toStdString(), "--- W");
    EXPECT_EQ(none.Speed.toStdString(), "--,- km/h");
    EXPECT_EQ(none.Cadence.toStdString(), "--- rpm");

    // A comparison rider's "Ort:" is its gap to Ref with its sign.
    const struct {
        double Gap;
        const char* Text;
    } gaps[] = {{-0.1234, "- 0,12 km"}, {0.5, "+ 0,50 km"}, {0, " 0,00 km"}};
    for (const auto& g : gaps) {
        TRiderStep add;
        add.Distance = g.Gap;
        EXPECT_EQ(RiderTexts(1, add, tour).Pos.toStdString(), g.Text);
    }
}

TEST(RaceBoard, LiveValuesOfTheCurrentSample) {
    THacBase tour;
    tour.SetLength(1);
    tour[0].dCadence = 88.6;
    tour[0].HeartRate = 150;
    tour[0].dSpeed = 31.2;
    tour[0].dPowerClimb = -40;
    tour[0].dTemperature = 17.5;
    tour[0].dDistance = 4.2;
    TRiderStep r;
    r.SampleIndex = 0;
    TLiveValues v = LiveValues(r, tour);
    EXPECT_TRUE(v.HasSample);
    EXPECT_EQ(v.Cadence, 89);
    EXPECT_EQ(v.HeartRate, 150);
    EXPECT_DOUBLE_EQ(v.Speed, 31.2);
    EXPECT_DOUBLE_EQ(v.Power, 0);
    EXPECT_FALSE(v.Temperature) << "an invalid temperature is not sent";
    EXPECT_DOUBLE_EQ(v.Km, 4.2);
    tour[0].TempValid = true;
    EXPECT_EQ(LiveValues(r, tour).Temperature, 17.5);
    r.SampleIndex = -1;
    v = LiveValues(r, tour);
    EXPECT_FALSE(v.HasSample);
    EXPECT_EQ(v.Cadence, -1);
    EXPECT_EQ(v.HeartRate, -1);
}

TEST(RaceBoard, ShortNamesAreTheLastNameAndTheFirstLetterOfTheFirstName) {
    TBikerInfo b;
    b.LastName = "M\xFCller";  // Windows-1252
    b.FirstName = "Eva";
    EXPECT_EQ(RiderShortName(b).toStdString(), "Müller E.");
    b.FirstName = "";
    EXPECT_EQ(RiderShortName(b).toStdString(), "Müller");
}
