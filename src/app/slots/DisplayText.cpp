/*
 * Turns numbers, times and tour bytes into display strings. FixedText does the number formatting
 * and TemperatureText passes through it, so both show the same placeholder for values that aren't
 * finite.
 */
#include "app/slots/DisplayText.h"

#include <cmath>

#include "app/charts/ChartScaling.h"
#include "data/Numbers.h"
#include "data/TextCodec.h"

QString FixedText(double value, int decimals, const QLocale& locale) {
    if (!IsFiniteNumber(value)) return QStringLiteral("--");
    QString format = QStringLiteral("0");
    // Two decimals build the pattern "0.00"; zero or fewer leave "0" without a point.
    if (decimals > 0) format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(format, value, locale);
}

QString TemperatureText(double value, const QLocale& locale) {
    // Below 100 one decimal has no more than 3 significant digits anyway.
    if (IsFiniteNumber(value) && std::fabs(value) >= 100) value = QString::number(value, 'g', 3).toDouble();
    return FixedText(value, 1, locale);
}

QString TimeText(TDateTime value) { return QString::fromStdString(FormatTimeHMS(value)); }

QString DurationText(TDateTime value) { return QString::fromStdString(FormatDurationHMS(value)); }

QString TourText(const std::string& bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }
