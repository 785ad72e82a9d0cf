#pragma once
// Numbers, durations and dates as a German reader expects them.
#include <string>

#include "data/DateTimeUtils.h"

// Fixed-point with a decimal comma and no thousands separator: 1234,50.
// "-0,0" is written "0,0". A value that is not finite gives "–".
std::string FormatFixedDe(double value, int decimals);


