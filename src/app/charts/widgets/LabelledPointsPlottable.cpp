#include "app/charts/widgets/LabelledPointsPlottable.h"

namespace {
constexpr double PointerRadius = 3.5;
constexpr double ArrowLength = 12;
constexpr double LabelPadding = 3;
}  // namespace

TLabelledPointsPlottable::TLabelledPointsPlottable(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSet* set,
                                                   TChartId chart, int index)
    : QCPAbstractPlottable(keyAxis, valueAxis), set_(set), chart_(chart), index_(index) {
    setSelectable(QCP::stNone);
}

double TLabelledPointsPlottable::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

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
    painter->setFont(mParentPlot->font());
    const QFontMetrics fm(painter->font());
    for (const TSeriesPoint& p : s.Points) {
        if (!keys.contains(p.X)) continue;
        const QPointF at(mKeyAxis->coordToPixel(p.X), mValueAxis->coordToPixel(p.Y));
        if (labelled && !p.Label.isEmpty()) {
            const QSizeF text = fm.size(Qt::TextSingleLine, p.Label);
            QRectF box(0, 0, text.width() + 2 * LabelPadding, text.height() + LabelPadding);
            box.moveCenter(QPointF(at.x(), at.y() - ArrowLength - box.height() / 2));
            // Keep the box inside the chart.
            if (box.left() < clip.left()) box.moveLeft(clip.left());
            if (box.right() > clip.right()) box.moveRight(clip.right());
            if (box.top() < clip.top()) box.moveTop(clip.top());
            painter->setPen(QPen(s.ArrowColor, 1));
            painter->drawLine(at, QPointF(at.x(), box.bottom()));
            painter->setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
            painter->setBrush(s.Color);
            painter->drawRect(box);
            painter->setPen(s.LabelTextColor);
            painter->drawText(box, Qt::AlignCenter, p.Label);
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
