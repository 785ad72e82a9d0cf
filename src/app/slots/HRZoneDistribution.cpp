/*
 * Sorts the heart rates of a slot's data sets into five zones and turns the counts into pie
 * slices. A zone is known by its index throughout: the table of kinds, the array of ranges and the
 * counts all run from KB to SB and must keep the same order. CountHRZones checks the limits once
 * and then classifies each data set, while HRZoneOf does both for a single value.
 */
#include "app/slots/HRZoneDistribution.h"

#include <algorithm>

#include "app/common/DisplayText.h"
#include "data/RovantaError.h"

// The table is built at the first call, so other static objects may use it whatever the order of
// their initialisation.
const std::array<THRZoneKind, HRZoneCount>& HRZoneKinds() {
    static const std::array<THRZoneKind, HRZoneCount> kinds{{
        {QStringLiteral("KB"), QStringLiteral("KB:       Kompensationsbereich"), QColor(0x04, 0x04, 0xFF), 150},
        {QStringLiteral("GA1"), QStringLiteral("GA1:     Grundlagenbereich 1"), QColor(0x02, 0x82, 0x68), 70},
        {QStringLiteral("GA2"), QStringLiteral("GA2:     Grundlagenbereich 2 (aerob)"), QColor(0x00, 0xCC, 0x00), 80},
        {QStringLiteral("EB"), QStringLiteral("EB:       Entwicklungsbereich"), QColor(0xF4, 0xC8, 0x17), 100},
        {QStringLiteral("SB"), QStringLiteral("SB:       Spitzenbereich"), QColor(0xFF, 0x00, 0x00), 150},
    }};
    return kinds;
}

namespace {

// Each channel stops at its end of the range: (4, 4, 255) raised by 150 becomes (154, 154, 255). A
// channel that was cut off does not return to its old value when shifted back.
QColor Shifted(const QColor& c, int n) {
    const auto part = [n](int v) { return std::clamp(v + n, 0, 255); };
    return QColor(part(c.red()), part(c.green()), part(c.blue()));
}

}  // namespace

QColor Lighten(const QColor& Colour, int N) { return Shifted(Colour, N); }
QColor Darken(const QColor& Colour, int N) { return Shifted(Colour, -N); }

THRZones RiderHRZones(const TRiderOptions& Rider, uint8_t CalcType, TDateTime Now) {
    return ComputeHRZones(Rider.MaxPulse, Rider.RestPulse, CalcType, Rider.Sex, Rider.BirthDate, Now);
}

std::array<THRRange, HRZoneCount> ZoneRanges(const THRZones& Zones) {
    return {Zones.KB, Zones.GA1, Zones.GA2, Zones.EB, Zones.SB};
}

namespace {

using TRanges = std::array<THRRange, HRZoneCount>;

// The zones are tested as sets of bytes: a limit beyond a byte is a range error.
void CheckLimits(const TRanges& Ranges) {
    for (const THRRange& r : Ranges)
        if (r.Low < 0 || r.Low > 255 || r.High < 0 || r.High > 255) throw ERovanta(RangeErrorText.toStdString());
}

// Expects limits that CheckLimits has passed. With GA1 at 120 to 140 and GA2 at 140 to 150, a rate
// of 140 is GA1. A rate below KB, or in a gap below SB, has no zone; SB's upper limit is not
// tested.
int ZoneIn(int HeartRate, const TRanges& Ranges) {
    if (HeartRate < 0) return -1;
    const int h = std::min(HeartRate, 255);
    for (int z = 0; z < HRZoneCount - 1; ++z)
        if (h >= Ranges[z].Low && h <= Ranges[z].High) return z;
    return h >= Ranges[HRZoneCount - 1].Low ? HRZoneCount - 1 : -1;
}

}  // namespace

int HRZoneOf(int HeartRate, const THRZones& Zones) {
    const TRanges ranges = ZoneRanges(Zones);
    CheckLimits(ranges);
    return ZoneIn(HeartRate, ranges);
}

QString PieMarkText(const TPieSlice& Slice, const QLocale& Locale) {
    return Slice.Label + QLatin1Char(' ') + FormatFloat(QStringLiteral("##0.# %"), Slice.Value, Locale);
}

THRZoneDistribution CountHRZones(const THacBase& Visible, const THRZones& Zones) {
    THRZoneDistribution d;
    const TRanges ranges = ZoneRanges(Zones);
    // Done before the loop, so a bad limit raises its error even when there are no data sets.
    CheckLimits(ranges);
    for (const THacSet& s : Visible) {
        const int zone = s.HRValid ? ZoneIn(s.HeartRate, ranges) : -1;
        if (zone < 0) {
            ++d.Missing;
            continue;
        }
        ++d.Counts[static_cast<size_t>(zone)];
        ++d.Counted;
    }
    if (d.Counted > 0)
        for (int z = 0; z < HRZoneCount; ++z) {
            // The share refers to the counted data sets alone: 30 of 120 counted give 25 %,
            // however many are missing. Empty zones get no slice, so a slice's position is not its
            // zone number and Zone has to be stored with it.
            const int n = d.Counts[static_cast<size_t>(z)];
            if (n == 0) continue;
            const THRZoneKind& kind = HRZoneKinds()[static_cast<size_t>(z)];
            d.Slices.push_back({z, static_cast<double>(n) / d.Counted * 100, kind.Name, kind.Slice});
        }
    // The exact comparison works because a zone holding every counted data set divides a number by
    // itself, which gives exactly 1. The test for no slices must come first, as front() needs an
    // element.
    d.Hint = d.Slices.empty() || d.Slices.front().Value == 100 ? HRPieNoZonesHint : QString();
    d.Title = QStringLiteral("Missing: %1").arg(d.Missing);
    return d;
}
