/*
 * Turns the points of one series into pixels, thins them to what the visible columns can show and
 * strokes them. The draw method cuts the series to the visible index range, maps each point with a
 * scale and an offset, and feeds it to TColumnBars when points crowd the columns or to
 * TPixelDecimator otherwise. Both collect one open column and write it when a point of another
 * column arrives, so a Flush must follow the last Add. The binary search and the key range take
 * for granted that the points are sorted by ascending X.
 */
#include "app/charts/widgets/ColoredLineGraph.h"

#include <algorithm>
#include <cmath>

// A row counts when its centre lies more than top - 1 and at most bottom + 1 down the chart. A bar
// at x 5.5 from y 10 to 20 gives columns 5 and 6 and rows 9 to 20, so 12 rows.
QRect WideBarPixels(const QLineF& bar) {
    const double top = std::min(bar.y1(), bar.y2()), bottom = std::max(bar.y1(), bar.y2());
    const int column = static_cast<int>(std::floor(bar.x1()));
    const int first = static_cast<int>(std::floor(top - 1.5)) + 1;
    const int last = static_cast<int>(std::floor(bottom + 0.5));
    return QRect(column, first, 2, last - first + 1);
}

namespace {

// The exact comparison holds because Flush writes the same x to both ends of a bar, while a join
// ends in another column.
bool IsVerticalBar(const QLineF& l) { return l.x1() == l.x2() && l.y1() != l.y2(); }

// Fills the vertical bars among the segments drawn with the painter's pen two
// pixels wide, and leaves the rest to be stroked.
void FillWideBars(QPainter* painter, QVector<QLineF>& segments) {
    QVector<QRect> bars;
    bars.reserve(segments.size());
    for (const QLineF& l : segments)
        if (IsVerticalBar(l)) bars.append(WideBarPixels(l));
    // The caller strokes the remaining segments with this pen, so it has to come back after the
    // fill.
    const QPen pen = painter->pen();
    painter->setPen(Qt::NoPen);
    painter->setBrush(pen.color());
    painter->drawRects(bars);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(pen);
    // Joins and bars of no length (which the stroker covers unevenly) stay lines.
    segments.erase(std::remove_if(segments.begin(), segments.end(), IsVerticalBar), segments.end());
}

}  // namespace

TColoredLineGraph::TColoredLineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSet* set, TChartId chart,
                                     int index)
    : QCPAbstractPlottable(keyAxis, valueAxis), set_(set), chart_(chart), index_(index) {
    setSelectable(QCP::stNone);
}

double TColoredLineGraph::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange TColoredLineGraph::getKeyRange(bool& found, QCP::SignDomain) const {
    const auto& pts = Model().Points;
    found = !pts.empty();
    if (!found) return {};
    return QCPRange(pts.front().X, pts.back().X);
}

// Takes in the whole series: the key range and sign domain passed in are ignored.
QCPRange TColoredLineGraph::getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const {
    const auto& pts = Model().Points;
    found = false;
    QCPRange r;
    for (const auto& p : pts) {
        if (!found) {
            r = QCPRange(p.Y, p.Y);
            found = true;
        } else {
            r.expand(p.Y);
        }
    }
    return r;
}

// With points at km 0 to 4 and an axis from 1.5 to 2.5, lo is index 2 and hi is index 3, so points
// 1 to 3 are drawn. The clamps keep the extra point inside the list at its ends.
void TColoredLineGraph::VisibleIndexRange(int& first, int& last) const {
    const auto& pts = Model().Points;
    const QCPRange keys = mKeyAxis->range();
    auto lo = std::lower_bound(pts.begin(), pts.end(), keys.lower,
                               [](const TSeriesPoint& p, double x) { return p.X < x; });
    auto hi = std::upper_bound(pts.begin(), pts.end(), keys.upper,
                               [](double x, const TSeriesPoint& p) { return x < p.X; });
    first = std::max(0, static_cast<int>(lo - pts.begin()) - 1);
    last = std::min(static_cast<int>(pts.size()) - 1, static_cast<int>(hi - pts.begin()));
}

