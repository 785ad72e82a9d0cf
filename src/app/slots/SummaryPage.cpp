/*
 * Builds the texts of the summary page from the samples, the tour info and the rider, without
 * changing them. SummaryPageTexts gathers the page in one pass and reckons the reference rider's
 * energy on copies; if that fails, the error text is kept and the page is still completed.
 * DifficultyStars is a separate, later step: it takes the ReferenceCED found there and runs the
 * rating of the climbs only if the energy reaches the first star.
 */
#include "app/slots/SummaryPage.h"

#include "app/settings/Messages.h"
#include "data/SampleInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "app/settings/RiderNames.h"
#include "app/common/DisplayText.h"
#include "app/slots/TourSlots.h"
#include "calc/ConvertFuncs.h"
#include "data/Numbers.h"
#include "data/TextCodec.h"

namespace {

// Together these make the 85 kg that the text of CategoryHint names literally, so a change here
// needs a change there.
constexpr uint8_t ReferenceRiderWeight = 75;     // kg
constexpr uint8_t ReferenceMaterialWeight = 10;  // kg
constexpr double FirstStarCED = 5000;            // kJ
constexpr int64_t CEDPerStar = 2000;             // kJ
constexpr int MaxStars = 10;
constexpr int StarsPerLine = 5;

const QString NoNotes = QStringLiteral("<keine Notizen>");

// "*", "* *", ... for Count stars.
QString StarLine(int count) {
    // The line starts with one star and the loop adds the rest, so a count of 3 gives "* * *" and
    // a count below 1 still gives one star.
    QString line = QStringLiteral("*");
    for (int i = 1; i < count; ++i) line += QStringLiteral(" *");
    return line;
}

}  // namespace

TTemperatureRange TemperatureRange(const THacBase& hac) {
    TTemperatureRange r;
    for (const THacSet& s : hac) {
        if (!s.TempValid) continue;
        r.Valid = true;
        // Two separate tests, not an else: the bounds start inverted, and the first valid sample
        // has to replace both. Without such a sample Valid stays false and the bounds keep their
        // start values.
        if (s.dTemperature > r.Max) r.Max = s.dTemperature;
        if (s.dTemperature < r.Min) r.Min = s.dTemperature;
    }
    return r;
}

TTimeChangeLimits TimeChangeLimits(TDateTime netRideTime, int value) {
    TTimeChangeLimits limits;
    limits.Value = value;
    const int wanted = std::abs(value);
    // The negated comparison also catches NaN, and it stands first so that DurationSeconds sees no
    // such value. A ride of 40 minutes and a wanted change of -50 compare 2400 s with 3000 s: the
    // limits become -40 and 40, the value -40.
    const bool shorter = !(netRideTime >= 0) || DurationSeconds(netRideTime) < wanted * 60.0;
    if (wanted > 0 && shorter) {
        // For a wanted change of up to an hour, a shorter ride lasts less than an hour, so the
        // minute field alone is its full length in whole minutes. A ride time of zero, below zero
        // or NaN gives 0 for both limits and the value.
        const int minutes = netRideTime > 0 ? DecodeTime(netRideTime).min : 0;
        limits.Min = -minutes;
        limits.Max = minutes;
        limits.Value = value < 0 ? -minutes : minutes;
    }
    return limits;
}

