/*
 * Turns a pointer position over a chart into the lines of a small window and the place where it
 * stands. The km under the pointer picks the nearest point of each loaded tour's series; the
 * reference point is printed as it is, and the others as differences from it. The chart decides on
 * series, unit, decimals and placeholders. Nothing is stored between calls, so the functions can
 * be called in any order.
 */
#include "app/charts/AddInfoTexts.h"

#include "app/charts/Crosshair.h"
#include "app/charts/NearestPoint.h"
#include "app/common/DisplayText.h"

namespace {

const QColor RiderColours[SlotCount] = {QColor(0x80, 0x80, 0x80), QColor(0xF4, 0xA7, 0x17), QColor(0x00, 0x00, 0xFF)};
const QColor CursorColour{0x80, 0x00, 0x00};

// Null when the series yields no nearest point. The pointer leads into the series' own Points and
// is valid only while these stay unchanged.
const TSeriesPoint* NearestOf(const TChartSeries& s, double x) {
    const int i = NearestPointIndex(s, x);
    return i < 0 ? nullptr : &s.Points[static_cast<size_t>(i)];
}

// The series of a slot in the chart: the profile in ctMain, index = slot in
// the others.
const TChartSeries& SlotSeries(const TChartSet& set, TChartId chart, int slot) {
    return set.Series(chart, chart == ctMain ? sr::ProfileOf(slot) : slot);
}

QString Km(double x) { return FixedText(x, 2) + QStringLiteral(" km"); }

// Decimals of the chart's values and the " unit" that follows them.
int Decimals(TChartId chart) { return chart == ctFitness ? 1 : 0; }
// A chart without a unit gets an empty string, so no stray blank follows the number.
QString UnitSuffix(TChartId chart) {
    const QString unit = ChartUnit(chart);
    return unit.isEmpty() ? QString() : QLatin1Char(' ') + unit;
}

QString ValuePlaceholder(TChartId chart) {
    return chart == ctFitness ? QStringLiteral("---,- @ ---,- km")
                              : QStringLiteral("---") + UnitSuffix(chart) + QStringLiteral(" @ ---,- km");
}
QString DifferencePlaceholder(TChartId chart) {
    return chart == ctFitness ? QStringLiteral("+/- -- @ ---,- km")
                              : QStringLiteral("+/-") + UnitSuffix(chart) + QStringLiteral(" @ ---,- km");
}

}  // namespace

QString AddInfoRiderName(const TBikerInfo& rider) {
    return TourText(rider.LastName) + QLatin1Char(' ') + TourText(rider.FirstName.substr(0, 1)) + QLatin1Char('.');
}

std::vector<TPanelLine> AddInfoLines(const TChartSet& set, const TAddInfoInput& in) {
    const TChartId chart = in.Chart;
    const int dec = Decimals(chart);
    const QString unit = UnitSuffix(chart);
    const double c = in.CursorX;
    std::vector<TPanelLine> lines;

    lines.push_back({in.Riders[SlotRef], RiderColours[SlotRef], fsBold | fsUnderline});
    // Kept beyond its own line: the comparison tours below are measured against this point.
    const TSeriesPoint* ref = NearestOf(SlotSeries(set, chart, SlotRef), c);
    if (ref)
        lines.push_back({FixedText(ref->Y, dec) + unit + QStringLiteral(" @ ") + Km(ref->X), {}, fsBold});
    else
        lines.push_back({ValuePlaceholder(chart), {}, 0});

    const TChartSeries& refSlopeSeries = set.Series(ctMain, sr::SlopeRef);
    const TSeriesPoint* refSlope = chart == ctMain && refSlopeSeries.Active ? NearestOf(refSlopeSeries, c) : nullptr;
    // An inactive slope series gives no line at all, an active one without a point gives the
    // placeholder. refSlope is null in both cases, so Active is tested again.
    if (chart == ctMain && refSlopeSeries.Active) {
        if (refSlope)
            lines.push_back({FixedText(refSlope->Y, 1) + QStringLiteral(" % @ ") + Km(refSlope->X), {}, fsBold});
        else
            lines.push_back({QStringLiteral("--,- % @ ---,- km"), {}, 0});
    }

    for (int slot : {SlotAdd1, SlotAdd2}) {
        if (!SlotLoaded(in.LoadState, slot)) continue;
        lines.push_back({in.Riders[slot], RiderColours[slot], fsUnderline});
        const TSeriesPoint* add = NearestOf(SlotSeries(set, chart, slot), c);
        // A difference needs both points: 250 against 230 gives 20. The km shown is that of the
        // comparison tour's point, which may differ from the reference's.
        if (add && ref)
            lines.push_back({SignedText(add->Y - ref->Y, dec) + unit + QStringLiteral(" @ ") + Km(add->X), {}, 0});
        else
            lines.push_back({DifferencePlaceholder(chart), {}, 0});
        if (chart != ctMain) continue;
        const TChartSeries& slopeSeries = set.Series(ctMain, sr::SlopeOf(slot));
        const TSeriesPoint* slope = slopeSeries.Active ? NearestOf(slopeSeries, c) : nullptr;
        // Unlike the reference's, a missing slope here is left out without a placeholder.
        if (!slope) continue;
        // Slopes of 5.0 and 3.5 give 1.5. Without a reference slope the base is 0 and the tour's
        // own 5.0 is shown.
        const double base = refSlope ? refSlope->Y : 0;
        lines.push_back({SignedText(slope->Y - base, 1) + QStringLiteral(" % @ ") + Km(slope->X), {}, 0});
    }

    lines.push_back({QString(), {}, 0});
    lines.push_back({QStringLiteral("Cursor:"), CursorColour, fsBold});
    lines.push_back({FixedText(in.CursorY, 0) + unit + QStringLiteral(" / ") + Km(c), CursorColour, 0});
    if (chart == ctMain && refSlopeSeries.Active)
        lines.push_back({FixedText(in.CursorSlope, 1) + QStringLiteral(" % / ") + Km(c), CursorColour, 0});
    return lines;
}

QPoint AddInfoPosition(bool atCursor, QPoint pointer, QSize chart, QSize window) {
    // The offset puts the window to the right of and below the pointer, not under it.
    if (atCursor) return pointer + QPoint(10, 12);
    // For a window of 128 x 100 and a distance of 70 the rectangle reaches from -70 to 197 across
    // and to 169 down, both included. A pointer at x = 198 leaves the window on the left.
    const QRect avoid = QRect(QPoint(0, 0), window).adjusted(-AddInfoAvoidance, -AddInfoAvoidance, AddInfoAvoidance,
                                                              AddInfoAvoidance);
    // One pixel stays free at the right edge: in a chart 600 wide, a window of 128 starts at 471.
    if (avoid.contains(pointer)) return {chart.width() - window.width() - 1, 0};
    return {0, 0};
}
