#pragma once
// What the window shows for the reference tour after the user set the rider
// strip and zoomed the charts onto a km range, in one call: the statistics
// row of the range (with the averages of the idle refilter) and the three
// what-if answers. rovanta-cli and the benchmarks use it; the window runs
// the same steps as the user acts.
#include <QLocale>
#include <QString>
#include <array>
#include <optional>

#include "app/charts/ChartScaling.h"
#include "app/slots/VisibleStatistics.h"
#include "app/slots/WhatIfPanel.h"

struct TSectionRequest {
    std::optional<TValueRange> Km;      // none: the whole tour
    std::optional<QString> TotalWeight;  // typed into sedWeightRefGuy
    int WeightChange = 0;                // sedWeightChange, kg
    int TimeChange = 0;                  // sedTimeChange, min
    int MoreWatts = 0;                   // sedMoreWatts, W
};

struct TSectionEvaluation {
    TValueRange Km;
    QString TotalWeightStatus;  // a total weight that is not a number
    TSlotStatistics Statistics;
    // The row as the window shows it once the idle refilter has run; a
    // panel without text of its own shows its placeholder, without a hint of
    // its own its title.
    std::array<TPanelText, spCount> Row;
    TWhatIfPanel WhatIf;
    // How each question (weight, time, power) left the status bar on the
    // last run, the one that followed the zoom, and how the three together
    // left it.
    std::array<TStatusChange, 3> Status;
    TStatusChange StatusBar;
};

// Ref: a loaded reference slot whose visible copies are the whole tour, as
// a load leaves them; Set: its chart series (BuildRefSeries); RecMode: the
// reference's recording mode; HRFilter: the options' heart-rate filter.
// The order is the user's: the total weight, the three changes (each
// answered for the whole tour), then the zoom, which recomputes the range
// and refreshes the answers. The calculations' errors pass through.
TSectionEvaluation EvaluateSection(TTourSlot& Ref, TChartSet& Set, uint8_t RecMode, const TCalcSettings& HRFilter,
                                   const TSectionRequest& Request, const QLocale& Locale = QLocale());
