/*
 * Builds the texts beside the heart-rate pies and the two hints that explain formulas and zones.
 * The reference slot gets a list of lines that each carry their own colour, while the comparison
 * slots get a compact block in two columns whose colours are written into the text as markup. Both
 * take zones computed beforehand and only format them, so the caller must pass the calculation
 * type and the date those zones were computed with. The hints are fixed texts that do not depend
 * on a rider.
 */
#include "app/slots/HRZoneTexts.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/common/DisplayText.h"
#include "app/slots/HRZoneDistribution.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A number right-aligned in three characters.
QString Wide3(int64_t Value) { return QStringLiteral("%1").arg(Value, 3); }

// "low-high" of a zone, each 3 wide; from GA1 on the lower limit is shown
// one higher, because a limit shared with the zone below belongs to that.
QString Limits(const THRRange& Range, bool SharedLow) {
    // A range of 120 to 140 reads "121-140" when its lower limit is shared, which matches the zone
    // ZoneIn gives to 120. The sum is formed in 64 bits so that adding one cannot overflow an int.
    return Wide3(int64_t{Range.Low} + (SharedLow ? 1 : 0)) + QLatin1Char('-') + Wide3(Range.High);
}

// Whole years, the fraction cut off: 39.9 gives 39. An age that is not finite is shown as 0, and
// the cap keeps the conversion to an integer defined for huge values.
int64_t Age(const TRiderOptions& Rider, TDateTime Now) {
    const double years = HRZoneAge(Rider.BirthDate, Now);
    return std::isfinite(years) ? static_cast<int64_t>(std::min(years, 1e15)) : 0;
}

QString RiderName(const TBikerInfo& Biker) { return TourText(Biker.LastName) + QLatin1Char(' ') + TourText(Biker.FirstName); }

}  // namespace

