#pragma once
// TDateTime: a double of days since 30 December 1899; the fraction is the
// time of day. Durations use the same type (20 s = 20 / 86400). Before that
// day the value is negative: its integer part is the day and the absolute
// value of its fraction the time of day (-1.25 is 29.12.1899 06:00), so such
// points in time are not a linear scale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using TDateTime = double;

constexpr double SecsPerDay = 86400.0;
constexpr double MSecsPerDay = 86400000.0;

// Date of a calendar day; nullopt for an invalid day (year 1..9999).
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
// Time of day; nullopt unless hour < 24, min < 60, sec < 60, msec < 1000.
std::optional<TDateTime> TryEncodeTime(int hour, int min, int sec, int msec = 0);

// A number of seconds as a duration: whole days plus the hours, minutes and
// seconds of the remainder. Fails (nullopt) for a negative number.
std::optional<TDateTime> TrySecondsToDuration(int64_t seconds);

// A point in time joined with a time of day (both from TryEncodeDate and
// TryEncodeTime), in the convention for days before 30.12.1899.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time);
// A point in time moved by a duration; the same as Value + Duration for
// points from 30.12.1899 on, and right before that day as well.
TDateTime AddDuration(TDateTime Value, TDateTime Duration);
// The duration from one point in time to a later one (negative when To lies
// before From); To - From for points from 30.12.1899 on.
TDateTime DurationBetween(TDateTime From, TDateTime To);

// The time-of-day part of a TDateTime (for durations: what is left after the
// whole days), always in [0, 1).
double TimeOfDayPart(TDateTime value);

struct TDecodedTime { int hour = 0, min = 0, sec = 0, msec = 0; };
struct TDecodedDate { int year = 0, month = 0, day = 0; };
TDecodedTime DecodeTime(TDateTime value);
// Seconds of the time-of-day part, counted from DecodeTime's hours, minutes,
// seconds and milliseconds; whole days do not count.
double TimeOfDaySeconds(TDateTime value);
// Seconds of a non-negative duration, whole days included.
double DurationSeconds(TDateTime value);
TDecodedDate DecodeDate(TDateTime value);
// 1 = Sunday ... 7 = Saturday, as the platform counts.
int DayOfWeek(TDateTime value);

// Parses "dd.mm.yyyy hh:mm:ss" with the German short date format. Each number
// is read after skipping blanks and ends at the first non-digit or once its
// value has reached 1000. nullopt when the text does not parse.
std::optional<TDateTime> TryStrToDateTimeGerman(std::string_view text);
// A rider's date of birth as tour files write it, "dd.mm.yyyy", also with
// "/" or "-" between day, month and year (the same both times): the line
// with "00:00:00" appended, read as TryStrToDateTimeGerman reads. nullopt
// when it does not parse.
std::optional<TDateTime> TryStrToBirthDate(std::string_view Line);

// "hh:mm:ss" of the time-of-day part (the long time format).
std::string FormatTimeHMS(TDateTime value);
// "hh:mm:ss" of a duration: the hours go beyond 24 instead of dropping whole
// days (a ride of 25 hours is "25:00:00"); a negative duration has a minus.
// Below one day the same text as FormatTimeHMS.
std::string FormatDurationHMS(TDateTime duration);
// "dd.mm.yyyy" (the German short date format).
std::string FormatDateGerman(TDateTime value);
