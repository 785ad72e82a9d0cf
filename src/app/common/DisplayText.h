#pragma once
// How values of a tour appear on the summary page and in its lists: fixed
// decimals with the locale's separator, times of day and durations as
// hh:mm:ss, texts of the tour file converted from Windows-1252.
#include <QLocale>
#include <QString>
#include <string>

#include "data/DateTimeUtils.h"

// A Delphi-style number format: "0" a digit always shown, "#" a digit shown
// when significant, "," thousands grouping, "." the decimal point; other
// characters are copied. Uses the locale's separators (German: "1.234,5").
QString FormatFloat(const QString& Format, double Value, const QLocale& Locale);
// "+" for a positive difference, "-" for a negative one, empty for 0.
QString DifferenceSign(double Delta);

// Fixed-point with Decimals decimals, no thousands separator; "--" for a
// value that is not a number.
QString FixedText(double Value, int Decimals, const QLocale& Locale = QLocale());
// A temperature: one decimal of the value taken to at most 3 significant
// digits.
QString TemperatureText(double Value, const QLocale& Locale = QLocale());
// hh:mm:ss of the time of day.
QString TimeText(TDateTime Value);
// hh:mm:ss of a duration, the hours going beyond 24.
QString DurationText(TDateTime Value);
// A text of the tour file (Windows-1252 bytes).
QString TourText(const std::string& Bytes);
