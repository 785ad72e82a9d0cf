#pragma once
// What the distribution windows draw with QCustomPlot: a slot's distribution
// as bars or points with a colour per point (the race mode marks one), a
// slot's progression line, and the walls of the three-dimensional view.
//
// QCustomPlot draws in two dimensions only. The "3D Darstellung" is drawn
// here as the chart pack's plain 3D view looks (no rotation): every slot
// gets a depth row behind the previous one; bars become boxes, points
// cubes or prisms and lines ribbons, extruded up and to the right, and a
// back wall, a floor and a side wall frame the plot area.
#include <QColor>
#include <QPen>
#include <vector>

#include <qcustomplot.h>

#include "app/slots/Distribution.h"

// The depth of the three-dimensional view in pixels; 0 in the flat view.
struct TDepthView {
    int Row = 0;        // 0 the front row (reference), 1, 2 behind it
    int RowDepth = 0;   // pixels per row; 0: flat
    QPointF Offset() const { return QPointF(Row * RowDepth, -Row * RowDepth); }
    // How far the row's shapes reach back.
    QPointF Extrusion() const { return QPointF(RowDepth * 0.75, -RowDepth * 0.75); }
    bool Flat() const { return RowDepth == 0; }
};
constexpr int DistRowDepth = 9;
// Room the three rows need above and right of the plot area.
constexpr int DistDepthMargin = 3 * DistRowDepth;

// One slot's distribution.
class TDistributionPlottable : public QCPAbstractPlottable {
    Q_OBJECT
public:
    struct TStyle {
        TDistShape Shape = TDistShape::Bars;
        double BarWidth = 0.5;    // share of a bin
        double BarOffset = 0;     // share of a bin, from the bin's centre
        bool Filled = true;
        QPen Outline;             // Qt::NoPen: none
        bool ConnectingLine = false;
        int PointSize = 3;        // half the side of a point, pixels
    };
    struct TPoint {
        double X = 0, Y = 0;
        QColor Colour;
    };
    TDistributionPlottable(QCPAxis* KeyAxis, QCPAxis* ValueAxis);

    void SetStyle(const TStyle& Style) { style_ = Style; }
    const TStyle& Style() const { return style_; }
    void SetPoints(std::vector<TPoint> Points) { points_ = std::move(Points); }
    const std::vector<TPoint>& Points() const { return points_; }
    void SetDepth(const TDepthView& Depth) { depth_ = Depth; }
    // Width of a bin along the key axis (1 rpm, 0.1 km/h).
    void SetBinWidth(double Width) { binWidth_ = Width; }

    double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
    QCPRange getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth,
                           const QCPRange& InKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* Painter) override;
    void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

private:
    QPolygonF Shape(const TPoint& P) const;

    TStyle style_;
    std::vector<TPoint> points_;
    TDepthView depth_;
    double binWidth_ = 1;
};

// One slot's progression line ("srLinRef", "srLinAdd1", "srLinAdd2"),
// drawn straight from the window's model so that a move of the slot's
// curves needs no copy.
class TProgressionPlottable : public QCPAbstractPlottable {
    Q_OBJECT
public:
    TProgressionPlottable(QCPAxis* KeyAxis, QCPAxis* ValueAxis, const TProgressionSeries* Series);
    void SetDepth(const TDepthView& Depth) { depth_ = Depth; }
    const TProgressionSeries& Series() const { return *series_; }

    double selectTest(const QPointF&, bool, QVariant* = nullptr) const override { return -1; }
    QCPRange getKeyRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& FoundRange, QCP::SignDomain InSignDomain = QCP::sdBoth,
                           const QCPRange& InKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* Painter) override;
    void drawLegendIcon(QCPPainter*, const QRectF&) const override {}

private:
    const TProgressionSeries* series_;
    TDepthView depth_;
};

// Back wall, floor and left wall of the three-dimensional view, behind the
// grid; hidden in the flat view.
class TDepthWalls : public QCPLayerable {
    Q_OBJECT
public:
    explicit TDepthWalls(QCustomPlot* Plot);
    void SetDepth(int Pixels) { depth_ = Pixels; }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* Painter) const override;
    void draw(QCPPainter* Painter) override;

private:
    int depth_ = 0;
};
