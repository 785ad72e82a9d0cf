/*
 * Computes what the crosshair shows, without drawing: the point it sits on, the texts for that
 * point and its distance from a start point, and the place of the small text window.
 * CrosshairPointFor turns the pointer into km and value, and the text functions format such values
 * and their differences from the start. The window functions switch between two placements around
 * an anchor to keep the window off the pointer.
 */
#include "app/charts/Crosshair.h"

#include <cmath>

#include "app/charts/NearestPoint.h"
#include "app/common/DisplayText.h"

namespace {

const QColor HeadingColour{0xFF, 0xFF, 0x00};
const QColor DifferenceColour{0xFF, 0xFB, 0xF0};

QString WithUnit(const QString& number, TChartId chart) {
    const QString unit = ChartUnit(chart);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

}  // namespace

// Ctrl starts the crosshair; once active it also survives a press that leaves both mouse buttons
// held.
bool CrosshairActiveAfterPress(bool wasActive, bool ctrl, bool leftHeld, bool rightHeld) {
    if (wasActive) return ctrl || (leftHeld && rightHeld);
    return ctrl;
}

TCrosshairPoint CrosshairPointFor(const TPlotGeometry& g, QPoint pointer, const TChartSeries* target) {
    TCrosshairPoint p{pointer, g.KmAt(pointer.x()), g.ValueAt(pointer.y()), false};
    const double xRange = g.X.Upper - g.X.Lower, yRange = g.Y.Upper - g.Y.Lower;
    // Written as not greater than 0 so that NaN is rejected along with an empty axis before the
    // divisions.
    if (!target || !(xRange > 0) || !(yRange > 0)) return p;
    const int i = NearestPointIndex(*target, p.X);
    if (i < 0) return p;
    const TSeriesPoint& q = target->Points[static_cast<size_t>(i)];
    // Distances are percentages of the visible axis range, so snapping follows the zoom: 0.5 km
    // off on a 50 km axis is 1.
    const double dxp = std::fabs(p.X - q.X) / xRange * 100;
    const double dyp = std::fabs(p.Y - q.Y) / yRange * 100;
    if (!(dxp <= SnapRangePercent && dyp <= SnapRangePercent)) return p;
    const QPointF pixel = g.Pixel(q.X, q.Y);
    return {QPoint(static_cast<int>(std::lround(pixel.x())), static_cast<int>(std::lround(pixel.y()))), q.X, q.Y,
            true};
}

QString ChartUnit(TChartId chart) {
    switch (chart) {
        case ctMain: return QStringLiteral("hm");
        case ctHR: return QStringLiteral("bpm");
        case ctPower: return QStringLiteral("W");
        case ctFitness: break;
    }
    return {};
}

QString CrosshairStartLabel(TChartId chart, double x0, double y0) {
    return WithUnit(FixedText(y0, 0), chart) + QStringLiteral(", ") + FixedText(x0, 2) + QStringLiteral(" km");
}

// The sign is put before the absolute value, so a minus cannot appear twice.
QString SignedText(double delta, int decimals) { return DifferenceSign(delta) + FixedText(std::fabs(delta), decimals); }

std::vector<TPanelLine> CrosshairWindowLines(TChartId chart, double x, double y, double x0, double y0) {
    return {
        {QStringLiteral("Fadenkreuz:"), HeadingColour, 0},
        {WithUnit(FixedText(y, 0), chart) + QStringLiteral(" / ") + FixedText(x, 2) + QStringLiteral(" km"),
         HeadingColour, fsBold},
        {QString(), DifferenceColour, 0},
        {QStringLiteral("dY: ") + WithUnit(SignedText(y - y0, 0), chart), DifferenceColour, 0},
        {QStringLiteral("dX: ") + SignedText(x - x0, 2) + QStringLiteral(" km"), DifferenceColour, 0},
    };
}

QPoint CrosshairWindowPosition(int placement, QPoint anchor, QSize size) {
    if (placement == TCrosshair::RightBelow) return anchor + QPoint(20, 15);
    // A window of 80 x 40 at anchor (100, 100) goes to (0, 45), its right edge 20 pixels from the
    // anchor.
    return anchor - QPoint(size.width() + 20, size.height() + 15);
}

std::optional<TWindowJump> CrosshairWindowJump(const QRect& window, int placement, QPoint start, QPoint pointer,
                                               const std::function<QRect(QPoint)>& place) {
    if (!window.contains(pointer)) return std::nullopt;
    const QPoint anchor = start == UnsetPoint ? pointer : start;
    TWindowJump jump;
    jump.Placement = placement == TCrosshair::RightBelow ? TCrosshair::LeftAbove : TCrosshair::RightBelow;
    jump.Position = CrosshairWindowPosition(jump.Placement, anchor, window.size());
    // If the window would still cover the pointer on the other side, it moves right by its full
    // width.
    if (place(jump.Position).contains(pointer)) jump.Position.rx() += window.width();
    return jump;
}
