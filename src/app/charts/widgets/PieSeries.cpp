/*
 * Draws a pie seen at a slant, with a raised side and a boxed mark beside each slice of positive
 * value, as a layerable of a QCustomPlot. The setters only store values and queue no replot; the
 * geometry is worked out anew from the plot's viewport at each draw. Angles are in degrees,
 * counterclockwise from three o'clock, and Span() is the common source of them for sides, tops and
 * marks. Sides are painted first, then the tops, then the marks, so later layers cover earlier
 * ones.
 */
#include "app/charts/widgets/PieSeries.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// The slant of the view: the ellipse is this much flatter than wide.
constexpr double kSlant = 0.62;
// Room the marks need beside and above/below the pie.
constexpr int kMarkWidth = 62, kMarkHeight = 20;
constexpr int kMarkDistance = 12;
const QColor kMarkFill(0xFF, 0xFF, 0xE1);

double Rad(double Degrees) { return Degrees * M_PI / 180.0; }

// Grow pushes the point outwards in pixels, flattened vertically like the pie. The sine is
// subtracted because screen y runs downwards, so angles from 180 to 360 lie in the lower half.
QPointF OnEllipse(const QRectF& Rect, double Degrees, double Grow = 0) {
    const double a = Rad(Degrees);
    return {Rect.center().x() + (Rect.width() / 2 + Grow) * std::cos(a),
            Rect.center().y() - (Rect.height() / 2 + Grow * kSlant) * std::sin(a)};
}

}  // namespace

TPieSeries::TPieSeries(QCustomPlot* Plot) : QCPLayerable(Plot, QStringLiteral("main")) {
    setAntialiased(true);
}

// Negative values count as zero in the total. On a tie the first of the largest slices is kept,
// and an empty list leaves largest_ at -1, which matches no index.
void TPieSeries::SetSlices(std::vector<TSlice> Slices) {
    slices_ = std::move(Slices);
    total_ = 0;
    largest_ = -1;
    for (size_t i = 0; i < slices_.size(); ++i) {
        total_ += std::max(0.0, slices_[i].Value);
        if (largest_ < 0 || slices_[i].Value > slices_[static_cast<size_t>(largest_)].Value)
            largest_ = static_cast<int>(i);
    }
}

// Font and metrics change together, since Marks() sizes the boxes with the one and DrawMark()
// writes with the other.
void TPieSeries::SetMarkFont(const QFont& Font) {
    markFont_ = Font;
    markMetrics_ = QFontMetricsF(Font);
}

void TPieSeries::SetSliceColour(size_t Index, const QColor& Colour) {
    if (Index < slices_.size()) slices_[Index].Colour = Colour;
}

// A radius of zero or less is fitted to the area instead.
void TPieSeries::SetRadii(int X, int Y) {
    xRadius_ = X;
    yRadius_ = Y;
}

QRect TPieSeries::Area() const { return mParentPlot->viewport().marginsRemoved(margins_); }

// The tighter direction wins: an area of 300 x 200 allows 88 by width and about 110 by height, so
// the radius is 88, which gives a fitted vertical radius of 55 and a depth of 9.
int TPieSeries::FittedXRadius() const {
    const QRect a = Area();
    const double byWidth = a.width() / 2.0 - kMarkWidth;
    // Height: the ellipse, its side (a sixth of the vertical radius) and the marks.
    const double byHeight = (a.height() / 2.0 - kMarkHeight) / (kSlant * (1 + 1.0 / 6));
    return std::max(10, static_cast<int>(std::min(byWidth, byHeight)));
}

int TPieSeries::XRadius() const { return xRadius_ > 0 ? xRadius_ : FittedXRadius(); }

int TPieSeries::YRadius() const {
    return yRadius_ > 0 ? yRadius_ : std::max(6, static_cast<int>(std::lround(FittedXRadius() * kSlant)));
}

int TPieSeries::Depth() const { return std::max(3, YRadius() / 6); }