// The order is blue, green, red, the reverse of the usual notation: the GA1 colour (0x02, 0x82,
// 0x68) becomes "00688202". Each channel is padded to two digits, because a shorter one would move
// the digits that follow.
QString MarkupColourCode(const QColor& Colour) {
    return QStringLiteral("00%1%2%3")
        .arg(Colour.blue(), 2, 16, QLatin1Char('0'))
        .arg(Colour.green(), 2, 16, QLatin1Char('0'))
        .arg(Colour.red(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// The lines are the name, the basis of the calculation, a heading and one line for each zone. The
// basis follows the formula: age and sex for type 1, otherwise maximum and resting pulse.
std::vector<TZoneInfoText> RefZoneInfo(const TBikerInfo& Biker, const TRiderOptions& Rider, uint8_t CalcType,
                                       const THRZones& Zones, TDateTime Now) {
    const QColor black(Qt::black);
    std::vector<TZoneInfoText> lines;
    lines.push_back({QStringLiteral("~TTahoma;~Z07") + RiderName(Biker), black, fsBold | fsUnderline});
    if (CalcType == 1)
        lines.push_back({QString::number(Age(Rider, Now)) + QStringLiteral(" Jahre, ") + kCrLf +
                             (Rider.Sex == 0 ? QStringLiteral("männlich") : QStringLiteral("weiblich")),
                         black});
    else
        lines.push_back({QStringLiteral("Max-HF:   ") + Wide3(Rider.MaxPulse) + QStringLiteral(" bpm") + kCrLf +
                             QStringLiteral("Ruhepuls: ") + Wide3(Rider.RestPulse) + QStringLiteral(" bpm"),
                         black});
    lines.push_back({kCrLf + QStringLiteral("Pulsbereiche"), black, fsBold | fsUnderline});
    const auto& kinds = HRZoneKinds();
    const auto ranges = ZoneRanges(Zones);
    // The zone colours, some shifted so that they read well as text.
    const QColor colours[HRZoneCount] = {Lighten(kinds[0].Slice, 10), kinds[1].Slice, Darken(kinds[2].Slice, 30),
                                         kinds[3].Slice, Lighten(kinds[4].Slice, 25)};
    // One index serves names, limits and colours, so the three arrays must stay in zone order. KB
    // has no zone below it and shows its lower limit unchanged.
    for (int z = 0; z < HRZoneCount; ++z)
        lines.push_back({kinds[z].Name + QStringLiteral(":~P0030") + Limits(ranges[z], z > 0) + QStringLiteral(" bpm"),
                         colours[z]});
    return lines;
}

// Two zones share a line here, so a single colour for the line would not do; each zone's part
// begins with its own colour code instead.
std::vector<TZoneInfoText> AddZoneInfo(const TBikerInfo& Biker, const TRiderOptions& Rider, uint8_t CalcType,
                                       const THRZones& Zones, TDateTime Now) {
    const QString basis =
        CalcType == 1 ? QStringLiteral("(") + QString::number(Age(Rider, Now)) + QStringLiteral(" Jahre, ") +
                            (Rider.Sex == 0 ? QStringLiteral("männl.") : QStringLiteral("weibl.")) +
                            QStringLiteral(")")
                      : QStringLiteral("(Max: ") + QString::number(Rider.MaxPulse) + QStringLiteral(" / Min: ") +
                            QString::number(Rider.RestPulse) + QStringLiteral(")");
    const QString first = TourText(Biker.FirstName);
    // The first name is cut to its initial to keep the line short: "Muster" and "Anna" give
    // "Muster A."
    const QString name = TourText(Biker.LastName) + QLatin1Char(' ') + first.left(1) + QLatin1Char('.');
    const auto& kinds = HRZoneKinds();
    const auto ranges = ZoneRanges(Zones);
    // Lighter shades for the dark background of the comparison pies.
    const QColor colours[HRZoneCount] = {Lighten(kinds[0].Slice, 10), Lighten(kinds[1].Slice, 80),
                                         Lighten(kinds[2].Slice, 15), kinds[3].Slice, kinds[4].Slice};
    // Writes an entry of the left column, which holds KB, GA1 and GA2; only KB keeps its lower
    // limit as it is.
    const auto zone = [&](int z) {
        return QStringLiteral("~CF") + MarkupColourCode(colours[z]) + kinds[z].Name + QStringLiteral(":~P0027") +
               Limits(ranges[z], z > 0) + QStringLiteral(" bpm");
    };
    // Writes an entry of the right column. It is used for EB and SB alone, which both have a zone
    // below them, so the lower limit is raised without a test.
    const auto right = [&](int z) {
        return QStringLiteral("~P0089~CF") + MarkupColourCode(colours[z]) + kinds[z].Name + QStringLiteral(": ") +
               Limits(ranges[z], true) + QStringLiteral(" bpm");
    };
    // A default-constructed QColor is invalid, which tells it apart from any real colour, black
    // included.
    const QColor windowText;  // the window text colour
    // The columns are filled downwards: KB stands beside EB, GA1 beside SB, and GA2 alone in the
    // last line.
    return {
        {QStringLiteral("~TTahoma;~Z07~CF") + MarkupColourCode(QColor(0xFF, 0xFB, 0xF0)) + QStringLiteral("~B~U") +
             name + QStringLiteral("~.  ") + basis,
         windowText},
        {zone(0) + right(3), windowText},
        {zone(1) + right(4), windowText},
        {zone(2), windowText},
    };
}

QString CalcTypeHintMarkup() {
    return QStringList{
        QStringLiteral("~Z07~B~CF00B30000Karvonenformel~ "),
        QStringLiteral("~Z07Differenz aus Max-HF und Ruhepuls -> 100 %~ "),
        QString(),
        QStringLiteral("~Z07~B~CF00B30000Altersformel~ "),
        QStringLiteral("~Z07~CF005B00B7männlich:~ ~Z07\"220 bpm minus Alter\" -> 100 %"),
        QStringLiteral("~Z07~CF005B00B7weiblich:~ ~Z07\"226 bpm minus Alter\" -> 100 %"),
    }.join(kCrLf);
}

// The percentages are fixed text and not taken from a rider's computed zones. Both arrays are read
// with the index of HRZoneKinds, so a change to the order or number of zones has to be made here
// as well.
QString LegendHintMarkup() {
    const QString shares[HRZoneCount] = {QStringLiteral("50% -  60%"), QStringLiteral("60% -  75%"),
                                         QStringLiteral("75% -  80%"), QStringLiteral("80% -  90%"),
                                         QStringLiteral("90% - 100%")};
    const QString names[HRZoneCount] = {QStringLiteral("(Gesundheitszone)"), QStringLiteral("(Fettverbrennungszone)"),
                                        QStringLiteral("(aerobe Zone)"), QStringLiteral("(an. Schwellenzone)"),
                                        QStringLiteral("(Warnzone)")};
    QStringList lines{QStringLiteral("~Z07~B~CF00B30000Pulsbereiche~ ")};
    for (int z = 0; z < HRZoneCount; ++z)
        lines << shares[z] + QStringLiteral("~P0060~B") + HRZoneKinds()[static_cast<size_t>(z)].Name +
                     QStringLiteral("~. ~P0090") + names[z];
    return lines.join(kCrLf);
}
