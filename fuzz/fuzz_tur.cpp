// Fuzzes the TUR reader on in-memory file contents, with and without the
// calculations. Only ERovanta may leave the reader, and whatever was read
// must be finite and no longer than the data allows.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/RovantaError.h"
#include "data/SampleInterval.h"
#include "calc/ExtractTURFile.h"

namespace {

// Aborting instead of using assert keeps the checks active in builds with NDEBUG, and the fuzzer
// records the abort as a crash.
void Require(bool condition) {
    if (!condition) std::abort();
}

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

void Check(const THacBase& h, const TTourInfo& t, const TBikerInfo& b, size_t size) {
    // At most one data set may come from every 20 bytes of input: 100 bytes allow 5, and 19 bytes
    // allow none because the division rounds down.
    Require(static_cast<size_t>(h.Length()) <= size / 20);
    for (const THacSet& s : h)
        Require(Finite({s.dDistance, s.dSpeed, s.dSlope, s.dTemperature, s.dPowerClimb, s.dPowerAir, s.dPowerRoll,
                        s.MarkerTime, s.dMarkerDistance, s.dMarkerAltitude, s.dCadence}));
    Require(Finite({t.StartTime, t.EndTime, t.dDistance, t.dNetUphillAltDiff, t.NetRideTime, t.dAveSpeed, t.dAvePower,
                    t.dAveSlope, t.dAltPerHour, t.dAveTemperature, t.dCED, b.BirthDate}));
    for (const TPauseInfo& p : t.Pauses) Require(Finite({p.dDistance, p.Duration}));
    for (const TStillStandInfo& s : t.StillStands) Require(Finite({s.dDistance, s.Duration}));
    Require(t.RecMode <= 4);
    Require(t.SampleInterval >= 1 && t.SampleInterval <= MaxSampleInterval && t.IrregularSampleSteps >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    // Each pass starts with fresh records, so the second cannot inherit anything from the first.
    for (bool noCalculations : {true, false}) {
        THacBase h;
        TTourInfo t;
        TBikerInfo b;
        try {
            ExtractTURData(contents, h, t, b, noCalculations, TCalcSettings{});
        } catch (const ERovanta&) {
        }
        // This runs after a caught ERovanta too, so records left half filled by a failed read must
        // meet the same limits, including a sample interval of at least 1. Any other exception
        // leaves the function and ends the run.
        Check(h, t, b, size);
    }
    return 0;
}
