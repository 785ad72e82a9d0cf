/*
 * Keeps laid-out lines between drawing calls: added text goes through the renderer, which advances
 * its own position, and painting replays the stored lines without laying them out again.
 */
#include "markup/MarkupCanvas.h"

#include "markup/MarkupPainter.h"

#include <algorithm>

// The renderer is given metrics_, so metrics_ has to stay declared before it.
TMarkupCanvas::TMarkupCanvas(const TMarkupDialect& Dialect, const TMarkupDefaults& Defaults,
                             const QPaintDevice* Device)
    : metrics_(Device), renderer_(Dialect, metrics_, Defaults) {}

void TMarkupCanvas::Clear() {
    lines_.clear();
    renderer_.Home();
}

void TMarkupCanvas::AddText(const QString& Text) {
    for (TMarkupLine& line : renderer_.DrawText(Text)) lines_.push_back(std::move(line));
}

int TMarkupCanvas::Widest() const {
    int widest = 0;
    for (const TMarkupLine& line : lines_) widest = std::max(widest, line.EndX);
    return widest;
}

void TMarkupCanvas::Paint(QPainter& Painter, QPoint Offset) const { PaintMarkup(Painter, lines_, Offset); }
