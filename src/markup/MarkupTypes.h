#pragma once
// What the markup interpreter produces: text runs with their font and
// position, grouped into lines. A painter executes them; tests read them.
#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

// A font as the markup codes see it. Name is the name the text asked for
// ("Tahoma"); MarkupFonts maps it to an installed family when drawing.
struct TMarkupFont {
    QString Name;
    int Size = 8;  // points
    QColor Color = Qt::black;
    TFontStyles Style = 0;

    bool operator==(const TMarkupFont&) const = default;
};

// One piece of text drawn at (X, Y), Y being the top of its line. The
// background fills the run's cell (Width x text height of its font).
struct TTextRun {
    int X = 0;
    int Y = 0;
    int Width = 0;
    QString Text;
    TMarkupFont Font;
    QColor Background;

    bool operator==(const TTextRun&) const = default;
};

// One drawn line: its top, the line advance (height of "H" in the font in
// force at the line's end) and the x where drawing stopped.
struct TMarkupLine {
    int Y = 0;
    int Advance = 0;
    int EndX = 0;
    std::vector<TTextRun> Runs;
};

// The owner's default font and background, used by the reset code and by bad
// colour codes.
struct TMarkupDefaults {
    TMarkupFont Font;
    QColor Background = Qt::white;
};
