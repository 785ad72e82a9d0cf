/*
 * Builds the texts of the tour data window: caption, notes, labelled rows and the hint with the
 * pause details. TourDataTexts takes most values from SummaryPageTexts, so both places show the
 * same figures, but it counts its stars by a rule of its own, from the reference rider's energy
 * and a long steep section. PauseDetailsHint stands apart and lists the merged result of
 * StopsByDistance.
 */
#include "app/slots/TourDataTexts.h"

#include "app/common/DisplayText.h"
#include "app/settings/RiderNames.h"
#include "app/slots/StopList.h"
#include "app/slots/SummaryPage.h"
#include "data/Numbers.h"
#include "data/SampleInterval.h"

#include <algorithm>
#include <exception>

namespace {

constexpr double FirstStarCED = 5000;  // kJ
constexpr int64_t CEDPerStar = 2000;   // kJ
constexpr double SteepSlope = 10;      // %
constexpr double SteepLength = 2;      // km
// Flatter riding a steep section may hold: three data sets of 20 s.
constexpr int32_t FlatterSeconds = 3 * StandardSampleInterval;

QString Row(const char* Label, const QString& Value) {
    // The label is taken as it is, so the colon and any blank before the value have to be part of
    // it.
    return QStringLiteral("~B") + QString::fromUtf8(Label) + QStringLiteral("~.~I") + Value;
}

QString Place(const std::string& Name) { return IsBlankName(Name) ? QStringLiteral("<n.a.>") : TourText(Name); }

QString AltitudeText(const THacBase& hac, bool last) {
    // Tested first because the index of the last sample would wrap around for an empty tour.
    if (hac.empty()) return QStringLiteral("--");
    return QString::number(hac[last ? hac.size() - 1 : 0].Altitude);
}

int32_t IntervalOf(const TTourInfo& t) {
    // A tour whose interval cannot be determined is rated with the standard one, so the error does
    // not cost the window its texts.
    try {
        return SampleIntervalOf(t);
    } catch (const std::exception&) {
        return StandardSampleInterval;
    }
}

}  // namespace

bool HasLongSteepSection(const THacBase& hac, int32_t interval) {
    // An interval of zero or below is replaced before it is used to convert the time. At 20 s the
    // allowance is three data sets: two flatter ones are tolerated, the third rejects the starting
    // point.
    const int32_t allowed = SetsCovering(FlatterSeconds, interval > 0 ? interval : StandardSampleInterval);
    const size_t n = hac.size();
    for (size_t i = 0; i < n; ++i) {
        // Each steep sample is tried as a start, so a start spoiled by flatter riding does not
        // hide a better one further on. The negated comparison also skips a slope that is NaN.
        if (!(hac[i].dSlope >= SteepSlope)) continue;
        int32_t flatter = 0;
        for (size_t j = i; j < n && flatter < allowed; ++j) {
            // Tested before the slope is counted, so the sample that completes the 2 km no longer
            // adds to the flatter ones.
            if (hac[j].dDistance - hac[i].dDistance >= SteepLength) break;
            if (hac[j].dSlope < SteepSlope) ++flatter;
        }
        if (flatter < allowed) return true;
    }
    return false;
}

int TourDataStars(std::optional<double> referenceCED, const THacBase& hac, int32_t interval) {
    // The limit itself is excluded here: exactly 5000 kJ gives 0, and the samples are not searched
    // at all.
    if (!referenceCED || !IsFiniteNumber(*referenceCED) || !(*referenceCED > FirstStarCED)) return 0;
    // Far beyond any real tour a larger value says nothing more.
    const double ced = std::min(*referenceCED, 1e9);
    // The integer division drops the rest: 9400 kJ leaves 4400 and gives 2, and a steep section
    // makes it 3. DifficultyStars counts differently: it grants a star for reaching the limit,
    // adds climb bonuses and stops at ten. The cap above keeps the quotient within an int.
    int stars = static_cast<int>(RoundHalfEvenInt(ced - FirstStarCED) / CEDPerStar);
    if (HasLongSteepSection(hac, interval)) ++stars;
    return stars;
}

