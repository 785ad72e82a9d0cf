/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, the UTF-8
 * validator, and the helper that leaves valid UTF-8 alone and converts other text from
 * Windows-1252.
 */
#include "data/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(TextCodec, Win1252BytesToUtf8) {
    // Each pair is tested both ways, so it must be reversible. The NUL case needs an explicit
    // length, because building the string from a plain literal would stop after "a".
    const struct { std::string Bytes; std::string Utf8; } cases[] = {
        {"Tour 1", "Tour 1"},
        {"\xE4\xF6\xFC\xC4\xD6\xDC\xDF", "äöüÄÖÜß"},
        {"\x80 \x84 \x96 \x9F", "€ „ – Ÿ"},
        // Undefined in Windows-1252: they keep their Latin-1 code points.
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\xA0\xB0\xFF", "\u00A0°ÿ"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Win1252ToUtf8(c.Bytes), c.Utf8);
        EXPECT_EQ(Utf8ToWin1252(c.Utf8), c.Bytes);
    }
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf8));
    EXPECT_EQ(Utf8ToWin1252(utf8), all);
}

TEST(TextCodec, Utf8Validation) {
    const struct { std::string Text; bool Valid; } cases[] = {
        {"Höhe", true},
        {"\xF0\x9F\x9A\xB4", true},        // a four-byte character
        {"H\xF6he", false},                // a Windows-1252 umlaut
        {"\xC0\x80", false},               // overlong NUL
        {"\xED\xA0\x80", false},           // a surrogate
        {"\xE2\x82", false},               // cut short
        {"\xF4\x90\x80\x80", false},       // beyond U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidUtf8(c.Text), c.Valid) << ::testing::PrintToString(c.Text);
}

TEST(TextCodec, UnmappableAndMixedTexts) {
    // Replacement works per character, not per byte: the three-byte arrow and the four-byte symbol
    // give one question mark each.
    EXPECT_EQ(Utf8ToWin1252("→ Gipfel \xF0\x9F\x9A\xB4"), "? Gipfel ?");
    EXPECT_EQ(Utf8ToWin1252("Pa\xDF"), "Pa?");  // not UTF-8 at all
    EXPECT_EQ(EnsureUtf8("Höhenkorrektur"), "Höhenkorrektur");
    // The byte F6 makes the whole text invalid UTF-8, so all of it is converted; the ASCII around
    // it comes out unchanged.
    EXPECT_EQ(EnsureUtf8("'H\xF6he' is not a valid integer value"), "'Höhe' is not a valid integer value");
}

}  // namespace
