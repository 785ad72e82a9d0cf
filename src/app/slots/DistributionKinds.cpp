/*
 * Holds what differs between cadence, speed and temperature: one table of texts and switches per
 * kind, and the conversions between a value, its bin and the displayed text. DistributionTraits
 * hands out the table, and counting and display code asks it instead of testing the kind.
 * DistributionBin and BinValue are counterparts and have to change together, otherwise counts
 * would appear at the wrong place on the axis.
 */
#include "app/slots/DistributionKinds.h"

#include <algorithm>

#include "app/common/DisplayText.h"
#include "data/Numbers.h"

namespace {

// Fields not set here keep their defaults from the struct, which also holds for the other two
// kinds.
TDistributionTraits MakeCadence() {
    TDistributionTraits t;
    t.Kind = TDistKind::Cadence;
    t.ClassName = QStringLiteral("TfrmCadence");
    t.OpenHandler = QStringLiteral("actCadenceExecute");
    t.Caption = QStringLiteral("Cadence");
    t.IniSection = QStringLiteral("CADENCE");
    t.Unit = QStringLiteral("rpm");
    // DistributionBin and BinValue carry the same factor in their own code and don't read this
    // field, so a change here alone doesn't move any bin.
    t.BinsPerUnit = 1;
    t.Shape = TDistShape::Bars;
    // The lowest cadences are mostly rolling without pedalling.
    t.PreferredFirstPoint = 5;
    t.PreferredText = QStringLiteral("bevorzugte Trittfrequenz: ");
    // The leading space belongs to the text because PreferredTitle joins the parts directly. Unit
    // has none, and the cursor texts add the space themselves.
    t.PreferredUnit = QStringLiteral(" rpm");
    t.ValueDecimals = 0;
    t.EmptyTitle = QStringLiteral("Bevorzugt: --- rpm");
    t.NoDataHint = QStringLiteral("Cadencewerte vorhanden? Trittfrequenz aufgezeichnet?");
    t.DistAxisTitle = QStringLiteral("Cadence [rpm]");
    t.ProgressionAxisTitle = QStringLiteral("Trittfrequenz [rpm]");
    t.ProgressionDecimals = 0;
    t.Place = TDistPlace::BottomLeft;
    t.OpenWidth = 1000;
    return t;
}

TDistributionTraits MakeSpeed() {
    TDistributionTraits t;
    t.Kind = TDistKind::Speed;
    t.ClassName = QStringLiteral("TfrmSpeed");
    t.OpenHandler = QStringLiteral("actSpeedExecute");
    t.Caption = QStringLiteral("Geschwindigkeitsverteilung");
    t.IniSection = QStringLiteral("SPEED");
    t.Unit = QStringLiteral("km/h");
    t.BinsPerUnit = 10;
    // Makes ComputeDistributions look for the highest value first and size the bins and the bottom
    // axis by it.
    t.ValueIsBounded = true;
    t.Shape = TDistShape::Squares;
    // Empty bins get no point, so a position in the point list is no longer the bin number; X has
    // to be used to identify a bin.
    t.OnlyPositivePoints = true;
    t.LineHiddenIn3D = true;
    t.PreferredText = QStringLiteral("bevorzugte Geschwindigkeit: ");
    t.PreferredUnit = QStringLiteral(" km/h");
    t.ValueDecimals = 1;
    t.EmptyTitle = QStringLiteral("Bevorzugt: --- km/h");
    t.NoDataHint = QStringLiteral("Speedwerte vorhanden? Tourdaten aufgezeichnet?");
    t.DistAxisTitle = QStringLiteral("Geschwindigkeit [km/h]");
    t.ProgressionAxisTitle = QStringLiteral("Geschwindigkeit [km/H]");
    t.ProgressionDecimals = 1;
    t.Place = TDistPlace::LeftCentre;
    t.OpenWidth = 500;
    return t;
}

TDistributionTraits MakeTemp() {
    TDistributionTraits t;
    t.Kind = TDistKind::Temp;
    t.ClassName = QStringLiteral("TfrmTemp");
    t.OpenHandler = QStringLiteral("actTempExecute");
    t.Caption = QStringLiteral("Temperatur");
    t.IniSection = QStringLiteral("TEMPERATURE");
    t.Unit = QStringLiteral("°C");
    t.BinsPerUnit = 10;
    t.ValueIsBounded = true;
    t.Shape = TDistShape::Triangles;
    t.OnlyPositivePoints = true;
    t.PreferredText = QStringLiteral("größtenteils ");
    t.PreferredUnit = QStringLiteral(" °C");
    // Used for the distribution's values in title and cursor text; ProgressionDecimals applies to
    // the progression's cursor text.
    t.ValueDecimals = 1;
    t.EmptyTitle = QStringLiteral("am häufigsten: --,- °C");
    t.NoDataHint = QStringLiteral("Temperaturwerte vorhanden? Tourdaten aufgezeichnet?");
    t.DistAxisTitle = QStringLiteral("Temperatur");
    t.ProgressionAxisTitle = QStringLiteral("Temperatur [°C]");
    t.ProgressionDecimals = 1;
    t.Place = TDistPlace::RightCentre;
    t.OpenWidth = 500;
    return t;
}

}  // namespace

