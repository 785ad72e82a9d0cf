/*
 * Writes a double in German notation by correcting fmt's output.
 */
#include "cli/GermanFormat.h"

#include <cmath>
#include <cstdint>
#include <fmt/format.h>

std::string FormatFixedDe(double value, int decimals) {
    if (!std::isfinite(value)) return "–";
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // A minus before nothing but zeros goes: -0.04 with one decimal becomes "-0.0", then "0,0".
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
    return text;
}

