// The texts of the summary page for a tour worked out by hand, the
// reference rider's energy, the difficulty stars with the climb bonus and
// the limits of the ride-time question.
#include <gtest/gtest.h>

#include "PageTestTour.h"
#include "app/slots/SummaryPage.h"
#include "app/slots/TourSlots.h"

#include <limits>

using namespace pagetest;

TEST(SummaryPage, EveryTextOfASmallTour) {
    const TPageTour t = SundayTour();
    const TSummaryPage p = SummaryPageTexts(t.HacBase, t.TourInfo, t.BikerInfo, 0, German);
    const auto is = [](const QString& actual, const char* expected) { EXPECT_EQ(actual.toStdString(), expected); };
    EXPECT_EQ(p.RiderWeight, 102);
    is(p.Title, "Rund um den Königssee");
    is(p.Distance, "42,38 km");
    is(p.RideTime, "01:30:00 h");
    is(p.PauseTime, "( 01:00:00 h )");
    is(p.PauseTimeHint, "insgesamt 2 Pause(n) und 3 Kurzstopp(s)");
    is(p.RideTimeHint, "Nettofahrzeit\r\nGesamtfahrzeit (inkl. Pausen): 02:30:00 h");
    is(p.StartTimeHint, "Startzeit der Touraufzeichnung\r\nGesamtfahrzeit (inkl. Pausen): 02:30:00 h");
    is(p.StopTimeHint, "Stoppzeit der Touraufzeichnung\r\nGesamtfahrzeit (inkl. Pausen): 02:30:00 h");
    is(p.AveSpeed, "19,5 km/h");
    is(p.Uphill, "612 hm");
    is(p.TourDate, "So, 02.06.2024");
    is(p.StartTime, "Start: 09:05:30 h");
    is(p.StopTime, "Ziel:  11:35:30 h");
    // 85 kg at 10 m/s: 244.0125 W air + 42.52635 W rolling over 5400 s at 23 %.
    ASSERT_TRUE(p.ReferenceCED.has_value());
    EXPECT_NEAR(*p.ReferenceCED, 286.53885 * 5400 / 0.23 / 1000, 1e-9);
    is(p.CategoryHint, "für einen 85 kg schweren Referenzfahrer: CED = 6727 kJ");
    is(p.Energy, "2346 kJ");
    is(p.EnergyHint, "= 560 kcal (1 kcal = 4,187 kJ)");
    is(p.Temperature, "17,3 °C");
    is(p.TemperatureHint, "durchschnittliche Temperatur: 17,3 °C\r\nMin.: 11,5 °C\r\nMax.: 24,2 °C");
    is(p.Notes, "<keine Notizen>");
    EXPECT_EQ(p.TimeChange, (TTimeChangeLimits{-59, 59, 0}));
    // The reference rider rode copies: the tour keeps its own values.
    EXPECT_EQ(t.HacBase[2].dPowerAir, 0.0);
    EXPECT_EQ(t.TourInfo.dCED, 2345.6);
}

// Distances count whole 10 m, so the ride time may exceed the recorded span
// by a few seconds; the pause is then none, never a negative one. Energies
// of any size keep their digits (the calculations give what they give).
TEST(SummaryPage, NoNegativePauseAndEnergiesOfAnySize) {
    TPageTour t = SundayTour();
    t.TourInfo.NetRideTime = t.TourInfo.EndTime - t.TourInfo.StartTime + 2 / 86400.0;
    t.TourInfo.dCED = -1e20;
    const TSummaryPage p = SummaryPageTexts(t.HacBase, t.TourInfo, t.BikerInfo, 0, German);
    EXPECT_EQ(p.PauseTime.toStdString(), "( 00:00:00 h )");
    EXPECT_EQ(p.RideTime.toStdString(), "02:30:02 h");
    EXPECT_EQ(p.Energy.toStdString(), "-100000000000000000000 kJ");
    // -1e20 / 4,187 = -23883448770002388344,88... kcal, as the double nearest to it prints
    EXPECT_TRUE(p.EnergyHint.startsWith("= -2388344877000238")) << p.EnergyHint.toStdString();
    EXPECT_EQ(TTourSlots::EnergyText(std::numeric_limits<double>::quiet_NaN()).toStdString(), "-- kJ");
}

TEST(SummaryPage, BlankNameWholeDaysNotesAndNoTrustedTemperature) {
    TPageTour t = SundayTour();
    t.TourInfo.TourName = "  ";
    t.TourInfo.NetRideTime = 1 + Seconds(2 * 3600 + 3 * 60 + 4);
    t.TourInfo.Notes = "Zeile 1\r\nZeile 2\r\n";
    for (THacSet& s : t.HacBase) s.TempValid = false;
    const TSummaryPage p = SummaryPageTexts(t.HacBase, t.TourInfo, t.BikerInfo, 0, German);
    EXPECT_EQ(p.Title.toStdString(), "<Tourname n.a.>");
    // A ride over a day keeps its hours instead of losing the day.
    EXPECT_EQ(p.RideTime.toStdString(), "26:03:04 h");
    EXPECT_EQ(p.Notes.toStdString(), "Zeile 1\r\nZeile 2\r\n");
    // No trusted temperature: no minimum or maximum instead of 1000 and -273.15.
    EXPECT_FALSE(p.Temperatures.Valid);
    EXPECT_EQ(p.TemperatureHint.toStdString(), "durchschnittliche Temperatur: 17,3 °C\r\nMin.: --,- °C\r\nMax.: --,- °C");
}

