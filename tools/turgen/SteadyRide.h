#pragma once
// A steady ride at any speed and slope, recorded at any interval the way a
// device records it: the distance truncated to whole 10 m, the altitude to
// whole metres. At speeds that do not divide into 10-m steps the records
// move on by uneven steps, some short steps by none at all.
#include <cstdint>

#include "turgen/TurWriter.h"

namespace turgen {

// One hour of riding at SpeedKmh up SlopePercent, from 200 m; with StopSecs
// above 0 the rider stands that long after half an hour. Rider 75 kg, bike
// 10 kg, heart rate 130, cadence 85, 20 °C.
TurFileSpec MakeSteadyRide(int32_t IntervalSecs, double SpeedKmh, double SlopePercent, int32_t StopSecs = 0);

}  // namespace turgen
