#include "cli/GermanFormat.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

std::string FormatFixedDe(double value, int decimals) {
    if (!std::isfinite(value)) return "–";
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
    return text;
}

std::string FormatDurationDe(TDateTime duration) {
    if (!std::isfinite(duration)) return "–";
    const double secs = std::round(duration * SecsPerDay);
    const int64_t total = static_cast<int64_t>(std::fabs(secs));
    return fmt::format("{}{:02}:{:02}:{:02}", secs < 0 ? "-" : "", total / 3600, total / 60 % 60, total % 60);
}

std::string WeekdayNameDe(TDateTime value) {
    static const char* const names[] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                        "Donnerstag", "Freitag", "Samstag"};
    return names[DayOfWeek(value) - 1];
}
