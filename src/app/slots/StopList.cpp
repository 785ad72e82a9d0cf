/*
 * Merges the pauses and short stops of a tour, each list already in order of distance, with two
 * running indices, and pads the km text shown for an entry.
 */
#include "app/slots/StopList.h"

#include "app/common/DisplayText.h"

std::vector<TStopEntry> StopsByDistance(const TTourInfo& t) {
    std::vector<TStopEntry> list;
    const auto& pauses = t.Pauses;
    const auto& stops = t.StillStands;
    list.reserve(pauses.size() + stops.size());
    const auto pause = [&](size_t i) {
        if (pauses[i].Number != -1) list.push_back({true, pauses[i].dDistance, pauses[i].Duration});
    };
    const auto stop = [&](size_t j) {
        if (stops[j].Number != -1) list.push_back({false, stops[j].dDistance, stops[j].Duration});
    };
    size_t i = 0, j = 0;
    while (i < pauses.size() && j < stops.size()) {
        if (pauses[i].dDistance <= stops[j].dDistance) {
            pause(i++);
            // With pauses at km 10 and 20 and a stop at 20, listing the first pause makes the
            // second one next, and the stop is passed over.
            if (i < pauses.size() && pauses[i].dDistance == stops[j].dDistance) ++j;
        } else {
            stop(j++);
        }
    }
    for (; j < stops.size(); ++j) stop(j);
    for (; i < pauses.size(); ++i) pause(i);
    return list;
}

QString PaddedStopDistance(double km, const QLocale& locale) {
    QString text = FixedText(km, 2, locale);
    // "5,25" lacks 3 characters and gets 2 * (3 + 1) = 8 blanks; from 7 characters on none are
    // added.
    if (text.size() < 7) text.prepend(QString(2 * (7 - text.size() + 1), QLatin1Char(' ')));
    return text;
}
