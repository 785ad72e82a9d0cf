/*
 * Turns numbers, times and tour texts into display strings. FixedText and TemperatureText build on
 * FormatFloat, which splits a format into prefix, digit pattern and suffix, and rounds before it
 * decides on zeros, grouping and sign. The time and text functions hand over to the data layer and
 * convert its UTF-8 result.
 */
#include "app/common/DisplayText.h"

#include <cmath>

#include "data/Numbers.h"
#include "data/TextCodec.h"

namespace {

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u',' || c == u'.'; }

}  // namespace

QString FormatFloat(const QString& format, double value, const QLocale& locale) {
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < format.size(); ++i)
        if (IsPlaceholder(format[i])) {
            if (first < 0) first = i;
            last = i;
        }
    // A format without placeholders is pure text, so the value does not appear.
    if (first < 0) return format;
    const QString prefix = format.left(first);
    const QString suffix = format.mid(last + 1);
    const QString body = format.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intPart = point < 0 ? body : body.left(point);
    const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
    const int minInt = static_cast<int>(intPart.count(u'0'));
    const bool grouping = intPart.contains(u',');
    const int minFrac = static_cast<int>(fracPart.count(u'0'));
    // Rounding goes to the most decimals allowed; trailing zeros beyond minFrac are chopped later.
    // "0.0##" with 1.5 gives "1.500", then "1.5".
    const int maxFrac = minFrac + static_cast<int>(fracPart.count(u'#'));

    // Digits of the rounded magnitude, "C" locale so that we place the
    // separators ourselves.
    QString digits = QString::number(std::fabs(value), 'f', maxFrac);
    QString whole = digits, frac;
    if (const qsizetype dot = digits.indexOf(u'.'); dot >= 0) {
        whole = digits.left(dot);
        frac = digits.mid(dot + 1);
    }
    while (frac.size() > minFrac && frac.endsWith(u'0')) frac.chop(1);
    // Without a "0" before the point a lone zero is dropped: "#.0" shows 0.5 as ".5" (with the
    // locale's decimal point).
    if (whole == u"0" && minInt == 0) whole.clear();
    while (whole.size() < minInt) whole.prepend(u'0');
    if (grouping && whole.size() > 3) {
        QString grouped;
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // A separator goes where a multiple of three digits remains: in "1234" before the "2",
            // with three left.
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += locale.groupSeparator();
            grouped += whole[i];
        }
        whole = grouped;
    }
    const QString shown = whole + frac;
    // The sign depends on the digits shown, so -0.04 with one decimal reads "0.0", not "-0.0".
    const bool negative = value < 0 && std::any_of(shown.begin(), shown.end(), [](QChar c) {
        return c >= u'1' && c <= u'9';
    });
    QString text = whole;
    if (!frac.isEmpty()) text += locale.decimalPoint() + frac;
    if (negative) text.prepend(locale.negativeSign());
    return prefix + text + suffix;
}


QString FixedText(double value, int decimals, const QLocale& locale) {
    if (!IsFiniteNumber(value)) return QStringLiteral("--");
    QString format = QStringLiteral("0");
    if (decimals > 0) format += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return FormatFloat(format, value, locale);
}

// The 'g' step rounds to three digits first: 123.45 becomes 123 and shows as "123.0", 1234 becomes
// 1230.
QString TemperatureText(double value, const QLocale& locale) {
    // Below 100 one decimal has no more than 3 significant digits anyway.
    if (IsFiniteNumber(value) && std::fabs(value) >= 100) value = QString::number(value, 'g', 3).toDouble();
    return FixedText(value, 1, locale);
}

QString TimeText(TDateTime value) { return QString::fromStdString(FormatTimeHMS(value)); }

QString DurationText(TDateTime value) { return QString::fromStdString(FormatDurationHMS(value)); }

QString TourText(const std::string& bytes) { return QString::fromStdString(Win1252ToUtf8(bytes)); }

QString DifferenceSign(double Delta) {
    return Delta > 0 ? QStringLiteral("+") : Delta < 0 ? QStringLiteral("-") : QString();
}
