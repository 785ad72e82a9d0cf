/*
 * Holds samples, rider and results for three slots and recomputes them on demand. The setters only
 * store their input; Compute or ComputeSlot then derives zones, texts, distribution and slice
 * colours from it. Highlight works on the colours of that computation and goes back to the saved
 * set each time.
 */
#include "app/slots/HRZoneEvaluation.h"

#include "app/charts/ChartSeries.h"

uint8_t CalcTypeIndex(uint8_t HRZoneCalcType) { return HRZoneCalcType == 1 ? 1 : 0; }

THRZoneEvaluation::THRZoneEvaluation() = default;

// The old and the new state are compared, so loadState_ may change only after the loop. A slot
// that stays loaded keeps its data.
void THRZoneEvaluation::SetLoadState(int LoadState) {
    for (int s = 0; s < 3; ++s)
        if (SlotLoaded(loadState_, s) && !SlotLoaded(LoadState, s)) slots_[static_cast<size_t>(s)] = THRZoneSlot{};
    loadState_ = LoadState;
}

void THRZoneEvaluation::SetSlotData(int Slot, const THacBase& Visible, const TBikerInfo& Biker) {
    THRZoneSlot& s = slots_[static_cast<size_t>(Slot)];
    s.Samples = Visible.Share();
    s.Biker = Biker;
}

THRZones THRZoneEvaluation::ZonesOf(int Slot) const {
    return RiderHRZones(options_.Riders[static_cast<size_t>(Slot)], calcType_, now_);
}

void THRZoneEvaluation::Compute() {
    for (int s = 0; s < 3; ++s) ComputeSlot(s);
}

void THRZoneEvaluation::ComputeSlot(int Slot) {
    THRZoneSlot& s = slots_[static_cast<size_t>(Slot)];
    if (!SlotLoaded(loadState_, Slot)) {
        s.Distribution = {};
        s.Info.clear();
        s.Colours.clear();
        s.Saved.reset();
        return;
    }
    const TRiderOptions& rider = options_.Riders[static_cast<size_t>(Slot)];
    s.Zones = ZonesOf(Slot);
    s.Info = Slot == 0 ? RefZoneInfo(s.Biker, rider, calcType_, s.Zones, now_)
                       : AddZoneInfo(s.Biker, rider, calcType_, s.Zones, now_);
    s.Distribution = CountHRZones(s.Samples, s.Zones);
    s.Colours.clear();
    for (const TPieSlice& slice : s.Distribution.Slices) s.Colours.push_back(slice.Colour);
    // The untouched copy from which Highlight starts.
    s.Saved = s.Colours;
}

bool THRZoneEvaluation::Highlight(int Slot, int HeartRate) {
    THRZoneSlot& s = slots_[static_cast<size_t>(Slot)];
    if (!SlotLoaded(loadState_, Slot) || HeartRate == s.LastHighlighted) return false;
    const int zone = HRZoneOf(HeartRate, ZonesOf(Slot));
    if (zone < 0) return false;
    // Starting from the saved colours keeps the lightening from adding up: a channel of 4 raised
    // by 150 is 154 on every call, not 255 on the second. Without a saved set the slot is computed
    // first.
    if (s.Saved)
        s.Colours = *s.Saved;
    else
        ComputeSlot(Slot);
    const auto& slices = s.Distribution.Slices;
    // A zone without data sets in the visible range has no slice; then the colours merely return
    // to their computed state, and the result is still true.
    for (size_t i = 0; i < slices.size() && i < s.Colours.size(); ++i)
        if (slices[i].Zone == zone)
            s.Colours[i] = Lighten(s.Colours[i], HRZoneKinds()[static_cast<size_t>(zone)].HighlightLighten);
    s.LastHighlighted = HeartRate;
    return true;
}