// The three tables are built once on the first call and live until the program ends, so callers
// may keep the reference. Any kind other than speed and temperature gets the cadence table.
const TDistributionTraits& DistributionTraits(TDistKind Kind) {
    static const TDistributionTraits cadence = MakeCadence(), speed = MakeSpeed(), temp = MakeTemp();
    switch (Kind) {
        case TDistKind::Speed: return speed;
        case TDistKind::Temp: return temp;
        case TDistKind::Cadence: break;
    }
    return cadence;
}

// Halves go to the even neighbour: a cadence of 84.5 falls into bin 84 and 85.5 into bin 86. A
// speed of 23.46 becomes 234.6 and falls into bin 235. The result isn't limited, so the caller has
// to check it against its bin count.
int64_t DistributionBin(TDistKind Kind, double Value) {
    // Ten times the value rounded to one decimal is the value's tenths rounded.
    return RoundHalfEvenInt(Kind == TDistKind::Cadence ? Value : Value * 10);
}

// Dividing by 10.0 rather than 10 keeps the tenths: bin 235 is 23.5.
double BinValue(TDistKind Kind, int Bin) { return Kind == TDistKind::Cadence ? Bin : Bin / 10.0; }

double ProgressionValue(TDistKind Kind, const THacSet& Set) {
    switch (Kind) {
        case TDistKind::Speed: return Set.dSpeed;
        case TDistKind::Temp: return Set.dTemperature;
        case TDistKind::Cadence: break;
    }
    // Negative cadences are drawn as 0. The order of the arguments matters for NaN, which also
    // becomes 0 because the comparison with it fails and the first argument is returned.
    return std::max(0.0, Set.dCadence);
}

// For cadence and X = 85 this gives "bevorzugte Trittfrequenz: 85 rpm".
QString PreferredTitle(const TDistributionTraits& Traits, double X, const QLocale& Locale) {
    return Traits.PreferredText + FixedText(X, Traits.ValueDecimals, Locale) + Traits.PreferredUnit;
}

// X is the bin's value in the kind's unit and Y a share in percent, always with one decimal.
QString DistCursorText(const TDistributionTraits& Traits, double X, double Y, const QLocale& Locale) {
    return QStringLiteral("X: ") + FixedText(X, Traits.ValueDecimals, Locale) + QLatin1Char(' ') + Traits.Unit +
           QStringLiteral("     Y: ") + FixedText(Y, 1, Locale) + QStringLiteral(" %");
}

// Here the axes change roles: X is a distance with two decimals, and the kind's unit goes with Y.
QString ProgressionCursorText(const TDistributionTraits& Traits, double Km, double Y, const QLocale& Locale) {
    return QStringLiteral("X: ") + FixedText(Km, 2, Locale) + QStringLiteral(" km     Y: ") +
           FixedText(Y, Traits.ProgressionDecimals, Locale) + QLatin1Char(' ') + Traits.Unit;
}
