/*
 * Draws runs at the positions the layout gave them, setting font and pen afresh for each run so
 * that nothing carries over from the one before.
 */
#include "markup/MarkupPainter.h"

#include "markup/MarkupFonts.h"

#include <QFontMetrics>
#include <QPainter>

void PaintMarkupLine(QPainter& Painter, const TMarkupLine& Line, QPoint Offset) {
    for (const TTextRun& run : Line.Runs) {
        Painter.setFont(MarkupQFont(run.Font));
        const QFontMetrics fm = Painter.fontMetrics();
        const QPoint at(Offset.x() + run.X, Offset.y() + run.Y);
        if (run.Background.isValid()) Painter.fillRect(QRect(at, QSize(run.Width, fm.height())), run.Background);
        Painter.setPen(run.Font.Color);
        // drawText expects the baseline, so the ascent is added to the cell's top.
        Painter.drawText(at + QPoint(0, fm.ascent()), run.Text);
    }
}

void PaintMarkup(QPainter& Painter, const std::vector<TMarkupLine>& Lines, QPoint Offset) {
    for (const TMarkupLine& line : Lines) PaintMarkupLine(Painter, line, Offset);
}
