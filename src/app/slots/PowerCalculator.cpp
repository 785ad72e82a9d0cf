/*
 * Computes the climbing, air and rolling power from typed texts and formats them with their sum.
 * Each change handling refreshes its labels and then calls Recalculate, unless Show is still
 * filling the fields. Recalculate reads mass, time and speed from the texts again but takes the
 * altitudes from Height1 and Height2, so HeightsChanged has to run after an altitude text changes.
 * A step that fails counts as 0 and reports a status, and the other steps still give their
 * results.
 */
#include "app/slots/PowerCalculator.h"

#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "calc/PowerModel.h"
#include "data/Numbers.h"
#include "data/RovantaError.h"

namespace {

constexpr int32_t FallbackHeight = 500;
constexpr int MassMax = 65535;
constexpr double KmhPerMs = 3.6;

// The mass field as a whole number from 0 to 65535.
std::optional<int> ReadMassText(const QString& text) {
    const auto v = TryStrToInt(text.toStdString());
    if (!v || *v < 0 || *v > MassMax) return std::nullopt;
    return *v;
}

// A time of day "h:mm" or "h:mm:ss", blanks allowed around the numbers.
std::optional<TDateTime> ReadTimeOfDay(const std::string& s) {
    size_t pos = 0;
    const auto blanks = [&] {
        while (pos < s.size() && s[pos] == ' ') ++pos;
    };
    // Reads one run of digits and tells whether there was at least one. Reading stops once the
    // value reaches 1000, so it never exceeds 9999 and cannot overflow. Of "12345" the "5" stays
    // unread and the text is refused, because a colon or the end has to follow.
    const auto number = [&](int& out) {
        blanks();
        const size_t start = pos;
        int v = 0;
        // Longer numbers are no part of a time anyway.
        while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && v < 1000) v = v * 10 + (s[pos++] - '0');
        out = v;
        return pos > start;
    };
    const auto colon = [&] {
        blanks();
        if (pos < s.size() && s[pos] == ':') {
            ++pos;
            return true;
        }
        return false;
    };
    int hour = 0, min = 0, sec = 0;
    if (!number(hour) || !colon() || !number(min)) return std::nullopt;
    // The seconds may be missing, but a second colon demands them: "1:20" passes and "1:20:" does
    // not.
    if (colon() && !number(sec)) return std::nullopt;
    blanks();
    if (pos != s.size()) return std::nullopt;
    return TryEncodeTime(hour, min, sec);
}

}  // namespace

const QStringList& PowerCalcSpeedUnits() {
    static const QStringList units{QStringLiteral("km/h"), QStringLiteral("m/s")};
    return units;
}

TPowerCalcStart PowerCalcStartFields(const QString& iniPath) {
    TPowerCalcStart start;
    try {
        const TPowerCalcSettings fields = ReadPowerCalcSettings(iniPath);
        // A unit outside the list discards everything read, the valid fields too, and ends in the
        // same fallback as an exception.
        if (fields.SpeedUnit >= 0 && fields.SpeedUnit < PowerCalcSpeedUnits().size()) {
            start.Fields = fields;
            return start;
        }
    } catch (const std::exception&) {
        // Falls back below.
    }
    start.ReadFailed = true;
    start.Fields.TimeDiff = QStringLiteral("40");
    return start;
}

QPoint PowerCalcAnchor(const QRect& main, const QRect& screen) {
    int x = main.left() + main.width() - 10;
    const int screenRight = screen.left() + screen.width();
    // The screen's edge is compared with x, which is already 10 pixels further in. With the screen
    // ending at 880, a main window ending at 900 gives 890 and then 870.
    if (screenRight < x) x = screenRight - 10;
    return {x, screen.top() + 20};
}

QString PowerResultText(double watts) {
    if (!IsFiniteNumber(watts)) return QStringLiteral("0.0");
    // Six significant digits first, then one decimal of what is left.
    char buffer[64];
    // 1234.5678 becomes 1.23457e+03 and is shown as "1234.6"; 123456.7 is shown as "123457.0".
    std::snprintf(buffer, sizeof buffer, "%.5e", watts);
    const double rounded = std::strtod(buffer, nullptr);
    // Checked after rounding, so 999999.6 already appears as "1.00000E+06". It also keeps the
    // fixed notation below short enough for the buffer.
    if (std::fabs(rounded) >= 1e6) return QString::number(rounded, 'E', 5);
    std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    QString text = QString::fromLatin1(buffer);
    // A small negative power such as -0.04 would otherwise show a minus sign before zero.
    if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
    return text;
}

std::optional<TDateTime> ReadTimeDiff(const QString& text) {
    const std::string s = text.toStdString();
    if (const auto dateTime = TryStrToDateTimeGerman(s)) return dateTime;
    return ReadTimeOfDay(s);
}

std::optional<double> ReadPointNumber(const QString& text) {
    // The whole text has to match, since strtod alone would accept "25,5" as 25 and ignore the
    // rest. A match such as "1e999" can still overflow to infinity, which the finite check turns
    // into none.
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? *$)"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const double v = std::strtod(text.trimmed().toLatin1().constData(), nullptr);
    if (!IsFiniteNumber(v)) return std::nullopt;
    return v;
}

// --- TPowerCalculator -------------------------------------------------------

