/*
 * Turns the tours of up to three slots into what one distribution window draws. The load state
 * decides everything: SetLoadState and SetVisible store it and empty the slots it no longer
 * covers, FillProgression reads it, and Compute builds its request from the loaded slots alone.
 * HighlightValue marks points of the result Compute stored last, so it follows Compute.
 */
#include "app/slots/DistributionModel.h"

#include "app/charts/ChartSeries.h"

TDistributionModel::TDistributionModel(TDistKind Kind) : traits_(&DistributionTraits(Kind)) {
    result_.Title = traits_->EmptyTitle;
}

bool TDistributionModel::Loaded(int Slot) const { return SlotLoaded(loadState_, Slot); }

void TDistributionModel::SetLoadState(int LoadState) {
    loadState_ = LoadState;
    DropUnloaded();
}

// Empties the stored points and counts too, so that Result shows nothing of a dropped slot even
// before the next Compute.
void TDistributionModel::DropUnloaded() {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (Loaded(slot)) continue;
        const auto i = static_cast<size_t>(slot);
        visible_[i] = THacBase();
        progression_[i] = {};
        result_.Points[i].clear();
        result_.Counts[i] = {};
    }
}

// A loaded slot whose pointer is null keeps the samples it had; only the load state removes them.
void TDistributionModel::SetVisible(int LoadState, const std::array<const THacBase*, 3>& Visible) {
    loadState_ = LoadState;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const THacBase* tour = Visible[static_cast<size_t>(slot)];
        if (Loaded(slot) && tour) visible_[static_cast<size_t>(slot)] = tour->Share();
    }
    DropUnloaded();
}

// Unlike SetVisible, a null tour empties the slot's series here, so each call replaces all three.
void TDistributionModel::FillProgression(const std::array<const THacBase*, 3>& Tours, const TShiftOffsets& Shifts) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const auto i = static_cast<size_t>(slot);
        progression_[i] = Loaded(slot) && Tours[i] ? ProgressionSeries(traits_->Kind, *Tours[i], Shifts[i])
                                                   : TProgressionSeries{};
    }
}

void TDistributionModel::ShiftProgression(int Slot, double Dx) {
    if (Slot < 0 || Slot >= SlotCount) return;
    progression_[static_cast<size_t>(Slot)].Shift(Dx);
}

bool TDistributionModel::Compute(const TPointSelection& Selection) {
    TDistributionRequest request;
    request.Kind = traits_->Kind;
    request.Selection = Selection;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (Loaded(slot)) request.Tours[static_cast<size_t>(slot)] = &visible_[static_cast<size_t>(slot)];
    // The request holds pointers into visible_, so the samples must stay in place until this call
    // returns.
    TDistributionResult result = ComputeDistributions(request);
    if (result == result_) return false;
    result_ = std::move(result);
    return true;
}

bool TDistributionModel::HighlightValue(int Slot, double Value) {
    if (Slot < 0 || Slot >= SlotCount || !Loaded(Slot)) return false;
    return highlight_.Highlight(traits_->Kind, Slot, Value, result_.Points[static_cast<size_t>(Slot)]);
}
