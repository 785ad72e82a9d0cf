#pragma once
// The three what-if questions of the rider strip, for the visible range of
// the reference tour: what a change of the total weight costs or saves in
// power, what riding some minutes shorter or longer costs or saves, and how
// much time some watts more or less save or cost. Widget-free: the window
// copies its three spin edits in, runs a question and shows the answer, the
// edits and the status texts that come back.
#include <QLocale>
#include <QString>
#include <optional>

#include "app/slots/TourSlot.h"
#include "app/slots/WhatIfLimits.h"

// A spin edit as the questions read and set it. Like the platform's spin
// edit, the value always lies within the limits.
struct TSpinEdit {
    int Min = 0;
    int Max = 0;
    int Value = 0;
    void SetRange(int NewMin, int NewMax);
    void SetValue(int NewValue);
    bool operator==(const TSpinEdit&) const = default;
};

// What a question shows: its header (" spart", " erfordert", ...) and its
// result text; Value is the number the result shows (PowerDiff in W, or the
// time saved in s, negative for time lost), none for a placeholder.
struct TWhatIfAnswer {
    QString Header;
    QString Result;
    std::optional<double> Value;
    bool operator==(const TWhatIfAnswer&) const = default;
};

// How a question leaves the status bar: first a reset ("bereit", panel 1
// empty) when Reset, then the texts of the two panels that were set.
struct TStatusChange {
    bool Reset = false;
    std::optional<QString> Panel0, Panel1;
    void Set(int Panel, const QString& Text);
    void ResetBar();
};

// The program answers all three questions in one go (a new range, the
// reset, a weight change): each question first empties panel 1, but a
// later question must not wipe what an earlier one had to tell. The
// changes in order, with only the last message kept in panel 1.
TStatusChange MergeQuestionStatus(const TStatusChange& Weight, const TStatusChange& Time,
                                  const TStatusChange& Power);

namespace whatiftext {
inline const QString WeightAdjusted = QStringLiteral("Angabe für \"WhatIf\"-Gewicht wird angepasst!");
inline const QString TimeAdjusted = QStringLiteral("Angabe für \"WhatIf\"-Zeit wird angepasst!");
inline const QString TimeRestored = QStringLiteral("originale Angabe für \"WhatIf\"-Zeit wieder eingetragen!");
inline const QString TimeAtMaximum = QStringLiteral("Maximalwert (= Fahrzeit der Tour) erreicht!");
inline const QString PowerAdjusted = QStringLiteral("Angabe für \"WhatIf\"-Leistung wird angepasst!");
inline const QString OutOfRange = QStringLiteral("Wertebereich überschritten bzw. Angabe nicht sinnvoll!");
inline const QString NoPower = QStringLiteral("--,- W");
inline const QString NoTime = QStringLiteral("--:--:-- h");
}  // namespace whatiftext

class TWhatIfPanel {
public:
    // sedWeightChange (kg), sedTimeChange (min), sedMoreWatts (W).
    TSpinEdit WeightChange{-WeightChangeLimit, WeightChangeLimit, 1};
    TSpinEdit TimeChange{-TimeChangeLimit, TimeChangeLimit, 1};
    TSpinEdit MoreWatts{-MoreWattsLimit, MoreWattsLimit, 10};
    // lbHdWeightChange/lbWeightChange, lbHdTimeChange/lbTimeChange,
    // lbHdMoreWatts/lbMoreWatts.
    TWhatIfAnswer Weight, Time, Power;

    // A refresh had to shorten the ride-time change to the ride time of the
    // range; TimeRemembered is the value it had before, given back once the
    // range is long enough again.
    bool TimeClipped = false;
    int TimeRemembered = 0;

    // Each question reads the reference slot's visible copies; RecMode is
    // the reference's recording mode remembered at load. The calculations'
    // errors pass through. A change clipped to 0 shows what no change shows.
    // The weight question runs on copies: the calculation leaves the powers
    // of the lighter rider in the samples it is given.
    TStatusChange WeightChangeChanged(TTourSlot& Ref, const QLocale& Locale = QLocale());
    // UserChange: the user changed sedTimeChange; otherwise the program
    // refreshes the answer (a new visible range, the reset, a weight change).
    TStatusChange TimeChangeChanged(TTourSlot& Ref, uint8_t RecMode, bool UserChange,
                                    const QLocale& Locale = QLocale());
    TStatusChange MoreWattsChanged(TTourSlot& Ref, uint8_t RecMode);

    // The visible range could not be computed: the results show placeholders.
    void ShowRangeFailure();
};
