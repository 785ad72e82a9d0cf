/*
 * Replays a user's session on the reference slot: total weight, the three changes, then the zoom.
 * The slot and its chart series are modified on the way, so a later call starts from the weights
 * this one left. The what-if questions are answered twice, and the status kept is that of the
 * second run or of the range failure.
 */
#include "app/slots/SectionEvaluation.h"

#include "app/charts/SeriesBuilders.h"
#include "app/settings/Messages.h"
#include "app/slots/RiderWeight.h"

TSectionEvaluation EvaluateSection(TTourSlot& ref, TChartSet& set, uint8_t recMode, const TCalcSettings& filter,
                                   const TSectionRequest& request, const QLocale& locale) {
    TSectionEvaluation e;
    TWhatIfPanel& w = e.WhatIf;
    const auto answerAll = [&](bool userChange) {
        // The braces guarantee evaluation from left to right, so the questions run in the order
        // weight, time, power.
        e.Status = {w.WeightChangeChanged(ref, locale), w.TimeChangeChanged(ref, recMode, userChange, locale),
                    w.MoreWattsChanged(ref, recMode)};
        e.StatusBar = MergeQuestionStatus(e.Status[0], e.Status[1], e.Status[2]);
    };
    // A reference load sets the three changes to 0.
    w.WeightChange.Value = w.TimeChange.Value = w.MoreWatts.Value = 0;

    if (request.TotalWeight) {
        const TWeightInput input = ReadTotalWeight(*request.TotalWeight, TotalWeightMin, TotalWeightMax, TSlotId::Ref);
        if (input.Kind == TWeightInput::Invalid) e.TotalWeightStatus = input.Status;
        if (input.Kind == TWeightInput::Weight) {
            ApplyTotalWeight(ref, input.Total, recMode);
            // The set still holds the curves of the old powers; they are refilled before the
            // statistics below receive it.
            FillPowerSeries(ref.HacBase, set.Series(ctPower, SlotRef));
            FillPowerTrend(ref.HacBase, set.Series(ctPower, sr::PowerRefTrend));
        }
    }
    w.WeightChange.SetValue(request.WeightChange);
    w.TimeChange.SetValue(request.TimeChange);
    w.MoreWatts.SetValue(request.MoreWatts);
    answerAll(true);

    e.Km = request.Km ? *request.Km : FullKmRange(set).value_or(TValueRange{0, 1});
    e.Statistics = VisibleStatistics(ref, SlotRef, ref, set, e.Km.Lower, e.Km.Upper, recMode, locale);
    if (e.Statistics.Ok) {
        answerAll(false);
    } else {
        // The answers for the whole tour do not fit the failed range, so their status is cleared
        // and only the error remains.
        w.ShowRangeFailure();
        e.Status = {};
        e.StatusBar = {};
        e.StatusBar.Set(StatusPanelError, e.Statistics.Error);
    }

    TRowTexts row = e.Statistics.Row;
    if (e.Statistics.Ok) {
        // Replaces the two averages in the copied row only; e.Statistics.Row keeps the values from
        // before the filter.
        if (const auto averages = RefilterVisibleRange(ref, nullptr, recMode, filter)) {
            row[spAveHR] = averages->AveHR;
            row[spAvePower] = averages->AvePower;
        }
    }
    for (int p = 0; p < spCount; ++p) {
        const auto panel = static_cast<TStatPanel>(p);
        e.Row[p] = row[p].value_or(TPanelText{PanelPlaceholder(panel), {}});
        if (e.Row[p].Hint.isEmpty()) e.Row[p].Hint = PanelTitle(panel);
    }
    return e;
}