QString WeekdayAbbreviation(TDateTime value) {
    static const char* const names[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // DayOfWeek counts from 1 for Sunday, the array from 0.
    return QString::fromLatin1(names[DayOfWeek(value) - 1]);
}

double ReferenceRiderCED(const THacBase& hac, const TTourInfo& tour, const TBikerInfo& biker) {
    // The power model writes its energy into the info it is given, so it works on copies and the
    // tour keeps the energy of its real rider. Just the two weights are replaced; the other rider
    // data stay in force.
    THacBase samples = hac.Copy();
    TTourInfo info = tour;
    TBikerInfo rider = biker;
    rider.BikerWeight = ReferenceRiderWeight;
    rider.MaterialWeight = ReferenceMaterialWeight;
    CalculatePowersAndCED(samples, rider, info);
    return info.dCED;
}

TSummaryPage SummaryPageTexts(const THacBase& hac, const TTourInfo& t, const TBikerInfo& biker,
                              int timeChangeValue, const QLocale& locale) {
    TSummaryPage p;
    p.RiderWeight = int(biker.BikerWeight) + int(biker.MaterialWeight);
    p.Title = IsBlankName(t.TourName) ? slottext::NoTourName : TourText(t.TourName);
    p.Distance = FixedText(t.dDistance, 2, locale) + QStringLiteral(" km");
    // Durations keep their hours beyond a day: a ride of 25 hours is not one
    // of an hour.
    p.RideTime = DurationText(t.NetRideTime) + QStringLiteral(" h");

    const TDateTime total = DurationBetween(t.StartTime, t.EndTime);
    // Distances count whole 10 m, so the ride time may exceed the recorded
    // span by a few seconds: no pause then, never a negative one.
    p.PauseDuration = DurationText(std::max(0.0, total - t.NetRideTime)) + QStringLiteral(" h");
    p.PauseTime = QStringLiteral("( ") + p.PauseDuration + QStringLiteral(" )");
    p.TotalTime = DurationText(total) + QStringLiteral(" h");
    p.PauseTimeHint = QStringLiteral("insgesamt ") + QString::number(t.PauseCount) + QStringLiteral(" Pause(n) und ") +
                      QString::number(t.StillStands.size()) + QStringLiteral(" Kurzstopp(s)");
    const QString totalText = QStringLiteral("Gesamtfahrzeit (inkl. Pausen): ") + p.TotalTime;
    p.RideTimeHint = QStringLiteral("Nettofahrzeit\r\n") + totalText;
    p.StartTimeHint = QStringLiteral("Startzeit der Touraufzeichnung\r\n") + totalText;
    p.StopTimeHint = QStringLiteral("Stoppzeit der Touraufzeichnung\r\n") + totalText;

    p.AveSpeed = FixedText(t.dAveSpeed, 1, locale) + QStringLiteral(" km/h");
    p.Uphill = FixedText(t.dNetUphillAltDiff, 0, locale) + QStringLiteral(" hm");
    p.TourDate = WeekdayAbbreviation(t.StartTime) + QStringLiteral(", ") +
                 QString::fromStdString(FormatDateGerman(t.StartTime));
    p.StartClock = TimeText(t.StartTime) + QStringLiteral(" h");
    p.StopClock = TimeText(t.EndTime) + QStringLiteral(" h");
    p.StartTime = QStringLiteral("Start: ") + p.StartClock;
    p.StopTime = QStringLiteral("Ziel:  ") + p.StopClock;

    try {
        const double ced = ReferenceRiderCED(hac, t, biker);
        // An energy that is NaN or infinite leaves ReferenceCED empty just as an exception does,
        // but without an error text. In both cases the hint below shows "---" and DifficultyStars
        // gives no stars.
        if (IsFiniteNumber(ced)) p.ReferenceCED = ced;
    } catch (const std::exception& e) {
        // Too few samples for the power model: no energy, no stars; the
        // rest of the page is still shown.
        p.ReferenceCEDError = ErrorText(e);
    }
    p.CategoryHint = QStringLiteral("für einen 85 kg schweren Referenzfahrer: CED = ") +
                     (p.ReferenceCED ? FixedText(*p.ReferenceCED, 0, locale) : QStringLiteral("---")) +
                     QStringLiteral(" kJ");

    p.Energy = TTourSlots::EnergyText(t.dCED);
    p.EnergyHint = TTourSlots::EnergyHint(t.dCED);

    p.Temperatures = TemperatureRange(hac);
    p.Temperature = TemperatureText(t.dAveTemperature, locale) + QStringLiteral(" °C");
    // Without a trusted temperature there is no minimum or maximum to show.
    const auto extreme = [&](double v) {
        return p.Temperatures.Valid ? TemperatureText(v, locale) : QStringLiteral("--,-");
    };
    p.TemperatureHint = QStringLiteral("durchschnittliche Temperatur: ") + p.Temperature + QStringLiteral("\r\n") +
                        QStringLiteral("Min.: ") + extreme(p.Temperatures.Min) + QStringLiteral(" °C") +
                        QStringLiteral("\r\n") + QStringLiteral("Max.: ") + extreme(p.Temperatures.Max) +
                        QStringLiteral(" °C");

    p.Notes = IsBlankName(t.Notes) ? NoNotes : TourText(t.Notes);
    p.SampleInterval = QString::fromStdString(SampleIntervalText(t));
    p.TimeChange = TimeChangeLimits(t.NetRideTime, timeChangeValue);
    return p;
}

TDifficultyStars DifficultyStars(std::optional<double> referenceCED,
                                 const std::function<std::vector<TClimb>()>& rateClimbs) {
    TDifficultyStars s;
    if (!referenceCED || !IsFiniteNumber(*referenceCED) || *referenceCED < FirstStarCED) return s;
    // Far beyond the ten stars a larger value changes nothing.
    const double ced = std::min(*referenceCED, 1e9);
    // The kJ are rounded before the integer division drops the rest: 9400 leaves 4400 and gives 1
    // + 2 = 3 stars, while 6999.6 counts as 7000 and gives 2. The cap above also keeps the
    // conversion to an integer in range.
    int64_t stars = 1 + RoundHalfEvenInt(ced - FirstStarCED) / CEDPerStar;
    double bonus = 0;
    // The bonuses are summed first and rounded once. Two bonuses of 0.5 add a star this way;
    // rounded one by one, halves to even, they would add none.
    if (rateClimbs)
        for (const TClimb& c : rateClimbs()) bonus += CategoryStarBonus(c.Category);
    stars += RoundHalfEvenInt(bonus);

    // Up to five stars fit on one line, and Line2 and Top2 keep their defaults.
    if (stars <= StarsPerLine) {
        s.Stars = static_cast<int>(stars);
        s.Line1 = StarLine(s.Stars);
        s.Top1 = 12;
        return s;
    }
    // Limited before the conversion to int. Seven stars give five above and two below; twelve are
    // cut to ten, five on each line.
    s.Stars = static_cast<int>(std::min<int64_t>(stars, MaxStars));
    s.Line1 = StarLine(StarsPerLine);
    s.Top1 = 6;
    s.Line2 = StarLine(s.Stars - StarsPerLine);
    s.Top2 = 20;
    return s;
}
