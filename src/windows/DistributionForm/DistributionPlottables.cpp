/*
 * Turns plot coordinates into pixels, shifts them by the row's Offset and paints them flat or
 * pushed back by the row's Extrusion. Both plottables pass finished pixel geometry to the local
 * helpers, DrawExtruded for closed shapes and DrawLine for lines, where a null extrusion means
 * flat. The range methods answer in axis units and leave depth out, so draw widens the clip
 * rectangle for the depth rows itself.
 */
#include "windows/DistributionForm/DistributionPlottables.h"

#include <algorithm>

#include "app/charts/widgets/ColoredLineGraph.h"

namespace {

double Dot(const QPointF& a, const QPointF& b) { return a.x() * b.x() + a.y() * b.y(); }

// A convex shape pushed back along Extrusion: the faces that look up or to
// the right are drawn shaded (lighter on top, darker at the side), then the
// front face over them.
void DrawExtruded(QCPPainter* Painter, const QPolygonF& Front, const QPointF& Extrusion, const QBrush& Brush,
                  const QPen& Pen) {
    if (Extrusion.isNull() || Front.size() < 2) {
        Painter->setBrush(Brush);
        Painter->setPen(Pen);
        Painter->drawPolygon(Front);
        return;
    }
    // The mean of the corners lies inside a convex shape, which is all the outward test below
    // needs; a corner listed twice only moves it a little.
    QPointF centre;
    for (const QPointF& p : Front) centre += p;
    centre /= Front.size();
    for (qsizetype i = 0; i < Front.size(); ++i) {
        const QPointF a = Front[i], b = Front[(i + 1) % Front.size()];
        const QPointF d = b - a;
        // A polygon made from a QRectF repeats its first corner at the end, so the closing edge
        // has no length and no direction.
        if (qFuzzyIsNull(d.x()) && qFuzzyIsNull(d.y())) continue;
        QPointF normal(d.y(), -d.x());
        // Turned away from the centre, the normal points outward whichever way round the corners
        // run.
        if (Dot(normal, (a + b) / 2 - centre) < 0) normal = -normal;
        // Faces turned away from the extrusion lie hidden behind the front. With extrusion (6.75,
        // -6.75) a rectangle keeps its top and right faces and drops the left and bottom ones.
        if (Dot(normal, Extrusion) <= 0) continue;
        // Pixel y grows downward, hence the minus. A triangle of size 3 has the right edge (4, 7)
        // with normal (7, -4): 4 is not above 7, so it is shaded as a side.
        const bool top = -normal.y() > std::abs(normal.x());
        QBrush face = Brush;
        if (face.style() != Qt::NoBrush) face.setColor(top ? face.color().lighter(135) : face.color().darker(135));
        Painter->setBrush(face);
        Painter->setPen(Pen);
        Painter->drawPolygon(QPolygonF{a, b, b + Extrusion, a + Extrusion});
    }
    Painter->setBrush(Brush);
    Painter->setPen(Pen);
    Painter->drawPolygon(Front);
}

// A line, or in depth a ribbon with the line along its front edge.
void DrawLine(QCPPainter* Painter, const QVector<QPointF>& Points, const QPointF& Extrusion, const QPen& Pen) {
    if (Points.size() < 2) return;
    if (!Extrusion.isNull()) {
        QColor band = Pen.color();
        // Mixes 45 % of the line's colour with 55 % white, so that the line stands out against its
        // own ribbon.
        band = QColor::fromRgbF(0.45 * band.redF() + 0.55, 0.45 * band.greenF() + 0.55, 0.45 * band.blueF() + 0.55);
        Painter->setPen(Qt::NoPen);
        Painter->setBrush(band);
        // One quad per segment, since the ribbon as a whole need not be convex. The line itself
        // comes last, or the ribbon would cover it.
        for (qsizetype i = 1; i < Points.size(); ++i) {
            const QPointF a = Points[i - 1], b = Points[i];
            Painter->drawPolygon(QPolygonF{a, b, b + Extrusion, a + Extrusion});
        }
        // The ribbon's back edge.
        QVector<QPointF> back(Points);
        for (QPointF& p : back) p += Extrusion;
        Painter->setPen(QPen(band.darker(125), 1));
        Painter->setBrush(Qt::NoBrush);
        Painter->drawPolyline(back.constData(), static_cast<int>(back.size()));
    }
    Painter->setPen(Pen);
    Painter->setBrush(Qt::NoBrush);
    Painter->drawPolyline(Points.constData(), static_cast<int>(Points.size()));
}

}  // namespace

// --- distribution ---------------------------------------------------------------

TDistributionPlottable::TDistributionPlottable(QCPAxis* KeyAxis, QCPAxis* ValueAxis)
    : QCPAbstractPlottable(KeyAxis, ValueAxis) {
    setAntialiased(false);
}

