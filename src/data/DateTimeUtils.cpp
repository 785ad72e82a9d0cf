/*
 * Converts between calendar dates, clock times, durations and TDateTime, a double counting days
 * from 30.12.1899, and reads and writes their German text forms. Before that day the whole part is
 * still the date, but the fraction counts forward in time although the number is negative: -1.25
 * is 29.12.1899, 06:00. Arithmetic across that day therefore goes through a linear scale and back.
 * The encoders and parsers return nullopt for values out of range instead of adjusting them.
 */
#include "data/DateTimeUtils.h"

#include <cmath>
#include <fmt/format.h>

namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so that the leap day is the last day of a year; January and
    // February belong to the year before.
    y -= m <= 2;
    // Subtracting 399 makes the division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The -3 wraps around as unsigned, and the sum wraps back: month 12 gives 9.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 30.12.1899 this gives -25569, the value of kEpochOffset.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same years starting in March.
TDecodedDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Months 1 and 2 go back to the following calendar year.
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// Constant-initialised, so dates encoded during static initialisation of other
// files are right too.
constexpr int64_t kEpochOffset = DaysFromCivil(1899, 12, 30);

// Milliseconds of the time-of-day part, rounded like the platform does.
int64_t TimeMSecs(TDateTime value) {
    // The absolute value makes -1.25 give 0.25, which is 06:00, as for positive values.
    double frac = std::fabs(value - std::trunc(value));
    int64_t ms = static_cast<int64_t>(std::llround(frac * MSecsPerDay));
    // A fraction that rounds up to a full day is held at 23:59:59.999, so the hour never becomes
    // 24 without the date moving on.
    if (ms >= static_cast<int64_t>(MSecsPerDay)) ms = static_cast<int64_t>(MSecsPerDay) - 1;
    return ms;
}

// Days since 30.12.1899 on a linear scale, and back.
double LinearDays(TDateTime value) {
    if (value >= 0) return value;
    const double day = std::trunc(value);
    // For -1.25 this is -1 + 0.25 = -0.75, a quarter of a day after the start of day -1.
    return day + (day - value);  // the day plus the time of day
}

TDateTime FromLinearDays(double days) {
    if (days >= 0) return days;
    // Rounds down, not towards zero, so that the time of day stays positive: -0.75 splits into day
    // -1 and 0.25 and gives -1.25 again.
    const double day = std::floor(days);
    return day - (days - day);
}

}  // namespace

// Date must be a whole day: -1 and 0.25 give -1.25, where a plain sum would give -0.75.
TDateTime ComposeDateTime(TDateTime Date, TDateTime Time) { return Date < 0 ? Date - Time : Date + Time; }

TDateTime AddDuration(TDateTime Value, TDateTime Duration) {
    return FromLinearDays(LinearDays(Value) + Duration);
}

TDateTime DurationBetween(TDateTime From, TDateTime To) {
    // From -1.25 to 0.25 is exactly one day; subtracting the raw values would give 1.5.
    return LinearDays(To) - LinearDays(From);
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    // The month is tested before DaysInMonth uses it as an array index, so the order of the
    // conditions matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    // Shifts the count from 1970 to 1899: 1.1.1970 becomes 25569.
    return static_cast<double>(DaysFromCivil(year, month, day) - kEpochOffset);
}

std::optional<TDateTime> TryEncodeTime(int hour, int min, int sec, int msec) {
    if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 || msec >= 1000)
        return std::nullopt;
    return (hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / MSecsPerDay;
}

std::optional<TDateTime> TrySecondsToDuration(int64_t seconds) {
    if (seconds < 0) return std::nullopt;
    const int64_t days = seconds / 86400;
    const int64_t rest = seconds % 86400;
    auto t = TryEncodeTime(static_cast<int>(rest / 3600), static_cast<int>(rest % 3600 / 60),
                           static_cast<int>(rest % 60));
    // The rest is below 86400 s, so TryEncodeTime cannot fail and t holds a value. 90061 s gives
    // one day plus 01:01:01.
    return static_cast<double>(days) + *t;
}

double TimeOfDayPart(TDateTime value) {
    double frac = value - std::floor(value);
    // For a tiny negative value the subtraction rounds to exactly 1.0, which would lie outside the
    // range of a time of day.
    return frac >= 1.0 ? 0.0 : frac;
}

