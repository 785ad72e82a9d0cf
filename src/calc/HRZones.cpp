// The five heart-rate zones of a rider, by the pulse (Karvonen) formula or
// the age formula.
#include <cmath>
#include <cstdint>
#include <optional>

#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"

namespace {

struct TZones {
    THRRange KB, GA1, GA2, EB, SB;
};

// Used for implausible input: a resting pulse not below the maximum, an age
// of 200 years or more, an unusable date.
constexpr TZones kDefaultZones{{0, 141}, {142, 156}, {157, 170}, {171, 180}, {181, 200}};

// Zone limits in twentieths, so that every share of the range is a whole
// number and a bound is exactly a half when it should be one.
constexpr int64_t kTwentieths = 20;

// Six bounds (in twentieths) of the five zones, each to the nearest integer
// with halves to the even one; neighbours share a bound. Every bound lies
// between two 32-bit values, so it fits 32 bits.
TZones ZonesFromBounds(const int64_t (&twentieths)[6]) {
    int32_t b[6];
    for (int i = 0; i < 6; ++i)
        b[i] = static_cast<int32_t>(RoundHalfEven(static_cast<double>(twentieths[i]) / kTwentieths));
    return TZones{{b[0], b[1]}, {b[1], b[2]}, {b[2], b[3]}, {b[3], b[4]}, {b[4], b[5]}};
}

// Karvonen: the range from resting to maximum pulse is 100 %, the zones are
// counted down from the maximum.
std::optional<TZones> PulseFormulaZones(int32_t MaxPulse, int32_t RestPulse) {
    if (RestPulse >= MaxPulse) return std::nullopt;
    const int64_t max = int64_t{MaxPulse} * kTwentieths;
    const int64_t range = int64_t{MaxPulse} - RestPulse;
    // Shares 0.5, 0.4, 0.25, 0.2, 0.1 and 0 of the range below the maximum.
    return ZonesFromBounds({max - range * 10, max - range * 8, max - range * 5, max - range * 4,
                            max - range * 2, max});
}

// Maximum heart rate from the age: 220 minus age for men, 226 for women.
std::optional<TZones> AgeFormulaZones(uint8_t Sex, TDateTime BirthDate, TDateTime Now) {
    const double years = HRZoneAge(BirthDate, Now);
    if (!std::isfinite(years) || years >= 200) return std::nullopt;
    const int64_t age = static_cast<int64_t>(years);
    const int64_t heartRateMax = Sex == 0 ? 220 - age : Sex == 1 ? 226 - age : 0;
    // Shares 0.5, 0.6, 0.75, 0.8, 0.9 and 1 of the maximum.
    return ZonesFromBounds({heartRateMax * 10, heartRateMax * 12, heartRateMax * 15, heartRateMax * 16,
                            heartRateMax * 18, heartRateMax * 20});
}

}  // namespace

double HRZoneAge(TDateTime BirthDate, TDateTime Now) {
    const double days = std::trunc(std::fabs(Now - BirthDate));
    return std::trunc(days / 365.25);
}

void CalcHRZones(int32_t MaxPulse, int32_t RestPulse, uint8_t CalcType, uint8_t Sex, TDateTime BirthDate,
                 THRRange& KB, THRRange& GA1, THRRange& GA2, THRRange& EB, THRRange& SB, TDateTime Now) {
    std::optional<TZones> zones;
    switch (CalcType) {
        case 0: zones = PulseFormulaZones(MaxPulse, RestPulse); break;
        case 1: zones = AgeFormulaZones(Sex, BirthDate, Now); break;
        default: return;  // an unknown formula leaves the zones as they are
    }
    const TZones& z = zones ? *zones : kDefaultZones;
    KB = z.KB;
    GA1 = z.GA1;
    GA2 = z.GA2;
    EB = z.EB;
    SB = z.SB;
}