void TColoredLineGraph::draw(QCPPainter* painter) {
    const TChartSeries& s = Model();
    if (s.Points.size() < 1 || !mKeyAxis || !mValueAxis) return;
    int first = 0, last = -1;
    VisibleIndexRange(first, last);
    if (last < first) return;
    QCPAxis* k = mKeyAxis.data();
    QCPAxis* v = mValueAxis.data();
    // Both axes are linear: one scale and offset each instead of the axis'
    // general conversion per point.
    const double kx0 = k->coordToPixel(0), kx1 = k->coordToPixel(1) - kx0;
    const double vy0 = v->coordToPixel(0), vy1 = v->coordToPixel(1) - vy0;
    auto pixel = [=](const TSeriesPoint& p) { return QPointF(kx0 + kx1 * p.X, vy0 + vy1 * p.Y); };
    // Where several points share a pixel column, smoothing the edges buys
    // nothing visible and costs most of the drawing time.
    const bool dense = (last - first) > mKeyAxis->axisRect()->width();
    applyDefaultAntialiasingHint(painter);
    // At a plot width of 800 px this starts with 802 visible points, when their 801 steps
    // outnumber the columns.
    if (dense) painter->setAntialiasing(false);
    QVector<QPointF> line;
    QVector<QLineF> segments;
    segments.reserve(2 * (last - first + 2));
    // Draws points [from, to] as one stroke in the pen set.
    auto stroke = [&](int from, int to) {
        segments.clear();
        if (dense) {
            TColumnBars bars(segments);
            for (int i = from; i <= to; ++i) bars.Add(pixel(s.Points[static_cast<size_t>(i)]));
            bars.Flush();
        } else {
            line.clear();
            TPixelDecimator dec(line);
            for (int i = from; i <= to; ++i) dec.Add(pixel(s.Points[static_cast<size_t>(i)]));
            dec.Flush();
            for (qsizetype i = 1; i < line.size(); ++i) segments.append(QLineF(line[i - 1], line[i]));
        }
        // The filled rectangles match the stroke only for a pen of two pixels in device
        // coordinates; under a transform the segments are stroked as they are.
        if (dense && painter->pen().width() == 2 && painter->transform().isIdentity())
            FillWideBars(painter, segments);
        painter->drawLines(segments);
    };

    if (s.Kind == TSeriesKind::Area || s.Kind == TSeriesKind::FastLine) {
        if (s.Kind == TSeriesKind::Area) {
            // The fill follows the highest value of each pixel column.
            QVector<QPointF> area;
            area.reserve(2 * static_cast<qsizetype>(mKeyAxis->axisRect()->width()) + 4);
            TPixelDecimator dec(area);
            for (int i = first; i <= last; ++i) dec.Add(pixel(s.Points[static_cast<size_t>(i)]));
            dec.Flush();
            if (area.size() > 1) {
                // QRect::bottom() is the last row inside, so the lower edge lies one pixel
                // further.
                const double bottom = mKeyAxis->axisRect()->bottom() + 1;
                const QPointF left(area.front().x(), bottom), right(area.back().x(), bottom);
                area.append(right);
                area.append(left);
                painter->setAntialiasing(false);
                painter->setPen(Qt::NoPen);
                painter->setBrush(areaFill_.isValid() ? areaFill_ : s.Color);
                painter->drawPolygon(area.constData(), static_cast<int>(area.size()));
                if (!dense) applyDefaultAntialiasingHint(painter);
            }
        }
        painter->setPen(QPen(s.Color, s.PenWidth));
        painter->setBrush(Qt::NoBrush);
        stroke(first, last);
        return;
    }

    // Per-point colours: runs of equal colour are drawn in one go; a point
    // in the background colour breaks the line.
    const QColor bg = set_->Background[chart_];
    // Runs share their border point, so no gap opens between colours. With the colours x, red,
    // red, blue for points 0 to 3, points 0 to 2 are stroked in red and points 2 to 3 in blue.
    int i = first;
    while (i < last) {
        // A run starts at point i (its own colour does not matter) and takes
        // the colour of the next point.
        const QColor c = s.Points[static_cast<size_t>(i + 1)].Color;
        if (c == bg) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j + 1 <= last && s.Points[static_cast<size_t>(j + 1)].Color == c) ++j;
        painter->setPen(QPen(c, s.PenWidth));
        stroke(i, j);
        i = j;
    }
}

void TColoredLineGraph::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(QPen(Model().Color, Model().PenWidth));
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

void TColumnBars::Add(const QPointF& p) {
    const int column = static_cast<int>(std::floor(p.x()));
    // A value that is not finite is dropped without closing the column, so the curve goes on from
    // the last finite one.
    if (!std::isfinite(p.y())) return;
    if (open_ && column == column_) {
        low_ = std::min(low_, p.y());
        high_ = std::max(high_, p.y());
        last_ = p;
        return;
    }
    Flush();
    open_ = true;
    column_ = column;
    low_ = high_ = p.y();
    last_ = p;
    if (hasPrev_) {
        // Next to the previous column the bar stretches to that column's last value instead of a
        // join: after a last y of 50, a column of 60 to 70 becomes a bar from 50 to 70.
        if (std::abs(column - prevColumn_) <= 1) {
            low_ = std::min(low_, prevLast_.y());
            high_ = std::max(high_, prevLast_.y());
        } else {
            out_.append(QLineF(prevLast_, p));
        }
    }
}

void TColumnBars::Flush() {
    if (!open_) return;
    const double x = column_ + 0.5;
    out_.append(QLineF(x, low_, x, high_));
    prevLast_ = last_;
    prevColumn_ = column_;
    hasPrev_ = true;
    open_ = false;
}

void TPixelDecimator::Add(const QPointF& p) {
    const int column = static_cast<int>(std::floor(p.x()));
    if (open_ && column == column_) {
        if (p.y() < low_.y()) low_ = p;
        if (p.y() > high_.y()) high_ = p;
        last_ = p;
        ++count_;
        return;
    }
    Flush();
    open_ = true;
    column_ = column;
    first_ = low_ = high_ = last_ = p;
    count_ = 1;
}

// A column yields one to four points. The y values 5, 9, 2, 6 come out unchanged, while 5, 6, 9, 7
// shrinks to 5, 9, 7; the comparisons drop points that fill two roles.
void TPixelDecimator::Flush() {
    if (!open_) return;
    out_.append(first_);
    if (count_ > 1) {
        // Keep the extremes in the order they were met.
        const bool lowFirst = low_.x() <= high_.x();
        const QPointF& a = lowFirst ? low_ : high_;
        const QPointF& b = lowFirst ? high_ : low_;
        if (a != first_) out_.append(a);
        if (b != first_ && b != a) out_.append(b);
        if (last_ != b && last_ != first_) out_.append(last_);
    }
    open_ = false;
}