QCPRange TDistributionPlottable::getKeyRange(bool& FoundRange, QCP::SignDomain) const {
    FoundRange = !points_.empty();
    if (points_.empty()) return {};
    double lo = points_.front().X, hi = lo;
    for (const TPoint& p : points_) {
        lo = std::min(lo, p.X);
        hi = std::max(hi, p.X);
    }
    if (style_.Shape == TDistShape::Bars) {
        // The outer bars are whole.
        const double half = style_.BarWidth * binWidth_ / 2;
        // With bin width 1, BarWidth 0.5 and BarOffset 0.25, half is 0.25, and points from 60 to
        // 90 give the range 60 to 90.5.
        lo += style_.BarOffset * binWidth_ - half;
        hi += style_.BarOffset * binWidth_ + half;
    }
    return {lo, hi};
}

// Takes in all points and ignores the key range passed in, so zooming the bottom axis does not
// change the result.
QCPRange TDistributionPlottable::getValueRange(bool& FoundRange, QCP::SignDomain, const QCPRange&) const {
    FoundRange = !points_.empty();
    if (points_.empty()) return {};
    double lo = points_.front().Y, hi = lo;
    for (const TPoint& p : points_) {
        lo = std::min(lo, p.Y);
        hi = std::max(hi, p.Y);
    }
    // Bars stand on zero, so their base has to be in the range even when every share is higher.
    if (style_.Shape == TDistShape::Bars) lo = std::min(lo, 0.0);
    return {lo, hi};
}

QPolygonF TDistributionPlottable::Shape(const TPoint& P) const {
    const QPointF shift = depth_.Offset();
    if (style_.Shape == TDistShape::Bars) {
        const double centre = P.X + style_.BarOffset * binWidth_;
        const double half = style_.BarWidth * binWidth_ / 2;
        const QPointF a = coordsToPixels(centre - half, 0) + shift;
        const QPointF b = coordsToPixels(centre + half, P.Y) + shift;
        // Pixel y runs against the value axis, so the two corners can come in either order;
        // normalized() makes width and height positive.
        return QPolygonF(QRectF(a, b).normalized());
    }
    // Points are sized in pixels and keep their size at any zoom: size 3 gives a square of 6 by 6
    // or a triangle 8 wide and 7 high.
    const QPointF c = coordsToPixels(P.X, P.Y) + shift;
    const double s = style_.PointSize;
    if (style_.Shape == TDistShape::Triangles)
        return QPolygonF{QPointF(c.x(), c.y() - s - 1), QPointF(c.x() + s + 1, c.y() + s),
                         QPointF(c.x() - s - 1, c.y() + s)};
    return QPolygonF(QRectF(c.x() - s, c.y() - s, 2 * s, 2 * s));
}

void TDistributionPlottable::draw(QCPPainter* Painter) {
    if (points_.empty() || !mKeyAxis || !mValueAxis) return;
    // In depth the rows reach beyond the plot area, up and to the right;
    // a point on the axis' end is drawn whole.
    const int reach = style_.Shape == TDistShape::Bars ? 0 : style_.PointSize + 2;
    const int depth = depth_.Flat() ? 0 : DistDepthMargin;
    Painter->setClipRect(clipRect().adjusted(0, -depth, depth, 0));
    const QPointF extrusion = depth_.Flat() ? QPointF() : depth_.Extrusion();
    if (style_.ConnectingLine) {
        QVector<QPointF> line;
        line.reserve(static_cast<qsizetype>(points_.size()));
        for (const TPoint& p : points_) line << coordsToPixels(p.X, p.Y) + depth_.Offset();
        DrawLine(Painter, line, extrusion, QPen(pen().color(), 1));
    }
    // Replaces the line's clip, so the connecting line still ends at the plot area while points
    // may overlap its edge. Size 3 gives 5 pixels on each side, in depth 32 at the top and right.
    Painter->setClipRect(clipRect().adjusted(-reach, -reach - depth, reach + depth, reach));
    const QRectF visible = QRectF(clipRect()).adjusted(-20, -DistDepthMargin - 20, DistDepthMargin + 20, 20);
    // Stored order matters in depth: with ascending X, a box's front is painted over the side face
    // of its left neighbour.
    for (const TPoint& p : points_) {
        // An empty bin has no bar to draw (its point stays for the marks).
        if (style_.Shape == TDistShape::Bars && p.Y == 0) continue;
        const QPolygonF shape = Shape(p);
        // The extra pixel gives a very flat bar some area, because intersects() is false for an
        // empty rectangle.
        if (!visible.intersects(shape.boundingRect().adjusted(-1, -1, 1, 1))) continue;
        QPen outline = style_.Outline;
        // An outline pen with an invalid colour takes the point's own, so it follows when a single
        // point is recoloured.
        if (outline.style() != Qt::NoPen && !outline.color().isValid()) outline.setColor(p.Colour);
        DrawExtruded(Painter, shape, extrusion, style_.Filled ? QBrush(p.Colour) : QBrush(Qt::NoBrush), outline);
    }
}

