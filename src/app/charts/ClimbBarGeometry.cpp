/*
 * Works out the geometry, colours and texts for marking climbs, without drawing anything.
 * LayoutClimbLabel places icon, label and dotted line in a band, given a label width and line
 * height measured by the caller. DetailBand cuts a climb into steps, takes the slopes of each and
 * colours it through SlopeColours. SlopeGradientStops expands such a colour pair into stops, which
 * GradientRows can turn into one colour per pixel row.
 */
#include "app/charts/ClimbBarGeometry.h"

#include <algorithm>
#include <cmath>

#include "app/common/DisplayText.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"

namespace {

// Space around the label: the halo reaches 6, the framed box 2 pixels
// beyond half the label width; both start 1 pixel above the first line and
// end 2 below the last.
constexpr int HaloMargin = 6;
constexpr int BoxMargin = 2;
constexpr int BoxAbove = 1;
constexpr int BoxBelow = 2;
constexpr int MaxLabelLines = 3;

int Channel(int from, int to, double t) { return static_cast<int>(std::lround(from + t * (to - from))); }

}  // namespace

QStringList ClimbLabelLines(const TClimb& c, const QLocale& locale) {
    return {FixedText(c.EndX, 2, locale) + QStringLiteral(" km"),
            QStringLiteral("dY:") + FixedText(c.HeightGain, 0, locale) + QStringLiteral(" hm"),
            QStringLiteral("dX:") + FixedText(c.Length(), 2, locale) + QStringLiteral(" km")};
}

TLabelRange LabelHitRange(int endPixel, int labelWidth) {
    // One pixel is added on both sides: a label 80 wide at pixel 200 is hit from 159 to 241.
    return {endPixel - labelWidth / 2 - 1, endPixel + labelWidth / 2 + 1};
}

TClimbLabelLayout LayoutClimbLabel(int endPixel, int labelWidth, int lineHeight, const QRect& band,
                                   const std::optional<QRect>& reference) {
    using namespace climbbar;
    TClimbLabelLayout l;
    l.Icon = QRect(endPixel - IconSize / 2, band.top(), IconSize, IconSize);
    const int iconBottom = l.Icon.top() + IconSize;  // first row below the icon

    // Bottom of the last line: the band's bottom, or above a title in the way.
    int bottom = band.top() + band.height() - BoxBelow;
    const int haloLeft = endPixel - labelWidth / 2 - HaloMargin;
    const int haloRight = endPixel + labelWidth / 2 + HaloMargin;
    // The title matters only if it overlaps the halo sideways and starts above the halo's lower
    // edge. With a band from 0 and 60 high, bottom is 58; a title starting at 40 moves it up to
    // 38, so the halo's last row is 39, just above the title.
    if (reference && reference->left() <= haloRight && reference->right() >= haloLeft &&
        reference->top() < bottom + BoxBelow)
        bottom = std::min(bottom, reference->top() - BoxBelow);

    // A further line is accepted only while the gap between the icon and the row above the text
    // stays at least MinIconGap. In a low band this can end with no lines at all.
    while (l.LinesShown < MaxLabelLines &&
           bottom - (l.LinesShown + 1) * lineHeight - BoxAbove - iconBottom >= MinIconGap)
        ++l.LinesShown;

    const int top = bottom - l.LinesShown * lineHeight;
    l.Text = QRect(endPixel - labelWidth / 2, top, labelWidth, l.LinesShown * lineHeight);
    // QRect includes both corner points, hence the - 1: the text ends at row bottom - 1 and the
    // halo covers the BoxBelow rows after it.
    l.Halo = QRect(QPoint(haloLeft, top - BoxAbove), QPoint(haloRight, bottom + BoxBelow - 1));
    l.Box = QRect(QPoint(endPixel - labelWidth / 2 - BoxMargin, top - BoxAbove),
                  QPoint(endPixel + labelWidth / 2 + BoxMargin, bottom + BoxBelow - 1));
    l.DotFrom = QPoint(endPixel, iconBottom);
    // The dots stop one pixel above the halo and box, or run down to the bottom when no line fits.
    l.DotTo = QPoint(endPixel, l.LinesShown > 0 ? top - BoxAbove - 1 : bottom);
    return l;
}

TSlopeColours SlopeColours(double maxSlope) {
    // Comparing whole tenths makes the class agree with a slope rounded to one decimal: 4.04
    // becomes 40 and stays in the first class, 4.06 becomes 41 and falls in the second. A value
    // that is not finite counts as 0.
    const int64_t tenths = IsFiniteNumber(maxSlope) ? RoundHalfEvenInt(maxSlope / 0.1) : 0;
    if (tenths <= 40) return {QColor(0x00, 0x80, 0x00), QColor(0x00, 0xB3, 0x00)};
    if (tenths <= 70) return {QColor(0x00, 0xA4, 0x00), QColor(0xFE, 0xED, 0x21)};
    if (tenths <= 100) return {QColor(0xDB, 0xFA, 0x01), QColor(0xFE, 0xC7, 0x21)};
    if (tenths <= 130) return {QColor(0xF7, 0xF1, 0x28), QColor(0xFB, 0x6A, 0x24)};
    if (tenths <= 160) return {QColor(0xFF, 0x80, 0x00), QColor(0xFB, 0x43, 0x15)};
    if (tenths <= 180) return {QColor(0xFC, 0x5F, 0x12), QColor(0xD7, 0x00, 0x00)};
    return {QColor(0xFF, 0x00, 0x00), QColor(0x9F, 0x00, 0x00)};
}

