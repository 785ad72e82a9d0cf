#pragma once
// Number helpers shared by every layer.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4), as every rounding
// of the program does.
inline double RoundHalfEven(double value) { return std::nearbyint(value); }
// The same as a 64-bit integer; values beyond its range give its limits and
// NaN gives 0 (a cast would be undefined).
inline int64_t RoundHalfEvenInt(double value) {
    const double rounded = std::nearbyint(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= 9223372036854775807.0) return INT64_MAX;
    if (rounded <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(rounded);
}

// The standard integer conversion: leading blanks and one sign are allowed,
// nothing may follow the digits, an empty text does not convert. Values
// outside 32 bits fail.
std::optional<int32_t> TryStrToInt(std::string_view text);

// TryStrToInt or raise ERovanta with the platform's conversion message.
int32_t StrToInt(std::string_view text);

// TryStrToInt or the default.
inline int32_t StrToIntDef(std::string_view text, int32_t def) {
    auto v = TryStrToInt(text);
    return v ? *v : def;
}

// A floating-point result is usable: not NaN and not infinite.
inline bool IsFiniteNumber(double v) { return std::isfinite(v); }
