#pragma once
// How the time of a tour's visible range divides among the five heart-rate
// zones KB, GA1, GA2, EB and SB: the zone of one heart rate, the counts of a
// slot's data sets and the pie slices that show them.
#include <QColor>
#include <QLocale>
#include <QString>
#include <array>
#include <vector>

#include "app/charts/SeriesBuilders.h"
#include "app/settings/Options.h"
#include "data/ConvConstTypes.h"

constexpr int HRZoneCount = 5;

struct THRZoneKind {
    QString Name;     // "KB", "GA1", ...
    QString Legend;   // the legend line
    QColor Slice;     // colour of its pie slice
    int HighlightLighten = 0;  // how much a highlighted slice is lightened
};
// KB, GA1, GA2, EB, SB.
const std::array<THRZoneKind, HRZoneCount>& HRZoneKinds();

// Each of red, green and blue raised (lowered) by N, within 0..255.
QColor Lighten(const QColor& Colour, int N);
QColor Darken(const QColor& Colour, int N);

// The zones of a rider by the formula CalcType (0 pulse formula, 1 age
// formula); errors of the calculation give the default zones.
THRZones RiderHRZones(const TRiderOptions& Rider, uint8_t CalcType, TDateTime Now);

// The zones as an array, KB first.
std::array<THRRange, HRZoneCount> ZoneRanges(const THRZones& Zones);

// Zone 0..4 of a heart rate, -1 for none. The ranges are tried from KB to
// EB, so a limit shared by two zones belongs to the lower one; from SB's
// lower limit on every heart rate is SB. Heart rates and limits are bytes:
// a heart rate above 255 counts as 255, and a limit outside 0..255 raises
// ERovanta(RangeErrorText).
int HRZoneOf(int HeartRate, const THRZones& Zones);

struct TPieSlice {
    int Zone = 0;
    double Value = 0;  // share of the counted data sets in %
    QString Label;
    QColor Colour;
};

struct THRZoneDistribution {
    std::array<int, HRZoneCount> Counts{};
    int Counted = 0;  // data sets with a valid heart rate in a zone
    int Missing = 0;  // every other data set
    // One slice per zone with data sets, in zone order.
    std::vector<TPieSlice> Slices;
    // The chart's hint: the question about the chest strap when the pie has
    // no slice or one of 100 %, else empty.
    QString Hint;
    // The chart's (hidden) title: "Missing: " + Missing.
    QString Title;
};

// The chart's hint before the first computation.
inline const QString HRPieHint = QStringLiteral("Pulsverteilung");
inline const QString HRPieNoZonesHint =
    QStringLiteral("Pulswerte vorhanden? Sendegurt benutzt?\r\nALLE Pulswerte kleiner 50% der max. HF?");

// The mark of a slice: its label and its share in the format "##0.# %".
QString PieMarkText(const TPieSlice& Slice, const QLocale& Locale = QLocale());

// Counts every data set of Visible: a valid heart rate with a zone counts
// for that zone, every other data set as missing. Raises HRZoneOf's error.
THRZoneDistribution CountHRZones(const THacBase& Visible, const THRZones& Zones);
