/*
 * Turns the view switches into the Active flags of the series and the choice of grid lines.
 * ApplyVisibilityRules assigns the flag of every series in the set, so nothing remains from an
 * earlier call and it can be repeated after any change of a switch.
 */
#include "app/charts/ChartVisibility.h"

bool ChartShown(TChartId chart, const TChartVisibility& v) {
    switch (chart) {
        case ctMain: return true;
        case ctHR: return v.HR;
        case ctPower: return v.Power;
        case ctFitness: return v.Fitness;
    }
    return false;
}

void ApplyVisibilityRules(TChartSet& set, const TChartVisibility& v) {
    // The reference has no curve switch of its own. The comparison switches affect only the lower
    // charts; in ctMain the profiles stay active regardless.
    const bool slotCurves[SlotCount] = {true, v.Add1Curves, v.Add2Curves};
    const bool slotMarkers[SlotCount] = {v.Markers, v.MarkersAdd1, v.MarkersAdd2};
    for (int slot = 0; slot < SlotCount; ++slot) {
        set.Series(ctMain, sr::ProfileOf(slot)).Active = true;
        set.Series(ctMain, sr::MarkerOf(slot)).Active = slotMarkers[slot];
        set.Series(ctMain, sr::SlopeOf(slot)).Active = v.Slope;
        set.Series(ctMain, sr::MarkerInfosOf(slot)).Active = v.ExtremeMarkers[static_cast<size_t>(slot)];
        set.Series(ctHR, slot).Active = v.HR && slotCurves[slot];
        set.Series(ctPower, slot).Active = v.Power && slotCurves[slot];
        set.Series(ctFitness, slot).Active = v.Fitness && slotCurves[slot];
    }
    // A trend needs its chart as well: with RefTrend on and HR off it stays inactive.
    set.Series(ctHR, sr::HRRefTrend).Active = v.HR && v.RefTrend;
    set.Series(ctPower, sr::PowerRefTrend).Active = v.Power && v.RefTrend;
}

TGridLines GridLinesFor(const TChartVisibility& v) {
    TGridLines g;
    g.MainBottom = v.ShowGridLines;
    g.LowerLeft = v.ShowGridLines;
    g.Altitude = v.ShowGridLines && !v.Slope;
    g.Slope = v.ShowGridLines && v.Slope;
    return g;
}
