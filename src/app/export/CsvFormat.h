#pragma once
// Fields of CSV files (RFC 4180, UTF-8): machine-readable with a comma
// between fields and a decimal point, or for spreadsheets with German
// settings with a semicolon and a decimal comma.
#include <string>
#include <string_view>
#include <vector>

struct TCsvStyle {
    char Separator = ',';
    char Decimal = '.';
    // Dates and times as German spreadsheets read them, in local time
    // ("01.06.2024 09:00:20"), instead of ISO 8601 in UTC.
    bool GermanDates = false;
};
inline constexpr TCsvStyle CsvMachine{',', '.', false};
inline constexpr TCsvStyle CsvGerman{';', ',', true};

// Fixed-point with Decimals decimals and the style's decimal mark; a value
// that rounds to zero has no minus sign; not a number gives an empty field.
std::string CsvNumber(double Value, int Decimals, TCsvStyle Style);

// A text field, quoted when it holds the separator, a quote or a line break
// (quotes doubled).
std::string CsvText(std::string_view Text, TCsvStyle Style);

// One line of fields (already formatted) ending in CR LF, as RFC 4180 asks.
std::string CsvLine(const std::vector<std::string>& Fields, TCsvStyle Style);
