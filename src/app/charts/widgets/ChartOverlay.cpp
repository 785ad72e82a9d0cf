#include "app/charts/widgets/ChartOverlay.h"

#include "markup/MarkupFonts.h"

namespace {
const QColor Navy(0x00, 0x00, 0x80);
}

TChartOverlay::TChartOverlay(QCustomPlot* plot) : QCPLayerable(plot, QStringLiteral("overlay")) {}

void TChartOverlay::ShowCrosshair(const TCrosshairMarks& marks) { marks_ = marks; }

void TChartOverlay::ShowZoomRect(const QRect& rect) { zoomRect_ = rect; }

void TChartOverlay::Clear() {
    marks_ = TCrosshairMarks{};
    zoomRect_.reset();
}

void TChartOverlay::Update() {
    // While something is shown the overlay has a buffer of its own, so that
    // a change replots only the overlay; an empty one joins the chart's
    // buffer, which saves clearing and laying a whole transparent buffer
    // over the chart on every replot. A change of mode replots the chart.
    const bool empty = marks_.Start == UnsetPoint && marks_.Current == UnsetPoint && !zoomRect_;
    layer()->setMode(empty ? QCPLayer::lmLogical : QCPLayer::lmBuffered);
    layer()->replot();
}

void TChartOverlay::applyDefaultAntialiasingHint(QCPPainter* painter) const { painter->setAntialiasing(false); }

void TChartOverlay::draw(QCPPainter* painter) {
    const QRect plot = parentPlot()->axisRect()->rect();
    if (zoomRect_) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(*zoomRect_);
    }
    // The label above the start point, the start mark, then the lines.
    const QPoint s = marks_.Start;
    if (s != UnsetPoint && !marks_.Label.isEmpty()) {
        const QFont font = MarkupQFont(TMarkupFont{QStringLiteral("Arial"), 7, Navy, 0});
        const QFontMetrics metrics(font);
        const int h = metrics.height(), w = metrics.horizontalAdvance(marks_.Label);
        painter->setFont(font);
        painter->setPen(Navy);
        painter->drawText(QRect(s.x() - w / 2 - 1, s.y() - 3 - h, w + 2, h), Qt::AlignCenter, marks_.Label);
    }
    if (s != UnsetPoint && marks_.StartMark) {
        painter->setPen(QPen(Qt::red, 1));
        painter->setBrush(Qt::yellow);
        painter->drawRect(QRect(s - QPoint(2, 2), s + QPoint(2, 2)));
    }
    if (marks_.Current != UnsetPoint) {
        painter->setPen(QPen(Navy, 1, Qt::DashDotDotLine));
        const QPoint c = marks_.Current;
        painter->drawLine(QPoint(plot.left(), c.y()), QPoint(plot.right(), c.y()));
        painter->drawLine(QPoint(c.x(), plot.top()), QPoint(c.x(), plot.bottom()));
    }
}
