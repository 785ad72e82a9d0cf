/*
 * Builds the code tables that tell the markup renderer what a character after a tilde does. Two
 * base builders fill a table, one with the full code set and one with the reduced list set, and
 * the list variants add their own codes on top. Each public accessor builds its table on the first
 * call and then returns that same object. At drawing time the renderer looks up every code through
 * Action.
 */
#include "markup/MarkupDialect.h"

#include <string_view>

namespace {

// Returned by reference for characters beyond the table, so it has to outlive the call.
const TCodeAction kLiteral{};

// Replaces kind and style but leaves Colour and Column alone; Colours and Column fill those in
// afterwards. The code must be given in upper case, because Action folds letters before the
// lookup.
void Set(TMarkupDialect& d, char code, TCodeKind kind, TFontStyles style = 0) {
    TCodeAction& a = d.Codes[static_cast<unsigned char>(code)];
    a.Kind = kind;
    a.Style = style;
}

struct TNamedColour {
    char Code;
    int Red, Green, Blue;
};
constexpr TNamedColour kNamedColours[] = {
    {'A', 0, 255, 255},   // aqua
    {'F', 255, 0, 255},   // fuchsia
    {'G', 0, 128, 0},     // green
    {'H', 0, 0, 255},     // blue
    {'K', 0, 0, 0},       // black
    {'M', 255, 251, 240}, // cream
    {'N', 0, 0, 128},     // navy
    {'O', 128, 0, 0},     // maroon
    {'Q', 192, 192, 192}, // silver
    {'R', 255, 0, 0},     // red
    {'Y', 255, 255, 0},   // yellow
};

// The named colour codes among Codes.
void Colours(TMarkupDialect& d, std::string_view codes) {
    for (const TNamedColour& c : kNamedColours) {
        // A letter missing from the list stays literal, which is how the list dialects leave out
        // aqua or navy.
        if (codes.find(c.Code) == std::string_view::npos) continue;
        Set(d, c.Code, TCodeKind::Colour);
        d.Codes[static_cast<unsigned char>(c.Code)].Colour = QColor(c.Red, c.Green, c.Blue);
    }
}

void Column(TMarkupDialect& d, char code, int column) {
    Set(d, code, TCodeKind::AlignColumn);
    d.Codes[static_cast<unsigned char>(code)].Column = column;
}

TMarkupDialect FullDialect(int left, int top, bool fontNameCode) {
    TMarkupDialect d;
    d.LeftMargin = left;
    d.TopMargin = top;
    Set(d, '\t', TCodeKind::Tab);
    Set(d, ' ', TCodeKind::Reset);
    // With no style given this sets style 0, so "~." switches off bold, italic, underline and
    // strike-out together.
    Set(d, '.', TCodeKind::SetStyle);
    Set(d, 'B', TCodeKind::AddStyle, fsBold);
    Set(d, 'E', TCodeKind::AddStyle, fsItalic);
    Set(d, 'U', TCodeKind::AddStyle, fsUnderline);
    Set(d, 'S', TCodeKind::AddStyle, fsStrikeOut);
    Colours(d, "AFGHKMNOQRY");
    Set(d, 'C', TCodeKind::HexColour);
    Set(d, 'P', TCodeKind::Position);
    Set(d, 'Z', TCodeKind::Size);
    // Left unset, T stays literal and "~T" is drawn as text.
    if (fontNameCode) Set(d, 'T', TCodeKind::FontName);
    Set(d, '~', TCodeKind::Blank);
    return d;
}

TMarkupDialect ListDialect() {
    TMarkupDialect d;
    d.LeftMargin = 2;
    d.TopMargin = 1;
    d.TrimTrailingBlanks = true;
    Set(d, '\t', TCodeKind::Tab);
    Set(d, ' ', TCodeKind::ResetColourStyle);
    Set(d, '.', TCodeKind::SetStyle);
    Set(d, 'B', TCodeKind::SetStyle, fsBold);
    // Here E means bold and underlined, not italic as in the full set.
    Set(d, 'E', TCodeKind::SetStyle, fsBold | fsUnderline);
    Set(d, 'S', TCodeKind::SetStyle, fsStrikeOut);
    Set(d, 'U', TCodeKind::SetStyle, fsUnderline);
    Colours(d, "GHKQRY");
    return d;
}

}  // namespace

const TCodeAction& TMarkupDialect::Action(QChar Code) const {
    // Only ASCII letters fold: a code is never a letter that merely upper-cases
    // to one ("ı" is not "I").
    char16_t c = Code.unicode();
    if (c >= u'a' && c <= u'z') c -= u'a' - u'A';
    // "b" (98) folds to 66 and finds the entry of "B", while "ı" (305) lies past the 128 entries
    // and is literal. Table entries nobody set are literal as well.
    return c < Codes.size() ? Codes[c] : kLiteral;
}

TMarkupDefaults HintWindowDefaults() {
    return TMarkupDefaults{TMarkupFont{QStringLiteral("Tahoma"), 8, QColor(0, 0, 0), 0}, kHintColour};
}

TMarkupDefaults PanelDefaults() {
    return TMarkupDefaults{TMarkupFont{QStringLiteral("Tahoma"), 7, QColor(0, 0, 128), 0}, kHintColour};
}

const TMarkupDialect& HintWindowDialect() {
    static const TMarkupDialect d = FullDialect(2, 1, true);
    return d;
}

const TMarkupDialect& PanelDialect() {
    static const TMarkupDialect d = FullDialect(3, 1, false);
    return d;
}

const TMarkupDialect& ZoneInfoDialect() {
    static const TMarkupDialect d = FullDialect(1, 1, true);
    return d;
}

const TMarkupDialect& TourDataListDialect() {
    static const TMarkupDialect d = [] {
        TMarkupDialect l = ListDialect();
        Set(l, 'I', TCodeKind::ThirdOfRow);
        return l;
    }();
    return d;
}

const TMarkupDialect& MarkerListDialect() {
    static const TMarkupDialect d = [] {
        TMarkupDialect l = ListDialect();
        // T is free for a column here because the list base never sets it as a font name code.
        Column(l, 'T', 1);
        Column(l, 'D', 2);
        Column(l, 'A', 3);
        return l;
    }();
    return d;
}