TDecodedTime DecodeTime(TDateTime value) {
    // Rounding to whole milliseconds before splitting lets the carry reach all fields: 59.9996 s
    // becomes one minute and 0 s, not 60 s.
    const int64_t ms = TimeMSecs(value);
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

double TimeOfDaySeconds(TDateTime value) {
    const TDecodedTime t = DecodeTime(value);
    return t.hour * 3600 + t.min * 60 + t.sec + t.msec / 1000.0;
}

double DurationSeconds(TDateTime value) { return std::trunc(value) * SecsPerDay + TimeOfDaySeconds(value); }

TDecodedDate DecodeDate(TDateTime value) {
    // The date is the whole part for negative values too, so this truncates; rounding down would
    // put -1.25 on 28.12.
    return CivilFromDays(static_cast<int64_t>(std::trunc(value)) + kEpochOffset);
}

int DayOfWeek(TDateTime value) {
    // 30.12.1899 was a Saturday (7).
    int64_t days = static_cast<int64_t>(std::trunc(value));
    // The remainder of a negative number is negative, hence the added 7. Day 0 gives 7, day 1
    // gives 1 for Sunday, and day -1 gives 6.
    return static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
}

namespace {

// TryStrToDateTimeGerman with DateSeparator between day, month and year.
std::optional<TDateTime> TryStrToDateTime(std::string_view text, char DateSeparator) {
    size_t pos = 0;
    // Reads one number: blanks skipped, ends at a non-digit or at >= 1000.
    auto number = [&](int& out) -> bool {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        size_t start = pos;
        int v = 0;
        // Stopping once the value reaches 1000 ends a year after four digits even when more digits
        // follow directly, which TryStrToBirthDate relies on.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && v < 1000) {
            v = v * 10 + (text[pos] - '0');
            ++pos;
        }
        out = v;
        return pos > start;
    };
    auto separator = [&](char c) -> bool {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        // Blanks before the character are consumed even when it does not match; the readers that
        // follow skip blanks anyway.
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    int day, month, year;
    if (!number(day) || !separator(DateSeparator) || !number(month) || !separator(DateSeparator) || !number(year))
        return std::nullopt;
    // 49 becomes 2049 and 50 becomes 1950.
    if (year < 100) year += year < 50 ? 2000 : 1900;
    auto date = TryEncodeDate(year, month, day);
    if (!date) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // A date without a time stands for midnight.
    if (pos == text.size()) return date;
    int hour, min, sec = 0;
    if (!number(hour) || !separator(':') || !number(min)) return std::nullopt;
    // The seconds may be left out, but a second colon without digits after it is refused.
    if (separator(':') && !number(sec)) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    // Text left over after the time makes the whole input invalid.
    if (pos != text.size()) return std::nullopt;
    auto time = TryEncodeTime(hour, min, sec);
    if (!time) return std::nullopt;
    return ComposeDateTime(*date, *time);
}

}  // namespace

std::optional<TDateTime> TryStrToDateTimeGerman(std::string_view text) { return TryStrToDateTime(text, '.'); }

std::optional<TDateTime> TryStrToBirthDate(std::string_view Line) {
    // The line is read with the time of midnight appended, as the tour
    // file's other date lines with their times.
    const std::string text = std::string(Line) + "00:00:00";
    // The character after the day decides which separator fits, so at most one of the three can
    // succeed.
    for (char separator : {'.', '/', '-'})
        if (auto date = TryStrToDateTime(text, separator)) return date;
    return std::nullopt;
}

std::string FormatTimeHMS(TDateTime value) {
    const TDecodedTime t = DecodeTime(value);
    // Milliseconds are cut off, not rounded.
    return fmt::format("{:02}:{:02}:{:02}", t.hour, t.min, t.sec);
}

std::string FormatDurationHMS(TDateTime duration) {
    if (!std::isfinite(duration)) return "--:--:--";
    // A negative duration is formatted by its size with a sign in front: -1.25 gives -30:00:00.
    const double d = std::fabs(duration);
    const TDecodedTime t = DecodeTime(d);
    // Counted in double: whole days of any size stay exact up to 2^53 hours.
    const double hours = std::floor(d) * 24 + t.hour;
    // A tiny negative rest of a subtraction shows as zero, never as "-00:00:00".
    const bool negative = duration < 0 && (hours > 0 || t.min > 0 || t.sec > 0);
    return fmt::format("{}{:02.0f}:{:02}:{:02}", negative ? "-" : "", hours, t.min, t.sec);
}

std::string FormatDateGerman(TDateTime value) {
    const TDecodedDate d = DecodeDate(value);
    return fmt::format("{:02}.{:02}.{:04}", d.day, d.month, d.year);
}