void TPowerCalculator::Show(const TPowerCalcSettings& start) {
    // Holds back the recalculation in the four change handlings below, so the powers are computed
    // once, after all labels and both altitudes are set.
    Initializing = true;
    Fields = start;
    const auto mass = TryStrToInt(Fields.Mass.toStdString());
    if (!mass || *mass < 0 || *mass > MassMax) {
        // The window stays usable: a corrected mass is computed at once.
        Initializing = false;
        if (!mass) throw ERovanta(rtl::InvalidInteger(Fields.Mass.toStdString()));
        throw ERovanta(rtl::SRangeError);
    }
    Mass = static_cast<uint16_t>(*mass);
    MassChanged();
    HeightsChanged();
    TimeChanged();
    SpeedChanged();
    Initializing = false;
    Recalculate();
}

// Both labels repeat the text as typed, even when it is no number. Mass stays as it is; only Show
// and SetMass set it.
void TPowerCalculator::MassChanged() {
    SteigMass = Fields.Mass;
    RollMass = Fields.Mass;
    if (!Initializing) Recalculate();
}

void TPowerCalculator::HeightsChanged() {
    const auto read = [](QString& text, int32_t& height) {
        // An unreadable altitude is replaced in the edit's text as well, so the text and the
        // height used for computing agree.
        const auto v = TryStrToInt(text.toStdString());
        height = v ? *v : FallbackHeight;
        if (!v) text = QString::number(FallbackHeight);
    };
    read(Fields.Height1, Height1);
    read(Fields.Height2, Height2);
    // Two 32-bit altitudes can differ by more than 32 bits hold, hence the 64-bit subtraction.
    // Recalculate applies the same limits, so the label "---" goes with a climbing power of 0.
    const int64_t diff = int64_t{Height2} - Height1;
    SteigDiff = diff < std::numeric_limits<int32_t>::min() || diff > std::numeric_limits<int32_t>::max()
                    ? calctext::NoValue
                    : QString::number(diff);
    if (!Initializing) Recalculate();
}

// Also sets TimeInvalid, so each call refreshes the mark of the time field. The sign is dropped
// and the seconds are rounded down. "0:20" is 1200 / 86400 of a day, which may multiply back to
// just under 1200; without the small addition that would give 1199.
int64_t TPowerCalculator::ReadTime() {
    const auto time = ReadTimeDiff(Fields.TimeDiff);
    TimeInvalid = !time;
    // Half a millisecond covers the rounding of the day fraction.
    return time ? static_cast<int64_t>(std::floor(std::fabs(*time) * SecsPerDay + 0.5e-3)) : 0;
}

void TPowerCalculator::TimeChanged() {
    SteigTime = QString::number(ReadTime()) + QStringLiteral(" sec");
    if (!Initializing) Recalculate();
}

void TPowerCalculator::SpeedChanged() {
    const QStringList& units = PowerCalcSpeedUnits();
    const QString unit = Fields.SpeedUnit >= 0 && Fields.SpeedUnit < units.size() ? units[Fields.SpeedUnit] : QString();
    LuftSpeed = Fields.Speed + QStringLiteral(" ") + unit;
    RollSpeed = LuftSpeed;
    if (!Initializing) Recalculate();
}

void TPowerCalculator::Failed(double& value) {
    value = 0;
    if (ShowStatus) ShowStatus(calctext::StepFailed);
}

void TPowerCalculator::Recalculate() {
    const int64_t seconds = ReadTime();
    const auto mass = ReadMassText(Fields.Mass);
    const int64_t diff = int64_t{Height2} - Height1;
    const bool diffFits = diff >= std::numeric_limits<int32_t>::min() && diff <= std::numeric_limits<int32_t>::max();

    double climb = 0;
    // A time of 0 seconds, typed or unreadable, must not reach the division by time; it is
    // reported as a failed step instead.
    if (mass && diffFits && seconds != 0)
        climb = PowerModel::ClimbPower(static_cast<double>(diff), *mass, static_cast<double>(seconds));
    if (!mass || !diffFits || seconds == 0 || !IsFiniteNumber(climb)) Failed(climb);
    PSteig = PowerResultText(climb);

    const auto speed = ReadPointNumber(Fields.Speed);
    SpeedInvalid = !speed;
    // The typed speed counts as km/h whatever unit is chosen: 36 gives 10 m/s.
    double air = speed ? PowerModel::AirPower(*speed / KmhPerMs) : 0;
    if (!speed || !IsFiniteNumber(air)) Failed(air);
    PLuft = PowerResultText(air);

    double roll = mass && speed ? PowerModel::RollPower(*speed / KmhPerMs, *mass) : 0;
    if (!mass || !speed || !IsFiniteNumber(roll)) Failed(roll);
    PRoll = PowerResultText(roll);

    // Adds the unrounded powers, so the sum can differ from the shown parts: 10.04, 20.04 and
    // 30.04 appear as 10.0, 20.0 and 30.0, their sum as 60.1.
    double sum = roll + air + climb;
    if (!IsFiniteNumber(sum)) Failed(sum);
    PSum = PowerResultText(sum);
}

bool TPowerCalculator::SetMass(int weight) {
    // Compares with the weight last taken over, not with the edit. After 80 was taken over and 75
    // typed, another 80 returns false and leaves the 75 standing.
    if (weight <= 0 || weight > MassMax || weight == Mass) return false;
    Mass = static_cast<uint16_t>(weight);
    Fields.Mass = QString::number(weight);
    MassChanged();
    return true;
}
