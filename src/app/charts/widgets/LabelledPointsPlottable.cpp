/*
 * Draws a pointer for each point in the visible key range and, where the series asks for labels, a
 * framed text box with an arrow down to the point. One pass over the points paints arrow, box and
 * then pointer, so that the pointer covers the arrow's foot. Nothing here needs the points to be
 * sorted: the range queries and the drawing look at each one.
 */
#include "app/charts/widgets/LabelledPointsPlottable.h"

namespace {
constexpr double PointerRadius = 3.5;
constexpr double LabelPadding = 3;
}  // namespace

TLabelledPointsPlottable::TLabelledPointsPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSet* set,
                                                   TChartId chart, int index)
    : QCPAbstractPlottable(keyAxis, valueAxis), set_(set), chart_(chart), index_(index) {
    setSelectable(QCP::stNone);
}

double TLabelledPointsPlottable::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

// Stays at not found with a default range for an empty series; the first point sets the range and
// later ones widen it.
QCPRange TLabelledPointsPlottable::getKeyRange(bool& found, QCP::SignDomain) const {
    found = false;
    QCPRange r;
    for (const auto& p : Model().Points) {
        if (!found) r = QCPRange(p.X, p.X), found = true;
        else r.expand(p.X);
    }
    return r;
}

QCPRange TLabelledPointsPlottable::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
    found = false;
    QCPRange r;
    for (const auto& p : Model().Points) {
        if (!found) r = QCPRange(p.Y, p.Y), found = true;
        else r.expand(p.Y);
    }
    return r;
}

void TLabelledPointsPlottable::draw(QCPPainter* painter) {
    const TChartSeries& s = Model();
    if (s.Points.empty() || !mKeyAxis || !mValueAxis) return;
    const QRect clip = clipRect();
    const QCPRange keys = mKeyAxis->range();
    const bool labelled = s.Kind == TSeriesKind::LabelledPoints;
    painter->setAntialiasing(true);
    QFont font = mParentPlot->font();
    // Without a positive pixel size the labels keep the size of the chart's font.
    if (s.LabelPixelSize > 0) font.setPixelSize(s.LabelPixelSize);
    font.setItalic(s.ItalicLabels);
    painter->setFont(font);
    const QFontMetrics fm(font);
    for (const TSeriesPoint& p : s.Points) {
        if (!keys.contains(p.X)) continue;
        const QPointF at(mKeyAxis->coordToPixel(p.X), mValueAxis->coordToPixel(p.Y));
        if (labelled && !p.Label.isEmpty()) {
            const QSizeF text = fm.size(Qt::TextSingleLine, p.Label);
            QRectF box(0, 0, text.width() + 2 * LabelPadding, text.height() + LabelPadding);
            // The centre is set so that the box ends ArrowLength above the point: with a length of
            // 20 and a point at y 100, its lower edge is at 80.
            box.moveCenter(QPointF(at.x(), at.y() - s.ArrowLength - box.height() / 2));
            // Keep the box inside the chart.
            if (box.left() < clip.left()) box.moveLeft(clip.left());
            // Checked after the left edge, so a box wider than the chart keeps its right end in
            // view.
            if (box.right() > clip.right()) box.moveRight(clip.right());
            if (box.top() < clip.top()) box.moveTop(clip.top());
            painter->setPen(QPen(s.ArrowColor, s.ArrowWidth));
            // Read after the box was moved, so the arrow still meets its lower edge when the top
            // of the chart pushed it down.
            painter->drawLine(at, QPointF(at.x(), box.bottom()));
            painter->setPen(QPen(s.LabelFrameColor, 1));
            painter->setBrush(s.Color);
            painter->drawRect(box);
            painter->setPen(s.LabelTextColor);
            painter->drawText(box, Qt::AlignCenter, p.Label);
        }
        if (s.CrossPointer) {
            // A cross of 1 px across and 2 px up and down.
            painter->setPen(QPen(s.Color, 1));
            painter->drawLine(QPointF(at.x() - 1, at.y()), QPointF(at.x() + 1, at.y()));
            painter->drawLine(QPointF(at.x(), at.y() - 2), QPointF(at.x(), at.y() + 2));
            continue;
        }
        painter->setPen(QPen(s.Color.darker(160), 1));
        painter->setBrush(s.Color);
        painter->drawEllipse(at, PointerRadius, PointerRadius);
    }
}

void TLabelledPointsPlottable::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setBrush(Model().Color);
    painter->drawEllipse(rect.center(), PointerRadius, PointerRadius);
}
