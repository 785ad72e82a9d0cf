/*
 * Composes the explanations for the detail area as lists of styled, coloured lines, together with
 * a tag that tells which explanation it is. Each of the three builders takes tour data and ready
 * values and returns a finished TInfoText; none writes to the window. Columns are made with tabs
 * and runs of blanks inside the strings, so spacing is part of the content. The colours at the top
 * are shared by the builders, which keeps counts and rows of one kind alike.
 */
#include "app/slots/InfoDetails.h"

#include "app/common/DisplayText.h"
#include "app/slots/StopList.h"
#include "app/slots/TourSlots.h"

namespace {

const QColor Orange(0xDA, 0x83, 0x0E);
const QColor Navy(0x00, 0x00, 0x80);
const QColor Lilac(0x77, 0x77, 0xFF);
const QColor Blue(0x00, 0x00, 0xFF);
const QColor Black(0x00, 0x00, 0x00);

// A pause gets "P" in orange and a short stop "KS" in navy, the colours of the count lines in
// PauseDetails, which thus serve as the legend. The double tabs must match those of the column
// heading there.
TInfoLine StopLine(const TStopEntry& stop, const QLocale& locale) {
    return {PaddedStopDistance(stop.dDistance, locale) + QStringLiteral("\t\t") + TimeText(stop.Duration) +
                QStringLiteral("\t\t") + (stop.Pause ? QStringLiteral("P") : QStringLiteral("KS")),
            TInfoStyle::None, stop.Pause ? Orange : Navy};
}

// Blanks that put the second star line under the stars of the first.
QString SecondLineIndent(const QString& cat2) {
    // The match is on the exact text, with single blanks between the stars. Five stars, like other
    // unlisted texts, get no indent.
    if (cat2 == QStringLiteral("*")) return QString(7, QLatin1Char(' '));
    if (cat2 == QStringLiteral("* *")) return QString(5, QLatin1Char(' '));
    if (cat2 == QStringLiteral("* * *")) return QString(4, QLatin1Char(' '));
    if (cat2 == QStringLiteral("* * * *")) return QString(2, QLatin1Char(' '));
    return {};
}

}  // namespace

// The pause count is taken from the tour, the second count is the size of StillStands, and the
// rows come from StopsByDistance; the function does not reconcile the three.
TInfoText PauseDetails(const TTourInfo& t, int minPauseTimeDiff, const QLocale& locale) {
    TInfoText info;
    info.Tag = itPauses;
    auto& lines = info.Lines;
    // The limit is given in seconds and divided as a whole number, so 300 reads "5 min" and 90
    // reads "1 min".
    lines.push_back({QString::number(t.PauseCount) + QStringLiteral(" Pause(n)") + QStringLiteral("\t\t") +
                         QStringLiteral("(\"P\" = Standzeit länger als ") + QString::number(minPauseTimeDiff / 60) +
                         QStringLiteral(" min) "),
                     TInfoStyle::None, Orange});
    lines.push_back({QString::number(t.StillStands.size()) + QStringLiteral(" Standzeit(en)") +
                         QStringLiteral("\t\t") + QStringLiteral("(\"KS\" = Kurzstopp)"),
                     TInfoStyle::None, Navy});
    lines.push_back({});
    const std::vector<TStopEntry> list = StopsByDistance(t);
    // Without stops the result ends after both counts and the blank line, so no column heading
    // stands over an empty table.
    if (list.empty()) return info;

    lines.push_back({QStringLiteral("         km\t\t  Dauer\t\tArt"), TInfoStyle::Underline, Lilac});
    for (const TStopEntry& stop : list) lines.push_back(StopLine(stop, locale));
    return info;
}

TInfoText TemperatureDetails(const TTourInfo& t, const TTemperatureRange& range, const QLocale& locale) {
    // An invalid range shows the fixed placeholder for both extremes, whatever the locale. The
    // average does not depend on the range and is printed regardless.
    const auto extreme = [&](double v) {
        return range.Valid ? TemperatureText(v, locale) : QStringLiteral("--,-");
    };
    TInfoText info;
    info.Tag = itTemperatures;
    info.Lines.push_back({QStringLiteral("durchschnittliche Temperatur: ") + TemperatureText(t.dAveTemperature, locale) +
                              QStringLiteral(" °C"),
                          TInfoStyle::Bold, Orange});
    // Both extremes form one entry with a line break inside, so the number of entries is not the
    // number of visible rows.
    info.Lines.push_back({QStringLiteral("Minimale Temperatur:   ") + extreme(range.Min) + QStringLiteral(" °C") +
                              QStringLiteral("\r\n") + QStringLiteral("Maximale Temperatur:  ") + extreme(range.Max) +
                              QStringLiteral(" °C"),
                          TInfoStyle::None, QColor()});
    return info;
}

