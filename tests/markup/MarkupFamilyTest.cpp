// The members of the renderer family: margins, the panel without "~T", and
// the reduced list dialects of the tour data list and the marker list. Runs
// worked out by hand with the fake metric (10 px per character, 11 bold).
#include <gtest/gtest.h>

#include "MarkupTestSupport.h"

using namespace markuptest;

namespace {

const std::string kPlain = "Tahoma 10 - #000000/#ffffff";

std::vector<std::string> Runs(const TMarkupDialect& dialect, const char* line) {
    TFakeMetrics metrics;
    TMarkupRenderer r(dialect, metrics, TestDefaults());
    return Describe(r.DrawMarkupLine(QString::fromUtf8(line)));
}

std::vector<std::string> Row(const TMarkupDialect& dialect, const char* row, int* endX = nullptr) {
    TFakeMetrics metrics;
    // Header of the marker list: 250, 75, 75, 55 px wide.
    const TMarkupLine line =
        LayOutListRow(dialect, metrics, TestDefaults(), 300, {325, 400, 455}, QString::fromUtf8(row));
    if (endX) *endX = line.EndX;
    return Describe(line);
}

}  // namespace

TEST(MarkupFamily, MarginsAndTheFontNameCode) {
    EXPECT_EQ(Runs(HintWindowDialect(), "~TArial;x"), (std::vector<std::string>{"2 'x' Arial 10 - #000000/#ffffff"}));
    EXPECT_EQ(Runs(ZoneInfoDialect(), "~TArial;x"), (std::vector<std::string>{"1 'x' Arial 10 - #000000/#ffffff"}));
    // The panel knows no "~T": the code and the name are text.
    EXPECT_EQ(Runs(PanelDialect(), "~TArial;x"), (std::vector<std::string>{"3 '~TArial;x' " + kPlain}));
    // The panel has every other code.
    EXPECT_EQ(Runs(PanelDialect(), "~Z12~Bx~ ~P0040~CF000000FFy"),
              (std::vector<std::string>{"3 'x' Tahoma 12 B #000000/#ffffff", "40 'y' Tahoma 10 - #ff0000/#ffffff"}));
}

TEST(MarkupFamily, TourDataListRows) {
    int endX = 0;
    // "~I" starts the value at a third of the 300 px row.
    EXPECT_EQ(Row(TourDataListDialect(), "~BDatum: ~.~ISo, 01.02.2004", &endX),
              (std::vector<std::string>{"2 'Datum: ' Tahoma 10 B #000000/#ffffff", "100 'So, 01.02.2004' " + kPlain}));
    EXPECT_EQ(endX, 240);
    // Styles replace each other, "~E" is bold and underlined, trailing
    // blanks are cut.
    EXPECT_EQ(Row(TourDataListDialect(), "~B~Ux~Ey   ", &endX),
              (std::vector<std::string>{"2 'x' Tahoma 10 U #000000/#ffffff", "12 'y' Tahoma 10 BU #000000/#ffffff"}));
    EXPECT_EQ(endX, 23);
    // The list reset: default colour, no style.
    EXPECT_EQ(Row(TourDataListDialect(), "~R~Bx~ y"),
              (std::vector<std::string>{"2 'x' Tahoma 10 B #ff0000/#ffffff", "13 'y' " + kPlain}));
    // Codes of the full language that the list does not know are text.
    EXPECT_EQ(Row(TourDataListDialect(), "~Z12x~Ay~Tz~"),
              (std::vector<std::string>{"2 '~Z12x' " + kPlain, "52 '~Ay' " + kPlain, "82 '~Tz' " + kPlain}));
    EXPECT_EQ(Row(TourDataListDialect(), "~Gg~Hh~Kk~Qq~Rr~Yy"),
              (std::vector<std::string>{"2 'g' Tahoma 10 - #008000/#ffffff", "12 'h' Tahoma 10 - #0000ff/#ffffff",
                                        "22 'k' Tahoma 10 - #000000/#ffffff", "32 'q' Tahoma 10 - #c0c0c0/#ffffff",
                                        "42 'r' Tahoma 10 - #ff0000/#ffffff", "52 'y' Tahoma 10 - #ffff00/#ffffff"}));
}

TEST(MarkupFamily, MarkerListRightAlignsTheColumns) {
    int endX = 0;
    // Each value ends 13 px before the right edge of its column (325, 400, 455).
    EXPECT_EQ(Row(MarkerListDialect(), "START: Bonn~T00:00:00~D0,00~A55", &endX),
              (std::vector<std::string>{"2 'START: Bonn' " + kPlain, "232 '00:00:00' " + kPlain, "347 '0,00' " + kPlain,
                                        "422 '55' " + kPlain}));
    EXPECT_EQ(endX, 442);
    // The marker list has no "~I".
    EXPECT_EQ(Row(MarkerListDialect(), "~Ix"), (std::vector<std::string>{"2 '~Ix' " + kPlain}));
    // Lower-case codes: a colour stays through a style change until the
    // list's reset; the column code still aligns after it.
    EXPECT_EQ(Row(MarkerListDialect(), "~rrot~bfett~ normal~t1:00"),
              (std::vector<std::string>{"2 'rot' Tahoma 10 - #ff0000/#ffffff", "32 'fett' Tahoma 10 B #ff0000/#ffffff",
                                        "76 'normal' " + kPlain, "272 '1:00' " + kPlain}));
    // A list knows no "~~": both tildes are drawn.
    EXPECT_EQ(Row(MarkerListDialect(), "a~~b"), (std::vector<std::string>{"2 'a' " + kPlain, "12 '~~b' " + kPlain}));
}
