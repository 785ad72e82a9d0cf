#pragma once
// Geometry and colours of the category bar above the profile chart, without
// drawing: the three label lines of a climb, where icon, label, boxes and
// dotted line go, the hit range of the label, and the detail band of a long
// climb (step length, gradient colours by slope, step labels).
#include <QColor>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/charts/Climbs.h"

// Colours of the bar.
namespace climbbar {
inline const QColor LabelText(0xBB, 0x00, 0x42);
inline const QColor Halo(0xFF, 0xFB, 0xF0);        // box behind the label, gradient ends
inline const QColor LabelFill(0xFC, 0xFF, 0xD2);
inline const QColor LabelFrame(0xC0, 0xC0, 0xC0);  // silver
inline const QColor DottedLine(0xFF, 0x00, 0x00);
inline const QColor DetailText(0x01, 0x7C, 0x92);
constexpr int IconSize = 16;
constexpr int MinIconGap = 8;  // pixels that must remain between label and icon
}  // namespace climbbar

// End km, "dY:" height gain, "dX:" length.
QStringList ClimbLabelLines(const TClimb& Climb, const QLocale& Locale = QLocale());

// Pixel range of a label of width LabelWidth centred on EndPixel.
struct TLabelRange {
    int Left = 0, Right = 0;
};
TLabelRange LabelHitRange(int EndPixel, int LabelWidth);

// Where one climb is drawn in the bar (imgMain).
struct TClimbLabelLayout {
    QRect Icon;
    int LinesShown = 0;    // 0 .. 3, the first lines of ClimbLabelLines
    QRect Text;            // the shown lines, LineHeight each
    QRect Halo, Box;       // drawn only when a line is shown
    QPoint DotFrom, DotTo; // the red dotted line
};
// Band: imgMain. The label hangs from the band's bottom, or just above
// Reference (a title in the way) when it would overlap it.
TClimbLabelLayout LayoutClimbLabel(int EndPixel, int LabelWidth, int LineHeight, const QRect& Band,
                                   const std::optional<QRect>& Reference = std::nullopt);

// The detail band of a climb: steps from its start, each a box coloured by
// its steepest point and labelled with its average slope.
struct TSlopeColours {
    QColor A, B;  // gradient Halo, A, B, A, Halo
    bool operator==(const TSlopeColours&) const = default;
};
TSlopeColours SlopeColours(double MaxSlope);  // MaxSlope is taken to 0.1 first

struct TDetailStep {
    double FromKm = 0, ToKm = 0;
    double MaxSlope = 0, AverageSlope = 0;
    TSlopeColours Colours;
    QString AverageText;  // "6,8%"
};
struct TDetailBoundary {
    double Km = 0;
    QString Label;  // distance from the start in the step unit: "0", "250", ...
};
struct TDetailBand {
    double StepKm = 0;
    QString StepName;  // "100 m", "250 m", "500 m", "1 km"
    std::vector<TDetailStep> Steps;
    std::vector<TDetailBoundary> Boundaries;
    QString StartText;  // start km + " km, " + start altitude + " hm"
};
// Step length of a climb of LengthKm; none below 0.1 km.
std::optional<double> DetailStepKm(double LengthKm);
// Nothing for a climb shorter than 0.1 km.
std::optional<TDetailBand> DetailBand(const TClimb& Climb, const QLocale& Locale = QLocale());

// Row colours of a gradient over Height pixel rows through the stops (at
// least two; else ERovanta "At least array with 2 TColor-elements required").
std::vector<QColor> GradientRows(const std::vector<QColor>& Stops, int Height);
// Halo, A, B, A, Halo.
std::vector<QColor> SlopeGradientStops(const TSlopeColours& Colours);
