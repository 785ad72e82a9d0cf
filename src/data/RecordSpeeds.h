#pragma once
// The speed of each record, from the distance over time. Distances count
// whole 10 m, so a single short time step says little: at 1 s a rider at
// 25 km/h moves 0 or 10 m a step. A record's speed is therefore taken over a
// window of at least 20 s around it, and a record stands (speed 0) only
// when the distance has not changed over at least 20 s of records. At the
// usual 20 s the window is the record's own step.
#include <cstdint>
#include <vector>

#include "data/ConvConstTypes.h"

// Times: the records' times in seconds. A record whose own time step is not
// positive gets -1. The first record takes the speed of the second, the last
// that of the one before it.
void DeriveRecordSpeeds(THacBase& HacBase, const std::vector<int64_t>& Times, int32_t Interval);
