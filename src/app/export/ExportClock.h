#pragma once
// Points in time of an exported tour. The device records the local date and
// time of the start and then counts seconds, so a tour has one UTC offset:
// the one the system's time zone gives for its local start. A tour across a
// change of daylight saving time thus keeps its even steps in UTC.
#include <cstdint>
#include <string>

#include "data/DateTimeUtils.h"

// Seconds since 1970-01-01 00:00 UTC of a local date and time, with the
// system's time zone for that date and time. A local time that the change to
// summer time skips is taken as the clock would have shown it (02:30 on that
// day as 03:30 summer time); one that occurs twice when summer time ends is
// taken the first time (in summer time).
int64_t LocalToUtcSeconds(TDateTime Local);

// "2024-06-01T07:00:20Z" (xsd:dateTime in UTC).
std::string UtcIsoText(int64_t UtcSeconds);

// "01.06.2024 09:00:20": the local date and time in the system's time zone.
std::string LocalClockText(int64_t UtcSeconds);