TTourDataTexts TourDataTexts(const THacBase& hac, const TTourInfo& t, const TBikerInfo& biker,
                             const QLocale& locale) {
    // The summary page's texts of the same values, the 85 kg reference
    // rider's energy included.
    const TSummaryPage p = SummaryPageTexts(hac, t, biker, 0, locale);
    // The 0 passed above as ride-time change affects nothing here, since TimeChange is not read.
    TTourDataTexts d;
    d.Caption = p.Title;
    d.Notes = p.Notes;
    // Set before the rows because the last one prints it. Reusing ReferenceCED avoids a second run
    // of the power model; if that run failed, the value is empty and the tour gets 0 stars.
    d.Stars = TourDataStars(p.ReferenceCED, hac, IntervalOf(t));

    const auto extreme = [&](double v) { return FormatFloat(QStringLiteral("0.##"), v, locale); };
    d.Rows = {
        Row("Datum: ", p.TourDate),
        Row("Startzeit: ", p.StartClock),
        Row("Zielzeit: ", p.StopClock),
        Row("Startort: ", Place(t.StartPlace) + QStringLiteral(" (Höhe: ") + AltitudeText(hac, false) +
                              QStringLiteral(" hm)")),
        Row("Zielort: ", Place(t.EndPlace) + QStringLiteral(" (Höhe: ") + AltitudeText(hac, true) +
                             QStringLiteral(" hm)")),
        Row("Distanz: ", p.Distance),
        Row("Höhenmeter: ", p.Uphill),
        Row("Nettofahrzeit: ", p.RideTime),
        Row("Pausenzeiten: ", p.PauseDuration),
        QStringLiteral(" ~Iinsg. ") + QString::number(t.PauseCount) + QStringLiteral(" Paus(en) und ") +
            QString::number(t.StillStands.size()) + QStringLiteral(" Kurzstopp(s)"),
        Row("Schnitt: ", p.AveSpeed),
        Row("durchschn. Temperatur:", p.Temperature + QStringLiteral("    (Min.: ") + extreme(p.Temperatures.Min) +
                                          QStringLiteral(" °C") + QStringLiteral(" / Max.: ") +
                                          extreme(p.Temperatures.Max) + QStringLiteral(" °C") + QStringLiteral(")")),
        Row("Kategorie: ", QString::number(d.Stars) + QStringLiteral(" Sterne")),
    };
    return d;
}

QString PauseDetailsHint(const TTourInfo& t, int minPauseTimeDiff, const QLocale& locale) {
    // minPauseTimeDiff is in seconds and is shown in whole minutes, so 150 appears as 2.
    QString hint = QStringLiteral("~Z07~B~CF00B30000Weitere Details zu den Pausenzeiten~.\r\n~CF000D74BF") +
                   QString::number(t.PauseCount) +
                   QStringLiteral(" Pause(n)~P0100(\"P\" = Standzeit länger als ") +
                   QString::number(minPauseTimeDiff / 60) + QStringLiteral(" min) ") + QStringLiteral("\r\n") +
                   QStringLiteral("~CF") + QStringLiteral("00800000") + QString::number(t.StillStands.size()) +
                   QStringLiteral(" Standzeit(en)~P0100(\"KS\" = Kurzstopp)~ ");
    const std::vector<TStopEntry> stops = StopsByDistance(t);
    // Without entries the hint ends after the two counts and no table head is added. The counts
    // come from the tour info, not from this list, which leaves out entries numbered -1 and stops
    // covered by a pause.
    if (stops.empty()) return hint;
    hint += QStringLiteral("\r\n\r\n") + QStringLiteral("~Z07~CF00FF7777~") + QStringLiteral("P0010") +
            QStringLiteral("~U        km                 Dauer               Art~ ");
    for (const TStopEntry& s : stops) {
        // The code after ~CF repeats the one its kind has in the two count lines, so a change
        // there has to be made here as well.
        hint += QStringLiteral("\r\n") + QStringLiteral("~Z07~CF") +
                (s.Pause ? QStringLiteral("000D74BF") : QStringLiteral("00800000")) + QStringLiteral("~") +
                QStringLiteral("P0010") + PaddedStopDistance(s.dDistance, locale) + QStringLiteral("~") +
                QStringLiteral("P0093") + TimeText(s.Duration) + QStringLiteral("~") + QStringLiteral("P0169") +
                (s.Pause ? QStringLiteral("P") : QStringLiteral("KS"));
    }
    return hint;
}
