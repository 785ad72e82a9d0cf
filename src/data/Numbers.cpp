/*
 * Reads decimal text into a 32-bit integer, accumulating digits in 64 bits; the throwing variant
 * wraps the optional one, so both accept the same texts.
 */
#include "data/Numbers.h"

#include "data/RovantaError.h"

std::optional<int32_t> TryStrToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Stopping here keeps the 64-bit sum from overflowing on long texts. 2147483648 must still
        // pass, since a minus makes it INT32_MIN.
        if (value > int64_t{0x80000000}) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t StrToInt(std::string_view text) {
    auto v = TryStrToInt(text);
    if (!v) throw ERovanta(rtl::InvalidInteger(std::string(text)));
    return *v;
}
