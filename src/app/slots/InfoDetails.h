#pragma once
// The three detail texts of the summary page that the info box (reInfo)
// shows for the field under the pointer: pauses and short stops,
// temperatures, difficulty. Each is a list of lines with their style and
// colour, as the rich-text line writer appends them; a line may hold
// "\r\n", which breaks it in the same style.
#include <QColor>
#include <QString>
#include <vector>

#include "app/slots/SummaryPage.h"
#include "data/ConvConstTypes.h"

enum class TInfoStyle { None, Bold, Underline };

struct TInfoLine {
    QString Text;
    TInfoStyle Style = TInfoStyle::None;
    QColor Color;  // invalid: the view's text colour
    bool operator==(const TInfoLine&) const = default;
};

// Which explanation the info box shows.
enum TInfoTag { itNone = 0, itBlock = 10, itPauses = 11, itTemperatures = 12, itDifficulty = 13 };

struct TInfoText {
    TInfoTag Tag = itNone;
    std::vector<TInfoLine> Lines;
    // "Label:\t\tvalue" lines show their values in one column after the
    // widest label, whatever number of tabs each label carries.
    bool AlignValues = false;
};

// Tab stops of the info box: every half inch at 96 dpi, where the columns
// of the texts below line up.
constexpr int InfoTabStopPixels = 48;

// ShowPauseDetails: the counts, then pauses ("P") and short stops ("KS")
// merged by distance. MinPauseTimeDiff in seconds.
TInfoText PauseDetails(const TTourInfo& TourInfo, int MinPauseTimeDiff, const QLocale& Locale = QLocale());
// ShowTemperatureDetails: average, minimum and maximum.
TInfoText TemperatureDetails(const TTourInfo& TourInfo, const TTemperatureRange& Range,
                             const QLocale& Locale = QLocale());
// ShowDifficultyDetails: the stars as lbCat1/lbCat2 show them, the energy,
// the reference rider's hint and how the stars are given.
TInfoText DifficultyDetails(const TTourInfo& TourInfo, const QString& Cat1, const QString& Cat2,
                            const QString& CategoryHint);
