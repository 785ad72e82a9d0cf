#pragma once
// Numbers, durations and dates as a German reader expects them.
#include <string>

#include "data/DateTimeUtils.h"

// Fixed-point with a decimal comma and no thousands separator: 1234,50.
// "-0,0" is written "0,0". A value that is not finite gives "–".
std::string FormatFixedDe(double value, int decimals);

// A duration as hh:mm:ss, rounded to the second; hours go beyond 24 rather
// than dropping whole days. A negative duration is written with a minus.
std::string FormatDurationDe(TDateTime duration);

// "Sonntag" ... "Samstag" of the day of a TDateTime.
std::string WeekdayNameDe(TDateTime value);
