// The detail texts of the info box: pauses and short stops merged by
// distance, temperatures, and the difficulty with the second star line.
#include <gtest/gtest.h>

#include "PageTestTour.h"
#include "app/slots/InfoDetails.h"

using namespace pagetest;

namespace {

// The colours carry meaning in the pause table: orange marks pauses, navy short stops and lilac
// the underlined column heading. Orange also marks the average temperature and the second star
// line.
const QColor Orange(0xDA, 0x83, 0x0E), Navy(0x00, 0x00, 0x80), Lilac(0x77, 0x77, 0xFF);

struct TLine {
    const char* text;
    TInfoStyle style;
    QColor colour;
};

// The size is asserted first because the loop indexes both lists by the expected length. A failed
// ASSERT leaves only this helper, so the calling test still goes on to its next statement.
void ExpectLines(const TInfoText& info, const std::vector<TLine>& expected) {
    ASSERT_EQ(info.Lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(info.Lines[i].Text.toStdString(), expected[i].text) << "line " << i;
        EXPECT_EQ(info.Lines[i].Style, expected[i].style) << "line " << i;
        // A default QColor is invalid and equals only another invalid one, so a row with QColor()
        // expects that the line sets no colour at all.
        EXPECT_EQ(info.Lines[i].Color, expected[i].colour) << "line " << i;
    }
}

}  // namespace

// At equal distance the pause comes before the short stop, as at 5,00 and 12,50 km. The limit of
// 300 s appears in the heading as 5 min, and 400 s are shown as 00:06:40.
TEST(PauseDetails, PausesAndShortStopsMergedByDistancePauseFirst) {
    TTourInfo t;
    t.PauseCount = 2;
    t.Pauses = {{1, 5.0, Seconds(400)}, {2, 12.5, Seconds(1200)}};
    // The entry starting with -1 at 8.0 km gets no row of its own, although the heading says 4.
    // The other three each appear as "KS".
    t.StillStands = {{1, 3.25, Seconds(60)}, {2, 5.0, Seconds(40)}, {-1, 8.0, Seconds(20)}, {4, 12.5, Seconds(20)}};
    const TInfoText info = PauseDetails(t, 300, German);
    EXPECT_EQ(info.Tag, itPauses);
    ExpectLines(info, {
                          {"2 Pause(n)\t\t(\"P\" = Standzeit länger als 5 min) ", TInfoStyle::None, Orange},
                          {"4 Standzeit(en)\t\t(\"KS\" = Kurzstopp)", TInfoStyle::None, Navy},
                          {"", TInfoStyle::None, QColor()},
                          {"         km\t\t  Dauer\t\tArt", TInfoStyle::Underline, Lilac},
                          {"        3,25\t\t00:01:00\t\tKS", TInfoStyle::None, Navy},
                          {"        5,00\t\t00:06:40\t\tP", TInfoStyle::None, Orange},
                          {"        5,00\t\t00:00:40\t\tKS", TInfoStyle::None, Navy},
                          {"      12,50\t\t00:20:00\t\tP", TInfoStyle::None, Orange},
                          {"      12,50\t\t00:00:20\t\tKS", TInfoStyle::None, Navy},
                      });
}

TEST(PauseDetails, AShortStopAtTheNextPausesDistanceIsNotListed) {
    TTourInfo t;
    t.PauseCount = 2;
    // The first pause lasts exactly the limit of 600 s and is still listed.
    t.Pauses = {{1, 3.0, Seconds(600)}, {2, 5.0, Seconds(620)}};
    t.StillStands = {{1, 5.0, Seconds(20)}};
    const TInfoText info = PauseDetails(t, 600, German);
    // Four heading lines and two pauses make six, so the stop of 20 s at 5.0 km has no row. The
    // assertion also guards the access to index 5 below.
    ASSERT_EQ(info.Lines.size(), 6u);
    EXPECT_EQ(info.Lines[0].Text.toStdString(), "2 Pause(n)\t\t(\"P\" = Standzeit länger als 10 min) ");
    EXPECT_EQ(info.Lines[4].Text.toStdString(), "        3,00\t\t00:10:00\t\tP");
    EXPECT_EQ(info.Lines[5].Text.toStdString(), "        5,00\t\t00:10:20\t\tP");

    // Without any stop there is no table.
    EXPECT_EQ(PauseDetails(TTourInfo{}, 300, German).Lines.size(), 3u);
}

TEST(TemperatureDetails, AverageMinimumAndMaximum) {
    const TPageTour t = SundayTour();
    // The range is worked out from the data sets and passed in beside the tour's summary. Minimum
    // and maximum share one entry with a line break inside, so two entries are expected, not
    // three.
    ExpectLines(TemperatureDetails(t.TourInfo, TemperatureRange(t.HacBase), German),
                {{"durchschnittliche Temperatur: 17,3 °C", TInfoStyle::Bold, Orange},
                 {"Minimale Temperatur:   11,5 °C\r\nMaximale Temperatur:  24,2 °C", TInfoStyle::None, QColor()}});
}

// The blanks after the tabs shrink as stars are added, 7, 5, 4, 2 and 0 for one to five stars,
// which keeps the shorter line centred under the first.
TEST(DifficultyDetails, TheSecondStarLineIsIndentedUnderTheFirst) {
    const struct {
        const char* cat2;
        const char* line;  // empty: no second line
    } cases[] = {{"", nullptr},
                 {"*", "\t\t\t\t       *"},
                 {"* *", "\t\t\t\t     * *"},
                 {"* * *", "\t\t\t\t    * * *"},
                 {"* * * *", "\t\t\t\t  * * * *"},
                 {"* * * * *", "\t\t\t\t* * * * *"}};
    TTourInfo t;
    // Rounded this is 2346 kJ, and 2345.6 / 4.187 = 560.2 gives the 560 kcal.
    t.dCED = 2345.6;
    const QString hint = QStringLiteral("für einen 85 kg schweren Referenzfahrer: CED = 6727 kJ");
    for (const auto& c : cases) {
        const TInfoText info = DifficultyDetails(t, QStringLiteral("* * * * *"), QString::fromUtf8(c.cat2), hint);
        EXPECT_EQ(info.Tag, itDifficulty);
        EXPECT_EQ(info.Lines[0].Text.toStdString(), "Schwierigkeits-Kategorie:\t* * * * *");
        EXPECT_EQ(info.Lines[0].Style, TInfoStyle::Bold);
        // Without a second star line the following entries move up by one, so their index is
        // counted from here instead of being fixed.
        size_t next = 1;
        if (c.line) {
            EXPECT_EQ(info.Lines[1].Text.toStdString(), c.line) << c.cat2;
            EXPECT_EQ(info.Lines[1].Color, Orange);
            next = 2;
        }
        EXPECT_EQ(info.Lines[next].Text.toStdString(), "\r\nweitere Angaben ");
        EXPECT_EQ(info.Lines[next + 1].Text.toStdString(),
                  "Energieverbrauch:   2346 kJ = 560 kcal (1 kcal = 4,187 kJ)\r\n"
                  "für einen 85 kg schweren Referenzfahrer: CED = 6727 kJ");
        // The closing line is reached from the end, which leaves the entries in between unchecked.
        EXPECT_EQ(info.Lines.back().Text.toStdString(), "       \"Berg der Kategorie HC\"\t-->  1\tStern");
        EXPECT_EQ(info.Lines.back().Color, QColor(0, 0, 255));
    }
}
