/*
 * Formats single fields, which CsvLine joins unchanged, so callers must quote texts with CsvText
 * first.
 */
#include "app/export/CsvFormat.h"

#include <cmath>
#include <fmt/format.h>

std::string CsvNumber(double Value, int Decimals, TCsvStyle Style) {
    if (!std::isfinite(Value)) return {};
    std::string text = fmt::format("{:.{}f}", Value, Decimals);
    // With one decimal -0.04 prints as "-0.0" and becomes "0.0". This runs before the decimal mark
    // is replaced because the test looks for a point.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    if (Style.Decimal != '.')
        for (char& c : text)
            if (c == '.') c = Style.Decimal;
    return text;
}

std::string CsvText(std::string_view Text, TCsvStyle Style) {
    if (Text.find_first_of(std::string{Style.Separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(Text);
    std::string quoted = "\"";
    for (char c : Text) {
        // A quote inside is written twice: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string CsvLine(const std::vector<std::string>& Fields, TCsvStyle Style) {
    std::string line;
    for (size_t i = 0; i < Fields.size(); ++i) {
        if (i > 0) line += Style.Separator;
        line += Fields[i];
    }
    return line + "\r\n";
}
