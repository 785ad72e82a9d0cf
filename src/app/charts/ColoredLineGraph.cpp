/*
 * Draws one chart series as a QCustomPlot plottable, reading its points through Model() whenever
 * ranges or pixels are needed. draw first narrows the points to the visible key range, then sends
 * their pixels through TPixelDecimator, which thins them to a few per pixel column, and paints the
 * result as polylines. Area and fast-line series take one line colour; other kinds are split into
 * runs by point colour. Points must be in ascending X order, since the key range and the visible
 * range depend on it.
 */
#include "app/charts/ColoredLineGraph.h"

#include <algorithm>
#include <cmath>

TColoredLineGraph::TColoredLineGraph(QCPAxis* keyAxis, QCPAxis* valueAxis, const TChartSet* set, TChartId chart,
                                     int index)
    : QCPAbstractPlottable(keyAxis, valueAxis), set_(set), chart_(chart), index_(index) {
    setSelectable(QCP::stNone);
}

// A negative distance tells QCustomPlot that the pointer does not hit this graph.
double TColoredLineGraph::selectTest(const QPointF&, bool, QVariant*) const { return -1; }

QCPRange TColoredLineGraph::getKeyRange(bool& found, QCP::SignDomain) const {
    const auto& pts = Model().Points;
    found = !pts.empty();
    if (!found) return {};
    return QCPRange(pts.front().X, pts.back().X);
}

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

// One point beyond each edge is included, where there is one, so the line runs on to the border.
// With X at 0, 1, 2, 3, 4 and an axis from 1.5 to 2.5 the result is 1 to 3; without points last is
// -1, below first.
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
    auto pixel = [&](const TSeriesPoint& p) { return QPointF(k->coordToPixel(p.X), v->coordToPixel(p.Y)); };
    applyDefaultAntialiasingHint(painter);
    QVector<QPointF> line;
    line.reserve(2 * (last - first + 2));

    if (s.Kind == TSeriesKind::Area || s.Kind == TSeriesKind::FastLine) {
        TPixelDecimator dec(line);
        for (int i = first; i <= last; ++i) dec.Add(pixel(s.Points[static_cast<size_t>(i)]));
        // The decimator holds the current column until the next one starts, so the last column
        // would be lost without this call.
        dec.Flush();
        if (s.Kind == TSeriesKind::Area && line.size() > 1) {
            const double bottom = mKeyAxis->axisRect()->bottom() + 1;
            // A copy gets the two bottom corners, so the outline drawn later does not run along
            // them.
            QVector<QPointF> area = line;
            area.append(QPointF(line.back().x(), bottom));
            area.append(QPointF(line.front().x(), bottom));
            applyFillAntialiasingHint(painter);
            painter->setPen(Qt::NoPen);
            painter->setBrush(areaFill_.isValid() ? areaFill_ : s.Color);
            painter->drawPolygon(area.constData(), static_cast<int>(area.size()));
            applyDefaultAntialiasingHint(painter);
        }
        painter->setPen(QPen(s.Color, s.PenWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(line.constData(), static_cast<int>(line.size()));
        return;
    }

    // Per-point colours: runs of equal colour become one polyline; a point
    // in the background colour breaks the line.
    const QColor bg = set_->Background[chart_];
    int i = first;
    while (i <= last) {
        // A run starts at point i (its own colour does not matter) and takes
        // the colour of the next point.
        if (i + 1 > last) break;
        const QColor c = s.Points[static_cast<size_t>(i + 1)].Color;
        if (c == bg) {
            ++i;
            continue;
        }
        line.clear();
        TPixelDecimator dec(line);
        dec.Add(pixel(s.Points[static_cast<size_t>(i)]));
        int j = i + 1;
        while (j <= last && s.Points[static_cast<size_t>(j)].Color == c) {
            dec.Add(pixel(s.Points[static_cast<size_t>(j)]));
            ++j;
        }
        dec.Flush();
        painter->setPen(QPen(c, s.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPolyline(line.constData(), static_cast<int>(line.size()));
        // Going back to the run's last point lets the next run start there, leaving no gap at a
        // colour change. Colours red, red, blue, blue give runs 0 to 1 and 1 to 3.
        i = j - 1;
    }
}

void TColoredLineGraph::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    painter->setPen(QPen(Model().Color, Model().PenWidth));
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

void TPixelDecimator::Add(const QPointF& p) {
    // floor and not a plain cast, which would put -0.5 and 0.5 in the same column.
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

// At most four points leave a column: y values 5, 7, 9, 4, 2, 6 from left to right become 5, 9, 2,
// 6.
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
