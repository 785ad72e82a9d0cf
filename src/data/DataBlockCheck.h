#pragma once
// The data block of a tour file is checked before it is used: a damaged file
// must not be shown as a ride that no one can ride. The limits are generous;
// every real recording passes them with room to spare.
#include <cstdint>
#include <vector>

#include "data/ConvConstTypes.h"

// Altitudes a recording can hold, in m.
constexpr int MinPlausibleAltitude = -500;
constexpr int MaxPlausibleAltitude = 9000;
// The highest speed between two records, in km/h.
constexpr double MaxPlausibleSpeed = 150;

// Raises ETourUnreadable with a German text naming the first data set that
// breaks a rule: the distance never decreases, no record moves on faster
// than MaxPlausibleSpeed (over its time step, counted as at least one
// recording interval, so that an odd or repeated time stamp is no reason),
// every altitude lies within the limits. Times are the records' seconds.
void CheckDataBlock(const THacBase& HacBase, const std::vector<int64_t>& Times, int32_t Interval);
