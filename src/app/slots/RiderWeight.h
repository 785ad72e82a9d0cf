#pragma once
// A rider's total weight (rider plus material) changed in the rider strip
// (WeightChanged): the weights of the slot's rider follow and the powers of
// the tour and of its visible copies are computed again.
#include <QString>

#include "app/charts/ChartSeries.h"
#include "app/charts/VisiblePoints.h"
#include "app/slots/StatisticsTexts.h"
#include "app/slots/TourSlot.h"

// What the text of a total-weight edit asks for.
struct TWeightInput {
    enum TKind {
        Ignore,   // empty, or a number outside 2 .. 255
        Invalid,  // not a number: Status for panel 1, the edit set to EditValue
        Weight,   // Total, within the edit's limits
    };
    TKind Kind = Ignore;
    int Total = 0;
    QString Status;
    int EditValue = 0;
};
TWeightInput ReadTotalWeight(const QString& Text, int EditMin, int EditMax, TSlotId Slot);

// Rider and material weights for the total (the material keeps its weight
// while it is lighter than the total, else 1 kg), copied into the visible
// rider; the tour records take the reference recording mode RecMode and the
// powers of the samples and of the visible copies are computed anew. A
// visible copy of fewer than two samples (its range could not be computed)
// is left as it is. Raises the power model's errors.
void ApplyTotalWeight(TTourSlot& Slot, int Total, uint8_t RecMode);

// The average and maximum power panels of the slot's row after the change:
// the visible average and the largest point of the power series in Range.
struct TWeightPanels {
    TPanelText AvePower, MaxPower;
};
TWeightPanels WeightPowerPanels(const TTourInfo& Visible, const TChartSeries& Power, TIndexRange Range,
                                const QLocale& Locale = QLocale());
