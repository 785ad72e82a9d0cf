#pragma once
// Draws one TChartSeries of kind Line, FastLine or Area straight from the
// model (no copy of the points). Line: the segment ending at a point takes
// that point's colour; a point in the chart's background colour hides it.
// FastLine and Area use the series colour. Dense stretches are reduced to
// the first, lowest, highest and last point of each pixel column.
#include <qcustomplot.h>

#include "app/charts/ChartSeries.h"

class TColoredLineGraph : public QCPAbstractPlottable {
    Q_OBJECT
public:
    TColoredLineGraph(QCPAxis* KeyAxis, QCPAxis* ValueAxis, const TChartSet* Set, TChartId Chart, int Index);

    const TChartSeries& Model() const { return set_->Series(chart_, index_); }
    // Fill colour of an area series (the outline keeps the series colour).
    void SetAreaFill(const QColor& Fill) { areaFill_ = Fill; }

    double selectTest(const QPointF& Pos, bool OnlySelectable, QVariant* Details = nullptr) const override;
    QCPRange getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth,
                           const QCPRange& InKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* Painter) override;
    void drawLegendIcon(QCPPainter* Painter, const QRectF& Rect) const override;

private:
    // Index range of the points that matter for the visible km range (one
    // point beyond each end, so that the lines leave the chart).
    void VisibleIndexRange(int& First, int& Last) const;

    const TChartSet* set_;
    TChartId chart_;
    int index_;
    QColor areaFill_;
};

// Dense curves (several points per pixel column) drawn as one vertical bar
// per column that spans the column's values and the previous column's last
// value; columns that are not neighbours are joined by a line. Without
// antialiasing this covers exactly the pixels the full line would.
class TColumnBars {
public:
    explicit TColumnBars(QVector<QLineF>& Out) : out_(Out) {}
    void Add(const QPointF& P);
    void Flush();

private:
    QVector<QLineF>& out_;
    bool open_ = false, hasPrev_ = false;
    int column_ = 0, prevColumn_ = 0;
    double low_ = 0, high_ = 0;
    QPointF last_, prevLast_;
};

// Appends pixel points, merging points that fall into the same pixel column
// into first, lowest, highest and last (drawing stays exact to the pixel).
class TPixelDecimator {
public:
    explicit TPixelDecimator(QVector<QPointF>& Out) : out_(Out) {}
    void Add(const QPointF& P);
    void Flush();

private:
    QVector<QPointF>& out_;
    bool open_ = false;
    int column_ = 0;
    QPointF first_, low_, high_, last_;
    int count_ = 0;
};

// The pixels a pen two pixels wide covers without antialiasing when it
// strokes the vertical bar Bar (of some length) in device pixels: the bar's
// column and the one right of it, from half a pixel above the top to half a
// pixel below the bottom with the square caps. Filling them gives the
// stroke's pixels many times faster than stroking.
QRect WideBarPixels(const QLineF& Bar);
