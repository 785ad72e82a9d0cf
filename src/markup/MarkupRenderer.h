#pragma once
// The markup interpreter: turns "~" coded text into text runs, line by line,
// without drawing. An owner keeps one renderer: the font, background and
// position stay from one line and one text to the next, which is why the
// program's texts start with the codes they need and end with "~ ".
//
// Codes (case-insensitive; which of them exist depends on the dialect):
//   "~" TAB four blanks in front of the next segment
//   "~ "    reset colour, size, style, background to the owner's defaults
//   "~."    no style          "~B" "~E" "~U" "~S"  bold, italic, underline, strike
//   "~A" "~F" "~G" "~H" "~K" "~M" "~N" "~O" "~Q" "~R" "~Y"  named font colours
//   "~CF" / "~CB" + 8 hex digits 00BBGGRR: font / background colour
//   "~P" + 4 digits  x in pixels from the surface's left edge
//   "~Z" + 2 digits  size in points
//   "~T" name ";"    font name (kept when the font does not exist)
//   "~~"    a blank; the second tilde starts the next code
// Any other character after a tilde is drawn with the tilde. A tilde at the
// end of a line reads as "~ ".
#include "markup/MarkupDialect.h"
#include "markup/TextMetrics.h"

#include <QStringList>

#include <array>

// The lines of a text: split at CR LF. A line ends at its first CR, which is
// removed with the character after it; what follows the last CR LF is the
// last line, even when empty.
QStringList SplitMarkupLines(const QString& Text);

class TMarkupRenderer {
public:
    // Dialect and Metrics are kept by reference: the dialects are static,
    // the metrics belong to the owner.
    TMarkupRenderer(const TMarkupDialect& Dialect, const ITextMetrics& Metrics, const TMarkupDefaults& Defaults);

    // The surface state; owners read and set it directly.
    TMarkupFont Font;
    QColor Background;
    int X = 0;
    int Y = 0;  // top of the next line

    const TMarkupDefaults& Defaults() const { return defaults_; }
    void SetDefaults(const TMarkupDefaults& Defaults) { defaults_ = Defaults; }

    // x := left margin, y := top margin.
    void Home();

    // List rows: the row width ("~I") and the right edges of the header's
    // columns 1 to 3 ("~T", "~D", "~A"), both relative to the row's left edge.
    void SetRowGeometry(int RowWidth, const std::array<int, 3>& ColumnRight);

    // Lays out one line at Y, starting at the left margin; Y then grows by
    // the height of "H" in the font in force at the line's end.
    TMarkupLine DrawMarkupLine(QString Line);

    // Every line of Text (SplitMarkupLines), one after the other.
    std::vector<TMarkupLine> DrawText(const QString& Text);

private:
    void Emit(TMarkupLine& Out, const QString& Text);
    void ApplyHexColour(const QString& Which, const QString& Digits);

    const TMarkupDialect& dialect_;
    const ITextMetrics& metrics_;
    TMarkupDefaults defaults_;
    int rowWidth_ = 0;
    std::array<int, 3> columnRight_{};
    int alignColumn_ = 0;  // the next segment is right-aligned to this column
};

// One list-box row laid out with a list dialect, relative to the row's
// top-left corner (text from (2, 1)). Every row starts from Defaults: the
// list's font and text colour (cream for a selected marker-list row).
TMarkupLine LayOutListRow(const TMarkupDialect& Dialect, const ITextMetrics& Metrics, const TMarkupDefaults& Defaults,
                          int RowWidth, const std::array<int, 3>& ColumnRight, const QString& Row);
