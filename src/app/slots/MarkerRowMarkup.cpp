/*
 * Cuts a row into styled segments in one pass. Characters collect in a piece; a code first closes
 * that piece with the state so far, then changes the state for what follows. Style and colour last
 * until another code changes them.
 */
#include "app/slots/MarkerRowMarkup.h"

std::vector<TRowSegment> ParseMarkerRow(const QString& row) {
    QString text = row;
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    // Trimming has taken the blank from a final "~ "; putting it back keeps it a reset code
    // instead of a visible tilde.
    if (text.endsWith(QLatin1Char('~'))) text += QLatin1Char(' ');

    std::vector<TRowSegment> segments;
    TRowSegment state;     // style and colour of what follows
    QString pending;       // put in front of the next piece (tab code)
    QString piece;
    const auto flush = [&] {
        // Codes in a row, such as "~B~R", make no empty segment, and an alignment keeps waiting
        // for its text.
        if (piece.isEmpty() && pending.isEmpty()) return;
        TRowSegment s = state;
        s.Text = pending + piece;
        segments.push_back(s);
        pending.clear();
        piece.clear();
        state.AlignSection = 0;  // only the piece right after the code
    };
    const auto setStyle = [&](bool bold, bool underline, bool strike) {
        state.Bold = bold;
        state.Underline = underline;
        state.StrikeOut = strike;
    };

    // "Pass~T1:05~D3.20" gives "Pass" unaligned, "1:05" for section 1 and "3.20" for section 2.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('~') || i + 1 >= text.size()) {
            piece += text[i];
            continue;
        }
        const QChar code = text[++i].toUpper();
        flush();
        switch (code.unicode()) {
            case '\t': pending = QStringLiteral("    "); break;
            case ' ':
                state.Color = QColor();
                setStyle(false, false, false);
                break;
            case '.': setStyle(false, false, false); break;
            case 'T': state.AlignSection = 1; break;
            case 'D': state.AlignSection = 2; break;
            case 'A': state.AlignSection = 3; break;
            case 'B': setStyle(true, false, false); break;
            case 'E': setStyle(true, true, false); break;
            case 'S': setStyle(false, false, true); break;
            case 'U': setStyle(false, true, false); break;
            case 'G': state.Color = QColor(0x00, 0x80, 0x00); break;
            case 'H': state.Color = QColor(0x00, 0x00, 0xFF); break;
            case 'K': state.Color = QColor(0x00, 0x00, 0x00); break;
            case 'Q': state.Color = QColor(0xC0, 0xC0, 0xC0); break;
            case 'R': state.Color = QColor(0xFF, 0x00, 0x00); break;
            case 'Y': state.Color = QColor(0xFF, 0xFF, 0x00); break;
            default:
                piece += QLatin1Char('~');
                // Takes the character from the text, not the upper-cased code, so "~x" stays "~x".
                piece += text[i];
                break;
        }
    }
    // No code follows the last piece, so it is closed here.
    flush();
    return segments;
}
