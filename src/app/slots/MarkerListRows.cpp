/*
 * Writes the marker list as one markup string per row, whose codes place the values when the row
 * is parsed. Start and finish rows are present even for an empty tour.
 */
#include "app/slots/MarkerListRows.h"

#include "app/charts/SeriesBuilders.h"
#include "app/settings/RiderNames.h"
#include "app/common/DisplayText.h"

namespace {

QString PlaceOr(const std::string& place, const char* missing) {
    return IsBlankName(place) ? QString::fromLatin1(missing) : TourText(place);
}

QString Row(const QString& name, TDateTime time, const QString& km, const QString& altitude) {
    return name + QStringLiteral("~T") + TimeText(time) + QStringLiteral("~D") + km + QStringLiteral("~A") + altitude;
}

}  // namespace

QStringList MarkerListRows(const THacBase& hac, const TTourInfo& t, const QLocale& locale) {
    // An empty tour has no altitude at its ends; the column stays empty.
    const QString firstAltitude = hac.empty() ? QString() : QString::number(hac[0].Altitude);
    // Indexing size() - 1 needs at least one sample, hence the empty test first.
    const QString lastAltitude = hac.empty() ? QString() : QString::number(hac[hac.size() - 1].Altitude);

    QStringList rows;
    rows << Row(QStringLiteral("START: ") + PlaceOr(t.StartPlace, "<Startort n.a.>"), 0, FixedText(0, 2, locale),
                firstAltitude);
    // Samples without marker text add no row: 500 samples with 2 markers give 4 rows.
    for (const THacSet& s : hac)
        if (!s.MarkerText.empty())
            rows << Row(MarkerLabel(s.MarkerText), s.MarkerTime, FixedText(s.dMarkerDistance, 2, locale),
                        FixedText(s.dMarkerAltitude, 0, locale));
    // Time and distance come from the tour's totals, only the altitude from the last sample.
    rows << Row(QStringLiteral("ZIEL: ") + PlaceOr(t.EndPlace, "<Zielort n.a.>"), t.NetRideTime,
                FixedText(t.dDistance, 2, locale), lastAltitude);
    return rows;
}
