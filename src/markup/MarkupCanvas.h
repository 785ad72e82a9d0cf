#pragma once
// A markup surface with real fonts that keeps what was drawn on it: the
// owner's renderer (font state, position) and the lines laid out since the
// last Clear. The hint window and the panel are built on it; an image drawn
// by code (the heart-rate zone info) uses it the same way:
//   TMarkupCanvas c(ZoneInfoDialect(), defaults, &image);
//   c.AddText(...); c.AddText(...); QPainter p(&image); c.Paint(p);
#include "markup/MarkupRenderer.h"
#include "markup/QtTextMetrics.h"

class QPainter;

class TMarkupCanvas {
public:
    // Device: the paint device the text will be drawn on (its DPI decides
    // the widths); none means the screen.
    TMarkupCanvas(const TMarkupDialect& Dialect, const TMarkupDefaults& Defaults, const QPaintDevice* Device = nullptr);
    TMarkupCanvas(const TMarkupCanvas&) = delete;
    TMarkupCanvas& operator=(const TMarkupCanvas&) = delete;

    // The font state and position; owners change colours and styles here.
    TMarkupRenderer& Renderer() { return renderer_; }
    const TMarkupRenderer& Renderer() const { return renderer_; }
    const ITextMetrics& Metrics() const { return metrics_; }

    // Forgets the lines; the next one starts at the margins. The font state
    // stays.
    void Clear();
    // Lays out Text's lines below the previous ones.
    void AddText(const QString& Text);

    const std::vector<TMarkupLine>& Lines() const { return lines_; }
    // The widest x any line reached (0 without lines).
    int Widest() const;
    // The y below the last line.
    int Bottom() const { return renderer_.Y; }

    void Paint(QPainter& Painter, QPoint Offset = {}) const;

private:
    TQtTextMetrics metrics_;
    TMarkupRenderer renderer_;
    std::vector<TMarkupLine> lines_;
};
