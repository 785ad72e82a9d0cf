// The codes of the markup language, one line each, with the runs worked out
// by hand from the fake metric (10 px per character at 10 pt, 11 px bold,
// 7 px at 7 pt) and the hint window's left margin of 2 px.
#include <gtest/gtest.h>

#include "MarkupTestSupport.h"

using namespace markuptest;

namespace {

// One row of the table: a fresh renderer draws Line, and the other members hold what must come
// out. Name becomes part of the test's name.
struct TCodeCase {
    const char* Name;
    const char* Line;
    // In the format of Describe: x, quoted text, font name, size, style letters or "-", then
    // colour/background. Empty when the line draws nothing, as for a lone tilde.
    std::vector<std::string> Runs;
    // The x behind the last character: "~Babc~" gives 2 + 3 * 11 = 35. A line without runs stays
    // at the margin, 2.
    int EndX;
    // The font state the line leaves for the next one.
    std::string After;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the
// namespace of TCodeCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const TCodeCase& c, std::ostream* os) { *os << c.Name; }

// Has to agree with TestDefaults(). It also has to stay above the table, whose rows copy it while
// they are initialised; within one source file that happens in the order of definition.
const std::string kPlain = "Tahoma 10 - #000000/#ffffff";

// Widths follow the font of each run: in "~CB0000FF00~Z12~R~Bx~ y" the bold 12 pt x is 13 px wide,
// so y starts at 2 + 13 = 15 and, back at 10 pt, ends at 25. Colour codes hold four pairs of hex
// digits, the last three being blue, green and red: 00B30000 gives #0000b3.
const TCodeCase kCodeCases[] = {
    {"TrailingTildeResetsTheStyle", "~Babc~", {"2 'abc' Tahoma 10 B #000000/#ffffff"}, 35, kPlain},
    {"DotClearsTheStyleOnly", "~R~Bx~.y",
     {"2 'x' Tahoma 10 B #ff0000/#ffffff", "13 'y' Tahoma 10 - #ff0000/#ffffff"}, 23,
     "Tahoma 10 - #ff0000/#ffffff"},
    {"BlankResetsColourSizeStyleAndBackground", "~CB0000FF00~Z12~R~Bx~ y",
     {"2 'x' Tahoma 12 B #ff0000/#00ff00", "15 'y' Tahoma 10 - #000000/#ffffff"}, 25, kPlain},
    {"ResetKeepsTheFontName", "~TArial;~Z12a~ b",
     {"2 'a' Arial 12 - #000000/#ffffff", "14 'b' Arial 10 - #000000/#ffffff"}, 24, "Arial 10 - #000000/#ffffff"},
    {"StylesAddUp", "~E~U~Sx", {"2 'x' Tahoma 10 IUS #000000/#ffffff"}, 12, "Tahoma 10 IUS #000000/#ffffff"},
    {"CodesIgnoreLetterCase", "~bx~ry",
     {"2 'x' Tahoma 10 B #000000/#ffffff", "13 'y' Tahoma 10 B #ff0000/#ffffff"}, 24,
     "Tahoma 10 B #ff0000/#ffffff"},
    {"DoubleTildeDrawsABlankAndStartsTheNextCode", "a~~Bb",
     {"2 'a' " + kPlain, "12 ' ' " + kPlain, "22 'b' Tahoma 10 B #000000/#ffffff"}, 33,
     "Tahoma 10 B #000000/#ffffff"},
    {"ColourCodeReadsBlueGreenRed", "~cf00B30000x", {"2 'x' Tahoma 10 - #0000b3/#ffffff"}, 12,
     "Tahoma 10 - #0000b3/#ffffff"},
    {"ColourWithoutForB_ConsumesOnlyTheC", "~CX12", {"2 'X12' " + kPlain}, 32, kPlain},
    {"BadFontColourGivesTheDefaultColour", "~R~CFzz000000x", {"2 'x' " + kPlain}, 12, kPlain},
    {"BadBackgroundGivesTheDefaultBackground", "~CB00FF0000~CBqq000000x", {"2 'x' " + kPlain}, 12, kPlain},
    {"ShortColourCodeAtTheEndIsConsumed", "~Ra~CF1234", {"2 'a' Tahoma 10 - #ff0000/#ffffff"}, 12, kPlain},
    {"PositionCountsFromTheSurfaceEdge", "~P0090x", {"90 'x' " + kPlain}, 100, kPlain},
    {"BadPositionKeepsXAndConsumesFourCharacters", "ab~Pabcdx", {"2 'ab' " + kPlain, "22 'x' " + kPlain}, 32, kPlain},
    {"NegativePositionKeepsX", "ab~P-010x", {"2 'ab' " + kPlain, "22 'x' " + kPlain}, 32, kPlain},
    {"SizeCodeAndBadSizeKeepsTheSize", "~Z07a~Z0xb",
     {"2 'a' Tahoma 7 - #000000/#ffffff", "9 'b' Tahoma 7 - #000000/#ffffff"}, 16, "Tahoma 7 - #000000/#ffffff"},
    {"SizeZeroKeepsTheSize", "~Z00a", {"2 'a' " + kPlain}, 12, kPlain},
    {"UnknownFontKeepsThePreviousName", "~TArial;a~TNoSuchFont;b",
     {"2 'a' Arial 10 - #000000/#ffffff", "12 'b' Arial 10 - #000000/#ffffff"}, 22, "Arial 10 - #000000/#ffffff"},
    {"FontNameWithoutSemicolonIsText", "~TArial x", {"2 '~TArial x' " + kPlain}, 92, kPlain},
    {"TabPutsFourBlanksInFrontOfTheNextSegment", "~\tx", {"2 '    x' " + kPlain}, 52, kPlain},
    {"TabBlanksGoWithTheSegmentBeforeTheNextCode", "~\t~Bx",
     {"2 '    ' " + kPlain, "42 'x' Tahoma 10 B #000000/#ffffff"}, 53, "Tahoma 10 B #000000/#ffffff"},
    {"UnknownCodeIsDrawn", "~Xy", {"2 '~Xy' " + kPlain}, 32, kPlain},
    {"OnlyAsciiLettersAreCodes", "~\xC4\xB1x", {"2 '~\xC4\xB1x' " + kPlain}, 32, kPlain},
    {"LoneTildeIsAReset", "~", {}, 2, kPlain},
};

class MarkupCodes : public ::testing::TestWithParam<TCodeCase> {};

}  // namespace

TEST_P(MarkupCodes, DrawsTheRunsWorkedOutByHand) {
    const TCodeCase& c = GetParam();
    TFakeMetrics metrics;
    // A renderer carries its font state from one line to the next, so each case needs its own.
    TMarkupRenderer r(HintWindowDialect(), metrics, TestDefaults());
    // The bytes C4 B1 in one row are UTF-8 for a single letter, the dotless i. Read as Latin-1
    // they would be two characters, and EndX would be 42 instead of 32.
    const TMarkupLine line = r.DrawMarkupLine(QString::fromUtf8(c.Line));
    EXPECT_EQ(Describe(line), c.Runs);
    EXPECT_EQ(line.EndX, c.EndX);
    // Read from the renderer, not from the runs, because a code at the end of the line shows up in
    // no run: "~Babc~" draws in bold but leaves the plain font.
    EXPECT_EQ(Describe(r.Font, r.Background), c.After);
}

// GoogleTest accepts only letters, digits and underscores in these names, and no name twice, so a
// new row needs a unique Name of that form.
INSTANTIATE_TEST_SUITE_P(HintWindow, MarkupCodes, ::testing::ValuesIn(kCodeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MarkupCodes, NamedColours) {
    const struct {
        char Code;
        QColor Colour;
    } colours[] = {
        {'A', QColor(0, 255, 255)}, {'F', QColor(255, 0, 255)},   {'G', QColor(0, 128, 0)},
        {'H', QColor(0, 0, 255)},   {'K', QColor(0, 0, 0)},       {'M', QColor(255, 251, 240)},
        {'N', QColor(0, 0, 128)},   {'O', QColor(128, 0, 0)},     {'Q', QColor(192, 192, 192)},
        {'R', QColor(255, 0, 0)},   {'Y', QColor(255, 255, 0)},
    };
    TFakeMetrics metrics;
    for (const auto& c : colours) {
        for (const QChar code : {QChar(c.Code), QChar(c.Code).toLower()}) {
            TMarkupDefaults d = TestDefaults();
            // A colour that no row expects. With the black of TestDefaults() the K row would pass
            // even if its code did nothing.
            d.Font.Color = QColor(1, 2, 3);
            TMarkupRenderer r(HintWindowDialect(), metrics, d);
            // The x is needed because the colour is read from a run, and a code alone draws none.
            const TMarkupLine line = r.DrawMarkupLine(QStringLiteral("~") + code + QStringLiteral("x"));
            ASSERT_EQ(line.Runs.size(), 1u) << c.Code;
            EXPECT_EQ(line.Runs[0].Font.Color, c.Colour) << c.Code;
        }
    }
}
