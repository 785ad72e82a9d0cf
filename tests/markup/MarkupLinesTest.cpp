// The line structure of markup texts: where lines split, how far each line
// advances, and that the font state goes on from line to line and text to
// text. Heights with the fake metric: twice the point size.
#include <gtest/gtest.h>

#include "MarkupTestSupport.h"

using namespace markuptest;

TEST(MarkupLines, SplitAtCrLf) {
    const struct {
        const char* Text;
        QStringList Lines;
    } cases[] = {
        {"", {""}},
        {"abc", {"abc"}},
        {"a\r\nb", {"a", "b"}},
        {"\r\n\r\nx", {"", "", "x"}},
        {"a\r\n", {"a", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        // A line ends at its first CR, which takes the next character along.
        {"a\rXb\r\nc", {"a", "b", "c"}},
        // Without a CR LF the text is one line, a lone CR included.
        {"a\rb", {"a\rb"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitMarkupLines(QString::fromLatin1(c.Text)), c.Lines) << c.Text;
}

TEST(MarkupLines, EmptyLinesGiveVerticalSpace) {
    TFakeMetrics metrics;
    TMarkupRenderer r(HintWindowDialect(), metrics, TestDefaults());
    const auto lines = r.DrawText(QStringLiteral("\r\n\r\nx"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Y, 1);
    EXPECT_EQ(lines[1].Y, 21);
    EXPECT_EQ(lines[2].Y, 41);
    ASSERT_EQ(lines[2].Runs.size(), 1u);
    EXPECT_EQ(lines[2].Runs[0].Y, 41);
    EXPECT_EQ(lines[2].Runs[0].X, 2);
    EXPECT_EQ(r.Y, 61);
}

TEST(MarkupLines, TheFontAtTheLineEndSetsTheLineHeight) {
    TFakeMetrics metrics;
    {
        // A larger first line makes the text taller; the size stays for "b".
        TMarkupRenderer big(HintWindowDialect(), metrics, TestDefaults());
        const auto lines = big.DrawText(QStringLiteral("~Z12a\r\nb"));
        EXPECT_EQ(lines[0].Advance, 24);
        EXPECT_EQ(big.Y, 1 + 24 + 24);
        TMarkupRenderer plain(HintWindowDialect(), metrics, TestDefaults());
        plain.DrawText(QStringLiteral("a\r\nb"));
        EXPECT_EQ(plain.Y, 1 + 20 + 20);
    }
    {
        // A size code at the end of a line spaces the next line.
        TMarkupRenderer r(HintWindowDialect(), metrics, TestDefaults());
        const auto lines = r.DrawText(QStringLiteral("~Z07a~Z09\r\nb"));
        EXPECT_EQ(lines[0].Advance, 18);
        EXPECT_EQ(lines[1].Y, 19);
        EXPECT_EQ(lines[1].Runs[0].Font.Size, 9);
    }
    {
        // A reset at the end: the line is as high as the default font.
        TMarkupRenderer r(HintWindowDialect(), metrics, TestDefaults());
        const auto lines = r.DrawText(QStringLiteral("~Z20Titel~ "));
        EXPECT_EQ(lines[0].Advance, 20);
    }
}

TEST(MarkupLines, FontStateGoesOnBetweenTexts) {
    TFakeMetrics metrics;
    TMarkupRenderer r(HintWindowDialect(), metrics, TestDefaults());
    r.DrawText(QStringLiteral("~B~Rx\r\n~CB00FFFF00~Z07y"));
    const auto next = r.DrawText(QStringLiteral("z"));
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Describe(next[0]), (std::vector<std::string>{"2 'z' Tahoma 7 B #ff0000/#00ffff"}));
    EXPECT_EQ(next[0].Y, 1 + 20 + 14);
}

TEST(MarkupLines, WidestLineAndHeightOfARiderHint) {
    // The rider text of the program: title, then label/value pairs whose
    // values start at 90 px.
    TFakeMetrics metrics;
    TMarkupDefaults d = TestDefaults();
    d.Font.Size = 8;
    TMarkupRenderer r(HintWindowDialect(), metrics, d);
    const auto lines = r.DrawText(QString::fromUtf8(
        "~Z07~B~CF00B30000Zusatzangaben über Müller~ \r\n"
        "~Z07~CF005B00B7Geburtsdatum:~ ~Z07~P009012.05.1961\r\n"
        "~CF005B00B7Ruhepuls:~ ~Z07~P009055 bpm"));
    ASSERT_EQ(lines.size(), 3u);
    // "Zusatzangaben über Müller": 25 characters, 8 px bold at 7 pt.
    EXPECT_EQ(lines[0].EndX, 2 + 25 * 8);
    // The title line ends with a reset: 8 pt high.
    EXPECT_EQ(lines[0].Advance, 16);
    EXPECT_EQ(Describe(lines[1]), (std::vector<std::string>{"2 'Geburtsdatum:' Tahoma 7 - #b7005b/#ffffff",
                                                            "90 '12.05.1961' Tahoma 7 - #000000/#ffffff"}));
    // Line 3 starts with the 7 pt that line 2 left.
    EXPECT_EQ(Describe(lines[2]), (std::vector<std::string>{"2 'Ruhepuls:' Tahoma 7 - #b7005b/#ffffff",
                                                            "90 '55 bpm' Tahoma 7 - #000000/#ffffff"}));
    EXPECT_EQ(lines[2].EndX, 90 + 6 * 7);
    EXPECT_EQ(r.Y, 1 + 16 + 14 + 14);
}
