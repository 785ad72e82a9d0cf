#pragma once
// The pauses and short stops of a tour as one list in order of distance, as
// the pause details of the summary page and of the tour data window show
// them, and the km column those lists share.
#include <QLocale>
#include <QString>
#include <vector>

#include "data/ConvConstTypes.h"

struct TStopEntry {
    bool Pause = false;     // a pause ("P"), else a short stop ("KS")
    double dDistance = 0;   // km
    TDateTime Duration = 0;
};

// Pauses and short stops merged by distance, a pause before a short stop at
// the same distance. A short stop at the distance of the pause that follows
// the one just listed is not listed (that pause covers it); entries numbered
// -1 are no stops.
std::vector<TStopEntry> StopsByDistance(const TTourInfo& TourInfo);

// The distance with 2 decimals, right-aligned in the km column: two blanks
// per character missing up to 7, and two more.
QString PaddedStopDistance(double Km, const QLocale& Locale = QLocale());