// --- progression ----------------------------------------------------------------

TProgressionPlottable::TProgressionPlottable(QCPAxis* KeyAxis, QCPAxis* ValueAxis, const TProgressionSeries* Series)
    : QCPAbstractPlottable(KeyAxis, ValueAxis), series_(Series) {
    setAntialiased(false);
}

QCPRange TProgressionPlottable::getKeyRange(bool& FoundRange, QCP::SignDomain) const {
    FoundRange = !series_->X.empty();
    // On an empty series minmax_element returns the end iterator, which must not be dereferenced.
    if (!FoundRange) return {};
    const auto [lo, hi] = std::minmax_element(series_->X.begin(), series_->X.end());
    return {*lo, *hi};
}

QCPRange TProgressionPlottable::getValueRange(bool& FoundRange, QCP::SignDomain, const QCPRange&) const {
    FoundRange = !series_->Y.empty();
    if (!FoundRange) return {};
    const auto [lo, hi] = std::minmax_element(series_->Y.begin(), series_->Y.end());
    return {*lo, *hi};
}

void TProgressionPlottable::draw(QCPPainter* Painter) {
    // Read through the pointer at each draw, so the series must outlive this plottable, and a
    // changed series shows at the next replot.
    const std::vector<double>& x = series_->X;
    const std::vector<double>& y = series_->Y;
    if (x.size() < 2 || !mKeyAxis || !mValueAxis) return;
    if (!depth_.Flat()) Painter->setClipRect(clipRect().adjusted(0, -DistDepthMargin, DistDepthMargin, 0));
    // The km run on (a tour's distance never decreases): only the points in
    // view, and one beyond each end so that the line leaves the chart.
    const QCPRange range = mKeyAxis->range();
    const auto from = std::lower_bound(x.begin(), x.end(), range.lower);
    const auto to = std::upper_bound(x.begin(), x.end(), range.upper);
    // For X = 0, 1, 2, 3, 4 and a view from 1.5 to 2.5, from is index 2 and to is index 3, so
    // points 1 to 3 are drawn. The binary searches need X in ascending order.
    const size_t first = from == x.begin() ? 0 : static_cast<size_t>(from - x.begin()) - 1;
    const size_t last = std::min(x.size() - 1, static_cast<size_t>(to - x.begin()));
    // A view wholly beside the data leaves first and last on the same end point, and there is no
    // segment to draw.
    if (first >= last) return;
    QVector<QPointF> pixels;
    // Caps only the memory taken in advance, at 16384 points; the vector can still grow beyond
    // that.
    pixels.reserve(static_cast<qsizetype>(std::min<size_t>(last - first + 1, 4 * 4096)));
    TPixelDecimator decimator(pixels);
    const QPointF shift = depth_.Offset();
    for (size_t i = first; i <= last; ++i) decimator.Add(coordsToPixels(x[i], y[i]) + shift);
    decimator.Flush();
    DrawLine(Painter, pixels, depth_.Flat() ? QPointF() : depth_.Extrusion(), pen());
}

// --- walls ----------------------------------------------------------------------

TDepthWalls::TDepthWalls(QCustomPlot* Plot) : QCPLayerable(Plot, QStringLiteral("background")) {}

void TDepthWalls::applyDefaultAntialiasingHint(QCPPainter* Painter) const { Painter->setAntialiasing(false); }

void TDepthWalls::draw(QCPPainter* Painter) {
    if (depth_ <= 0 || !mParentPlot->axisRect()) return;
    const QRectF r = mParentPlot->axisRect()->rect();
    // Negative y is up in pixels: a depth of 27 moves the back wall 27 to the right and 27 up.
    const QPointF back(depth_, -depth_);
    Painter->setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    Painter->setBrush(QColor(0xF6, 0xF6, 0xF6));
    Painter->drawRect(r.translated(back));
    Painter->setBrush(QColor(0xE6, 0xE6, 0xE6));
    // The left wall and the floor fill the gap between the plot area's edges and the shifted back
    // wall, meeting it edge to edge, each in a darker grey than the one before.
    Painter->drawPolygon(QPolygonF{r.topLeft(), r.bottomLeft(), r.bottomLeft() + back, r.topLeft() + back});
    Painter->setBrush(QColor(0xD8, 0xD8, 0xD8));
    Painter->drawPolygon(QPolygonF{r.bottomLeft(), r.bottomRight(), r.bottomRight() + back, r.bottomLeft() + back});
}
