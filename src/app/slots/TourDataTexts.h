#pragma once
// The tour data window of a comparison tour as texts: the caption, the rows
// of the tour data list in the list markup ("~B" bold, "~." normal, "~I" on
// at a third of the row), the notes, the difficulty stars and the hint with
// the pause details. The window only shows them.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/ConvConstTypes.h"

constexpr int TourDataRowCount = 13;
// The rows over which the pause details are shown.
constexpr int TourDataPauseRow = 8, TourDataPauseCountRow = 9;

struct TTourDataTexts {
    QString Caption;   // the tour name, or "<Tourname n.a.>"
    QString Notes;     // or "<keine Notizen>"
    QStringList Rows;  // TourDataRowCount rows
    int Stars = 0;
};

// Every text of the window from the tour's records; the difficulty is rated
// on copies, the records stay as they are.
TTourDataTexts TourDataTexts(const THacBase& HacBase, const TTourInfo& TourInfo, const TBikerInfo& BikerInfo,
                             const QLocale& Locale = QLocale());

// The difficulty of the tour data window: nothing up to 5000 kJ of the
// reference rider (ReferenceCED; none when the power model refused the
// samples), above that a star per full 2000 kJ beyond 5000 and one more for
// a long steep section.
int TourDataStars(std::optional<double> ReferenceCED, const THacBase& HacBase, int32_t SampleInterval);

// A stretch of 2 km from a sample of at least 10 % slope on which less than
// a minute of a 20-s recording (three data sets; the same time at other
// intervals) is flatter; a stretch cut short by the end of the tour counts.
bool HasLongSteepSection(const THacBase& HacBase, int32_t SampleInterval);

// The markup hint over the pause rows: the counts of pauses (longer than
// MinPauseTimeDiff seconds) and short stops, then each of them by distance.
QString PauseDetailsHint(const TTourInfo& TourInfo, int MinPauseTimeDiff, const QLocale& Locale = QLocale());
