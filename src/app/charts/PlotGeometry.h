#pragma once
// Pixels and values of one chart's plot area: the bottom (km) axis, the left
// axis and the right axis, all linear, mapped the way the chart toolkit maps
// them. The interaction works on this value, so hit tests, snapping and the
// window texts are tested without a widget.
#include <QPointF>
#include <QRect>
#include <algorithm>

#include "app/charts/ChartScaling.h"

struct TPlotGeometry {
    QRect Plot;           // the plot area in the chart's pixels
    TValueRange X;        // bottom axis, km
    TValueRange Y;        // left axis
    TValueRange Y2;       // right axis (the slope of the profile chart)

    double PixelX(double Km) const { return Plot.left() + (Km - X.Lower) / (X.Upper - X.Lower) * Plot.width(); }
    double PixelY(double Value) const {
        return Plot.bottom() - (Value - Y.Lower) / (Y.Upper - Y.Lower) * Plot.height();
    }
    QPointF Pixel(double Km, double Value) const { return {PixelX(Km), PixelY(Value)}; }
    double KmAt(double Px) const { return X.Lower + (Px - Plot.left()) / Plot.width() * (X.Upper - X.Lower); }
    double ValueAt(double Py) const { return Y.Lower + (Plot.bottom() - Py) / Plot.height() * (Y.Upper - Y.Lower); }
    double RightValueAt(double Py) const {
        return Y2.Lower + (Plot.bottom() - Py) / Plot.height() * (Y2.Upper - Y2.Lower);
    }
    bool Contains(QPoint P) const { return Plot.contains(P); }
    // The point moved into the plot area.
    QPoint Clamped(QPoint P) const {
        return {std::clamp(P.x(), Plot.left(), Plot.right()), std::clamp(P.y(), Plot.top(), Plot.bottom())};
    }
};