QRectF TPieSeries::TopRect() const {
    // Raised by half the depth so that top and side together are centred.
    const QPointF c = QRectF(Area()).center() + offset_ - QPointF(0, Depth() / 2.0);
    const double rx = XRadius(), ry = YRadius();
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

// Divides by total_, so callers must make sure it is positive. With values 1 and 3 and a rotation
// of 90, slice 1 starts at 180 and sweeps 270.
std::pair<double, double> TPieSeries::Span(size_t I) const {
    double start = rotation_;
    for (size_t j = 0; j < I; ++j) start += std::max(0.0, slices_[j].Value) / total_ * 360;
    return {start, std::max(0.0, slices_[I].Value) / total_ * 360};
}

// Only the largest slice is pulled out, along its middle angle by the fraction explode_ of the
// radii; a lone slice stays in place.
QPointF TPieSeries::Shift(size_t I, const QRectF& Top) const {
    if (static_cast<int>(I) != largest_ || slices_.size() < 2) return {};
    const auto [start, sweep] = Span(I);
    const double mid = Rad(start + sweep / 2);
    return {std::cos(mid) * Top.width() / 2 * explode_, -std::sin(mid) * Top.height() / 2 * explode_};
}

void TPieSeries::applyDefaultAntialiasingHint(QCPPainter* Painter) const {
    applyAntialiasingHint(Painter, mAntialiased, QCP::aePlottables);
}

// The visible side of the ellipse between two angles of its lower half.
void TPieSeries::DrawSide(QCPPainter* Painter, const QRectF& Top, double From, double To, const QColor& Colour) const {
    const QRectF bottom = Top.translated(0, Depth());
    QPainterPath side;
    side.moveTo(OnEllipse(Top, From));
    side.arcTo(Top, From, To - From);
    side.lineTo(OnEllipse(bottom, To));
    // Runs back along the lower edge, hence the negative sweep.
    side.arcTo(bottom, To, From - To);
    side.closeSubpath();
    Painter->setPen(QPen(Colour.darker(130), 1));
    Painter->setBrush(Colour);
    Painter->drawPath(side);
}

std::vector<TPieSeries::TMark> TPieSeries::Marks(const QRectF& Top) const {
    std::vector<TMark> marks;
    const QFontMetricsF& fm = markMetrics_;
    const QRectF view = mParentPlot->viewport();
    for (size_t i = 0; i < slices_.size(); ++i) {
        if (!(slices_[i].Value > 0)) continue;
        const auto [start, sweep] = Span(i);
        const double mid = start + sweep / 2;
        const QRectF top = Top.translated(Shift(i, Top));
        // Marks in the lower half start from the bottom edge of the side, so the line does not
        // cross it.
        const bool front = std::sin(Rad(mid)) < 0;
        const QPointF down(0, front ? Depth() : 0);
        TMark m{i, OnEllipse(top, mid) + down, OnEllipse(top, mid, kMarkDistance) + down, {}};
        const QSizeF size(fm.horizontalAdvance(slices_[i].Mark) + 6, fm.height() + 2);
        const bool right = std::cos(Rad(mid)) >= 0;
        m.Box = QRectF(right ? m.Anchor.x() : m.Anchor.x() - size.width(), m.Anchor.y() - size.height() / 2,
                       size.width(), size.height());
        // Marks of neighbouring small slices would cover each other: a mark
        // gives way upwards in the upper half and downwards in the lower.
        for (bool moved = true; moved;) {
            // A move can land on a mark already checked, so the scan repeats until nothing
            // overlaps. Each move goes the same way, which lets the loop end.
            moved = false;
            for (const TMark& other : marks)
                if (m.Box.intersects(other.Box)) {
                    m.Box.moveTop(front ? other.Box.bottom() + 1 : other.Box.top() - m.Box.height() - 1);
                    moved = true;
                }
        }
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires, when a box is larger than the view.
        m.Box.moveLeft(std::clamp(m.Box.left(), view.left(), std::max(view.left(), view.right() - m.Box.width())));
        m.Box.moveTop(std::clamp(m.Box.top(), view.top(), std::max(view.top(), view.bottom() - m.Box.height())));
        // The box may have moved, so the line's end is taken from its final place.
        m.Anchor = QPointF(right ? m.Box.left() : m.Box.right(), m.Box.center().y());
        marks.push_back(m);
    }
    return marks;
}

void TPieSeries::DrawMark(QCPPainter* Painter, const TMark& Mark) const {
    Painter->setPen(QPen(markLine_, 1));
    Painter->drawLine(Mark.Edge, Mark.Anchor);
    Painter->setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    Painter->setBrush(kMarkFill);
    Painter->drawRect(Mark.Box);
    Painter->setFont(markFont_);
    Painter->setPen(Qt::black);
    Painter->drawText(Mark.Box, Qt::AlignCenter, slices_[Mark.Slice].Mark);
}

void TPieSeries::draw(QCPPainter* Painter) {
    if (slices_.empty() || !(total_ > 0)) return;
    const QRectF top = TopRect();
    // The side first, where the slant lets it show: the lower half.
    for (size_t i = 0; i < slices_.size(); ++i) {
        const auto [start, sweep] = Span(i);
        const QRectF shifted = top.translated(Shift(i, top));
        // Angles run past 360 when the pie is rotated, so the lower half is tested in both turns.
        // A slice from 170 to 380 shows its side from 180 to 360 only.
        for (double lo : {180.0, 540.0}) {
            const double from = std::max(start, lo), to = std::min(start + sweep, lo + 180);
            if (to > from) DrawSide(Painter, shifted, from, to, slices_[i].Colour.darker(150));
        }
    }
    for (size_t i = 0; i < slices_.size(); ++i) {
        const auto [start, sweep] = Span(i);
        Painter->setPen(QPen(slices_[i].Colour.darker(125), 1));
        Painter->setBrush(slices_[i].Colour);
        const QRectF shifted = top.translated(Shift(i, top));
        // A full turn is drawn as an ellipse because drawPie would add a radius line; drawPie
        // takes sixteenths of a degree.
        if (sweep >= 360)
            Painter->drawEllipse(shifted);
        else
            Painter->drawPie(shifted, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(sweep * 16)));
    }
    for (const TMark& mark : Marks(top)) DrawMark(Painter, mark);
}