std::optional<double> DetailStepKm(double length) {
    // Written as a negation so that NaN is refused too, since every comparison with NaN is false.
    if (!(length >= 0.1)) return std::nullopt;
    // The upper limits are inclusive: 1.5 km still gets 0.1 km steps, 15 of them, while anything
    // longer gets 0.25.
    if (length <= 1.5) return 0.1;
    if (length <= 5) return 0.25;
    if (length <= 10) return 0.5;
    return 1.0;
}

std::optional<TDetailBand> DetailBand(const TClimb& c, const QLocale& locale) {
    const std::optional<double> step = DetailStepKm(c.Length());
    if (!step) return std::nullopt;
    TDetailBand band;
    band.StepKm = *step;
    // Boundaries are labelled in metres for the short steps, in km for 1 km.
    const int unit = *step == 1.0 ? 1 : static_cast<int>(std::lround(*step * 1000));
    // The exact comparison with 1.0 works because DetailStepKm returns literals. A step of 0.25
    // gives unit 250 and the name "250 m".
    band.StepName = *step == 1.0 ? QStringLiteral("1 km") : QString::number(unit) + QStringLiteral(" m");
    band.StartText = FixedText(c.StartX, 2, locale) + QStringLiteral(" km, ") + FixedText(c.StartY, 0, locale) +
                     QStringLiteral(" hm");

    // A tiny tolerance keeps a climb of whole steps from getting an empty
    // last step through rounding of the km values.
    const double length = c.Length();
    const int steps = static_cast<int>(std::ceil(length / *step - 1e-9));
    for (int k = 0; k < steps; ++k) {
        TDetailStep s;
        s.FromKm = c.StartX + k * *step;
        // The last step is cut at the end of the climb: a length of 1.23 with step 0.1 gives 13
        // steps, the last about 0.03 km long.
        s.ToKm = std::min(c.StartX + (k + 1) * *step, c.EndX);
        s.MaxSlope = MaxSlope(c.SlopeSeries, s.FromKm, s.ToKm);
        s.AverageSlope = AverageSlope(c.SlopeSeries, s.FromKm, s.ToKm);
        s.Colours = SlopeColours(s.MaxSlope);
        s.AverageText = FixedText(s.AverageSlope, 1, locale) + QStringLiteral("%");
        band.Steps.push_back(s);
    }
    // Only whole steps get a closing boundary: 1.23 km gives labels 0 to 1200. The tolerance is
    // needed because 0.3 / 0.1 is slightly below 3 in floating point and would lose its last
    // label. Labels count from the start of the climb, while positions are km of the tour.
    const int fullSteps = static_cast<int>(std::floor(length / *step + 1e-9));
    for (int k = 0; k <= fullSteps; ++k)
        band.Boundaries.push_back({c.StartX + k * *step, QString::number(k * unit)});
    return band;
}

std::vector<QColor> GradientRows(const std::vector<QColor>& stops, int height) {
    // Checked before the height, so too few stops throw even when no rows are wanted.
    if (stops.size() < 2) throw ERovanta("At least array with 2 TColor-elements required");
    std::vector<QColor> rows;
    if (height <= 0) return rows;
    rows.reserve(static_cast<size_t>(height));
    const int parts = static_cast<int>(stops.size()) - 1;
    const double part = static_cast<double>(height) / parts;
    for (int y = 0; y < height; ++y) {
        // The limit keeps k + 1 a valid stop index should rounding push the last row beyond the
        // last part.
        const int k = std::min(static_cast<int>(y / part), parts - 1);
        // Within its part a row runs from one stop (t = 0) to the next (t = 1).
        const double span = std::max(1.0, part - 1);
        // With 40 rows and five stops a part has 10 rows: row 9 reaches t = 1 and row 10 starts
        // the next part at 0. Parts need not be whole: with 10 rows a part is 2.5 and row 2 gives
        // 2 / 1.5, which the clamp cuts to 1. The minimum span of 1 avoids dividing by zero for
        // parts one row high.
        const double t = std::clamp((y - k * part) / span, 0.0, 1.0);
        const QColor& a = stops[static_cast<size_t>(k)];
        const QColor& b = stops[static_cast<size_t>(k + 1)];
        rows.emplace_back(Channel(a.red(), b.red(), t), Channel(a.green(), b.green(), t),
                          Channel(a.blue(), b.blue(), t));
    }
    return rows;
}

std::vector<QColor> SlopeGradientStops(const TSlopeColours& c) {
    // The stops are symmetric, so B lies in the middle and both edges fade into the halo colour.
    return {climbbar::Halo, c.A, c.B, c.A, climbbar::Halo};
}
