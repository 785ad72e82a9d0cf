#pragma once
// The reduced "~" markup of the marker list rows, read into segments that
// the list draws one after the other. Codes (case-insensitive): tab (four
// blanks before the next piece), blank (colour and style reset), "." (no
// style), "B" bold, "E" bold and underlined, "S" struck out, "U" underlined
// (each replaces the style), "G" "H" "K" "Q" "R" "Y" colours, and "T" "D"
// "A", which right-align the text up to the next "~" in header section 1, 2
// or 3. Any other character is drawn with its "~".
#include <QColor>
#include <QString>
#include <vector>

struct TRowSegment {
    QString Text;
    QColor Color;  // invalid: the list's font colour
    bool Bold = false;
    bool Underline = false;
    bool StrikeOut = false;
    int AlignSection = 0;  // 1..3: right end 13 px left of that section's right edge
    bool operator==(const TRowSegment&) const = default;
};

// Gap between a right-aligned value and the right edge of its column.
constexpr int RowValueRightGap = 13;

std::vector<TRowSegment> ParseMarkerRow(const QString& Row);
