#pragma once
// What one distribution window knows of the tours: LoadState, the visible
// range of each loaded slot (for the "Verteilung" page), each slot's whole
// tour along the km axis with its shift (for the "Verlauf" page), the last
// distributions and the race mode's marks. The window draws from it.
#include <array>

#include "app/slots/Distribution.h"
#include "app/slots/DistributionHighlight.h"
#include "app/slots/SessionEvents.h"

class TDistributionModel {
public:
    explicit TDistributionModel(TDistKind Kind);

    const TDistributionTraits& Traits() const { return *traits_; }
    int LoadState() const { return loadState_; }
    bool Loaded(int Slot) const;

    // A lower LoadState drops the samples and the progression of the slots
    // it no longer counts as loaded.
    void SetLoadState(int LoadState);
    // LoadState and the visible-range samples of the slots (read, not
    // changed; those of slots not loaded are ignored).
    void SetVisible(int LoadState, const std::array<const THacBase*, 3>& Visible);
    // The whole tours of the loaded slots, moved by their shifts.
    void FillProgression(const std::array<const THacBase*, 3>& Tours, const TShiftOffsets& Shifts);
    // The slot's curves were moved along the km axis.
    void ShiftProgression(int Slot, double Dx);
    const TProgressionSeries& Progression(int Slot) const { return progression_[static_cast<size_t>(Slot)]; }

    // The distributions of the visible ranges; true when they differ from
    // the last ones (a small pan often keeps the same data sets in view).
    bool Compute(const TPointSelection& Selection);
    const TDistributionResult& Result() const { return result_; }

    // Race mode: marks the slot's current value; false when nothing changed.
    bool HighlightValue(int Slot, double Value);
    void ResetHighlights() { highlight_.Reset(); }
    const TDistributionHighlight& Highlights() const { return highlight_; }

private:
    void DropUnloaded();

    const TDistributionTraits* traits_;
    int loadState_ = 0;
    std::array<THacBase, 3> visible_;
    std::array<TProgressionSeries, 3> progression_;
    TDistributionResult result_;
    TDistributionHighlight highlight_;
};
