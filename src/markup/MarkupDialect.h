#pragma once
// The members of the markup family differ only in margins and in the codes
// they know: one interpreter (MarkupRenderer) reads a dialect.
//
//   hint window      all codes, margins 2 / 1
//   panel            all codes but "~T", margins 3 / 1
//   zone info image  all codes, margins 1 / 1
//   tour data list   reduced list codes plus "~I" (one third of the row)
//   marker list      reduced list codes plus "~T", "~D", "~A" (right-aligned
//                    to the header's columns 1 to 3)
//
// The list codes replace the style instead of adding to it, their reset
// touches only colour and style, and a row loses its trailing blanks.
#include "markup/MarkupTypes.h"

#include <QChar>

#include <array>

enum class TCodeKind : uint8_t {
    Literal,        // not a code here: "~" and the character are drawn
    Tab,            // four blanks in front of the next segment
    Reset,          // colour, size, style and background to the defaults
    ResetColourStyle,  // list reset: colour to the default, no style
    SetStyle,       // style := Style
    AddStyle,       // style += Style
    Colour,         // font colour := Colour
    HexColour,      // "~CF" / "~CB" + 8 hex digits (00BBGGRR)
    Position,       // "~P" + 4 digits: x from the surface's left edge
    Size,           // "~Z" + 2 digits: size in points
    FontName,       // "~T" + name + ";"
    Blank,          // "~~": a blank, the second tilde starts the next code
    ThirdOfRow,     // "~I": x := a third of the row width
    AlignColumn,    // next segment ends 13 px before the right edge of a column
};

struct TCodeAction {
    TCodeKind Kind = TCodeKind::Literal;
    TFontStyles Style = 0;
    QColor Colour;
    int Column = 0;  // AlignColumn: 1, 2 or 3
};

struct TMarkupDialect {
    int LeftMargin = 0;
    int TopMargin = 0;
    bool TrimTrailingBlanks = false;
    // Indexed by the upper-case code character; characters beyond the table
    // are literal.
    std::array<TCodeAction, 128> Codes{};

    const TCodeAction& Action(QChar Code) const;
};

// Colour of the hint window and of the panels (red 242, green 225, blue 13).
inline const QColor kHintColour{242, 225, 13};

// The owners' default fonts: the hint font (Tahoma 8 pt, black) and the
// panel font (Tahoma 7 pt, navy), both on the hint colour.
TMarkupDefaults HintWindowDefaults();
TMarkupDefaults PanelDefaults();

const TMarkupDialect& HintWindowDialect();
const TMarkupDialect& PanelDialect();
const TMarkupDialect& ZoneInfoDialect();
const TMarkupDialect& TourDataListDialect();
const TMarkupDialect& MarkerListDialect();
