#pragma once
// A ride whose results are known by hand, recorded at any interval that
// divides 20 s, for the tests of tours recorded at other intervals than the
// usual 20 s. In time (s from the start):
//     0 - 1200  flat at 36 km/h, 400 m
//  1200 - 1300  standing (a short stop of 100 s) at 12 km
//  1300 - 2500  climbing at 36 km/h, 1 m every 5 s, up to 640 m at 24 km
//  2500 - 3100  standing (a pause of 600 s)
//  3100 - 4300  descending at 36 km/h, 1 m every 5 s, down to 400 m at 36 km
// 36 km/h is one distance unit of 10 m a second, so even at 1 s every moving
// record moves on. The rider weighs 75 kg, the bike 10 kg, the heart rate is
// 130. The temperature is 20 °C, except 30 °C in the first 280 s (the sensor
// settling) and 10 °C while standing: the masking of the temperature filter
// hides exactly those. Markers at 600 s, 1250 s (while standing), 2000 s and
// 4290 s.
#include <cstdint>

#include "turgen/TurWriter.h"

namespace turgen {

TurFileSpec MakeKnownRide(int32_t IntervalSecs);

}  // namespace turgen