// The star texts and the category hint arrive ready made; from the tour only dCED is read. The
// rating is therefore not checked against the energy value shown beside it.
TInfoText DifficultyDetails(const TTourInfo& t, const QString& cat1, const QString& cat2,
                            const QString& categoryHint) {
    TInfoText info;
    info.Tag = itDifficulty;
    auto& lines = info.Lines;
    const auto add = [&](const QString& text, TInfoStyle style = TInfoStyle::None, const QColor& colour = Black) {
        lines.push_back({text, style, colour});
    };
    add(QStringLiteral("Schwierigkeits-Kategorie:\t") + cat1, TInfoStyle::Bold, Orange);
    // For "* *" the line is four tabs, five blanks and the stars. An empty second text adds no
    // line at all.
    if (!cat2.isEmpty()) add(QStringLiteral("\t\t\t\t") + SecondLineIndent(cat2) + cat2, TInfoStyle::Bold, Orange);
    add(QStringLiteral("\r\nweitere Angaben "), TInfoStyle::Underline, Lilac);
    add(QStringLiteral("Energieverbrauch:   ") + TTourSlots::EnergyText(t.dCED) + QStringLiteral(" ") +
        TTourSlots::EnergyHint(t.dCED) + QStringLiteral("\r\n") + categoryHint);
    add(QStringLiteral("\r\nHinweise "), TInfoStyle::Underline, Lilac);
    // The formula is display text and nothing is calculated here. As an example, 200 W over 7200 s
    // gives 1440000 J, divided by 0.23 and 1000 about 6261 kJ.
    add(QStringLiteral("CED (Energieverbrauch)   =   (Durchschnittsleistung * Fahrzeit / Wirkungsgrad=23%) / 1000"
                       "      [kJ]"),
        TInfoStyle::Bold);
    add(QStringLiteral("\r\n-->  Die Schwierigkeits-Kategorie wird anhand des CED eines 85 kg schweren "
                       "Referenzfahrers ermittelt."));
    add(QStringLiteral("       Für CED kleiner als 5000 kJ wird kein Stern vergeben."));
    add(QStringLiteral("\r\n-->  Verteilung"));
    // The listed limits rise by 2000 kJ per star, from 7000 for one to 25000 for ten. From six
    // stars on, the rest stands on a second row inside the same string, so the blanks have to be
    // kept for the stars to line up.
    const QString bands[] = {
        QStringLiteral("  *               CED bis 7000 kJ                                     * *            CED bis "
                       "9000 kJ                                  * * *         CED bis 11000 kJ"),
        QStringLiteral("  * * * *      CED bis 13000 kJ                                   * * * * *   CED bis 15000 kJ"),
        QStringLiteral("  * * * * *   CED bis 17000 kJ                                   * * * * *   CED bis 19000 kJ  "
                       "                              * * * * *   CED bis 21000 kJ\r\n        *                      "
                       "                                                      * *                                     "
                       "                                 * * *"),
        QStringLiteral("  * * * * *   CED bis 23000 kJ                                   * * * * *   CED bis 25000 kJ\r\n "
                       "   * * * *                                                                  * * * * *"),
    };
    for (const QString& band : bands) {
        add(band);
        add(QString());
    }
    add(QStringLiteral("-->  Es werden max. 10 Sterne vergeben."));
    add(QStringLiteral("-->  Weitere Sterne werden aufgrund der gefundenen Bergwertungen der Tour vergeben:"));
    // These are plain char literals, hence the conversion from UTF-8. By the listed shares, two
    // climbs of category 4 and one HC would add 1/8 + 1/8 + 1 = 1.25 stars.
    for (const char* line : {"       \"Berg der Kategorie 4\"\t-->  1/8\tStern", "       \"Berg der Kategorie 3\"\t-->  1/4\tStern",
                             "       \"Berg der Kategorie 2\"\t-->  1/2\tStern", "       \"Berg der Kategorie 1\"\t-->  3/4\tStern",
                             "       \"Berg der Kategorie HC\"\t-->  1\tStern"})
        add(QString::fromUtf8(line), TInfoStyle::None, Blue);
    return info;
}
