#pragma once
// Measuring text for the markup interpreter. The interpreter only needs
// widths, the line height and whether a font name exists, so it runs with a
// fake in tests and with QtTextMetrics in the program.
#include "markup/MarkupTypes.h"

class ITextMetrics {
public:
    virtual ~ITextMetrics() = default;
    // Advance width of Text in pixels.
    virtual int TextWidth(const TMarkupFont& Font, const QString& Text) const = 0;
    // Height of the letter "H": the font's full cell height, which is also
    // the height of a drawn text's background.
    virtual int TextHeight(const TMarkupFont& Font) const = 0;
    // A "~T" font name can be selected.
    virtual bool CanSelectFont(const QString& Name) const = 0;
};
