#pragma once
// The three distribution windows (cadence, speed, temperature) share one
// design; this table holds what differs between them: the quantity of a data
// set and its bins, the way the distribution is drawn, the texts, the
// configuration section and the place on the screen.
#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <optional>

#include "data/ConvConstTypes.h"

enum class TDistKind { Cadence, Speed, Temp };

// How a slot's distribution is drawn.
enum class TDistShape { Bars, Squares, Triangles };

// Where a window goes when it opens.
enum class TDistPlace {
    BottomLeft,   // left screen edge, 10 px above the bottom
    LeftCentre,   // left screen edge, vertically centred
    RightCentre,  // right screen edge, vertically centred
};

struct TDistributionTraits {
    TDistKind Kind = TDistKind::Cadence;
    QString ClassName;       // "TfrmCadence"
    QString OpenHandler;     // the main window's action handler, for the error report
    QString Caption;
    QString IniSection;
    QString Unit;            // "rpm", "km/h", "°C"
    int BinsPerUnit = 1;     // 1: 1-rpm bins; 10: 0.1-km/h or 0.1-°C bins
    bool ValueIsBounded = false;  // the bins follow the highest value (speed, temperature)
    TDistShape Shape = TDistShape::Bars;
    bool OnlyPositivePoints = false;  // a point only for a value > 0
    bool LineHiddenIn3D = false;
    int PreferredFirstPoint = 0;      // the preferred value is searched from this point on
    QString PreferredText;   // before the value
    QString PreferredUnit;   // after the value, with its blank
    int ValueDecimals = 0;   // of a bin's value (x) in titles and cursor texts
    QString EmptyTitle;      // the title before any data
    QString NoDataHint;      // the chart's hint when the first point is 100 %
    QString DistAxisTitle;
    QString ProgressionAxisTitle;
    int ProgressionDecimals = 0;  // of y in the progression cursor text
    TDistPlace Place = TDistPlace::BottomLeft;
    int OpenWidth = 500;
};

const TDistributionTraits& DistributionTraits(TDistKind Kind);

inline const QString DistFrequencyAxisTitle = QStringLiteral("Häufigkeit [%]");
inline const QString ProgressionKmAxisTitle = QStringLiteral("Weg [km]");
inline const QString ProgressionKmFormat = QStringLiteral("#,##0.##");
inline const QString DistCursorNone = QStringLiteral("X:-- Y:--");

// Sizes of the three windows.
constexpr int DistMinWidth = 500, DistMaxWidth = 1000;
constexpr int DistMinHeight = 200, DistMaxHeight = 475;

// The value a data set contributes, or nullopt when it has none (a
// temperature that is not valid, a value that is no number: it would round
// to bin 0).
inline std::optional<double> DistributionValue(TDistKind Kind, const THacSet& Set) {
    double v = Set.dCadence;
    if (Kind == TDistKind::Speed) v = Set.dSpeed;
    if (Kind == TDistKind::Temp) {
        if (!Set.TempValid) return std::nullopt;
        v = Set.dTemperature;
    }
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}
// The bin of a value (not yet checked against the number of bins): cadence
// the value rounded, speed and temperature ten times the value rounded to
// one decimal. Halves go to the even neighbour.
int64_t DistributionBin(TDistKind Kind, double Value);
// x of a bin: the bin itself (rpm) or a tenth of it.
double BinValue(TDistKind Kind, int Bin);
// y of the progression page for a data set.
double ProgressionValue(TDistKind Kind, const THacSet& Set);

// Texts of the window.
QString PreferredTitle(const TDistributionTraits& Traits, double X, const QLocale& Locale = QLocale());
QString DistCursorText(const TDistributionTraits& Traits, double X, double Y, const QLocale& Locale = QLocale());
QString ProgressionCursorText(const TDistributionTraits& Traits, double Km, double Y,
                              const QLocale& Locale = QLocale());