TEST(SummaryPage, TooFewSamplesForThePowerModelLeaveTheRestOfThePage) {
    TPageTour t = SundayTour();
    t.HacBase.SetLength(1);
    const TSummaryPage p = SummaryPageTexts(t.HacBase, t.TourInfo, t.BikerInfo, 0, German);
    EXPECT_FALSE(p.ReferenceCED.has_value());
    EXPECT_EQ(p.ReferenceCEDError.toStdString(), "Too less datasets in: \r\nCalculatePowersAndCED()");
    EXPECT_EQ(p.CategoryHint.toStdString(), "für einen 85 kg schweren Referenzfahrer: CED = --- kJ");
    EXPECT_EQ(p.Distance.toStdString(), "42,38 km");
    EXPECT_EQ(DifficultyStars(p.ReferenceCED, nullptr), TDifficultyStars{});
}

TEST(SummaryPage, WeekdayAbbreviationsFromSunday) {
    const struct {
        TDateTime day;
        const char* expected;
    } cases[] = {{At(2024, 6, 2, 23, 59, 59), "So"}, {At(2024, 6, 3, 0, 0, 0), "Mo"}, {At(2024, 6, 4, 12, 0, 0), "Di"},
                 {At(2024, 6, 5, 0, 0, 0), "Mi"},    {At(2024, 6, 6, 0, 0, 0), "Do"}, {At(2024, 6, 7, 0, 0, 0), "Fr"},
                 {At(2025, 6, 14, 8, 42, 0), "Sa"},  {0.0, "Sa"}};
    for (const auto& c : cases) EXPECT_EQ(WeekdayAbbreviation(c.day).toStdString(), c.expected) << c.day;
}

namespace {

std::vector<TClimb> ClimbsOf(std::initializer_list<uint8_t> categories) {
    std::vector<TClimb> climbs;
    for (uint8_t c : categories) {
        TClimb climb;
        climb.Category = c;
        climbs.push_back(climb);
    }
    return climbs;
}

}  // namespace

TEST(DifficultyStars, BandsOfTwoThousandKilojoulesPlusTheRoundedClimbBonus) {
    const struct {
        double ced;
        std::vector<TClimb> climbs;
        TDifficultyStars expected;
    } cases[] = {
        {4999, {}, {0, "-", "", 10, 19}},
        {5000, {}, {1, "*", "", 12, 19}},
        {6999.4, {}, {1, "*", "", 12, 19}},
        {6999.5, {}, {2, "* *", "", 12, 19}},  // 1999.5 rounds to the even 2000
        {7000, {}, {2, "* *", "", 12, 19}},
        // 12000 kJ: 4 stars; HC + two of category 4 add 1.25, rounded 1.
        {12000, ClimbsOf({ccHC, ccCategory4, ccCategory4}), {5, "* * * * *", "", 12, 19}},
        // Three of category 2 add 1.5, rounded to the even 2; one adds 0.5: none.
        {5000, ClimbsOf({ccCategory2, ccCategory2, ccCategory2}), {3, "* * *", "", 12, 19}},
        {5000, ClimbsOf({ccCategory2}), {1, "*", "", 12, 19}},
        {5000, ClimbsOf({ccCategory1, ccCategory3}), {2, "* *", "", 12, 19}},
        {21000, {}, {9, "* * * * *", "* * * *", 6, 20}},
        {23000, {}, {10, "* * * * *", "* * * * *", 6, 20}},
        {23000, ClimbsOf({ccHC, ccHC}), {10, "* * * * *", "* * * * *", 6, 20}},
    };
    for (const auto& c : cases) {
        const TDifficultyStars s = DifficultyStars(c.ced, [&] { return c.climbs; });
        EXPECT_EQ(s.Stars, c.expected.Stars) << c.ced;
        EXPECT_EQ(s.Line1.toStdString(), c.expected.Line1.toStdString()) << c.ced;
        EXPECT_EQ(s.Line2.toStdString(), c.expected.Line2.toStdString()) << c.ced;
        EXPECT_EQ(s.Top1, c.expected.Top1) << c.ced;
        EXPECT_EQ(s.Top2, c.expected.Top2) << c.ced;
    }
    // Below 5000 kJ the climbs are not rated at all.
    bool rated = false;
    DifficultyStars(4999.9, [&] {
        rated = true;
        return ClimbsOf({ccHC});
    });
    EXPECT_FALSE(rated);
}

TEST(TimeChangeLimits, ShrinkToTheRideTimeKeepingTheSign) {
    const struct {
        int rideMinutes, value;
        TTimeChangeLimits expected;
    } cases[] = {{40, 50, {-40, 40, 40}}, {40, -50, {-40, 40, -40}}, {40, 40, {-59, 59, 40}},
                 {180, 50, {-59, 59, 50}}, {0, 0, {-59, 59, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeChangeLimits(Seconds(c.rideMinutes * 60), c.value), c.expected)
            << c.rideMinutes << " min, " << c.value;
}
