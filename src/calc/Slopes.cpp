// The altitude profile: correction of high altitudes, net climbing and slopes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"
#include "data/SampleInterval.h"

namespace {

// The formulas are evaluated in extended precision and stored as double, so
// that 14 m over 200 m is exactly 7 % and not one unit above.
using Extended = long double;

// The barometric altimeter reads too low up high; the error grows steeply
// with the altitude (1 m at 801 m, 95 m at 3000 m).
double AltitudeCorrection(double altitude) { return CheckedFloat(std::pow(altitude, 3.4444) * 1e-10); }

bool SteepSlope(const THacSet& s) { return s.SlopeValid && std::fabs(s.dSlope) > 7; }

// A stop at distance StopDistance: a steep slope next to it comes from the
// altitude settling while the bike stood, so it and the sets Span around it
// (20 s) are not trusted.
void ClearSteepSlopesAtStop(THacBase& AHacBase, TDistanceScanner& Scanner, double StopDistance, int Span) {
    const int f = Scanner.Find(StopDistance);
    if (f == -1) return;
    const int high = AHacBase.High();
    auto clear = [&](int from, int to) {
        for (int idx = std::max(from, 0); idx <= std::min(to, high); ++idx) AHacBase[idx].SlopeValid = false;
    };
    if (SteepSlope(AHacBase[f])) clear(f - Span, f + Span);
    if (f - 1 >= 0 && SteepSlope(AHacBase[f - 1])) clear(f - 2 * Span, f);
    if (f + 1 <= high && SteepSlope(AHacBase[f + 1])) clear(f, f + 2 * Span);
}

}  // namespace

void CompensateAltitudes(THacBase& AHacBase) {
    if (AHacBase.Length() < 2) throw ERovanta("Too less datasets in: \r\nCompensateAltitudes()");
    try {
        for (THacSet& s : AHacBase) {
            if (s.Altitude > 800) {
                const double corrected = s.Altitude + RoundHalfEven(AltitudeCorrection(s.Altitude));
                if (corrected > INT16_MAX) throw ERovanta(rtl::SRangeError);
                s.Altitude = static_cast<int16_t>(corrected);
            }
            if (s.dMarkerAltitude > 800)
                s.dMarkerAltitude = CheckedFloat(s.dMarkerAltitude + AltitudeCorrection(s.dMarkerAltitude));
        }
    } catch (const std::exception& e) {
        throw ERovanta(std::string("Exception bei Höhenkorrektur:\r\nFehlermeldung: \r\n") + e.what() + "\r\n" +
                       "Funktion: " + "CompensateAltitudes()" + "Info (in Funktion):" + "\r\n" +
                       "HacBase-Length: " + std::to_string(AHacBase.Length()) + "\r\n" + "HacBase-Low: " + "0" +
                       "\r\n" + "HacBase-High: " + std::to_string(AHacBase.High()));
    }
}

void CalculateNetUphillAltDiff(const THacBase& AHacBase, TTourInfo& ATourInfo, uint8_t MinClimb) {
    if (AHacBase.empty() && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\nCalculateNetUphillAltDiff()");
    try {
        const int high = AHacBase.High();
        auto alt = [&](int i) { return static_cast<int>(AHacBase[i].Altitude); };
        int s = -1;  // low point where the current climb candidate started
        double sum = 0;
        for (int i = 1; i <= high; ++i) {
            if (alt(i) > alt(i - 1)) {
                if (s == -1) s = i - 1;
            } else if (s != -1) {
                if (alt(i - 1) - alt(s) > MinClimb) {
                    sum += alt(i - 1) - alt(s);
                    s = -1;
                } else if (alt(s) - alt(i) > MinClimb) {
                    s = i;  // the candidate restarts at the new low
                }
            }
        }
        if (s != -1 && alt(high) - alt(s) > MinClimb) sum += alt(high) - alt(s);
        ATourInfo.dNetUphillAltDiff = sum;
        ATourInfo.dAltPerHour = ATourInfo.NetRideTime == 0
                                    ? 0
                                    : CheckedFloat(static_cast<double>(sum / (Extended{ATourInfo.NetRideTime} * 24)));
    } catch (const std::exception& e) {
        ReraiseIn(e, "CalculateNetUphillAltDiff");
    }
}

void CalculateSlopes(THacBase& AHacBase, TTourInfo& ATourInfo) {
    if (AHacBase.Length() < 2 && ATourInfo.RecMode != RecModeJogging)
        throw ERovanta("Too less datasets in: \r\nCalculateSlopes()");
    try {
        const int high = AHacBase.High();
        // Central difference over 20 s before and after the set (one interval
        // each side at 20 s), moved inside the tour at its ends.
        const int span = IntervalsNearest(20, SampleIntervalOf(ATourInfo));
        for (int i = 1; i < high; ++i) {
            const THacSet& prev = AHacBase[std::max(i - span, 0)];
            const THacSet& next = AHacBase[std::min(i + span, high)];
            THacSet& cur = AHacBase[i];
            const double dD = next.dDistance - prev.dDistance;
            cur.dSlope = dD != 0 ? CheckedFloat(static_cast<double>(Extended(next.Altitude - prev.Altitude) /
                                                                  (Extended{dD} * 1000) * 100))
                                : 0;
            // The altitude changed while the bike did not move: no slope to trust.
            cur.SlopeValid = !(cur.dDistance == prev.dDistance && cur.Altitude != prev.Altitude) &&
                             !(next.dDistance == cur.dDistance && next.Altitude != cur.Altitude);
        }
        if (high > 0) {
            AHacBase[0].dSlope = AHacBase[1].dSlope;
            AHacBase[high].dSlope = AHacBase[high - 1].dSlope;
        }
        TDistanceScanner scanner(AHacBase);
        for (const TPauseInfo& p : ATourInfo.Pauses) ClearSteepSlopesAtStop(AHacBase, scanner, p.dDistance, span);
        for (const TStillStandInfo& s : ATourInfo.StillStands)
            ClearSteepSlopesAtStop(AHacBase, scanner, s.dDistance, span);
    } catch (const std::exception& e) {
        ReraiseIn(e, "CalculateSlopes");
    }
    if (!(ATourInfo.dDistance > 0))
        RaiseInFunction("dDistance is zero, required for calulation of dAveSlope!", "CalculateSlopes");
    try {
        ATourInfo.dAveSlope = CheckedFloat(
            static_cast<double>(ATourInfo.dNetUphillAltDiff / (Extended{ATourInfo.dDistance} * 1000) * 100));
    } catch (const std::exception& e) {
        ReraiseIn(e, "CalculateSlopes");
    }
}
